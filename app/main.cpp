#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/emblem.svg")));
    // The program ends itself (last press, Exit, close box); the chooser
    // closing before the main window shows must not end it.
    app.setQuitOnLastWindowClosed(false);

    // The chooser is the first and only window; its Okay shows the main
    // window, whose start takes the chosen set and closes the chooser.
    const SystemClock clock;
    auto *chooser = new TitleBox(clock);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(chooser, &TitleBox::okayPressed, chooser, [chooser] {
        auto *form1 = new MainWindow;
        form1->load(QCoreApplication::applicationDirPath(), chooser->tag(), [chooser] { chooser->closeChooser(); });
        form1->show();
    });
    chooser->show();
    return app.exec();
}
