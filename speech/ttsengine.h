// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>

class QThread;
class QTimer;
class SpeechWorker;
struct EngineCall;

// The system's text-to-speech engine (Qt TextToSpeech; speech-dispatcher on
// Linux), kept on a thread of its own: its every call may wait on the speech
// server, up to a fifth of a second and longer, and for ever on a server that
// hangs, and nothing the window does may wait with it. Nothing runs until
// start().
//
// Speech that stops working is told once, and the engine is given up: a
// later start() connects afresh, so that speech comes back with the server.
// The server is never ended here: it ends itself once no client is left.
class TtsEngine : public QObject, public SpeechEngine
{
    Q_OBJECT

public:
    explicit TtsEngine(Listener listener);
    ~TtsEngine() override;

    QString unavailableReason() const override;
    void start() override;
    void say(const QList<Utterance> &utterances) override;
    void stop() override;

    // The longest the end of the program waits for the speech thread, which
    // only waits on a server that hangs.
    static constexpr std::chrono::milliseconds ExitAllowance{450};

private:
    void workerFinished(quint64 request);
    void failed(const QString &reason);
    void checkCall();
    void giveUpWorker();

    Listener m_listener;
    std::shared_ptr<std::atomic<quint64>> m_latest;
    std::shared_ptr<EngineCall> m_call;
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
    // A worker given up that has not yet come back from the server.
    QThread *m_givenUp = nullptr;
    QTimer *m_callCheck;
};

// The module's one offer: the program loads it when speech is first wanted.
class TtsModule : public QObject, public SpeechEngineFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BeadmereSpeechEngineFactory_iid)
    Q_INTERFACES(SpeechEngineFactory)

public:
    SpeechEngine *createSpeechEngine(SpeechEngine::Listener listener) override;
};
