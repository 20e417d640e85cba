// SPDX-License-Identifier: GPL-3.0-or-later
#include "devotion.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using Kind = StepAction::Kind;

QString bead(int n)
{
    return QStringLiteral("shp%1").arg(n);
}

StepAction act(Kind kind, const QString &control)
{
    return {kind, control};
}

StepAction light(const QString &control)
{
    return act(Kind::Light, control);
}

StepAction unlight(const QString &control)
{
    return act(Kind::Unlight, control);
}

StepAction prayer(PrayerSlot slot, bool named = true)
{
    return {Kind::Prayer, QString(), slot, MysterySet::None, 0, named};
}

DevotionStep step(QList<StepAction> actions, Stage stage, int decade, PrayerSlot slot, int bead = 0, int beads = 0)
{
    DevotionStep s;
    s.actions = std::move(actions);
    s.stage = stage;
    s.decade = decade;
    s.prayer = slot;
    s.bead = bead;
    s.beads = beads;
    return s;
}

// The introduction of the rosary: the Sign of the Cross and the Creed on the
// cross, the Our Father, three Hail Marys and the Glory Be.
void rosaryIntroduction(QList<DevotionStep> &steps)
{
    steps << step({light(QStringLiteral("shpcv")), light(QStringLiteral("shpch")), prayer(PrayerSlot::SignOfCross)},
                  Stage::Introduction, 0, PrayerSlot::SignOfCross);
    steps << step({prayer(PrayerSlot::Creed)}, Stage::Introduction, 0, PrayerSlot::Creed);
    steps << step({unlight(QStringLiteral("shpcv")), unlight(QStringLiteral("shpch")), light(QStringLiteral("shpa1")),
                   prayer(PrayerSlot::OurFather)},
                  Stage::Introduction, 0, PrayerSlot::OurFather);
    for (int b = 2; b <= 4; ++b) {
        steps << step({unlight(QStringLiteral("shpa%1").arg(b - 1)), light(QStringLiteral("shpa%1").arg(b)),
                       prayer(PrayerSlot::HailMary, b == 2)},
                      Stage::Introduction, 0, PrayerSlot::HailMary, b - 1, 3);
    }
    steps << step({act(Kind::Hide, QStringLiteral("frameintro")), act(Kind::Show, QStringLiteral("framedecade")),
                   light(bead(0)), prayer(PrayerSlot::GloryBe)},
                  Stage::Introduction, 0, PrayerSlot::GloryBe);
}

// The decade tracker moves on to decade; first is the first decade of the
// devotion, which leaves the cross.
QList<StepAction> decadeTracker(int decade, bool first)
{
    QList<StepAction> actions = {{Kind::DecadeCaption, QStringLiteral("framedecade"), PrayerSlot::SignOfCross,
                                  MysterySet::None, decade}};
    const QString bar = QStringLiteral("dec%1").arg(decade);
    if (first)
        return actions + QList<StepAction>{unlight(QStringLiteral("dec0c")), unlight(QStringLiteral("dec0b")),
                                           unlight(QStringLiteral("dec0")), light(bar)};
    const QString before = QStringLiteral("dec%1").arg(decade == 1 ? 5 : decade - 1);
    return actions + QList<StepAction>{light(bar), unlight(before)};
}

// Ten prayers on the small beads, the first named.
void smallBeads(QList<DevotionStep> &steps, int decade, PrayerSlot slot)
{
    for (int b = 1; b <= 10; ++b)
        steps << step({unlight(bead(b - 1)), light(bead(b)), prayer(slot, b == 1)}, Stage::Decade, decade, slot, b, 10);
}

// One decade of the rosary of set, which follows the decade whose mystery is
// previous (if any); first when it is the devotion's first, namesSet when it
// begins a set after another.
void rosaryDecade(QList<DevotionStep> &steps, MysterySet set, int decade, const MysteryInfo *previous, bool first,
                  bool namesSet)
{
    QList<StepAction> announce;
    if (namesSet)
        announce << StepAction{Kind::FrameCaption, QStringLiteral("Frame2"), PrayerSlot::SignOfCross, set};
    announce << unlight(bead(10)) << light(bead(0));
    if (const MysteryInfo *mystery = Catalogue::mystery(set, decade)) {
        announce << StepAction{Kind::MysteryTitle, QStringLiteral("lblmystery"), PrayerSlot::SignOfCross, set, decade};
        if (previous)
            announce << act(Kind::Hide, previous->pictureControl);
        announce << act(Kind::Show, mystery->pictureControl);
    }
    announce << prayer(PrayerSlot::OurFather) << decadeTracker(decade, first);
    steps << step(announce, Stage::Decade, decade, PrayerSlot::OurFather);
    smallBeads(steps, decade, PrayerSlot::HailMary);
    steps << step({unlight(bead(10)), light(bead(0)), prayer(PrayerSlot::GloryBe)}, Stage::Decade, decade,
                  PrayerSlot::GloryBe);
    steps << step({light(bead(0)), prayer(PrayerSlot::Fatima)}, Stage::Decade, decade, PrayerSlot::Fatima);
}

