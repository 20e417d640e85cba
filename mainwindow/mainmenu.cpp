// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainmenu.h"

#include "recitation/prayerlanguages.h"

#include "settings/interfacelanguage.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

// Builds the File, Modules, Window, Options and Help menus in that order. Items made disabled here
// are the ones showing the starting choice under the rule that the active choice is the disabled
// item: Expanded View, Actual Size and Zoom Out, the Active tracker, English and Normal rate. Back
// and Default also start disabled.
MainMenu::MainMenu(QMenuBar *bar)
    : QObject(bar)
{
    // A non-null bar puts the menu on the bar; otherwise it becomes a submenu of the given parent.
    QMenu *file = addMenu(bar, nullptr, "mnuFile", QT_TR_NOOP("&File"));
    // Disabled until a step has been taken; the main window later sets it from whether the
    // sequencer can step back.
    back = addItem(file, "mnuBack", QT_TR_NOOP("&Back One Prayer"), false);
    back->setShortcut(QKeySequence(Qt::Key_Backspace));
    // A held key must not run back through the rosary.
    back->setAutoRepeat(false);
    // Separators that are looked up later get names, as items do.
    file->addSeparator()->setObjectName(QStringLiteral("backSeparator"));
    intentions = addItem(file, "mnuIntentions", QT_TR_NOOP("&Intentions…"));
    intentions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    journal = addItem(file, "mnuJournal", QT_TR_NOOP("Prayer &Journal…"));
    file->addSeparator()->setObjectName(QStringLiteral("journalSeparator"));
    printCurrentPrayer = addItem(file, "mnucprayer", QT_TR_NOOP("Print Current Prayer"));
    // The desktop's own keys, beside the design's: Ctrl+P, Ctrl+Q and F1.
    printCurrentPrayer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAllPrayers = addItem(file, "mnuaprayers", QT_TR_NOOP("Print All Prayers"));
    printCurrentVerse = addItem(file, "mnucverse", QT_TR_NOOP("Print Current Verse"));
    file->addSeparator()->setObjectName(QStringLiteral("clr"));
    exit = addItem(file, "mnuExit", QT_TR_NOOP("E&xit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    modules = addMenu(bar, nullptr, "mnumod", QT_TR_NOOP("&Modules"));
    openModule = addItem(modules, "mnuopen", QT_TR_NOOP("Open"));
    defaultModule = addItem(modules, "mnudscript", QT_TR_NOOP("Default"), false);
    fromBible = addItem(modules, "mnuBible", QT_TR_NOOP("From an Installed &Bible…"));
    // The modules made from Bibles follow it, listed when the menu opens.
    madeModules = modules->addSeparator();
    madeModules->setObjectName(QStringLiteral("madeModulesSeparator"));
    // Hidden at first; the Modules menu's aboutToShow hands it, with the menu, to the module
    // commands that list the made modules after it.
    madeModules->setVisible(false);

    QMenu *window = addMenu(bar, nullptr, "mnuWindow", QT_TR_NOOP("&Window"));
    expandedView = addItem(window, "mnuExpanded", QT_TR_NOOP("&Expanded View"), false);
    expandedView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    smallView = addItem(window, "mnuSmall", QT_TR_NOOP("&Small View"));
    smallView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window->addSeparator();
    zoomIn = addItem(window, "mnuZoomIn", QT_TR_NOOP("Zoom &In"));
    // Ctrl+= too: on many keyboards + is = with Shift.
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = addItem(window, "mnuZoomOut", QT_TR_NOOP("Zoom &Out"), false);
    zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actualSize = addItem(window, "mnuActualSize", QT_TR_NOOP("&Actual Size"), false);
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    options = addMenu(bar, nullptr, "mnuoptions", QT_TR_NOOP("&Options"));
    QMenu *language = addMenu(nullptr, options, "mnulanguage", QT_TR_NOOP("Prayer &Language"));
    // A group for its one signal only: the choice shows as the disabled item.
    languages = new QActionGroup(this);
    languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // Each item's data is its PrayerLanguage as an int, read back both by the signal below and by
    // showLanguage.
    for (const PrayerLanguageInfo &info : PrayerLanguages::all()) {
        QAction *item = language->addAction(info.caption());
        item->setObjectName(info.menuObjectName);
        // English starts disabled, the active choice at start.
        item->setEnabled(info.language != PrayerLanguage::English);
        item->setData(int(info.language));
        languages->addAction(item);
    }
    connect(languages, &QActionGroup::triggered, this,
            [this](QAction *item) { Q_EMIT languageChosen(PrayerLanguage(item->data().toInt())); });
    QMenu *tracker = addMenu(nullptr, options, "mnudec", QT_TR_NOOP("&DecadeTracker"));
    trackerActive = addItem(tracker, "mnuActive", QT_TR_NOOP("&Active"), false);
    // Active starts disabled, so the tracker is shown as active at start.
    trackerInactive = addItem(tracker, "mnuInactive", QT_TR_NOOP("&Inactive"));
    options->addSeparator();
    readAloud = addItem(options, "mnuReadAloud", QT_TR_NOOP("Read &Aloud"));
    readAloud->setCheckable(true);
    handsFree = addItem(options, "mnuHandsFree", QT_TR_NOOP("&Hands-Free"), false);
    handsFree->setCheckable(true);
    // Like the other choices, the rate in use shows as the disabled item.
    QMenu *rate = addMenu(nullptr, options, "mnuSpeakingRate", QT_TR_NOOP("Speaking &Rate"));
    slower = addItem(rate, "mnuSlower", QT_TR_NOOP("&Slower"));
    normalRate = addItem(rate, "mnuNormalRate", QT_TR_NOOP("&Normal"), false);
    faster = addItem(rate, "mnuFaster", QT_TR_NOOP("&Faster"));
    options->addSeparator();
    QMenu *interface = addMenu(nullptr, options, "mnuInterfaceLanguage", QT_TR_NOOP("&Interface Language"));
    followSystem = addItem(interface, "mnuFollowSystem", QT_TR_NOOP("Follow the System"));
    interface->addSeparator();
    interfaceLanguages = new QActionGroup(this);
    interfaceLanguages->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    interfaceLanguages->addAction(followSystem);
    // An empty code stands for following the system, so showInterfaceLanguage with an empty string
    // disables this item.
    followSystem->setData(QString());
    for (const InterfaceLanguage::Translation &translation : InterfaceLanguage::translations()) {
        // Each in its own name, which no translation changes.
        QAction *item = interface->addAction(translation.name);
        item->setObjectName(QStringLiteral("mnuInterface_%1").arg(translation.code));
        item->setData(translation.code);
        interfaceLanguages->addAction(item);
    }
    connect(interfaceLanguages, &QActionGroup::triggered, this,
            [this](QAction *item) { Q_EMIT interfaceLanguageChosen(item->data().toString()); });
    // Why an item is not available shows when the pointer rests on it.
    options->setToolTipsVisible(true);

    QMenu *help = addMenu(bar, nullptr, "mnuHelp", QT_TR_NOOP("&Help"));
    instructions = addItem(help, "mnuInstructions", QT_TR_NOOP("&Instructions"));
    instructions->setShortcut(QKeySequence(Qt::Key_F1));
    about = addItem(help, "mnuAbout", QT_TR_NOOP("&About"));
}

// Either bar or parent must be non-null; bar wins when both are given. The untranslated caption is
// kept with the menu's action for retranslate. The action gets the same object name as the menu,
// so a findChild lookup for an action by name finds the menu too.
QMenu *MainMenu::addMenu(QMenuBar *bar, QMenu *parent, const char *name, const char *caption)
{
    QMenu *menu = bar ? bar->addMenu(tr(caption)) : parent->addMenu(tr(caption));
    m_captions.append({menu->menuAction(), caption});
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    // A drop-down is a window of its own and takes no font from the bar.
    menu->setFont(UiFonts::dialog());
    return menu;
}

// Records the untranslated caption next to the action. tr() here uses this class's context, the
// one QT_TR_NOOP marked the strings in.
QAction *MainMenu::addItem(QMenu *menu, const char *name, const char *caption, bool enabled)
{
    QAction *action = menu->addAction(tr(caption));
    m_captions.append({action, caption});
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    return action;
}

// Prayer-language captions come from PrayerLanguages instead of m_captions. An item whose data
// matches no known language keeps its old text.
void MainMenu::retranslate()
{
    for (const auto &[action, caption] : std::as_const(m_captions))
        action->setText(tr(caption));
    for (QAction *item : languages->actions()) {
        if (const PrayerLanguageInfo *info = PrayerLanguages::find(PrayerLanguage(item->data().toInt())))
            item->setText(info->caption());
    }
}

// For example, an empty code disables Follow the System and enables every translation. A code that
// matches no item leaves every item enabled.
void MainMenu::showInterfaceLanguage(const QString &code)
{
    for (QAction *item : interfaceLanguages->actions())
        item->setEnabled(item->data().toString() != code);
}

// Compares each item's stored int, turned back into a PrayerLanguage, with the chosen language.
void MainMenu::showLanguage(PrayerLanguage language)
{
    for (QAction *item : languages->actions())
        item->setEnabled(PrayerLanguage(item->data().toInt()) != language);
}

// For example, active true disables Active and enables Inactive, which is the one choice left to
// make.
void MainMenu::showDecadeTracker(bool active)
{
    trackerActive->setEnabled(!active);
    trackerInactive->setEnabled(active);
}

// Zoom In is capped by whichever is smaller, the screen's largest fitting step or
// WindowZoom::Largest. For example, if percent and largest are equal, Zoom In is disabled even
// when Largest is higher.
void MainMenu::showZoom(int percent, int largest)
{
    zoomIn->setEnabled(percent < qMin(largest, int(WindowZoom::Largest)));
    zoomOut->setEnabled(percent > WindowZoom::Smallest);
    // Actual Size and Zoom Out are both disabled only at WindowZoom::Smallest.
    actualSize->setEnabled(percent != WindowZoom::Smallest);
}

// The view in use is the disabled item, so expanded true leaves only Small View enabled.
void MainMenu::showView(bool expanded)
{
    expandedView->setEnabled(!expanded);
    smallView->setEnabled(expanded);
}
