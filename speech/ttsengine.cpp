// SPDX-License-Identifier: GPL-3.0-or-later
#include "ttsengine.h"

#include "speechworker.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <csignal>

TtsEngine::TtsEngine(Listener listener)
    : m_listener(std::move(listener))
    , m_latest(std::make_shared<std::atomic<quint64>>(0))
    , m_callCheck(new QTimer(this))
{
    m_callCheck->setInterval(250);
    connect(m_callCheck, &QTimer::timeout, this, &TtsEngine::checkCall);
}

TtsEngine::~TtsEngine()
{
    m_latest->fetch_add(1);
    if (m_thread) {
        SpeechWorker *worker = m_worker;
        QMetaObject::invokeMethod(worker, [worker] { worker->shutDown(true); }, Qt::QueuedConnection);
    }
    const QDeadlineTimer deadline(ExitAllowance);
    for (QThread *thread : {m_thread, m_givenUp}) {
        if (!thread)
            continue;
        // A thread still in a call to a server that hangs comes back when
        // the server does, or ends with the program.
        if (thread->wait(deadline))
            delete thread;
        else
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
}

QString TtsEngine::unavailableReason() const
{
    // Reads the plugins' descriptions only; no engine is loaded.
    if (QTextToSpeech::availableEngines().isEmpty())
        return tr("no text-to-speech engine is installed");
    return QString();
}

void TtsEngine::start()
{
    if (m_thread)
        return;
    if (m_givenUp) {
        // The last connection is still waiting on the server: so would a new one.
        failed(tr("the speech server still does not answer"));
        return;
    }
    m_call = std::make_shared<EngineCall>();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Speech"));
    m_worker = new SpeechWorker(m_latest, m_call);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::finished, this, &TtsEngine::workerFinished);
    connect(m_worker, &SpeechWorker::unavailable, this, &TtsEngine::failed);
    connect(m_worker, &SpeechWorker::voiceChosen, this, [this](QLocale::Language language, const QString &voice) {
        if (m_listener.voiceChosen)
            m_listener.voiceChosen(language, voice);
    });
    connect(m_worker, &SpeechWorker::began, this, [this] {
        if (m_listener.began)
            m_listener.began();
    });
    m_thread->start();
    m_callCheck->start();
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::start, Qt::QueuedConnection);
}

void TtsEngine::say(const QList<Utterance> &utterances)
{
    start();
    if (!m_thread)
        return;
    const quint64 request = m_latest->fetch_add(1) + 1;
    SpeechWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker, [worker, request, utterances] { worker->say(request, utterances); }, Qt::QueuedConnection);
}

void TtsEngine::stop()
{
    if (!m_thread)
        return;
    const quint64 request = m_latest->fetch_add(1) + 1;
    SpeechWorker *worker = m_worker;
    QMetaObject::invokeMethod(m_worker, [worker, request] { worker->stop(request); }, Qt::QueuedConnection);
}

void TtsEngine::workerFinished(quint64 request)
{
    // Speech the window has since stopped or replaced is not its to hear of.
    if (request == m_latest->load() && m_listener.finished)
        m_listener.finished();
}

void TtsEngine::checkCall()
{
    if (m_call && m_call->isStuck())
        failed(tr("the speech server does not answer"));
}

void TtsEngine::failed(const QString &reason)
{
    giveUpWorker();
    if (m_listener.unavailable)
        m_listener.unavailable(reason);
}

void TtsEngine::giveUpWorker()
{
    if (!m_thread)
        return;
    m_callCheck->stop();
    m_latest->fetch_add(1);
    disconnect(m_worker, nullptr, this, nullptr);
    // Its thread ends once the call it waits in comes back, if ever.
    QThread *thread = m_thread;
    SpeechWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->shutDown(false); }, Qt::QueuedConnection);
    m_thread = nullptr;
    m_worker = nullptr;
    m_call.reset();
    if (m_givenUp)
        return; // cannot happen: start() waits for the one before
    m_givenUp = thread;
    connect(thread, &QThread::finished, this, [this, thread] {
        if (m_givenUp == thread)
            m_givenUp = nullptr;
        thread->deleteLater();
    });
}

SpeechEngine *TtsModule::createSpeechEngine(SpeechEngine::Listener listener)
{
    // The speech library writes to the server's socket without MSG_NOSIGNAL:
    // once the server has died, its next write (the one that says goodbye,
    // at the latest) would end the whole program with SIGPIPE, where it
    // should only fail, as Qt's own sockets and processes already arrange.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    return new TtsEngine(std::move(listener));
}
