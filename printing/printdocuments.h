// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"
#include "recitation/devotion.h"

#include <QString>

#include <optional>

class PrintDevice;

// The printed documents of the print commands, each ended with endDocument;
// they return what endDocument returned.

// The loaded prayer that shownPrayer equals exactly, if any.
std::optional<PrayerSlot> prayerShowing(const PrayerTexts &loaded, const QString &shownPrayer);

// The prayer on show, the one prayerShowing finds, in each language printed
// with every prayer and in the one it is shown in.
bool printCurrentPrayerDocument(PrintDevice &device, const QString &shownPrayer, const PrayerTexts &loaded);
// The prayers of a devotion, in its order for printing, the last (the Sign
// of the Cross) ending the page.
bool printAllPrayersDocument(PrintDevice &device, const PrayerTexts &prayers,
                             const QList<PrayerSlot> &sections = Devotions::prayers(Devotion::Rosary));
// The prayers of a devotion as they are prayed, from its steps, under its
// title: each with how many times it is said over the beads in a row, and
// decades prayed alike given once with how many there are.
bool printPrayedDocument(PrintDevice &device, const PrayerTexts &prayers, const QString &title,
                         const QList<DevotionStep> &steps);
bool printVerseDocument(PrintDevice &device, const QString &verse);
bool printHelpDocument(PrintDevice &device, const QString &helpText);
// A month of the prayer journal, under its title.
bool printJournalDocument(PrintDevice &device, const QString &title, const QString &text);
