// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// What someone prays for: the whole prayer, and each decade. A longer
// devotion than five decades takes the five in turn, one for each set of
// five.
struct Intentions
{
    static constexpr int Decades = 5;

    QString whole;
    std::array<QString, Decades> decades;

    bool isEmpty() const;
    // The decade's own intention, or the whole prayer's; decade counts from 1.
    QString forDecade(int decade) const;
    bool operator==(const Intentions &) const = default;
};

// One recitation as the journal keeps it: recorded once it reaches its first
// decade, and kept up to date until it ends.
struct JournalEntry
{
    // 0 until the journal has kept it.
    qint64 id = 0;
    QDateTime started;
    QDateTime ended;
    // Which devotion, by its tag.
    QString devotion = QStringLiteral("rosary");
    MysterySet set = MysterySet::None;
    PrayerLanguage language = PrayerLanguage::English;
    int presses = 0;
    bool finished = false;
    Intentions intentions;
    // Which of two writes of the same entry is the later: the journal's own
    // stamp, never shown.
    qint64 revision = 0;
    // Written while the entry kept before could not be read: what it kept
    // (its start, its intentions) wins over what this one lacks.
    bool partial = false;

    // The same recitation as kept, whichever write it came from.
    bool operator==(const JournalEntry &other) const;

    // This later write of an entry, with what an earlier one kept and a
    // partial write lacks.
    JournalEntry over(const JournalEntry &earlier) const;
};
