#pragma once

#include <QString>
#include <QtGlobal>

// Fixed texts of the recitation: the seven prayers in three languages and
// the three sets of mysteries.

enum class PrayerSlot { HailMary, Creed, OurFather, GloryBe, Fatima, HolyQueen, SignOfCross };

// Codes of the prayer language, as the language menu passes them.
namespace PrayerLanguage {
constexpr qint16 English = 1;
constexpr qint16 Latin = 2;
constexpr qint16 Spanish = 3;
}

struct PrayerTexts
{
    QString HailMaryText;
    QString CreedText;
    QString OurFatherText;
    QString GloryBeText;
    QString FatimaText;
    QString HolyQueenText;
    QString SignOfCrossText;

    const QString &text(PrayerSlot slot) const;
    bool operator==(const PrayerTexts &) const = default;
};

struct MysteryInfo
{
    QString title;
    QString pictureControl;
};

struct MysterySetInfo
{
    qint16 code;
    QString tag;
    QString frameCaption;
    QString chooserWord;
};

namespace Catalogue {

// Fills all seven slots with one language; any other code leaves them as they were.
void LoadPrayerTexts(PrayerTexts &slots, qint16 language);

QString displayName(PrayerSlot slot);
QString prayerText(qint16 language, PrayerSlot slot);

// Sets 1 to 3; nullptr for any other code.
const MysterySetInfo *mysterySet(qint16 code);
// Set whose tag equals tag exactly; nullptr when none does.
const MysterySetInfo *mysterySetByTag(const QString &tag);
// Decades 1 to 5 of sets 1 to 3; nullptr otherwise.
const MysteryInfo *mystery(qint16 set, qint16 decade);

// The fifteen picture controls, set by set, decade by decade.
QStringList pictureControls();

} // namespace Catalogue
