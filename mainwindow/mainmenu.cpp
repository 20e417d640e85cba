#include "mainmenu.h"

#include "uifonts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu *addMenu(QWidget *parent, const char *name, const QString &caption)
{
    QMenu *menu = nullptr;
    if (auto *bar = qobject_cast<QMenuBar *>(parent))
        menu = bar->addMenu(caption);
    else
        menu = static_cast<QMenu *>(parent)->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    // A drop-down is a window of its own and takes no font from the bar.
    menu->setFont(UiFonts::dialog());
    return menu;
}

QAction *addItem(QMenu *menu, const char *name, const QString &caption, bool enabled = true,
                 const QKeySequence &shortcut = QKeySequence())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace

void buildMainMenu(QMenuBar *menuBar)
{
    QMenu *file = addMenu(menuBar, "mnuFile", QStringLiteral("&File"));
    addItem(file, "mnucprayer", QStringLiteral("Print Current Prayer"));
    addItem(file, "mnuaprayers", QStringLiteral("Print All Prayers"));
    addItem(file, "mnucverse", QStringLiteral("Print Current Verse"));
    file->addSeparator()->setObjectName(QStringLiteral("clr"));
    addItem(file, "mnuExit", QStringLiteral("E&xit"));

    QMenu *modules = addMenu(menuBar, "mnumod", QStringLiteral("&Modules"));
    addItem(modules, "mnuopen", QStringLiteral("Open"));
    addItem(modules, "mnudscript", QStringLiteral("Default"), false);

    QMenu *window = addMenu(menuBar, "mnuWindow", QStringLiteral("&Window"));
    addItem(window, "mnuExpanded", QStringLiteral("&Expanded View"), false, QKeySequence(Qt::CTRL | Qt::Key_E));
    addItem(window, "mnuSmall", QStringLiteral("&Small View"), true, QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu *options = addMenu(menuBar, "mnuoptions", QStringLiteral("&Options"));
    QMenu *language = addMenu(options, "mnulanguage", QStringLiteral("Prayer &Language"));
    addItem(language, "mnuEnglish", QStringLiteral("&English"), false);
    addItem(language, "mnuLatin", QStringLiteral("&Latin"));
    addItem(language, "mnuSpanish", QStringLiteral("&Spanish"));
    QMenu *tracker = addMenu(options, "mnudec", QStringLiteral("&DecadeTracker"));
    addItem(tracker, "mnuActive", QStringLiteral("&Active"), false);
    addItem(tracker, "mnuInactive", QStringLiteral("&Inactive"));

    QMenu *help = addMenu(menuBar, "mnuHelp", QStringLiteral("&Help"));
    addItem(help, "mnuInstructions", QStringLiteral("&Instructions"));
    addItem(help, "mnuAbout", QStringLiteral("&About"));
}
