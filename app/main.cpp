#include "mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/emblem.svg")));
    auto *form1 = new MainWindow;
    form1->setAttribute(Qt::WA_DeleteOnClose);
    form1->load(QCoreApplication::applicationDirPath(), QStringLiteral("joyful"));
    form1->show();
    return app.exec();
}
