#pragma once

#include <QObject>

class QAction;
class QWidget;
class VerseModule;
struct RecitationState;

// Modules > Open and Modules > Default: switch the verse module and skip to
// the same place of the recitation, so the next verse comes from the new
// module where the old one would have gone on.
class ModuleCommands : public QObject
{
    Q_OBJECT

public:
    ModuleCommands(VerseModule &module, RecitationState &state, QAction *defaultItem, QWidget *parent);

    // Asks for the path of a module and switches to it.
    void open();
    // The switch itself, with the answer of the box. Answers that do not
    // end in "bsm" are refused without a word.
    void openAnswer(const QString &answer);
    // Back to the default module in the program's directory.
    void useDefault();

private:
    bool switchTo(const QString &path);

    VerseModule &m_module;
    RecitationState &m_state;
    QAction *m_defaultItem;
    QWidget *m_parent;
};
