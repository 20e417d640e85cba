// SPDX-License-Identifier: GPL-3.0-or-later
#include "readaloud.h"

#include "mainmenu.h"
#include "pausetimer.h"
#include "recitation/prayerlanguages.h"
#include "recitation/sequencer.h"
#include "speech/speaker.h"
#include "speech/ttsspeaker.h"
#include "verses/modulelanguage.h"
#include "settings/interfacelanguage.h"
#include "settings/preferences.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace {

QLocale::Language localeLanguage(PrayerLanguage language)
{
    const PrayerLanguageInfo *info = PrayerLanguages::find(language);
    return info ? info->locale : QLocale::English;
}

} // namespace

ReadAloud::ReadAloud(const Sequencer &sequencer, MainMenu &menu, Speaker *speaker,
                     PauseTimer *pause, QObject *parent)
    : QObject(parent)
    , m_sequencer(sequencer)
    , m_readAloudItem(menu.readAloud)
    , m_handsFreeItem(menu.handsFree)
    , m_speaker(speaker ? speaker : new TtsSpeaker(QString(), this))
    , m_pause(pause ? pause : new PauseTimer(this))
{
    // Whether an engine is installed is asked when the menu first opens, so
    // the window's start does not wait to find out.
    connect(menu.options, &QMenu::aboutToShow, this, &ReadAloud::checkAvailability);
    connect(m_readAloudItem, &QAction::triggered, this, &ReadAloud::chooseReadAloud);
    connect(m_handsFreeItem, &QAction::triggered, this, &ReadAloud::chooseHandsFree);
    m_rateItems = {menu.slower, menu.normalRate, menu.faster};
    for (Preferences::SpeakingRate rate :
         {Preferences::SpeakingRate::Slower, Preferences::SpeakingRate::Normal, Preferences::SpeakingRate::Faster})
        connect(m_rateItems[int(rate)], &QAction::triggered, this, [this, rate] { chooseRate(rate); });
    chooseRate(Preferences::speakingRate());
    connect(m_speaker, &Speaker::finished, this, &ReadAloud::speechFinished);
    connect(m_speaker, &Speaker::unavailable, this, &ReadAloud::speechFailed);
    connect(m_pause, &PauseTimer::elapsed, this, &ReadAloud::pauseElapsed);

    if (Preferences::readAloud()) {
        checkAvailability();
        if (m_unavailable.isEmpty()) {
            m_readAloudItem->setChecked(true);
            m_speaker->start();
        }
    }
    showState();
}

ReadAloud::~ReadAloud() = default;

void ReadAloud::chooseRate(Preferences::SpeakingRate rate)
{
    // Far enough apart to be heard, near enough to stay clear.
    constexpr double kStep = 0.35;
    m_rate = rate == Preferences::SpeakingRate::Slower   ? -kStep
             : rate == Preferences::SpeakingRate::Faster ? kStep
                                                         : 0.0;
    for (int i = 0; i < m_rateItems.size(); ++i)
        m_rateItems[i]->setEnabled(i != int(rate));
    if (rate != Preferences::speakingRate())
        Preferences::setSpeakingRate(rate);
}

bool ReadAloud::isOn() const
{
    return m_readAloudItem->isChecked();
}

bool ReadAloud::isHandsFree() const
{
    return m_handsFreeItem->isChecked();
}

void ReadAloud::checkAvailability()
{
    if (m_availabilityChecked)
        return;
    m_availabilityChecked = true;
    const QString reason = m_speaker->unavailableReason();
    if (!reason.isEmpty())
        makeUnavailable(reason);
}

void ReadAloud::makeUnavailable(const QString &reason)
{
    // The choice saved stays as it was: speech may work at the next start.
    m_unavailable = reason;
    m_speaking = false;
    m_pause->cancel();
    watchUser(false);
    showState();
}

void ReadAloud::speechFailed(const QString &reason)
{
    // Once an engine is known to be missing, there is nothing more to tell.
    if (!m_unavailable.isEmpty() || !isOn())
        return;
    // The choice saved stays as it was: speech may work again with its
    // server, at the next start or when chosen again.
    m_speaking = false;
    m_pause->cancel();
    watchUser(false);
    m_readAloudItem->setChecked(false);
    showState();
    m_failureTold = true;
    Q_EMIT noticeDue(tr("Speech has stopped: %1. Read Aloud is off; choose it again in the Options menu to try again.")
                         .arg(reason));
}

