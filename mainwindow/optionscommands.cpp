#include "optionscommands.h"

#include "mainwindow.h"
#include "recitationview.h"
#include "recitation/catalogue.h"

#include <QAction>

namespace {

const char *const kLanguageItems[] = {"mnuEnglish", "mnuLatin", "mnuSpanish"};

} // namespace

OptionsCommands::OptionsCommands(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
}

void OptionsCommands::chooseLanguage(qint16 language)
{
    Catalogue::LoadPrayerTexts(m_window.sequencer().state().prayers, language);
    for (qint16 code = PrayerLanguage::English; code <= PrayerLanguage::Spanish; ++code)
        m_window.menuItem(QLatin1String(kLanguageItems[code - 1]))->setEnabled(code != language);
}

qint16 OptionsCommands::menuLanguage() const
{
    for (qint16 code = PrayerLanguage::English; code <= PrayerLanguage::Spanish; ++code) {
        if (!m_window.menuItem(QLatin1String(kLanguageItems[code - 1]))->isEnabled())
            return code;
    }
    return PrayerLanguage::English;
}

void OptionsCommands::setDecadeTrackerActive(bool active)
{
    m_window.view()->setVisible(QStringLiteral("block2"), !active);
    m_window.menuItem(QStringLiteral("mnuInactive"))->setEnabled(active);
    m_window.menuItem(QStringLiteral("mnuActive"))->setEnabled(!active);
}
