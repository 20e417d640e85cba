// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/applicationsetup.h"
#include "app/commandline.h"
#include "app/modulelocation.h"
#include "app/session.h"
#include "app/singleinstance.h"
#include "chooser/clock.h"
#include "printing/cupsprintersystem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = CommandLine::answerWithoutWindow(argc, argv))
        return *status;
    QApplication app(argc, argv);
    if (!CommandLine::accept(QApplication::arguments()))
        return 2;
    setUpApplication(app);

    // One Beadmere keeps the place; a second start shows the first.
    SingleInstance instance(SingleInstance::defaultLockPath(), SingleInstance::defaultSocketPath());
    const SingleInstance::Claim claim = instance.claim();
    if (claim == SingleInstance::Claim::AnotherAnswered || claim == SingleInstance::Claim::AnotherOpen) {
        Session::tellAlreadyOpen(claim == SingleInstance::Claim::AnotherAnswered);
        return 0;
    }
    if (claim == SingleInstance::Claim::AnotherSilent && !Session::askToOpenWithoutPlace())
        return 0;

    const SystemClock clock;
    CupsPrinterSystem printers;
    Session session(clock, printers, defaultModulePath());
    session.setKeepsPlace(claim == SingleInstance::Claim::First);
    instance.setFrontHandler([&session](const QString &token) { return session.bringToFront(token); });
    // The event loop ends; the windows go with the session.
    QObject::connect(&session, &Session::ended, &app, [] { QCoreApplication::exit(0); });
    session.start();
    return app.exec();
}
