// SPDX-License-Identifier: GPL-3.0-or-later
#include "recitation/moduleswitcher.h"
#include "recitation/sequencer.h"
#include "modulefixture.h"
#include "recordingdisplay.h"
#include "verses/versemodule.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One press of a devotion as a person praying it would say it, written out
// from the order of the devotion rather than from its table.
struct Press
{
    // The name expected in lblprayerid, not the prayer's text.
    QString prayer = QString();
    // The bead lit among the decade's (shp0 to shp10) and the introduction's.
    QString bead = QString();
    // Decade 0 is the introduction. set stays MysterySet::None for the chaplet, which also leaves
    // mystery and verse empty.
    int decade = 0;
    MysterySet set = MysterySet::None;
    // The mystery's title on show, and the verse ("line n" of the module).
    QString mystery = QString();
    QString verse = QString();
};

// Holds shp0 to shp10, built once by a lambda that is called immediately. Within a decade,
// walksTheOrder expects exactly one of these to be lit.
const QStringList kBeads = [] {
    QStringList beads;
    for (int n = 0; n <= 10; ++n)
        beads << QStringLiteral("shp%1").arg(n);
    return beads;
}();
// The last of these stays lit once the decades begin, as on the rosary.
const QStringList kIntroBeads = {QStringLiteral("shpcv"), QStringLiteral("shpa1"), QStringLiteral("shpa2"),
                                 QStringLiteral("shpa3"), QStringLiteral("shpa4")};

// The same offsets as kSets in the catalogue test. A set's first verse press shows line offset +
// 1; None gives 0.
int offsetOf(MysterySet set)
{
    switch (set) {
    case MysterySet::Joyful:
        return 2;
    case MysterySet::Sorrowful:
        return 70;
    case MysterySet::Glorious:
        return 138;
    case MysterySet::Luminous:
        return 206;
    case MysterySet::None:
        break;
    }
    return 0;
}

// With luminous the sets run Joyful, Luminous, Sorrowful, Glorious. Inserting at index 1 puts
// Luminous second in the prayers, even though its block, at offset 206, comes last in the file.
QList<Press> allTheMysteries(bool luminous)
{
    QList<MysterySet> sets = {MysterySet::Joyful, MysterySet::Sorrowful, MysterySet::Glorious};
    if (luminous)
        sets.insert(1, MysterySet::Luminous);
    const MysterySet first = MysterySet::Joyful;
    // All seven introduction presses carry decade 0 and the first set, with no mystery and no
    // verse.
    QList<Press> order = {
        {QStringLiteral("Sign of the Cross"), QStringLiteral("shpcv"), 0, first},
        {QStringLiteral("Apostles' Creed"), QStringLiteral("shpcv"), 0, first},
        {QStringLiteral("Our Father"), QStringLiteral("shpa1"), 0, first},
        {QStringLiteral("Hail Mary"), QStringLiteral("shpa2"), 0, first},
        {QStringLiteral("Hail Mary"), QStringLiteral("shpa3"), 0, first},
        {QStringLiteral("Hail Mary"), QStringLiteral("shpa4"), 0, first},
        {QStringLiteral("Glory Be"), QStringLiteral("shp0"), 0, first},
    };
    for (MysterySet set : sets) {
        int line = offsetOf(set);
        for (int decade = 1; decade <= 5; ++decade) {
            const QString title = Catalogue::mystery(set, decade)->title();
            // The lambda captures by reference, so decade, set, title and the running line are
            // read at each call.
            const auto say = [&](const char *prayer, int bead) {
                order << Press{QLatin1String(prayer), QStringLiteral("shp%1").arg(bead), decade, set, title,
                               QStringLiteral("line %1").arg(++line)};
            };
            say("Our Father", 0);
            for (int bead = 1; bead <= 10; ++bead)
                say("Hail Mary", bead);
            say("Glory Be", 0);
            say("Fatima Prayer", 0);
        }
    }
    const int closing = offsetOf(MysterySet::Glorious) + 65;
    order << Press{QStringLiteral("Hail Holy Queen"), QStringLiteral("shp0"), 5, MysterySet::Glorious, QString(),
                   QStringLiteral("line %1").arg(closing + 1)};
    order << Press{QStringLiteral("Sign of the Cross"), QStringLiteral("shp0"), 5, MysterySet::Glorious, QString(),
                   QStringLiteral("line %1").arg(closing + 2)};
    // Twenty mysteries give 7 + 260 + 2 = 269 presses; fifteen give 7 + 195 + 2 = 204.
    return order;
}

