// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "prayerlanguages.h"
#include "verses/versemodulelayout.h"

#include <QCoreApplication>

#include <array>

namespace {

// The prayers are the same words in any language of the windows; the names,
// titles and captions around them are the program's own and are translated.
QString tr(const char *text)
{
    return QCoreApplication::translate("Catalogue", text);
}

struct SetRow
{
    MysterySet set;
    const char *tag;
    const char *frameCaption;
    const char *chooserWord;
    int verseOffset;
    std::array<std::pair<const char *, const char *>, 5> mysteries;
};

const std::array<SetRow, 4> kSets = {{
    {MysterySet::Joyful, "joyful", QT_TRANSLATE_NOOP("Catalogue", "Joyful Mysteries"),
     QT_TRANSLATE_NOOP("Catalogue", "Joyful"), VerseModuleLayout::JoyfulOffset,
     {{
         {QT_TRANSLATE_NOOP("Catalogue", "The Annunciation"), "imgAnnunciation"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Visitation"), "imgVisitation"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Nativity"), "imgNativity"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Presentation"), "imgPresentation"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Finding in the Temple"), "imgFinding"},
     }}},
    {MysterySet::Sorrowful, "sorrowful", QT_TRANSLATE_NOOP("Catalogue", "Sorrowful Mysteries"),
     QT_TRANSLATE_NOOP("Catalogue", "Sorrowful"), VerseModuleLayout::SorrowfulHeaderLine,
     {{
         {QT_TRANSLATE_NOOP("Catalogue", "The Agony in the Garden"), "imgAgony"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Scourging at the Pillar"), "imgScourging"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Crowning with Thorns"), "imgCrowning"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Carrying of the Cross"), "imgCarrying"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Crucifixion"), "imgCrucifixion"},
     }}},
    {MysterySet::Glorious, "glorious", QT_TRANSLATE_NOOP("Catalogue", "Glorious Mysteries"),
     QT_TRANSLATE_NOOP("Catalogue", "Glorious"), VerseModuleLayout::GloriousHeaderLine,
     {{
         {QT_TRANSLATE_NOOP("Catalogue", "The Resurrection"), "imgResurrection"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Ascension"), "imgAscension"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Descent of the Holy Spirit"), "imgHolyspirit"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Assumption of Mary"), "imgAssumption"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Coronation of Mary"), "imgCoronation"},
     }}},
    // Offered by the chooser only when the user includes it.
    {MysterySet::Luminous, "luminous", QT_TRANSLATE_NOOP("Catalogue", "Luminous Mysteries"),
     QT_TRANSLATE_NOOP("Catalogue", "Luminous"), VerseModuleLayout::LuminousHeaderLine,
     {{
         {QT_TRANSLATE_NOOP("Catalogue", "The Baptism of Jesus"), "imgBaptism"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Wedding at Cana"), "imgCana"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Proclamation of the Kingdom"), "imgProclamation"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Transfiguration"), "imgTransfiguration"},
         {QT_TRANSLATE_NOOP("Catalogue", "The Institution of the Eucharist"), "imgEucharist"},
     }}},
}};

struct Set
{
    MysterySetInfo info;
    std::array<MysteryInfo, 5> mysteries;
};

const std::array<Set, kSets.size()> &sets()
{
    static const std::array<Set, kSets.size()> built = [] {
        std::array<Set, kSets.size()> result;
        for (std::size_t i = 0; i < kSets.size(); ++i) {
            const SetRow &row = kSets[i];
            result[i].info = {row.set, QString::fromLatin1(row.tag), row.frameCaption, row.chooserWord,
                              row.verseOffset};
            for (std::size_t d = 0; d < row.mysteries.size(); ++d)
                result[i].mysteries[d] = {row.mysteries[d].first, QString::fromLatin1(row.mysteries[d].second)};
        }
        return result;
    }();
    return built;
}

const Set *setOf(MysterySet set)
{
    for (const Set &each : sets()) {
        if (each.info.set == set)
            return &each;
    }
    return nullptr;
}

} // namespace

QString MysteryInfo::title() const
{
    return tr(titleSource);
}

QString MysterySetInfo::frameCaption() const
{
    return tr(frameCaptionSource);
}

QString MysterySetInfo::chooserWord() const
{
    return tr(chooserWordSource);
}

