// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalentry.h"

#include <algorithm>

bool Intentions::isEmpty() const
{
    return whole.trimmed().isEmpty()
        && std::all_of(decades.cbegin(), decades.cend(), [](const QString &text) { return text.trimmed().isEmpty(); });
}

QString Intentions::forDecade(int decade) const
{
    if (decade >= 1) {
        const QString &own = decades[size_t((decade - 1) % Decades)];
        if (!own.trimmed().isEmpty())
            return own.trimmed();
    }
    return whole.trimmed();
}

bool JournalEntry::operator==(const JournalEntry &other) const
{
    return id == other.id && started == other.started && ended == other.ended && devotion == other.devotion
        && set == other.set && language == other.language && presses == other.presses && finished == other.finished
        && intentions == other.intentions;
}

JournalEntry JournalEntry::over(const JournalEntry &earlier) const
{
    if (!partial)
        return *this;
    JournalEntry merged = *this;
    merged.partial = earlier.partial;
    if (earlier.started.isValid())
        merged.started = earlier.started;
    if (merged.intentions.isEmpty())
        merged.intentions = earlier.intentions;
    merged.presses = qMax(merged.presses, earlier.presses);
    merged.finished = merged.finished || earlier.finished;
    return merged;
}