// The chaplet: no mysteries, no verses; its beads as one holding a rosary
// moves them.
QList<Press> chaplet()
{
    // Four introduction presses come first. Each of the five decades then has one Eternal Father
    // on shp0 and ten Sorrowful Passion beads, followed by three Holy God and the closing sign: 4
    // + 55 + 4 = 63 presses.
    QList<Press> order = {
        {QStringLiteral("Sign of the Cross"), QStringLiteral("shpcv")},
        {QStringLiteral("Our Father"), QStringLiteral("shpa1")},
        {QStringLiteral("Hail Mary"), QStringLiteral("shpa2")},
        {QStringLiteral("Apostles' Creed"), QStringLiteral("shpa3")},
    };
    for (int decade = 1; decade <= 5; ++decade) {
        order << Press{QStringLiteral("Eternal Father"), QStringLiteral("shp0"), decade};
        for (int bead = 1; bead <= 10; ++bead)
            order << Press{QStringLiteral("Sorrowful Passion"), QStringLiteral("shp%1").arg(bead), decade};
    }
    for (int time = 1; time <= 3; ++time)
        order << Press{QStringLiteral("Holy God"), QStringLiteral("shp0"), 5};
    order << Press{QStringLiteral("Sign of the Cross"), QStringLiteral("shp0"), 5};
    return order;
}

// Bundles what one recitation needs. Members are built in declaration order, so display and module
// already exist when sequencer is built from them; declaring sequencer first would build it from
// unconstructed members.
struct Recitation
{
    Recitation(const QString &modulePath, const DevotionChoice &choice)
    {
        // The result of opening is not checked, so chapletInLatin can pass a path that no file was
        // written to.
        module.openVerseModule(modulePath);
        sequencer.startRecitation(choice);
    }
    RecordingDisplay display;
    VerseModule module;
    Sequencer sequencer{display, module};
};

} // namespace

class TestDevotions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walksTheOrder_data();
    void walksTheOrder();
    void backAcrossTheSets();
    void moduleGoneBeforeAnEarlierBlock();
    void chapletInLatin();
};

void TestDevotions::chapletInLatin()
{
    // No Latin text of the chaplet's own prayers is printed by the Church:
    // they are shown, and read aloud, in English; the others stay Latin.
    QTemporaryDir dir;
    Recitation r(dir.filePath(QStringLiteral("none.bsm")), DevotionChoice{Devotion::Chaplet});
    r.sequencer.setLanguage(PrayerLanguage::Latin);
    const PrayerTexts english = Catalogue::prayerTexts(PrayerLanguage::English);
    // Press five is the first Eternal Father, after the four introduction presses, and press six
    // is the first Sorrowful Passion. Two steps back then land on press four, the Apostles' Creed.
    for (int p = 1; p <= 5; ++p)
        r.sequencer.advanceStep();
    QCOMPARE(r.sequencer.shownPrayer(), english.eternalFather);
    QCOMPARE(r.sequencer.shownPrayerLanguage(), PrayerLanguage::English);
    r.sequencer.advanceStep();
    QCOMPARE(r.sequencer.shownPrayer(), english.sorrowfulPassion);
    QVERIFY(r.sequencer.stepBack());
    QVERIFY(r.sequencer.stepBack());
    QCOMPARE(r.sequencer.shownPrayer(), Catalogue::prayerText(PrayerLanguage::Latin, PrayerSlot::Creed));
    QCOMPARE(r.sequencer.shownPrayerLanguage(), PrayerLanguage::Latin);
    // The Latin creed must differ from the English one, or the comparison above could not tell the
    // two languages apart.
    QVERIFY(!english.creed.isEmpty() && r.sequencer.shownPrayer() != english.creed);
}