const QString &PrayerTexts::text(PrayerSlot slot) const
{
    switch (slot) {
    case PrayerSlot::HailMary:
        return hailMary;
    case PrayerSlot::Creed:
        return creed;
    case PrayerSlot::OurFather:
        return ourFather;
    case PrayerSlot::GloryBe:
        return gloryBe;
    case PrayerSlot::Fatima:
        return fatima;
    case PrayerSlot::HolyQueen:
        return holyQueen;
    case PrayerSlot::SignOfCross:
        break;
    case PrayerSlot::EternalFather:
        return eternalFather;
    case PrayerSlot::SorrowfulPassion:
        return sorrowfulPassion;
    case PrayerSlot::HolyGod:
        return holyGod;
    }
    return signOfCross;
}

namespace Catalogue {

PrayerTexts prayerTexts(PrayerLanguage language)
{
    return PrayerLanguages::texts(language);
}

QString prayerText(PrayerLanguage language, PrayerSlot slot)
{
    return PrayerLanguages::texts(language).text(slot);
}

QString displayName(PrayerSlot slot)
{
    static constexpr std::array kNames = {
        QT_TRANSLATE_NOOP("Catalogue", "Hail Mary"),  QT_TRANSLATE_NOOP("Catalogue", "Apostles' Creed"),
        QT_TRANSLATE_NOOP("Catalogue", "Our Father"), QT_TRANSLATE_NOOP("Catalogue", "Glory Be"),
        QT_TRANSLATE_NOOP("Catalogue", "Fatima Prayer"), QT_TRANSLATE_NOOP("Catalogue", "Hail Holy Queen"),
        QT_TRANSLATE_NOOP("Catalogue", "Sign of the Cross"), QT_TRANSLATE_NOOP("Catalogue", "Eternal Father"),
        QT_TRANSLATE_NOOP("Catalogue", "Sorrowful Passion"), QT_TRANSLATE_NOOP("Catalogue", "Holy God"),
    };
    static_assert(int(PrayerSlot::HolyGod) == kNames.size() - 1);
    return tr(kNames[std::size_t(slot)]);
}

const QList<PrayerSlot> &prayerSlots()
{
    static const QList<PrayerSlot> slots = {PrayerSlot::HailMary, PrayerSlot::Creed,     PrayerSlot::OurFather,
                                            PrayerSlot::GloryBe,  PrayerSlot::Fatima,    PrayerSlot::HolyQueen,
                                            PrayerSlot::SignOfCross};
    return slots;
}

const QList<PrayerSlot> &allPrayerSlots()
{
    static const QList<PrayerSlot> slots = prayerSlots()
        + QList<PrayerSlot>{PrayerSlot::EternalFather, PrayerSlot::SorrowfulPassion, PrayerSlot::HolyGod};
    return slots;
}

const QList<PrayerLanguage> &languages()
{
    static const QList<PrayerLanguage> all = [] {
        QList<PrayerLanguage> result;
        for (const PrayerLanguageInfo &info : PrayerLanguages::all())
            result << info.language;
        return result;
    }();
    return all;
}

const QList<MysterySet> &mysterySets()
{
    static const QList<MysterySet> all = [] {
        QList<MysterySet> result;
        for (const SetRow &row : kSets)
            result << row.set;
        return result;
    }();
    return all;
}

const MysterySetInfo *mysterySet(MysterySet set)
{
    const Set *found = setOf(set);
    return found ? &found->info : nullptr;
}

const MysterySetInfo *mysterySetByTag(const QString &tag)
{
    for (const Set &each : sets()) {
        if (each.info.tag == tag)
            return &each.info;
    }
    return nullptr;
}

const MysteryInfo *mystery(MysterySet set, int decade)
{
    const Set *found = setOf(set);
    if (!found || decade < 1 || decade > int(found->mysteries.size()))
        return nullptr;
    return &found->mysteries[std::size_t(decade - 1)];
}

const QStringList &pictureControls()
{
    static const QStringList names = [] {
        QStringList result;
        for (const Set &each : sets()) {
            for (const MysteryInfo &m : each.mysteries)
                result << m.pictureControl;
        }
        return result;
    }();
    return names;
}

const QStringList &allPictureControls()
{
    static const QStringList names = pictureControls() + QStringList{QStringLiteral("imgMercy")};
    return names;
}

QString titleOfPicture(const QString &pictureControl)
{
    if (pictureControl == QLatin1String("imgMercy"))
        return QCoreApplication::translate("Catalogue", "The Divine Mercy");
    for (const Set &each : sets()) {
        for (const MysteryInfo &m : each.mysteries) {
            if (m.pictureControl == pictureControl)
                return m.title();
        }
    }
    return QString();
}

} // namespace Catalogue
