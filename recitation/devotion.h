// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"
#include "place.h"

#include <QList>
#include <QString>

#include <optional>

// The devotions the beads lead through. Each is a table of steps, one a press,
// that the sequencer walks; adding a devotion means adding a table here, its
// prayers' texts and its picture.
enum class Devotion { Rosary = 0, AllMysteries = 1, Chaplet = 2 };

// One write to the display, in the order the press makes it.
struct StepAction
{
    enum class Kind {
        Light,
        Unlight,
        Show,
        Hide,
        // The prayer's text, and its name when named.
        Prayer,
        // The mystery's title: the decade's of set.
        MysteryTitle,
        // The mystery label emptied.
        NoMystery,
        // "Decade n" on the decade tracker.
        DecadeCaption,
        // The mystery frame named for set, or for the devotion when set is None.
        FrameCaption,
    };
    Kind kind;
    QString control;
    PrayerSlot prayer = PrayerSlot::SignOfCross;
    MysterySet set = MysterySet::None;
    // Of the set for MysteryTitle, of the tracker for DecadeCaption.
    int decade = 0;
    bool named = false;
};

struct DevotionStep
{
    QList<StepAction> actions;
    // Where the press leaves the recitation; presses and language aside.
    Stage stage = Stage::Ready;
    int decade = 0;
    PrayerSlot prayer = PrayerSlot::SignOfCross;
    int bead = 0;
    int beads = 0;
    MysterySet set = MysterySet::None;
    // The verse the press shows: verse (from 0) of verseSet's block; none
    // when verseSet is None.
    MysterySet verseSet = MysterySet::None;
    int verse = 0;
};

// Which devotion, and what it is prayed with.
struct DevotionChoice
{
    Devotion devotion = Devotion::Rosary;
    // The rosary's set; None prays it without mysteries and verses.
    MysterySet set = MysterySet::None;
    // All the Mysteries: with the Luminous decades, or the fifteen traditional.
    bool luminous = false;

    bool operator==(const DevotionChoice &) const = default;
};

namespace Devotions {

// Built the first time each is asked for.
const QList<DevotionStep> &steps(const DevotionChoice &choice);
// The prayers a devotion says, in the order Print All Prayers prints them.
const QList<PrayerSlot> &prayers(Devotion devotion);
// Whether the day, and on a Sunday the liturgical season, chooses what is
// prayed: the rosary's set of mysteries. The others are the same on any day.
bool followsTheDay(Devotion devotion);
// Whether Print All Prayers prints the prayers as they are prayed, from the
// steps, each with how many times it is said; the rosary's sheet keeps its
// own order, each prayer once.
bool printedAsPrayed(Devotion devotion);
// Whether any press of the choice shows a verse; Print Current Verse is
// offered only for one that does.
bool readsVerses(const DevotionChoice &choice);
// How a saved place and the chooser name a devotion.
QString tag(Devotion devotion);
std::optional<Devotion> fromTag(const QString &tag);
// The devotion's name, translated.
QString title(Devotion devotion);
// The question that offers to go on with a saved devotion, %1 being where; empty for the rosary,
// whose question names its set.
QString continueQuestion(Devotion devotion);
// In the chooser's order.
const QList<Devotion> &all();

} // namespace Devotions
