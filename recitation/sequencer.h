// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"
#include "devotion.h"
#include "place.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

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
    // before its first line: takes over the chosen devotion and loads the
    // English prayers.
    void startRecitation(const DevotionChoice &choice);
    // The rosary of set (None prays without mysteries and verses).
    void startRecitation(MysterySet set) { startRecitation(DevotionChoice{Devotion::Rosary, set}); }
    const DevotionChoice &choice() const { return m_choice; }
    // EndProgram means: end the program at once; nothing else of this press
    // has run and nothing more may.
    StepResult advanceStep();
    // Shows again what the press before the last one left on the display and
    // takes the record back to it; false before the first press. The prayer
    // language stays as chosen. The verse module is the caller's to
    // reposition (repositionVerses), since only it may open files.
    bool stepBack();
    bool canStepBack() const { return !m_history.isEmpty(); }

    // Loads the prayers of language; they show at the next press that
    // writes a prayer.
    void setLanguage(PrayerLanguage language);
    // After a switch of verse module: skips to the same place in the new one.
    void repositionVerses();
    // After a change of the interface's language: the program's own captions,
    // shown and kept for Back, in the new language.
    void retranslate();

    Place place() const;
    // The pictures the devotion shows, in their order, and the next one a
    // press will show; empty when none will.
    QStringList pictures() const;
    QString comingPicture() const;
    // Where presses presses of a devotion stand, worked out without a display.
    static Place placeAfter(const DevotionChoice &choice, int presses);
    static Place placeAfter(MysterySet set, int presses) { return placeAfter(DevotionChoice{Devotion::Rosary, set}, presses); }
    const PrayerTexts &prayers() const { return m_record.prayers; }
    // What the prayer and the verse labels show now.
    QString shownPrayer() const;
    QString shownVerse() const;
    // Whether the recitation leaves the start picture on show, as it does
    // until a press shows a verse or a picture of its own.
    bool showsStartPicture() const { return m_shown.visible.value(QStringLiteral("imgGuadalupe"), true); }
    // The language the shown prayer is in, and the module the shown verse
    // came from: a language or module chosen since applies from the next
    // press, and Back brings back those of the press it shows again.
    PrayerLanguage shownPrayerLanguage() const { return m_shown.prayerLanguage; }
    QString shownVerseModule() const { return m_shown.verseModule; }

private:
    // The recitation record: presses made, and the verses read of the block
    // of verseSet, where the verse module stands.
    struct Record
    {
        int presses = 0;
        int versesShown = 0;
        MysterySet verseSet = MysterySet::None;
        PrayerLanguage language = PrayerLanguage::English;
        PrayerTexts prayers;
    };

    // Every display property the recitation writes, as it stands now.
    struct Shown
    {
        QHash<QString, QString> captions;
        QHash<QString, bool> visible;
        QHash<QString, bool> lit;
        PrayerLanguage prayerLanguage = PrayerLanguage::English;
        QString verseModule;
    };
    // What one press changed, for Back to put back: the record before it,
    // and each property's value before the press first wrote it (none where
    // the recitation had never written it).
    template<typename T>
    using Before = QList<std::pair<QString, std::optional<T>>>;
    struct Undo
    {
        Record record;
        Before<QString> captions;
        Before<bool> visible;
        Before<bool> lit;
        PrayerLanguage prayerLanguage;
        QString verseModule;
    };

    Shown lookAtStart();
    // make's text now; retranslate() makes it again.
    QString translated(const std::function<QString()> &make);
    void act(const StepAction &action);
    // Brings the verse module to the verse step shows.
    void moveVersesTo(const DevotionStep &step);
    void showPrayer(PrayerSlot slot, bool withName = true);
    void setCaption(const QString &control, const QString &caption);
    void setVisible(const QString &control, bool visible);
    void light(const QString &control);
    void unlight(const QString &control);

    RecitationDisplay &m_display;
    VerseModule &m_module;
    DevotionChoice m_choice;
    const QList<DevotionStep> *m_steps;
    Record m_record;
    Shown m_shown;
    // One for each press, the last press's last.
    QList<Undo> m_history;
    // How to make each caption of the program's own words, by its text.
    QHash<QString, std::function<QString()>> m_translated;
    // Writes are remembered only while a press runs.
    bool m_inPress = false;
};
