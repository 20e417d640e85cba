// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/placefile.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Clock;
class JournalRecorder;
class LatestWriter;
class MainWindow;
class PauseTimer;
class PrinterSystem;
class QMessageBox;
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
//
// The place is saved after each press and each step back, and cleared when
// the rosary is finished. A place left unfinished less than a day before is
// offered first, in a question before the chooser: Yes shows the main window
// at that place, No clears it and opens the chooser. The file is written on
// a thread of its own, as writing it through to the disk takes longer than a
// press may; on a slow disk only the latest place is written. A place or a
// setting that cannot be saved is told once in the main window, and the
// prayers go on.
//
// Each recitation that reaches its first decade is recorded in the prayer
// journal, with the intentions chosen for it; a journal that cannot be
// written is told once, like a place, and the prayers go on.
class Session : public QObject
{
    Q_OBJECT

public:
    Session(const Clock &clock, PrinterSystem &printers, const QString &defaultModulePath, QObject *parent = nullptr);
    ~Session() override;

    // Where the place is kept; PlaceFile::defaultPath() unless set before start.
    void setPlaceFile(const QString &path);
    QString placeFile() const { return m_placeFile.path(); }
    // Off when another Beadmere keeps the place: nothing is offered, saved
    // or cleared. On unless set before start.
    void setKeepsPlace(bool keeps);

    // Asks whether to go on from a saved place, or opens the chooser.
    void start();

    TitleBox *chooser() const;
    MainWindow *mainWindow() const;
    QMessageBox *resumeQuestion() const;

    // Returns once every save and clear asked for so far is on the disk.
    void waitForSavedPlace();

    // Another start of Beadmere asked for this one: its window comes to the
    // front, with whatever box is open over it, where the desktop lets it.
    // On Wayland only the desktop's token for the later start does; without
    // one the window stays where it is. Returns whether it came forward.
    bool bringToFront(const QString &activationToken = QString());

    // For a later start while another Beadmere is open: that it is, and
    // whether its window came to the front; or, when it does not answer,
    // whether to open all the same without keeping the place.
    static void tellAlreadyOpen(bool broughtToFront);
    static bool askToOpenWithoutPlace();

Q_SIGNALS:
    // The chooser's Exit, a close box or the press after the last prayer: the
    // program is to end at once. Nothing of the handler that sends it runs
    // afterwards, and no window's closing handler runs.
    void ended();

private:
    void openChooser();
    void askToResume(const SavedPlace &place);
    MainWindow *makeMainWindow();
    void showMainWindow();
    void placeMoved();
    void savePlace();
    void clearPlace();
    void mainWindowEnds();
    void journalNotWritten(const QString &message, const QString &file);
    void journalForgotten(qint64 id);
    bool finishedBeforeCleared(const SavedPlace &place);
    void placeNotSaved(const QString &reason);
    void settingsNotSaved(const QString &reason);
    void tellPending();

    const Clock &m_clock;
    PrinterSystem &m_printers;
    QString m_defaultModulePath;
    QPointer<TitleBox> m_chooser;
    QPointer<MainWindow> m_mainWindow;
    QPointer<QMessageBox> m_question;
    PlaceFile m_placeFile;
    LatestWriter *m_placeWriter;
    bool m_keepsPlace = true;
    // Each failure is told once a run, when the main window can show it.
    QString m_untold;
    bool m_placeFailureTold = false;
    bool m_settingsFailureTold = false;
    bool m_journalFailureTold = false;
    // The main window's recitation in the prayer journal.
    std::unique_ptr<JournalRecorder> m_recorder;
};
