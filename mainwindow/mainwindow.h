#pragma once

#include "recitation/sequencer.h"
#include "verses/versemodule.h"

#include <QMainWindow>
#include <functional>

class QAction;
class RecitationView;

// Form1: the window that shows the recitation. It owns the recitation record
// and the one open verse module, and hands its menu commands to the classes
// that carry them out.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Load: starts the recitation for the chooser's tag, before the window
    // is first shown. closeChooser closes the chooser once its tag is taken.
    void load(const QString &appDir, const QString &tag, const std::function<void()> &closeChooser = {});

    RecitationView *view() const { return m_view; }
    QAction *menuItem(const QString &name) const;
    Sequencer &sequencer() { return m_sequencer; }
    VerseModule &verseModule() { return m_module; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void step();
    void reportMissingModule();

    RecitationView *m_view = nullptr;
    VerseModule m_module;
    Sequencer m_sequencer;
};