void rosaryClosing(QList<DevotionStep> &steps)
{
    steps << step({unlight(bead(10)), light(bead(0)), act(Kind::NoMystery, QStringLiteral("lblmystery")),
                   prayer(PrayerSlot::HolyQueen)},
                  Stage::Closing, 5, PrayerSlot::HolyQueen);
    steps << step({prayer(PrayerSlot::SignOfCross)}, Stage::Closing, 5, PrayerSlot::SignOfCross);
}

// The rosary of the sets in order (None: five decades without mysteries or
// verses). Each press from the first mystery on shows a verse of the set
// prayed; the closing ones come from the last set's block.
QList<DevotionStep> rosary(const QList<MysterySet> &sets)
{
    QList<DevotionStep> steps;
    rosaryIntroduction(steps);
    for (DevotionStep &s : steps)
        s.set = sets.first();
    const MysteryInfo *previous = nullptr;
    for (qsizetype i = 0; i < sets.size(); ++i) {
        const MysterySet set = sets[i];
        for (int decade = 1; decade <= 5; ++decade) {
            const qsizetype from = steps.size();
            rosaryDecade(steps, set, decade, previous, i == 0 && decade == 1, i > 0 && decade == 1);
            for (qsizetype s = from; s < steps.size(); ++s) {
                steps[s].set = set;
                steps[s].verseSet = set;
                steps[s].verse = (decade - 1) * 13 + int(s - from);
            }
            previous = Catalogue::mystery(set, decade);
        }
    }
    const qsizetype from = steps.size();
    rosaryClosing(steps);
    for (qsizetype s = from; s < steps.size(); ++s) {
        steps[s].set = sets.last();
        steps[s].verseSet = sets.last();
        steps[s].verse = 65 + int(s - from);
    }
    return steps;
}

// The Divine Mercy Chaplet on the rosary's beads: the Sign of the Cross on the
// cross; the Our Father, a Hail Mary and the Creed on the next three beads;
// five decades of the Eternal Father on the large bead and ten "For the sake
// of His sorrowful Passion" on the small ones; "Holy God" three times and the
// Sign of the Cross.
QList<DevotionStep> chaplet()
{
    QList<DevotionStep> steps;
    steps << step({act(Kind::Hide, QStringLiteral("imgGuadalupe")), act(Kind::Show, QStringLiteral("imgMercy")),
                   light(QStringLiteral("shpcv")), light(QStringLiteral("shpch")), prayer(PrayerSlot::SignOfCross)},
                  Stage::Introduction, 0, PrayerSlot::SignOfCross);
    steps << step({unlight(QStringLiteral("shpcv")), unlight(QStringLiteral("shpch")), light(QStringLiteral("shpa1")),
                   prayer(PrayerSlot::OurFather)},
                  Stage::Introduction, 0, PrayerSlot::OurFather);
    steps << step({unlight(QStringLiteral("shpa1")), light(QStringLiteral("shpa2")), prayer(PrayerSlot::HailMary)},
                  Stage::Introduction, 0, PrayerSlot::HailMary);
    steps << step({unlight(QStringLiteral("shpa2")), light(QStringLiteral("shpa3")), prayer(PrayerSlot::Creed)},
                  Stage::Introduction, 0, PrayerSlot::Creed);
    for (int decade = 1; decade <= 5; ++decade) {
        QList<StepAction> large;
        if (decade == 1)
            large << act(Kind::Hide, QStringLiteral("frameintro")) << act(Kind::Show, QStringLiteral("framedecade"));
        large << unlight(bead(10)) << light(bead(0)) << prayer(PrayerSlot::EternalFather)
              << decadeTracker(decade, decade == 1);
        steps << step(large, Stage::Decade, decade, PrayerSlot::EternalFather);
        smallBeads(steps, decade, PrayerSlot::SorrowfulPassion);
    }
    for (int time = 1; time <= 3; ++time) {
        QList<StepAction> actions;
        if (time == 1)
            actions << unlight(bead(10)) << light(bead(0));
        actions << prayer(PrayerSlot::HolyGod, time == 1);
        steps << step(actions, Stage::Closing, 5, PrayerSlot::HolyGod, time, 3);
    }
    steps << step({prayer(PrayerSlot::SignOfCross)}, Stage::Closing, 5, PrayerSlot::SignOfCross);
    return steps;
}

