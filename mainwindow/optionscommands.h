// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"

#include <QObject>

class MainMenu;
class RecitationView;
class Sequencer;

// The Options menu: the prayer language and the decade tracker.
class OptionsCommands : public QObject
{
    Q_OBJECT

public:
    OptionsCommands(Sequencer &sequencer, RecitationView &view, MainMenu &menu, QObject *parent);

    // The text shows at the next press that writes a prayer; chosen, it is
    // kept whatever the interface's language does.
    void chooseLanguage(PrayerLanguage language);
    // Until a prayer language is chosen, the prayers are in the interface's
    // language where there are prayers in it, in English otherwise.
    void followInterfaceLanguage();
    // Remembered, and applied at once to every window.
    void chooseInterfaceLanguage(const QString &code);
    void setDecadeTrackerActive(bool active);

private:
    Sequencer &m_sequencer;
    RecitationView &m_view;
    MainMenu &m_menu;
    bool m_languageChosen = false;
};
