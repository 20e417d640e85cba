// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechworker.h"

#include "speechserver.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// Time for a text to be spoken before the speech is taken to be stuck (a
// server that cannot open its sound device stays Speaking for ever): more
// than the slowest rate the server offers needs.
std::chrono::milliseconds allowanceFor(const QString &text)
{
    return std::chrono::milliseconds(5000 + 150 * text.size());
}

// How long a text cut short may take to tell its end; a working server tells
// it within milliseconds.
constexpr std::chrono::milliseconds kCancelAllowance{2000};

// How long a call into the engine may take before the server is taken to
// have stopped answering. Connecting lists every voice the server has, which
// takes seconds when it has thousands.
constexpr std::chrono::milliseconds kConnectAllowance{30000};
constexpr std::chrono::milliseconds kCallAllowance{4000};

// How often a live text looks at its time and asks the server a question.
constexpr std::chrono::milliseconds kTick{1000};

// Qt's speech-dispatcher engine cancels the speech of every client of the
// server when it is destroyed, a screen reader's included. At the end of the
// program an engine whose server is still there is kept, its connection
// open, until the process ends; the server then drops what it had left to
// say for this program alone.
void keepUntilExit(QTextToSpeech *engine)
{
    static QMutex mutex;
    // Never destroyed, so that the engines stay reachable to the end.
    static auto *kept = new QList<QTextToSpeech *>;
    const QMutexLocker lock(&mutex);
    kept->append(engine);
}

qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Marks a call into the engine for as long as it runs.
class CallUnderWay
{
public:
    CallUnderWay(EngineCall &call, std::chrono::milliseconds allowance)
        : m_call(call)
    {
        m_call.allowance.store(allowance.count());
        m_call.since.store(qMax<qint64>(1, steadyMilliseconds()));
    }
    ~CallUnderWay() { m_call.since.store(0); }
    Q_DISABLE_COPY_MOVE(CallUnderWay)

private:
    EngineCall &m_call;
};

} // namespace

bool EngineCall::isStuck() const
{
    const qint64 began = since.load();
    return began != 0 && steadyMilliseconds() - began > allowance.load();
}

SpeechWorker::SpeechWorker(std::shared_ptr<const std::atomic<quint64>> latest, std::shared_ptr<EngineCall> call)
    : m_latest(std::move(latest))
    , m_call(std::move(call))
    , m_tick(new QTimer(this))
{
    m_tick->setInterval(kTick);
    connect(m_tick, &QTimer::timeout, this, &SpeechWorker::tick);
}

SpeechWorker::~SpeechWorker() = default;

void SpeechWorker::start()
{
    if (m_tts || m_failed)
        return;
    // The client library starts the server when it finds none, as every
    // client of speech-dispatcher does; the server ends itself once idle.
    {
        const CallUnderWay call(*m_call, kConnectAllowance);
        m_tts = new QTextToSpeech(this);
    }
    connect(m_tts, &QTextToSpeech::stateChanged, this, &SpeechWorker::stateChanged);
    if (m_tts->state() == QTextToSpeech::Error) {
        fail(m_tts->errorString());
        return;
    }
    if (m_tts->engine() != QLatin1String("speechd"))
        return;
    m_server = new SpeechServer(this);
    connect(m_server, &SpeechServer::lost, this, [this] {
        m_serverLost = true;
        fail(tr("the speech server has stopped"));
    });
    m_server->watch();
}

void SpeechWorker::shutDown(bool programEnds)
{
    m_failed = true;
    m_tick->stop();
    delete m_server;
    m_server = nullptr;
    if (m_tts) {
        disconnect(m_tts, nullptr, this, nullptr);
        // Given up on, it stops its own text, which would otherwise go on
        // after the failure was told, and ahead of the next connection's.
        if (!programEnds || m_serverLost || m_tts->engine() != QLatin1String("speechd")) {
            delete m_tts;
        } else {
            m_tts->setParent(nullptr);
            if (QCoreApplication *app = QCoreApplication::instance())
                m_tts->moveToThread(app->thread());
            keepUntilExit(m_tts);
        }
        m_tts = nullptr;
    }
    thread()->quit();
}

void SpeechWorker::fail(const QString &reason)
{
    if (m_failed)
        return;
    // An engine in error tries to reach the server again at every call; it
    // is left alone from here on.
    m_failed = true;
    m_queue.clear();
    m_finishPending = false;
    setLive(false);
    // The engine's own messages end in a full stop; the window adds its own.
    QString why = reason.trimmed();
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    Q_EMIT unavailable(why.isEmpty() ? tr("the speech engine gave no reason") : why);
}

void SpeechWorker::say(quint64 request, const QList<Utterance> &utterances)
{
    if (!m_tts || m_failed || request != m_latest->load())
        return;
    m_request = request;
    m_queue.clear();
    for (const Utterance &utterance : utterances) {
        if (!utterance.voices.isEmpty() && !m_preferred.contains(int(utterance.language)))
            m_preferred.insert(int(utterance.language), utterance.voices);
        if (!utterance.text.trimmed().isEmpty())
            m_queue.append(utterance);
    }
    m_finishPending = true;
    if (m_cancelling)
        return;
    if (m_live)
        cancel();
    else
        sayNext();
}

void SpeechWorker::stop(quint64 request)
{
    if (!m_tts || m_failed || request != m_latest->load())
        return;
    m_request = request;
    m_queue.clear();
    m_finishPending = false;
    if (m_live && !m_cancelling)
        cancel();
}