void TestDevotions::walksTheOrder_data()
{
    QTest::addColumn<DevotionChoice>("choice");
    QTest::addColumn<QList<Press>>("order");

    QTest::newRow("all the mysteries, twenty")
        << DevotionChoice{Devotion::AllMysteries, MysterySet::None, true} << allTheMysteries(true);
    QTest::newRow("all the mysteries, fifteen")
        << DevotionChoice{Devotion::AllMysteries, MysterySet::None, false} << allTheMysteries(false);
    QTest::newRow("the chaplet") << DevotionChoice{Devotion::Chaplet} << chaplet();
}

void TestDevotions::walksTheOrder()
{
    QFETCH(DevotionChoice, choice);
    QFETCH(QList<Press>, order);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.bsm"));
    // 280 numbered lines reach past the last Luminous verse, 206 + 65 = 271.
    QVERIFY(writeNumberedModule(path, 280));
    Recitation r(path, choice);
    RecordingDisplay &display = r.display;
    const QStringList pictures = Catalogue::pictureControls();

    for (int p = 1; p <= order.size(); ++p) {
        const Press &e = order[p - 1];
        const QByteArray where = "press " + QByteArray::number(p);
        QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::Continue);
        QVERIFY2(display.captions.value(QStringLiteral("lblprayerid")) == e.prayer, where);
        // The prayer text is not held in Press; it must match the sequencer's own text for its
        // current place.
        QVERIFY2(display.captions.value(QStringLiteral("lblprayer"))
                     == r.sequencer.prayers().text(r.sequencer.place().prayer),
                 where);
        // In the introduction, exactly the expected intro bead is lit and no decade bead. From the
        // first decade on, only the decade beads are checked, since the last intro bead stays lit.
        if (kIntroBeads.contains(e.bead))
            QVERIFY2(display.litAmong(kIntroBeads) == QStringList{e.bead} && display.litAmong(kBeads).isEmpty(), where);
        else
            QVERIFY2(display.litAmong(kBeads) == QStringList{e.bead}, where);
        QVERIFY2(display.captions.value(QStringLiteral("lblExtra")) == e.verse, where);
        QVERIFY2(display.captions.value(QStringLiteral("lblmystery")) == e.mystery, where);

        const Place place = r.sequencer.place();
        QVERIFY2(place.decade == e.decade && place.set == e.set, where);
        // atLastPrayer is true on the final press only.
        QCOMPARE(place.atLastPrayer(), p == order.size());
        // The decade caption and the decN lights are checked only once the decades begin. The
        // caption has two blanks before the number.
        if (e.decade > 0) {
            QVERIFY2(display.captions.value(QStringLiteral("framedecade")) == QStringLiteral("Decade  %1").arg(e.decade),
                     where);
            QVERIFY2(display.litAmong({QStringLiteral("dec1"), QStringLiteral("dec2"), QStringLiteral("dec3"),
                                       QStringLiteral("dec4"), QStringLiteral("dec5")})
                         == QStringList{QStringLiteral("dec%1").arg(e.decade)},
                     where);
        }
        // A known set shows its caption and only the current decade's picture; in the
        // introduction, decade 0 finds no mystery, so no picture may show. With set None, as in
        // the chaplet, the chaplet's caption and imgMercy show instead.
        if (const MysterySetInfo *set = Catalogue::mysterySet(e.set)) {
            QVERIFY2(display.captions.value(QStringLiteral("Frame2")) == set->frameCaption(), where);
            const MysteryInfo *mystery = Catalogue::mystery(e.set, e.decade);
            QVERIFY2(display.visibleAmong(pictures) == (mystery ? QStringList{mystery->pictureControl} : QStringList{}),
                     where);
        } else {
            QVERIFY2(display.captions.value(QStringLiteral("Frame2")) == QStringLiteral("The Divine Mercy Chaplet"), where);
            QVERIFY2(display.visible.value(QStringLiteral("imgMercy")) && !display.visible.value(QStringLiteral("imgGuadalupe")),
                     where);
        }
        // placeAfter works out from the choice alone where p presses lead. It must agree with the
        // place reached press by press.
        QCOMPARE(Sequencer::placeAfter(choice, p), place);
    }
    // One press past the last prayer ends the program instead of continuing.
    QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::EndProgram);
}

