// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QTextToSpeech>
#include <QVoice>

#include <atomic>
#include <memory>
#include <optional>

class QTimer;
class SpeechServer;

// The call into the engine the worker is in, if any, for the thread that made
// the worker to see: a call that does not come back means a server that no
// longer answers, which nothing on the worker's own thread can notice.
struct EngineCall
{
    // Milliseconds on the steady clock when the call began; 0 while none is under way.
    std::atomic<qint64> since{0};
    std::atomic<qint64> allowance{0};

    // A call under way for longer than it may take.
    bool isStuck() const;
};

// The text-to-speech engine on a thread of its own, for every call to it may
// wait on the speech server. It is made and used on that thread.
//
// The engine tells only its state, with no word of which text it concerns,
// so each text is taken to end at the first Ready after a Speaking heard
// since it was said; a text cut short is given time to tell its own Ready
// before the next is said.
class SpeechWorker : public QObject
{
    Q_OBJECT

public:
    // latest is the number of the last request the window made: anything
    // older that is still on its way here is passed over.
    SpeechWorker(std::shared_ptr<const std::atomic<quint64>> latest, std::shared_ptr<EngineCall> call);
    ~SpeechWorker() override;

    void start();
    void say(quint64 request, const QList<Utterance> &utterances);
    void stop(quint64 request);
    // Lets the engine go and ends the thread. At the end of the program
    // the engine is kept open rather than destroyed: see keepUntilExit().
    void shutDown(bool programEnds);

Q_SIGNALS:
    void began();
    void finished(quint64 request);
    void unavailable(const QString &reason);
    void voiceChosen(QLocale::Language language, const QString &name);

private:
    void stateChanged(QTextToSpeech::State state);
    void tick();
    bool serverIsThere();
    void cancel();
    void cancelChecked(quint64 cancel);
    void textEnded();
    void sayNext();
    void useVoiceOf(QLocale::Language language);
    const std::optional<QVoice> &voiceOf(QLocale::Language language);
    std::optional<QVoice> bestVoice(QLocale::Language language);
    void fail(const QString &reason);
    void setLive(bool live, std::chrono::milliseconds allowance = {});

    std::shared_ptr<const std::atomic<quint64>> m_latest;
    std::shared_ptr<EngineCall> m_call;
    QTextToSpeech *m_tts = nullptr;
    SpeechServer *m_server = nullptr;
    bool m_serverLost = false;
    // While a text is live: its time running out, and a question now and
    // then that a server that hangs does not answer.
    QTimer *m_tick;
    QDeadlineTimer m_due;
    bool m_failed = false;

    quint64 m_request = 0;
    QList<Utterance> m_queue;
    bool m_finishPending = false;

    // A text has been said and its end not yet heard.
    bool m_live = false;
    bool m_heardSpeaking = false;
    bool m_cancelling = false;
    quint64 m_cancels = 0;

    QHash<int, std::optional<QVoice>> m_voices;
    QLocale::Language m_voiceLanguage = QLocale::AnyLanguage;
    // The voices each language's texts asked for, best first.
    QHash<int, QStringList> m_preferred;
};
