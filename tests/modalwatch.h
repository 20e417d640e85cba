#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs handle on the modal window of that object name once it is open, from
// inside its event loop, so a test can answer a dialog that exec() shows.
inline void whenModalOpens(const QString &objectName, std::function<void(QWidget *)> handle)
{
    // Owned by the application, so a watch that never saw its window goes too.
    auto *timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, objectName, handle] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == objectName) {
            timer->stop();
            timer->deleteLater();
            handle(modal);
        } else if (++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(5);
}
