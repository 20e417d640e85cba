// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// One text to be spoken, in the voice of its language.
struct Utterance
{
    QString text;
    QLocale::Language language = QLocale::AnyLanguage;
    // From -1 (slowest) to 1 (fastest); 0 is the voice's own pace.
    double rate = 0.0;
    // Voices known to read the language well, best first.
    QStringList voices = {};

    bool operator==(const Utterance &) const = default;
};

// The speech engine as the speech module hands it over. The module is loaded
// only when speech is first wanted, so that a program that never speaks
// never maps the text-to-speech libraries. Calls and answers both run on the
// thread that made the engine; no call waits for the speech.
class SpeechEngine
{
public:
    struct Listener
    {
        // A text has begun to be heard.
        std::function<void()> began;
        // Every text of the last say() has been spoken to its end.
        std::function<void()> finished;
        // Speech cannot work, or stopped working, for the reason given.
        std::function<void(const QString &reason)> unavailable;
        // The voice that reads a language, told the first time it is needed.
        std::function<void(QLocale::Language language, const QString &voice)> voiceChosen;
    };

    virtual ~SpeechEngine() = default;

    virtual QString unavailableReason() const = 0;
    virtual void start() = 0;
    virtual void say(const QList<Utterance> &utterances) = 0;
    virtual void stop() = 0;
};

// What the speech module offers; the id's number changes with any change to
// SpeechEngine, so that a module of another version is never called.
class SpeechEngineFactory
{
public:
    virtual ~SpeechEngineFactory() = default;
    virtual SpeechEngine *createSpeechEngine(SpeechEngine::Listener listener) = 0;
};
#define BeadmereSpeechEngineFactory_iid "org.beadmere.SpeechEngineFactory/1"
Q_DECLARE_INTERFACE(SpeechEngineFactory, BeadmereSpeechEngineFactory_iid)
