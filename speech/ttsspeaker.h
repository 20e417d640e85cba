#pragma once

#include "speaker.h"

#include <atomic>
#include <memory>

class QThread;
class SpeechWorker;

// The system's text-to-speech engine (Qt TextToSpeech; speech-dispatcher on
// Linux), kept on a thread of its own: its every call may wait on the speech
// server, up to a fifth of a second and longer, and nothing the window does
// may wait with it. Nothing runs until start().
class TtsSpeaker : public Speaker
{
    Q_OBJECT

public:
    explicit TtsSpeaker(QObject *parent = nullptr);
    ~TtsSpeaker() override;

    QString unavailableReason() const override;
    void start() override;
    void say(const QList<Utterance> &utterances) override;
    void stop() override;

Q_SIGNALS:
    // The voice that reads a language, told the first time it is needed.
    void voiceChosen(QLocale::Language language, const QString &name);

private:
    void workerFinished(quint64 request);

    std::shared_ptr<std::atomic<quint64>> m_latest;
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
};