QList<DevotionStep> build(const DevotionChoice &choice)
{
    switch (choice.devotion) {
    case Devotion::Rosary:
        break;
    case Devotion::AllMysteries:
        if (choice.luminous)
            return rosary({MysterySet::Joyful, MysterySet::Luminous, MysterySet::Sorrowful, MysterySet::Glorious});
        return rosary({MysterySet::Joyful, MysterySet::Sorrowful, MysterySet::Glorious});
    case Devotion::Chaplet:
        return chaplet();
    }
    return rosary({choice.set});
}

} // namespace

namespace Devotions {

const QList<DevotionStep> &steps(const DevotionChoice &choice)
{
    static std::map<std::tuple<int, int, bool>, QList<DevotionStep>> built;
    const auto key = std::make_tuple(int(choice.devotion), int(choice.set), choice.luminous);
    auto found = built.find(key);
    if (found == built.end())
        found = built.emplace(key, build(choice)).first;
    return found->second;
}

const QList<PrayerSlot> &prayers(Devotion devotion)
{
    // The rosary's as its printed prayers have always run, the Sign of the
    // Cross last.
    static const QList<PrayerSlot> rosaryPrayers = {PrayerSlot::HailMary, PrayerSlot::Creed,   PrayerSlot::OurFather,
                                                    PrayerSlot::Fatima,   PrayerSlot::HolyQueen, PrayerSlot::GloryBe,
                                                    PrayerSlot::SignOfCross};
    static const QList<PrayerSlot> chapletPrayers = {PrayerSlot::OurFather,        PrayerSlot::HailMary,
                                                     PrayerSlot::Creed,            PrayerSlot::EternalFather,
                                                     PrayerSlot::SorrowfulPassion, PrayerSlot::HolyGod,
                                                     PrayerSlot::SignOfCross};
    return devotion == Devotion::Chaplet ? chapletPrayers : rosaryPrayers;
}

bool followsTheDay(Devotion devotion)
{
    return devotion == Devotion::Rosary;
}

bool printedAsPrayed(Devotion devotion)
{
    return devotion == Devotion::Chaplet;
}

bool readsVerses(const DevotionChoice &choice)
{
    const QList<DevotionStep> &all = steps(choice);
    return std::any_of(all.begin(), all.end(),
                       [](const DevotionStep &step) { return step.verseSet != MysterySet::None; });
}

QString tag(Devotion devotion)
{
    switch (devotion) {
    case Devotion::Rosary:
        break;
    case Devotion::AllMysteries:
        return QStringLiteral("all-mysteries");
    case Devotion::Chaplet:
        return QStringLiteral("divine-mercy-chaplet");
    }
    return QStringLiteral("rosary");
}

std::optional<Devotion> fromTag(const QString &tag)
{
    for (Devotion devotion : all()) {
        if (Devotions::tag(devotion) == tag)
            return devotion;
    }
    return std::nullopt;
}

QString title(Devotion devotion)
{
    switch (devotion) {
    case Devotion::Rosary:
        break;
    case Devotion::AllMysteries:
        return QCoreApplication::translate("Devotions", "All the Mysteries");
    case Devotion::Chaplet:
        return QCoreApplication::translate("Devotions", "The Divine Mercy Chaplet");
    }
    return QCoreApplication::translate("Devotions", "The Rosary");
}

QString continueQuestion(Devotion devotion)
{
    // Whole sentences, so that each language can put the name where it belongs.
    switch (devotion) {
    case Devotion::Rosary:
        break;
    case Devotion::AllMysteries:
        return QCoreApplication::translate("Devotions", "Continue All the Mysteries at %1?", "where in them");
    case Devotion::Chaplet:
        return QCoreApplication::translate("Devotions", "Continue the Divine Mercy Chaplet at %1?", "where in it");
    }
    return QString();
}

const QList<Devotion> &all()
{
    static const QList<Devotion> devotions = {Devotion::Rosary, Devotion::AllMysteries, Devotion::Chaplet};
    return devotions;
}

} // namespace Devotions
