// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speaker.h"

#include <memory>

// The system's speech engine, from the speech module, which is loaded the
// first time anything is asked of it: until Read Aloud is wanted, the program
// maps no text-to-speech library at all. A module that cannot be loaded makes
// speech unavailable, saying why.
class TtsSpeaker : public Speaker
{
    Q_OBJECT

public:
    // modulePath without its suffix; empty for the module installed with
    // the program.
    explicit TtsSpeaker(const QString &modulePath = QString(), QObject *parent = nullptr);
    ~TtsSpeaker() override;

    // Beside the program in the build tree, in its library folder once installed.
    static QStringList moduleCandidates();

    QString unavailableReason() const override;
    void start() override;
    void say(const QList<Utterance> &utterances) override;
    void stop() override;

Q_SIGNALS:
    // A text has begun to be heard.
    void began();
    // The voice that reads a language, told the first time it is needed.
    void voiceChosen(QLocale::Language language, const QString &name);

private:
    SpeechEngine *engine() const;

    QString m_modulePath;
    mutable bool m_loaded = false;
    mutable QString m_loadError;
    mutable std::unique_ptr<SpeechEngine> m_engine;
};