void SpeechWorker::cancel()
{
    {
        const CallUnderWay call(*m_call, kCallAllowance);
        m_tts->stop();
    }
    if (m_failed)
        return;
    m_cancelling = true;
    m_due.setRemainingTime(kCancelAllowance);
    if (m_heardSpeaking)
        return; // its Ready is on its way
    // A text that began before stop() returned has its Speaking queued ahead
    // of this check; one that had not, never will, and tells nothing.
    const quint64 cancel = ++m_cancels;
    QMetaObject::invokeMethod(this, [this, cancel] { cancelChecked(cancel); }, Qt::QueuedConnection);
}

void SpeechWorker::cancelChecked(quint64 cancel)
{
    if (cancel == m_cancels && m_cancelling && !m_heardSpeaking)
        textEnded();
}

void SpeechWorker::stateChanged(QTextToSpeech::State state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        if (m_live && !m_heardSpeaking) {
            m_heardSpeaking = true;
            Q_EMIT began();
        }
        break;
    case QTextToSpeech::Ready:
        if (m_live && m_heardSpeaking)
            textEnded();
        break;
    case QTextToSpeech::Error:
        fail(m_tts->errorString());
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void SpeechWorker::tick()
{
    if (!m_live || m_failed)
        return;
    if (m_due.hasExpired()) {
        // A text that never began, or a stop the server never confirms, is
        // speech that has stopped working: a server that cannot open its
        // sound device takes texts and never says them. A text that only
        // went on too long is stopped, and the next one follows.
        if (m_cancelling || !m_heardSpeaking)
            fail(tr("the speech server takes texts but does not say them; the sound device may not be working"));
        else
            cancel();
        return;
    }
    if (!serverIsThere())
        return;
    // Any question a live server answers at once: one that hangs does not
    // answer, and the thread that made the worker notices the call.
    const CallUnderWay call(*m_call, kCallAllowance);
    m_tts->rate();
}

bool SpeechWorker::serverIsThere()
{
    return !m_server || m_server->isThere();
}

void SpeechWorker::setLive(bool live, std::chrono::milliseconds allowance)
{
    m_live = live;
    if (live) {
        m_due.setRemainingTime(allowance);
        m_tick->start();
    } else {
        m_tick->stop();
    }
}

void SpeechWorker::textEnded()
{
    setLive(false);
    m_heardSpeaking = false;
    m_cancelling = false;
    sayNext();
}

void SpeechWorker::sayNext()
{
    if (m_failed)
        return;
    if (m_request != m_latest->load()) {
        // A later request is on its way here and takes over.
        m_queue.clear();
        m_finishPending = false;
        return;
    }
    if (m_queue.isEmpty()) {
        if (m_finishPending) {
            m_finishPending = false;
            Q_EMIT finished(m_request);
        }
        return;
    }
    const Utterance next = m_queue.takeFirst();
    if (!serverIsThere())
        return;
    {
        const CallUnderWay call(*m_call, kCallAllowance);
        useVoiceOf(next.language);
    }
    if (m_failed)
        return;
    setLive(true, allowanceFor(next.text));
    m_heardSpeaking = false;
    const CallUnderWay call(*m_call, kCallAllowance);
    m_tts->setRate(next.rate);
    m_tts->say(next.text);
}

void SpeechWorker::useVoiceOf(QLocale::Language language)
{
    if (language == m_voiceLanguage)
        return;
    m_voiceLanguage = language;
    // A language without a voice of its own is read by the English one,
    // rather than by whatever voice the engine starts with.
    std::optional<QVoice> voice = voiceOf(language);
    if (!voice)
        voice = voiceOf(QLocale::English);
    if (voice) {
        m_tts->setLocale(voice->locale());
        m_tts->setVoice(*voice);
    }
}

const std::optional<QVoice> &SpeechWorker::voiceOf(QLocale::Language language)
{
    auto found = m_voices.find(int(language));
    if (found == m_voices.end()) {
        found = m_voices.insert(int(language), bestVoice(language));
        if (*found)
            Q_EMIT voiceChosen(language, (*found)->name());
    }
    return *found;
}

std::optional<QVoice> SpeechWorker::bestVoice(QLocale::Language language)
{
    // The engine lists only the voices of its current locale, and lists the
    // locales in no fixed order: every voice gets its own score, and equal
    // scores go by name, so that the same voice wins every time.
    // espeak-ng, the usual synthesizer of speech-dispatcher, gives no
    // gender or age, and its "+variant" voices only change the timbre.
    const QStringList preferred = m_preferred.value(int(language));
    const QLocale::Territory home = QLocale(language).territory();
    std::optional<QVoice> best;
    int bestScore = -1;
    for (const QLocale &locale : m_tts->availableLocales()) {
        if (locale.language() != language)
            continue;
        m_tts->setLocale(locale);
        for (const QVoice &voice : m_tts->availableVoices()) {
            const qsizetype rank = preferred.indexOf(voice.name());
            int score = rank >= 0 ? 100 * int(preferred.size() - rank) : 0;
            if (!voice.name().contains(QLatin1Char('+')))
                score += 2;
            if (locale.territory() == home)
                score += 1;
            if (score > bestScore || (score == bestScore && voice.name() < best->name())) {
                bestScore = score;
                best = voice;
            }
        }
    }
    return best;
}
