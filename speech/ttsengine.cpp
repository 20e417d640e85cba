#include "ttsengine.h"

#include "speechworker.h"

#include <QDeadlineTimer>
#include <QTextToSpeech>
#include <QThread>

TtsEngine::TtsEngine(Listener listener)
    : m_listener(std::move(listener))
    , m_latest(std::make_shared<std::atomic<quint64>>(0))
{
}

TtsEngine::~TtsEngine()
{
    if (!m_thread)
        return;
    m_latest->fetch_add(1);
    m_thread->quit();
    // A worker stuck on a speech server that does not answer cannot be
    // joined, and a running thread must not be destroyed: it is left to
    // end with the process.
    if (m_thread->wait(QDeadlineTimer(2000)))
        delete m_thread;
    else
        qWarning("The speech engine did not stop in time; it is left to end with the program.");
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
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Speech"));
    m_worker = new SpeechWorker(m_latest);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::finished, this, &TtsEngine::workerFinished);
    connect(m_worker, &SpeechWorker::unavailable, this, [this](const QString &reason) {
        if (m_listener.unavailable)
            m_listener.unavailable(reason);
    });
    connect(m_worker, &SpeechWorker::voiceChosen, this, [this](QLocale::Language language, const QString &voice) {
        if (m_listener.voiceChosen)
            m_listener.voiceChosen(language, voice);
    });
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::start, Qt::QueuedConnection);
}

void TtsEngine::say(const QList<Utterance> &utterances)
{
    start();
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

// The module's one export: the program finds it by name when speech is first wanted.
extern "C" Q_DECL_EXPORT SpeechEngine *beadmereCreateSpeechEngine(SpeechEngine::Listener listener)
{
    return new TtsEngine(std::move(listener));
}