void TestDevotions::backAcrossTheSets()
{
    // Back from the first verse of a set to the last of the set before, and
    // the press again: the module is read again from the right block, also
    // from the Luminous block, the last in the file, back to the Sorrowful.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.bsm"));
    QVERIFY(writeNumberedModule(path, 280));
    const DevotionChoice choice{Devotion::AllMysteries, MysterySet::None, true};
    const QList<Press> order = allTheMysteries(true);
    Recitation r(path, choice);
    ModuleSwitcher switcher(r.module, r.sequencer, path);
    // Only presses whose set differs from the press before are tested; the first press compares
    // with itself and is skipped. With twenty mysteries these are presses 73 (Joyful to Luminous),
    // 138 (Luminous to Sorrowful) and 203 (Sorrowful to Glorious).
    for (int p = 1; p <= order.size(); ++p) {
        r.sequencer.advanceStep();
        if (order[p - 1].set == (p > 1 ? order[p - 2].set : order[p - 1].set))
            continue;
        QVERIFY(r.sequencer.stepBack());
        switcher.reopenAtPlace();
        QCOMPARE(r.sequencer.shownVerse(), order[p - 2].verse);
        QCOMPARE(r.sequencer.place().set, order[p - 2].set);
        r.sequencer.advanceStep();
        QCOMPARE(r.sequencer.shownVerse(), order[p - 1].verse);
        QCOMPARE(r.sequencer.place().set, order[p - 1].set);
        // And on, as if Back had not been pressed.
        r.sequencer.advanceStep();
        QCOMPARE(r.sequencer.shownVerse(), order[p].verse);
        // The extra press made in the loop is counted here, so p stays equal to the number of
        // presses made.
        ++p;
    }
}

void TestDevotions::moduleGoneBeforeAnEarlierBlock()
{
    // The Sorrowful block lies before the Luminous one in the file, so it is
    // reached by opening the file again; when that fails, it is told once and
    // the prayers go on without verses.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.bsm"));
    QVERIFY(writeNumberedModule(path, 280));
    const QList<Press> order = allTheMysteries(true);
    Recitation r(path, DevotionChoice{Devotion::AllMysteries, MysterySet::None, true});
    QSignalSpy failed(&r.module, &VerseModule::readFailed);
    // Presses are made until order[p] is the first Sorrowful press, which comes after 7 + 65 + 65
    // = 137 presses with twenty mysteries; that press is still to come.
    int p = 0;
    while (order[p].set != MysterySet::Sorrowful)
        r.sequencer.advanceStep(), ++p;
    QCOMPARE(order[p - 1].set, MysterySet::Luminous);
    QVERIFY(QFile::remove(path));
    // With the file gone, every remaining press shows no verse, the Glorious block that lies after
    // Sorrowful in the file included, while the place still follows the sets.
    for (; p < order.size(); ++p) {
        r.sequencer.advanceStep();
        QCOMPARE(r.sequencer.shownVerse(), QString());
        QCOMPARE(r.sequencer.place().set, order[p].set);
    }
    QCOMPARE(failed.count(), 1);
    QVERIFY(!r.module.isOpen());
}

QTEST_GUILESS_MAIN(TestDevotions)
#include "tst_devotions.moc"
