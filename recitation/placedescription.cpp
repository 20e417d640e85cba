#include "placedescription.h"

#include "catalogue.h"
#include "sequencer.h"

namespace {

struct Place
{
    enum class Part { NotStarted, Introduction, Decade, Closing, Unknown };
    Part part = Part::Unknown;
    int decade = 0;
    PrayerSlot prayer = PrayerSlot::SignOfCross;
    // Hail Marys only: which one, and of how many.
    int bead = 0;
    int beads = 0;
};

Place placeOf(const RecitationState &s)
{
    using Part = Place::Part;
    if (s.StepCount <= -8)
        return {Part::NotStarted};

    if (s.Phase == 5) {
        // The last Fatima Prayer moves the recitation to its close before
        // the closing prayers are shown.
        if (s.ClosingStep == 0)
            return {Part::Decade, 5, PrayerSlot::Fatima};
        return {Part::Closing, 0, s.ClosingStep == 1 ? PrayerSlot::HolyQueen : PrayerSlot::SignOfCross};
    }

    // BeadStep already names the next press; the Fatima Prayer sets it back
    // to -1 and counts the decade on, so it reads like the introduction's
    // Glory Be but for the decade.
    const int shown = s.BeadStep - 1;
    const int decade = s.Decade;
    switch (shown) {
    case -8:
        return {Part::Introduction, 0, PrayerSlot::SignOfCross};
    case -7:
        return {Part::Introduction, 0, PrayerSlot::Creed};
    case -6:
        return {Part::Introduction, 0, PrayerSlot::OurFather};
    case -5:
    case -4:
    case -3:
        return {Part::Introduction, 0, PrayerSlot::HailMary, shown + 6, 3};
    case -2:
        if (decade >= 2 && decade <= 6)
            return {Part::Decade, decade - 1, PrayerSlot::Fatima};
        return {Part::Introduction, 0, PrayerSlot::GloryBe};
    case -1:
        return {Part::Decade, decade, PrayerSlot::OurFather};
    case 10:
        return {Part::Decade, decade, PrayerSlot::GloryBe};
    default:
        if (shown >= 0 && shown <= 9)
            return {Part::Decade, decade, PrayerSlot::HailMary, shown + 1, 10};
        return {Part::Unknown};
    }
}

QString prayerWords(const Place &place)
{
    QString words = Catalogue::displayName(place.prayer);
    if (place.beads > 0)
        words += QStringLiteral(" %1 of %2").arg(place.bead).arg(place.beads);
    return words;
}

} // namespace

QString describePlace(const RecitationState &state)
{
    const Place place = placeOf(state);
    switch (place.part) {
    case Place::Part::NotStarted:
        return QStringLiteral("Not started");
    case Place::Part::Introduction:
        return QStringLiteral("Introduction, ") + prayerWords(place);
    case Place::Part::Decade:
        return QStringLiteral("Decade %1, ").arg(place.decade) + prayerWords(place);
    case Place::Part::Closing:
        return QStringLiteral("Closing, ") + prayerWords(place);
    case Place::Part::Unknown:
        break;
    }
    return QString();
}

QString describeDecade(const RecitationState &state)
{
    const Place place = placeOf(state);
    switch (place.part) {
    case Place::Part::NotStarted:
    case Place::Part::Introduction:
        return QStringLiteral("Introduction");
    case Place::Part::Decade:
        return QStringLiteral("Decade %1 of 5").arg(place.decade);
    case Place::Part::Closing:
        return QStringLiteral("Closing");
    case Place::Part::Unknown:
        break;
    }
    return QString();
}

QString describeShownPrayer(const RecitationState &state)
{
    const Place place = placeOf(state);
    if (place.part == Place::Part::NotStarted || place.part == Place::Part::Unknown)
        return QString();
    return Catalogue::displayName(place.prayer) + QStringLiteral(", ") + describePlace(state);
}
