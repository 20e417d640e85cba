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
