// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The fixed texts of the recitation: the prayers of every devotion in each
// language, their names, and the sets of mysteries.

// The languages of the prayers are a table (prayerlanguages.h); the first
// three are named because the program starts in English and older saved
// places know only these.
enum class PrayerLanguage { English = 1, Latin = 2, Spanish = 3 };

enum class PrayerSlot {
    HailMary,
    Creed,
    OurFather,
    GloryBe,
    Fatima,
    HolyQueen,
    SignOfCross,
    // The Divine Mercy Chaplet's own.
    EternalFather,
    SorrowfulPassion,
    HolyGod,
};

enum class MysterySet { None = 0, Joyful = 1, Sorrowful = 2, Glorious = 3, Luminous = 4 };

// The prayer texts of one language, as the recitation holds them.
struct PrayerTexts
{
    QString hailMary;
    QString creed;
    QString ourFather;
    QString gloryBe;
    QString fatima;
    QString holyQueen;
    QString signOfCross;
    QString eternalFather;
    QString sorrowfulPassion;
    QString holyGod;

    const QString &text(PrayerSlot slot) const;
    bool operator==(const PrayerTexts &) const = default;
};

// Titles and captions are translated as they are asked for, so that they
// follow a change of the interface's language.
struct MysteryInfo
{
    const char *titleSource;
    // The object name of the picture control that shows it.
    QString pictureControl;

    QString title() const;
};

struct MysterySetInfo
{
    MysterySet set;
    // How the chooser hands the set to the main window.
    QString tag;
    const char *frameCaptionSource;
    const char *chooserWordSource;
    // Lines of a verse module before the set's first verse.
    int verseOffset;

    QString frameCaption() const;
    QString chooserWord() const;
};

namespace Catalogue {

// All the texts of one language.
PrayerTexts prayerTexts(PrayerLanguage language);
QString prayerText(PrayerLanguage language, PrayerSlot slot);
// The prayer's English name, whatever the language of its text.
QString displayName(PrayerSlot slot);
// The rosary's seven.
const QList<PrayerSlot> &prayerSlots();
// Every prayer of every devotion.
const QList<PrayerSlot> &allPrayerSlots();
const QList<PrayerLanguage> &languages();

// Every set that can be prayed, in their order.
const QList<MysterySet> &mysterySets();
// Null for MysterySet::None.
const MysterySetInfo *mysterySet(MysterySet set);
// The set whose tag equals tag exactly; null when none does.
const MysterySetInfo *mysterySetByTag(const QString &tag);
// Decades 1 to 5 of a set; null otherwise.
const MysteryInfo *mystery(MysterySet set, int decade);
// Every mystery picture, set by set, decade by decade.
const QStringList &pictureControls();
// Those and the pictures of devotions without mysteries.
const QStringList &allPictureControls();
// The title of the mystery a picture control shows.
QString titleOfPicture(const QString &pictureControl);

} // namespace Catalogue
