// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"
#include "liturgicalseason.h"

#include <Qt>

// Which set of mysteries a day is prayed with. Without the Luminous
// Mysteries: Joyful on Monday and Thursday, Sorrowful on Tuesday and Friday,
// Glorious on Wednesday and Saturday. With them, the custom of the five sets:
// Joyful on Monday and Saturday, Luminous on Thursday, Glorious on Wednesday
// alone. A Sunday takes its season's set, whichever custom is kept.
namespace MysteryDay {

// The set of a weekday; MysterySet::None for a Sunday, whose set is its season's.
MysterySet ofWeekday(Qt::DayOfWeek day, bool luminousIncluded);
MysterySet ofSeason(Season season);
// The set of a day, its season counting only on a Sunday.
MysterySet of(Qt::DayOfWeek day, Season season, bool luminousIncluded);

} // namespace MysteryDay
