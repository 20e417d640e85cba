#include "app/moduledir.h"
#include "chooser/clock.h"
#include "mainwindow/startup.h"
#include "mainwindow/uifonts.h"
#include "printing/cupsprintersystem.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/emblem.svg")));
    // Message boxes and the input box of Modules > Open in the face of the windows.
    QApplication::setFont(UiFonts::dialog());
    // The program ends itself (last press, Exit, a close box); the chooser
    // closing before the main window shows must not end it.
    app.setQuitOnLastWindowClosed(false);

    const SystemClock clock;
    CupsPrinterSystem printers;
    startBeadmere(clock, printers, verseModuleDir());
    return app.exec();
}
