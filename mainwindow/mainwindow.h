#pragma once

#include "recitation/sequencer.h"
#include "verses/versemodule.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class ModuleCommands;
class OptionsCommands;
class PrintCommands;
class PrinterSystem;
class QAction;
class RecitationView;
class ViewCommands;

// Form1: the window that shows the recitation. It owns the recitation record
// and the one open verse module, and hands its menu commands to the classes
// that carry them out.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(PrinterSystem &printers, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Load: starts the recitation for the chooser's tag, before the window
    // is first shown. closeChooser closes the chooser once its tag is taken.
    void load(const QString &appDir, const QString &tag, const std::function<void()> &closeChooser = {});

    RecitationView *view() const { return m_view; }
    QAction *menuItem(const QString &name) const;
    Sequencer &sequencer() { return m_sequencer; }
    VerseModule &verseModule() { return m_module; }
    PrintCommands &printCommands() { return *m_print; }
    OptionsCommands &optionsCommands() { return *m_options; }
    ModuleCommands &moduleCommands() { return *m_modules; }

    // The outer height counts the nominal 690 twips of title bar, menu bar
    // and borders on top of the client area, whatever this platform's
    // decorations really take, so that heights mean the same everywhere.
    static constexpr int NominalDecorationTwips = 690;
    int outerHeightTwips() const;
    void setOuterHeightTwips(int twips);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void step();
    void describePlaceForScreenReaders();
    void reportMissingModule();
    void reportUnreadableModule(const QString &reason);
    void showModuleMessage(const QString &name, const QString &text);
    void prepareMysteryPictures();
    void prepareNextPicture();
    void connectCommands(PrinterSystem &printers);

    RecitationView *m_view = nullptr;
    VerseModule m_module;
    Sequencer m_sequencer;
    PrintCommands *m_print = nullptr;
    ViewCommands *m_views = nullptr;
    OptionsCommands *m_options = nullptr;
    ModuleCommands *m_modules = nullptr;
    // The last outer height set, exact to the twip while the window still
    // has the client height it gave.
    int m_outerTwips = -1;
    QStringList m_picturesToPrepare;
    bool m_moduleFailureTold = false;
};
