// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/moduleswitcher.h"

#include <QList>
#include <QObject>

#include <utility>

class QAction;
class QMenu;
class QWidget;

// Modules > Open asks for the path of another module and switches to it;
// Modules > Default goes back. Default is enabled exactly while another
// module is in use; a path that cannot be opened is told in a message.
class ModuleCommands : public QObject
{
    Q_OBJECT

public:
    ModuleCommands(ModuleSwitcher &switcher, QAction *defaultItem, QWidget *parent);

    // Asks with the input box, then switches.
    void open();
    // The switch itself, with the box's answer.
    void openAnswer(const QString &answer);
    void useDefault();
    // Modules > From an Installed Bible: the dialog that makes a module from
    // a SWORD Bible, which is then opened as Open opens one.
    void fromBible();
    // The modules made from Bibles, in the Modules menu below its separator,
    // by their Bible's name; read from the folder they are kept in each time
    // the menu opens, so they last from one run to the next.
    void listMadeModules(QMenu *menu, QAction *separator);
    // The made modules, as name and path, sorted by name.
    static QList<std::pair<QString, QString>> madeModules();
    // The module of a place taken up again, by the rules of a typed path;
    // one that cannot be opened is told as Open tells it, once the window
    // is on screen.
    void openSaved(const QString &path);

private:
    // Keeps Default's item up to date after a switch to the default module
    // or another; true when the switch failed, to be told.
    bool failed(ModuleSwitcher::Outcome outcome, bool toDefault);
    void tellFailure(const QString &path);
    QString failureText(const QString &path) const;
    void showFailure(const QString &text);

    ModuleSwitcher &m_switcher;
    QAction *m_defaultItem;
    QWidget *m_parent;
};
