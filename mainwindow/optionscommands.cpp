// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionscommands.h"

#include "mainmenu.h"
#include "recitationview.h"
#include "recitation/prayerlanguages.h"
#include "recitation/sequencer.h"
#include "settings/interfacelanguage.h"
#include "settings/preferences.h"

OptionsCommands::OptionsCommands(Sequencer &sequencer, RecitationView &view, MainMenu &menu, QObject *parent)
    : QObject(parent)
    , m_sequencer(sequencer)
    , m_view(view)
    , m_menu(menu)
{
}

void OptionsCommands::chooseLanguage(PrayerLanguage language)
{
    m_languageChosen = true;
    m_sequencer.setLanguage(language);
    m_menu.showLanguage(language);
}

void OptionsCommands::followInterfaceLanguage()
{
    if (m_languageChosen)
        return;
    const PrayerLanguageInfo *info = PrayerLanguages::findByLocale(InterfaceLanguage::current());
    const PrayerLanguage language = info ? info->language : PrayerLanguage::English;
    if (m_sequencer.place().language == language)
        return;
    m_sequencer.setLanguage(language);
    m_menu.showLanguage(language);
}

void OptionsCommands::chooseInterfaceLanguage(const QString &code)
{
    Preferences::setInterfaceLanguage(code);
    InterfaceLanguage::apply(code);
    m_menu.showInterfaceLanguage(code);
    followInterfaceLanguage();
}

void OptionsCommands::setDecadeTrackerActive(bool active)
{
    m_view.setVisible(QStringLiteral("block2"), !active);
    m_menu.showDecadeTracker(active);
}
