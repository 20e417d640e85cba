#pragma once

#include "catalogue.h"
#include "place.h"

#include <QString>
#include <QtGlobal>

class RecitationDisplay;
class VerseModule;

// Turns each press of the step button into the next prayer on the display.
// It owns the recitation record and writes the named display properties;
// others read the place and change it only through its methods.
class Sequencer
{
public:
    enum class StepResult { Continue, EndProgram };

    Sequencer(RecitationDisplay &display, VerseModule &module);

    // Runs once, when the main window loads, with the module positioned
    // before its first line: takes over the chosen set (None prays without
    // mysteries and verses) and loads the English prayers.
    void startRecitation(MysterySet set);
    // EndProgram means: end the program at once; nothing else of this press
    // has run and nothing more may.
    StepResult advanceStep();

    // Loads the prayers of language; they show at the next press that
    // writes a prayer.
    void setLanguage(PrayerLanguage language);
    // After a switch of verse module: skips to the same place in the new one.
    void repositionVerses();

    Place place() const;
    const PrayerTexts &prayers() const { return m_record.prayers; }
    // What the prayer and the verse labels show now.
    QString shownPrayer() const { return m_shownPrayer; }
    QString shownVerse() const { return m_shownVerse; }

private:
    // The recitation record. Its counters are 16 bits wide and count as the
    // step table of the rosary does: stepCount from -8, beadStep from -8 in
    // the introduction and from -1 in each decade, phase 5 in the closing.
    struct Record
    {
        qint16 versesShown = 0;
        qint16 stepCount = -8;
        qint16 closingStep = 0;
        qint16 phase = 0;
        qint16 decade = 1;
        qint16 beadStep = -8;
        MysterySet set = MysterySet::None;
        PrayerLanguage language = PrayerLanguage::English;
        PrayerTexts prayers;
    };

    void actOnBeadStep(qint16 s);
    void announceMystery();
    void showPrayer(PrayerSlot slot, bool withName = true);
    void setCaption(const QString &control, const QString &caption);
    void setVisible(const QString &control, bool visible);
    void light(const QString &control);
    void unlight(const QString &control);

    RecitationDisplay &m_display;
    VerseModule &m_module;
    Record m_record;
    QString m_shownPrayer;
    QString m_shownVerse;
};
