#include "app/modulelocation.h"
#include "app/session.h"
#include "chooser/clock.h"
#include "printing/cupsprintersystem.h"
#include "widgets/uifonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Beadmere"));
    QApplication::setOrganizationName(QStringLiteral("Beadmere"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.beadmere.Beadmere"));
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/emblem.svg")));
    // Message boxes and the input box of Modules > Open in the face of the windows.
    QApplication::setFont(UiFonts::dialog());
    // The program ends itself (last press, Exit, a close box); the chooser
    // closing before the main window shows must not end it.
    app.setQuitOnLastWindowClosed(false);

    const SystemClock clock;
    CupsPrinterSystem printers;
    Session session(clock, printers, defaultModulePath());
    // The event loop ends; the windows go with the session.
    QObject::connect(&session, &Session::ended, &app, [] { QCoreApplication::exit(0); });
    session.start();
    return app.exec();
}
