#pragma once

#include "speechengine.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;
class SpeechWorker;

// The system's text-to-speech engine (Qt TextToSpeech; speech-dispatcher on
// Linux), kept on a thread of its own: its every call may wait on the speech
// server, up to a fifth of a second and longer, and nothing the window does
// may wait with it. Nothing runs until start().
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

private:
    void workerFinished(quint64 request);

    Listener m_listener;
    std::shared_ptr<std::atomic<quint64>> m_latest;
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
};
