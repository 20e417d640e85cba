// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"

// Where a recitation stands after its last press, for anything that shows or
// tells it besides the display the sequencer writes.
enum class Stage { Ready, Introduction, Decade, Closing };

struct Place
{
    Stage stage = Stage::Ready;
    // Presses made, 0 before the first; the one after lastPress ends the
    // recitation.
    int presses = 0;
    // The decade of the set being prayed (or of the chaplet), 1 to 5; 0 before
    // the first.
    int decade = 0;
    // The prayer on show; meaningless while Ready.
    PrayerSlot prayer = PrayerSlot::SignOfCross;
    // For a Hail Mary: which one, of how many (3 in the introduction, 10 in a decade).
    int bead = 0;
    int beads = 0;
    MysterySet set = MysterySet::None;
    // The language the next prayer text is shown in.
    PrayerLanguage language = PrayerLanguage::English;
    // Verses of the set's block read so far.
    int versesShown = 0;
    // The press that shows the devotion's last prayer.
    int lastPress = 74;

    // The press after this one ends the recitation.
    bool atLastPrayer() const { return presses == lastPress; }
    bool operator==(const Place &) const = default;
};
