#include "startup.h"

#include "chooser/titlebox.h"
#include "mainwindow.h"

TitleBox *startBeadmere(const Clock &clock, PrinterSystem &printers, const QString &appDir)
{
    auto *chooser = new TitleBox(clock);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(chooser, &TitleBox::okayPressed, chooser, [chooser, &printers, appDir] {
        auto *form1 = new MainWindow(printers);
        form1->setAttribute(Qt::WA_DeleteOnClose);
        form1->load(appDir, chooser->tag(), [chooser] { chooser->closeChooser(); });
        form1->show();
    });
    chooser->show();
    return chooser;
}
