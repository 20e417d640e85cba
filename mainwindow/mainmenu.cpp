// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainmenu.h"

#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

MainMenu::MainMenu(QMenuBar *bar)
    : QObject(bar)
{
    QMenu *file = addMenu(bar, nullptr, "mnuFile", tr("&File"));
    back = addItem(file, "mnuBack", tr("&Back One Prayer"), false);
    back->setShortcut(QKeySequence(Qt::Key_Backspace));
    // A held key must not run back through the rosary.
    back->setAutoRepeat(false);
    file->addSeparator()->setObjectName(QStringLiteral("backSeparator"));
    intentions = addItem(file, "mnuIntentions", tr("&Intentions…"));
    intentions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    journal = addItem(file, "mnuJournal", tr("Prayer &Journal…"));
    file->addSeparator()->setObjectName(QStringLiteral("journalSeparator"));
    printCurrentPrayer = addItem(file, "mnucprayer", tr("Print Current Prayer"));
    // The desktop's own keys, beside the design's: Ctrl+P, Ctrl+Q and F1.
    printCurrentPrayer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAllPrayers = addItem(file, "mnuaprayers", tr("Print All Prayers"));
    printCurrentVerse = addItem(file, "mnucverse", tr("Print Current Verse"));
    file->addSeparator()->setObjectName(QStringLiteral("clr"));
    exit = addItem(file, "mnuExit", tr("E&xit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *modules = addMenu(bar, nullptr, "mnumod", tr("&Modules"));
    openModule = addItem(modules, "mnuopen", tr("Open"));
    defaultModule = addItem(modules, "mnudscript", tr("Default"), false);

    QMenu *window = addMenu(bar, nullptr, "mnuWindow", tr("&Window"));
    expandedView = addItem(window, "mnuExpanded", tr("&Expanded View"), false);
    expandedView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    smallView = addItem(window, "mnuSmall", tr("&Small View"));
    smallView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window->addSeparator();
    zoomIn = addItem(window, "mnuZoomIn", tr("Zoom &In"));
    // Ctrl+= too: on many keyboards + is = with Shift.
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = addItem(window, "mnuZoomOut", tr("Zoom &Out"), false);
    zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actualSize = addItem(window, "mnuActualSize", tr("&Actual Size"), false);
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    options = addMenu(bar, nullptr, "mnuoptions", tr("&Options"));
    QMenu *language = addMenu(nullptr, options, "mnulanguage", tr("Prayer &Language"));
    english = addItem(language, "mnuEnglish", tr("&English"), false);
    latin = addItem(language, "mnuLatin", tr("&Latin"));
    spanish = addItem(language, "mnuSpanish", tr("&Spanish"));
    // A group for its one signal only: the choice shows as the disabled item.
    languages = new QActionGroup(this);
    languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (auto [item, code] : {std::pair{english, PrayerLanguage::English}, std::pair{latin, PrayerLanguage::Latin},
                              std::pair{spanish, PrayerLanguage::Spanish}}) {
        item->setData(int(code));
        languages->addAction(item);
    }
    connect(languages, &QActionGroup::triggered, this,
            [this](QAction *item) { Q_EMIT languageChosen(PrayerLanguage(item->data().toInt())); });
    QMenu *tracker = addMenu(nullptr, options, "mnudec", tr("&DecadeTracker"));
    trackerActive = addItem(tracker, "mnuActive", tr("&Active"), false);
    trackerInactive = addItem(tracker, "mnuInactive", tr("&Inactive"));
    options->addSeparator();
    readAloud = addItem(options, "mnuReadAloud", tr("Read &Aloud"));
    readAloud->setCheckable(true);
    handsFree = addItem(options, "mnuHandsFree", tr("&Hands-Free"), false);
    handsFree->setCheckable(true);
    // Like the other choices, the rate in use shows as the disabled item.
    QMenu *rate = addMenu(nullptr, options, "mnuSpeakingRate", tr("Speaking &Rate"));
    slower = addItem(rate, "mnuSlower", tr("&Slower"));
    normalRate = addItem(rate, "mnuNormalRate", tr("&Normal"), false);
    faster = addItem(rate, "mnuFaster", tr("&Faster"));
    // Why an item is not available shows when the pointer rests on it.
    options->setToolTipsVisible(true);

    QMenu *help = addMenu(bar, nullptr, "mnuHelp", tr("&Help"));
    instructions = addItem(help, "mnuInstructions", tr("&Instructions"));
    instructions->setShortcut(QKeySequence(Qt::Key_F1));
    about = addItem(help, "mnuAbout", tr("&About"));
}

QMenu *MainMenu::addMenu(QMenuBar *bar, QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = bar ? bar->addMenu(caption) : parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    // A drop-down is a window of its own and takes no font from the bar.
    menu->setFont(UiFonts::dialog());
    return menu;
}

QAction *MainMenu::addItem(QMenu *menu, const char *name, const QString &caption, bool enabled)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    return action;
}

void MainMenu::showLanguage(PrayerLanguage language)
{
    for (QAction *item : languages->actions())
        item->setEnabled(PrayerLanguage(item->data().toInt()) != language);
}

void MainMenu::showDecadeTracker(bool active)
{
    trackerActive->setEnabled(!active);
    trackerInactive->setEnabled(active);
}

void MainMenu::showZoom(int percent, int largest)
{
    zoomIn->setEnabled(percent < qMin(largest, int(WindowZoom::Largest)));
    zoomOut->setEnabled(percent > WindowZoom::Smallest);
    actualSize->setEnabled(percent != WindowZoom::Smallest);
}

void MainMenu::showView(bool expanded)
{
    expandedView->setEnabled(!expanded);
    smallView->setEnabled(expanded);
}
