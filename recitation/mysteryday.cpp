// SPDX-License-Identifier: GPL-3.0-or-later
#include "mysteryday.h"

namespace MysteryDay {

MysterySet ofWeekday(Qt::DayOfWeek day, bool luminousIncluded)
{
    switch (day) {
    case Qt::Sunday:
        return MysterySet::None;
    case Qt::Monday:
        return MysterySet::Joyful;
    case Qt::Tuesday:
    case Qt::Friday:
        return MysterySet::Sorrowful;
    case Qt::Wednesday:
        return MysterySet::Glorious;
    case Qt::Thursday:
        return luminousIncluded ? MysterySet::Luminous : MysterySet::Joyful;
    case Qt::Saturday:
        return luminousIncluded ? MysterySet::Joyful : MysterySet::Glorious;
    }
    return MysterySet::None;
}

MysterySet ofSeason(Season season)
{
    switch (season) {
    case Season::AdventToLent:
        return MysterySet::Joyful;
    case Season::Lent:
        return MysterySet::Sorrowful;
    case Season::EasterToAdvent:
        return MysterySet::Glorious;
    }
    return MysterySet::None;
}

MysterySet of(Qt::DayOfWeek day, Season season, bool luminousIncluded)
{
    return day == Qt::Sunday ? ofSeason(season) : ofWeekday(day, luminousIncluded);
}

} // namespace MysteryDay