void ReadAloud::chooseReadAloud(bool on)
{
    if (on) {
        checkAvailability();
        if (!m_unavailable.isEmpty()) {
            showState();
            return;
        }
        if (m_failureTold) {
            m_failureTold = false;
            Q_EMIT noticeDue(QString());
        }
        m_speaker->start();
    } else {
        m_speaker->stop();
        m_speaking = false;
        m_pause->cancel();
        watchUser(false);
    }
    Preferences::setReadAloud(on);
    showState();
}

void ReadAloud::chooseHandsFree(bool on)
{
    watchUser(on);
    if (!on)
        m_pause->cancel();
    else if (!m_speaking)
        waitForNextPrayer();
}

void ReadAloud::pauseHandsFree()
{
    if (!isHandsFree())
        return;
    m_handsFreeItem->setChecked(false);
    m_pause->cancel();
    watchUser(false);
}

void ReadAloud::pressed()
{
    m_pause->cancel();
    if (!isOn())
        return;
    QList<Utterance> utterances;
    // The press that begins a decade shows its mystery's name, which is
    // told before the prayer: it is all a listener has of which mystery it is.
    const Place place = m_sequencer.place();
    if (place.stage == Stage::Decade && place.prayer == PrayerSlot::OurFather) {
        if (const MysteryInfo *mystery = Catalogue::mystery(place.set, place.decade))
            utterances.append({mystery->title(), InterfaceLanguage::current(), m_rate});
        // In the user's own words, read in the system's language.
        const QString intention = m_intentions.forDecade(place.decade);
        if (!intention.isEmpty())
            utterances.append({intention, systemLanguage(), m_rate});
    }
    utterances.append({m_sequencer.shownPrayer(), localeLanguage(m_sequencer.shownPrayerLanguage()), m_rate});
    const QString verse = m_sequencer.shownVerse();
    if (!verse.trimmed().isEmpty())
        utterances.append({verse, verseLanguage(), m_rate});
    m_speaking = true;
    m_speaker->say(utterances);
}

QLocale::Language ReadAloud::verseLanguage()
{
    // The module the verse came from, which is not the one open now after
    // Back over a change of module.
    const QString path = m_sequencer.shownVerseModule();
    if (!m_verseLanguageKnown || path != m_versePath) {
        m_versePath = path;
        m_verseLanguage = ModuleLanguage::ofModule(m_versePath);
        m_verseLanguageKnown = true;
    }
    if (m_verseLanguage != QLocale::AnyLanguage)
        return m_verseLanguage;
    // A module that states no language is read in the system's.
    return systemLanguage();
}

QLocale::Language ReadAloud::systemLanguage()
{
    // The C locale's is English.
    const QLocale::Language system = QLocale::system().language();
    return system == QLocale::C || system == QLocale::AnyLanguage ? QLocale::English : system;
}

void ReadAloud::speechFinished()
{
    m_speaking = false;
    if (isHandsFree())
        waitForNextPrayer();
}

void ReadAloud::waitForNextPrayer()
{
    if (m_sequencer.place().atLastPrayer()) {
        // The next press would end the program; hands-free mode ends here.
        pauseHandsFree();
        return;
    }
    m_pause->start(HandsFreePause);
}

void ReadAloud::pauseElapsed()
{
    if (isOn() && isHandsFree() && !m_speaking && !m_sequencer.place().atLastPrayer())
        Q_EMIT stepDue();
}

void ReadAloud::watchUser(bool watch)
{
    if (watch == m_watchingUser)
        return;
    m_watchingUser = watch;
    // Every window of the program: a key or a click anywhere is the user's.
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ReadAloud::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        pauseHandsFree();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ReadAloud::showState()
{
    if (!m_unavailable.isEmpty()) {
        const QString why = tr("Speech is not available: %1.").arg(m_unavailable);
        for (QAction *item : {m_readAloudItem, m_handsFreeItem}) {
            item->setChecked(false);
            item->setEnabled(false);
            item->setToolTip(why);
            item->setStatusTip(why);
        }
        return;
    }
    m_readAloudItem->setEnabled(true);
    m_readAloudItem->setToolTip(QString());
    m_readAloudItem->setStatusTip(tr("Speaks each prayer after its press, and then its verse."));
    const bool on = isOn();
    if (!on)
        m_handsFreeItem->setChecked(false);
    m_handsFreeItem->setEnabled(on);
    m_handsFreeItem->setToolTip(on ? QString() : tr("Hands-free mode needs Read Aloud."));
    m_handsFreeItem->setStatusTip(
        tr("Goes on to the next prayer a moment after each has been read; any key, click or menu pauses it."));
}
