#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Clock;
class MainWindow;
class PauseTimer;
class PrinterSystem;
class Speaker;
class TitleBox;

// The main window as the program makes it: the default verse module opened
// first (a module that cannot be opened is told by the window once it is on
// screen) and handed over. Without a speaker it speaks through the system's
// speech engine.
std::unique_ptr<MainWindow> openMainWindow(PrinterSystem &printers, const QString &defaultModulePath,
                                           Speaker *speaker = nullptr, PauseTimer *pause = nullptr);

// The program's windows from the chooser to the last press. The chooser is
// the first and only window; its Okay opens the default verse module, shows
// the main window with the chosen set, and closes the chooser.
class Session : public QObject
{
    Q_OBJECT

public:
    Session(const Clock &clock, PrinterSystem &printers, const QString &defaultModulePath, QObject *parent = nullptr);
    ~Session() override;

    // Opens the chooser.
    void start();

    TitleBox *chooser() const;
    MainWindow *mainWindow() const;

Q_SIGNALS:
    // The chooser's Exit, a close box or the press after the last prayer: the
    // program is to end at once. Nothing of the handler that sends it runs
    // afterwards, and no window's closing handler runs.
    void ended();

private:
    void showMainWindow();

    const Clock &m_clock;
    PrinterSystem &m_printers;
    QString m_defaultModulePath;
    QPointer<TitleBox> m_chooser;
    QPointer<MainWindow> m_mainWindow;
};
