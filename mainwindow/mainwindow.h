// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journalentry.h"
#include "recitation/moduleswitcher.h"
#include "storage/placefile.h"
#include "recitation/sequencer.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

class JournalWindow;
class MainMenu;
class ModuleCommands;
class OptionsCommands;
class PauseTimer;
class PrintCommands;
class PrinterSystem;
class QAction;
class QFrame;
class QLabel;
class QTimer;
class ReadAloud;
class RecitationView;
class Speaker;
class VerseModule;
class ViewCommands;
class WindowZoom;

// Form1: the window that shows the recitation. It owns the recitation and the
// one open verse module, and hands its menu commands to the classes that
// carry them out.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // verses is the default module, already opened (or failed to open) from
    // defaultModulePath, where Modules > Default finds it again. A null
    // speaker is the system's speech engine, a null pause a timer.
    MainWindow(PrinterSystem &printers, std::unique_ptr<VerseModule> verses, const QString &defaultModulePath,
               Speaker *speaker = nullptr, PauseTimer *pause = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Starts the recitation of the set the chooser's tag names, before the
    // window is first shown.
    void load(const QString &tag);
    // The same for any devotion.
    void load(const DevotionChoice &choice);
    // Instead of load: the recitation of a saved place, with its module,
    // language and view, pressed on to where it was left.
    void resume(const SavedPlace &place);
    // What a saved place holds of this window; its zoom and time are left
    // to the caller.
    SavedPlace placeToSave() const;

    RecitationView *view() const { return m_view; }
    MainMenu &menu() const { return *m_menu; }
    // A menu item by its object name.
    QAction *menuItem(const QString &name) const;
    const Sequencer &sequencer() const { return m_sequencer; }
    VerseModule &verseModule() { return *m_verses; }
    ViewCommands &viewCommands() { return *m_views; }
    ModuleCommands &moduleCommands() { return *m_modules; }
    ReadAloud &readAloud() { return *m_readAloud; }

    // A line along the bottom of the window, shown only while it has text:
    // something the user should know that asks for no answer, such as speech
    // that stopped. Screen readers hear it through the step button, which has
    // the focus. Empty text takes the line away.
    void showNotice(const QString &text);

    // What the rosary is prayed for. During a decade its intention, or the
    // whole prayer's, shows in a line of its own, there only while there
    // is one, and Read Aloud says it at the decade's first press.
    const Intentions &intentions() const { return m_intentions; }
    void setIntentions(const Intentions &intentions);
    // File > Intentions: asks for them.
    void chooseIntentions();
    // File > Prayer Journal; the open one is brought to the front.
    void openJournal();
    JournalWindow *journalWindow() const;

    int zoomPercent() const;
    // Lays the window out again at one of the zoom steps, remembered for the
    // next run, and keeps it on the screen.
    void setZoom(int percent);

Q_SIGNALS:
    // The last press, Exit or the close box: the program is to end at once.
    // Nothing of the handler that sends it runs afterwards.
    void endRequested();
    // A press or a step back moved the place.
    void placeChanged();
    // The press after the last prayer; endRequested follows at once.
    void finished();
    // File > Intentions chose new ones.
    void intentionsChanged(const Intentions &intentions);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A press of the user's, and any press.
    void step();
    void advance();
    void stepBack();
    // After any move of the place: Back, the screen reader, the coming picture.
    void showMovedPlace();
    void describePlaceForScreenReaders();
    void reportMissingModule();
    void reportUnreadableModule(const QString &reason);
    void showModuleMessage(const QString &name, const QString &text);
    void prepareAhead();
    void prepareComingPicture();
    void prepareNextPicture();
    void connectMenu();
    // Sizes the window at the zoom for an outer height at 100 %.
    void fitToClient(int outerHeightTwips);
    // The largest zoom step at which the window, in its tallest view, lies
    // wholly on the screen it is on; 100 % at least.
    int largestFittingZoom() const;
    void showZoom();
    // What the intention and the notice lines add to the window's height.
    int noticeHeight() const;
    void showIntention();
    void setNoticeMargins();

    RecitationView *m_view;
    MainMenu *m_menu;
    WindowZoom *m_zoom;
    std::unique_ptr<VerseModule> m_verses;
    Sequencer m_sequencer;
    ModuleSwitcher m_switcher;
    PrintCommands *m_print;
    ViewCommands *m_views;
    OptionsCommands *m_options;
    ModuleCommands *m_modules;
    ReadAloud *m_readAloud;
    QFrame *m_noticeRule;
    QLabel *m_notice;
    QFrame *m_intentionRule;
    QLabel *m_intention;
    Intentions m_intentions;
    QPointer<JournalWindow> m_journalWindow;
    QStringList m_picturesToPrepare;
    // Unpacks the next decade's picture while the decade before it is prayed.
    QTimer *m_comingPicture;
    bool m_moduleFailureTold = false;
};
