// SPDX-License-Identifier: GPL-3.0-or-later
#include "ttsspeaker.h"

#include "recitation/prayerlanguages.h"

#include "verses/moduleloader.h"

TtsSpeaker::TtsSpeaker(const QString &modulePath, QObject *parent)
    : Speaker(parent)
    , m_modulePath(modulePath)
{
}

TtsSpeaker::~TtsSpeaker() = default;

QStringList TtsSpeaker::moduleCandidates()
{
    return ModuleLoader::candidates(QStringLiteral("beadmere_speech"),
                                    QStringLiteral(BEADMERE_SPEECH_MODULE_FROM_BINDIR));
}

// Loads the module at most once: m_loaded is set before the attempt, so a module that failed to
// load is not tried again. Every later call then returns null, and m_loadError keeps the reason
// for unavailableReason().
SpeechEngine *TtsSpeaker::engine() const
{
    if (m_loaded)
        return m_engine.get();
    m_loaded = true;
    auto *factory = ModuleLoader::load<SpeechEngineFactory>(
        m_modulePath.isEmpty() ? moduleCandidates() : QStringList{m_modulePath}, &m_loadError);
    if (!factory)
        return nullptr;
    // engine() is const so that const callers such as unavailableReason() can load the module,
    // while the listener's callbacks emit this object's signals and need a pointer that is not
    // const.
    auto *self = const_cast<TtsSpeaker *>(this);
    SpeechEngine::Listener listener;
    listener.began = [self] { Q_EMIT self->began(); };
    listener.finished = [self] { Q_EMIT self->finished(); };
    listener.unavailable = [self](const QString &reason) { Q_EMIT self->unavailable(reason); };
    listener.voiceChosen = [self](QLocale::Language language, const QString &voice) {
        Q_EMIT self->voiceChosen(language, voice);
    };
    m_engine.reset(factory->createSpeechEngine(std::move(listener)));
    return m_engine.get();
}

QString TtsSpeaker::unavailableReason() const
{
    if (SpeechEngine *speech = engine())
        return speech->unavailableReason();
    // Reached only when loading failed; m_loadError holds what the loader reported.
    return tr("the speech module could not be loaded (%1)").arg(m_loadError);
}

void TtsSpeaker::start()
{
    if (SpeechEngine *speech = engine())
        speech->start();
    else
        Q_EMIT unavailable(unavailableReason());
}

void TtsSpeaker::say(const QList<Utterance> &utterances)
{
    SpeechEngine *speech = engine();
    // Without a module nothing is said and nothing is emitted here; start() is where
    // unavailability is reported.
    if (!speech)
        return;
    // The voices a prayer language prefers read its texts, and any other
    // text in that language.
    QList<Utterance> withVoices = utterances;
    // Voices already set on an utterance are kept. Only an utterance with none takes its
    // language's voices, and a locale with no prayer language leaves it with none.
    for (Utterance &utterance : withVoices) {
        const PrayerLanguageInfo *info = PrayerLanguages::findByLocale(utterance.language);
        if (utterance.voices.isEmpty() && info)
            utterance.voices = info->voices;
    }
    speech->say(withVoices);
}

void TtsSpeaker::stop()
{
    // Nothing can be speaking before the module is loaded.
    if (m_loaded && m_engine)
        m_engine->stop();
}
