// SPDX-License-Identifier: GPL-3.0-or-later
#include "placedescription.h"

#include "place.h"

#include <QCoreApplication>

namespace {

struct PlaceDescription
{
    Q_DECLARE_TR_FUNCTIONS(PlaceDescription)
};

QString prayerWords(const Place &place)
{
    const QString name = Catalogue::displayName(place.prayer);
    if (place.beads > 0)
        return PlaceDescription::tr("%1 %2 of %3", "a prayer's name, its bead and the beads of its kind")
            .arg(name)
            .arg(place.bead)
            .arg(place.beads);
    return name;
}

} // namespace

QString describePlace(const Place &place)
{
    switch (place.stage) {
    case Stage::Ready:
        return PlaceDescription::tr("Not started");
    case Stage::Introduction:
        return PlaceDescription::tr("Introduction, %1").arg(prayerWords(place));
    case Stage::Decade:
        return PlaceDescription::tr("Decade %1, %2").arg(place.decade).arg(prayerWords(place));
    case Stage::Closing:
        break;
    }
    return PlaceDescription::tr("Closing, %1").arg(prayerWords(place));
}

QString describeDecade(const Place &place)
{
    switch (place.stage) {
    case Stage::Ready:
    case Stage::Introduction:
        return PlaceDescription::tr("Introduction");
    case Stage::Decade:
        return PlaceDescription::tr("Decade %1 of 5").arg(place.decade);
    case Stage::Closing:
        break;
    }
    return PlaceDescription::tr("Closing");
}

QString describeShownPrayer(const Place &place)
{
    if (place.stage == Stage::Ready)
        return QString();
    return PlaceDescription::tr("%1, %2").arg(Catalogue::displayName(place.prayer), describePlace(place));
}
