// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journalentry.h"
#include "settings/preferences.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <chrono>

class MainMenu;
class PauseTimer;
class QAction;
class Sequencer;
class Speaker;

// Options > Read Aloud and Options > Hands-Free. With Read Aloud on, each
// press is followed by the prayer it shows, spoken in the prayer's language,
// and then by the verse, if one shows, in the language its module states.
// Hands-free mode asks for the next press itself a moment after the speech
// has ended, up to the last prayer: the press after it would end the program,
// and that is left to the user. Any press, key or menu of the user's pauses
// hands-free mode until it is chosen again.
//
// Read Aloud is remembered; hands-free mode is not, as it waits for speech
// that only a press brings.
//
// Without a speech engine both items are greyed. Speech that stops working
// (no sound device, a speech server that dies or hangs) is told at once
// through noticeDue, and both items are unticked: Read Aloud can be chosen
// again, and speaks again once the server is back.
class ReadAloud : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds HandsFreePause{1000};

    // A null speaker is the system's speech engine; a null pause, a timer.
    ReadAloud(const Sequencer &sequencer, MainMenu &menu, Speaker *speaker,
              PauseTimer *pause, QObject *parent);
    ~ReadAloud() override;

    bool isOn() const;
    bool isHandsFree() const;

    // Each press, once its prayer shows.
    void pressed();
    // Said once at the first press of each decade, after its mystery.
    void setIntentions(const Intentions &intentions) { m_intentions = intentions; }
    // The user did something.
    void pauseHandsFree();

Q_SIGNALS:
    // Hands-free mode: the next press is due.
    void stepDue();
    // Something to tell the user in the window, asking nothing of them; an
    // empty text takes back what was told.
    void noticeDue(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseReadAloud(bool on);
    void chooseRate(Preferences::SpeakingRate rate);
    void chooseHandsFree(bool on);
    void checkAvailability();
    void makeUnavailable(const QString &reason);
    void speechFailed(const QString &reason);
    void speechFinished();
    void waitForNextPrayer();
    void pauseElapsed();
    void watchUser(bool watch);
    void showState();
    QLocale::Language verseLanguage();
    static QLocale::Language systemLanguage();

    const Sequencer &m_sequencer;
    QAction *m_readAloudItem;
    QAction *m_handsFreeItem;
    // Slower, Normal and Faster, in that order.
    QList<QAction *> m_rateItems;
    double m_rate = 0.0;
    Speaker *m_speaker;
    PauseTimer *m_pause;
    // Why speech cannot work; empty while it may.
    QString m_unavailable;
    bool m_availabilityChecked = false;
    bool m_speaking = false;
    bool m_watchingUser = false;
    bool m_failureTold = false;
    QString m_versePath;
    QLocale::Language m_verseLanguage = QLocale::AnyLanguage;
    bool m_verseLanguageKnown = false;
    Intentions m_intentions;
};
