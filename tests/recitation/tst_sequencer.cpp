// SPDX-License-Identifier: GPL-3.0-or-later
#include "recitation/sequencer.h"
#include "recitation/moduleswitcher.h"
#include "modulefixture.h"
#include "recordingdisplay.h"
#include "verses/versemodule.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList names(const char *prefix, int from, int to)
{
    QStringList result;
    for (int i = from; i <= to; ++i)
        result << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return result;
}

const QStringList kBeads = names("shp", 0, 10);
const QStringList kIntroBeads = {QStringLiteral("shpcv"), QStringLiteral("shpch"), QStringLiteral("shpa1"),
                                 QStringLiteral("shpa2"), QStringLiteral("shpa3"), QStringLiteral("shpa4")};
const QStringList kDecadeShapes = QStringList{QStringLiteral("dec0"), QStringLiteral("dec0b"),
                                              QStringLiteral("dec0c")}
                                  + names("dec", 1, 5);

// What the display shows after press p, worked out from the order of the
// rosary rather than from the step table.
struct Expected
{
    QString prayerName;
    QStringList litBeads;
    QStringList litIntro;
    QStringList litDecade;
    int decade = 0; // 0 before the first decade
    bool closing = false;
};

Expected expectedAfter(int p)
{
    Expected e;
    const QStringList cross = {QStringLiteral("dec0"), QStringLiteral("dec0b"), QStringLiteral("dec0c")};
    if (p <= 7) {
        static const char *const intro[] = {"Sign of the Cross", "Apostles' Creed", "Our Father", "Hail Mary",
                                            "Hail Mary", "Hail Mary", "Glory Be"};
        e.prayerName = QString::fromLatin1(intro[p - 1]);
        e.litIntro = p <= 2 ? QStringList{QStringLiteral("shpcv"), QStringLiteral("shpch")}
                            : QStringList{QStringLiteral("shpa%1").arg(qMin(p - 2, 4))};
        e.litBeads = p == 7 ? QStringList{QStringLiteral("shp0")} : QStringList{};
        e.litDecade = cross;
        return e;
    }
    e.litIntro = {QStringLiteral("shpa4")};
    if (p >= 73) {
        e.prayerName = p == 73 ? QStringLiteral("Hail Holy Queen") : QStringLiteral("Sign of the Cross");
        e.litBeads = {QStringLiteral("shp0")};
        e.litDecade = {QStringLiteral("dec5")};
        e.decade = 5;
        e.closing = true;
        return e;
    }
    e.decade = (p - 8) / 13 + 1;
    const int j = (p - 8) % 13;
    e.litDecade = {QStringLiteral("dec%1").arg(e.decade)};
    if (j == 0)
        e.prayerName = QStringLiteral("Our Father");
    else if (j <= 10)
        e.prayerName = QStringLiteral("Hail Mary");
    else
        e.prayerName = j == 11 ? QStringLiteral("Glory Be") : QStringLiteral("Fatima Prayer");
    e.litBeads = {QStringLiteral("shp%1").arg(j >= 1 && j <= 10 ? j : 0)};
    return e;
}

QString prayerTextNamed(const PrayerTexts &texts, const QString &name)
{
    for (PrayerSlot slot : Catalogue::prayerSlots()) {
        if (Catalogue::displayName(slot) == name)
            return texts.text(slot);
    }
    return QString();
}

// Every property the recitation writes as the display shows it, those never
// written as the main window is built; one "name=value" line each, sorted.
QStringList shownState(const RecordingDisplay &display)
{
    QStringList state;
    const QHash<QString, QString> startCaptions = {{QStringLiteral("Command1"), QStringLiteral("&Begin")},
                                                   {QStringLiteral("framedecade"), QStringLiteral("Decade 0")}};
    for (const char *name : {"Command1", "Frame2", "lblmystery", "lblprayer", "lblprayerid", "lblExtra", "framedecade"}) {
        const QString control = QLatin1String(name);
        state << control + QLatin1Char('=') + display.captions.value(control, startCaptions.value(control));
    }
    for (const QString &control : Catalogue::pictureControls()
                                      + QStringList{QStringLiteral("imgGuadalupe"), QStringLiteral("frameintro"),
                                                    QStringLiteral("framedecade")})
        state << control + QStringLiteral(" shown=") + QString::number(display.visible.value(control));
    for (const QString &control : kBeads + kIntroBeads + kDecadeShapes)
        state << control + QStringLiteral(" lit=") + QString::number(display.lit.value(control));
    state.sort();
    return state;
}

// A recitation over a module in dir, its set taken over.
struct Recitation
{
    Recitation(const QString &modulePath, MysterySet set)
    {
        module.openVerseModule(modulePath);
        sequencer.startRecitation(set);
    }
    RecordingDisplay display;
    VerseModule module;
    Sequencer sequencer{display, module};
};

} // namespace

class TestSequencer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeRecitation_data();
    void wholeRecitation();
    void missingModuleStillPrays();
    void shortModuleShowsEmptyVerses_data();
    void shortModuleShowsEmptyVerses();
    void languageShowsAtNextPress();
    void placeFollowsThePresses_data();
    void placeFollowsThePresses();
    void backShowsWhatWasShown_data();
    void backShowsWhatWasShown();
    void backKeepsTheChosenLanguage();
    void placeAfterPresses();
};

void TestSequencer::wholeRecitation_data()
{
    QTest::addColumn<MysterySet>("set");
    QTest::addColumn<int>("offset");

    QTest::newRow("joyful") << MysterySet::Joyful << 2;
    QTest::newRow("sorrowful") << MysterySet::Sorrowful << 70;
    QTest::newRow("glorious") << MysterySet::Glorious << 138;
    QTest::newRow("luminous") << MysterySet::Luminous << 206;
    QTest::newRow("no set") << MysterySet::None << 0;
}

void TestSequencer::wholeRecitation()
{
    QFETCH(MysterySet, set);
    QFETCH(int, offset);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.bsm"));
    QVERIFY(writeNumberedModule(path, 280));
    Recitation r(path, set);
    RecordingDisplay &display = r.display;
    Sequencer &sequencer = r.sequencer;

    QCOMPARE(sequencer.place().set, set);
    QCOMPARE(sequencer.place().stage, Stage::Ready);
    const MysterySetInfo *info = Catalogue::mysterySet(set);
    QCOMPARE(display.captions.value(QStringLiteral("Frame2")), info ? info->frameCaption() : QString());

    const QStringList pictures = Catalogue::pictureControls();
    for (int p = 1; p <= 74; ++p) {
        const QByteArray where = "press " + QByteArray::number(p);
        QCOMPARE(sequencer.advanceStep(), Sequencer::StepResult::Continue);
        const Expected e = expectedAfter(p);

        QCOMPARE(display.captions.value(QStringLiteral("Command1")), QStringLiteral("&Amen"));
        QVERIFY2(display.captions.value(QStringLiteral("lblprayerid")) == e.prayerName, where);
        QVERIFY2(display.captions.value(QStringLiteral("lblprayer"))
                     == prayerTextNamed(sequencer.prayers(), e.prayerName), where);
        QVERIFY2(display.litAmong(kBeads) == e.litBeads, where);
        QVERIFY2(display.litAmong(kIntroBeads) == e.litIntro, where);
        QVERIFY2(display.litAmong(kDecadeShapes) == e.litDecade, where);
        QVERIFY2(display.visible.value(QStringLiteral("frameintro")) == (p < 7), where);
        QVERIFY2(display.visible.value(QStringLiteral("framedecade")), where);

        const MysteryInfo *mystery = Catalogue::mystery(set, e.decade);
        const QStringList shownPictures = display.visibleAmong(pictures);
        QVERIFY2(shownPictures == (mystery ? QStringList{mystery->pictureControl} : QStringList{}), where);
        const QString title = mystery && !e.closing ? mystery->title() : QString();
        QVERIFY2(display.captions.value(QStringLiteral("lblmystery")) == title, where);
        if (e.decade > 0) {
            QVERIFY2(display.captions.value(QStringLiteral("framedecade"))
                         == QStringLiteral("Decade  %1").arg(e.decade), where);
        }

        const bool verses = set != MysterySet::None && p >= 8;
        QVERIFY2(display.visible.value(QStringLiteral("imgGuadalupe")) == !verses, where);
        const QString verse = verses ? QStringLiteral("line %1").arg(offset + p - 7) : QString();
        QVERIFY2(display.captions.value(QStringLiteral("lblExtra")) == verse, where);
        // What the labels show is known without reading the labels.
        QCOMPARE(sequencer.shownPrayer(), display.captions.value(QStringLiteral("lblprayer")));
        QCOMPARE(sequencer.shownVerse(), verse);
        QCOMPARE(sequencer.place().presses, p);
        QCOMPARE(sequencer.place().versesShown, verses ? p - 7 : 0);
    }

    // The 75th press only ends the program: no verse is read.
    display.writes.clear();
    QCOMPARE(sequencer.advanceStep(), Sequencer::StepResult::EndProgram);
    QCOMPARE(display.writes, QStringList{QStringLiteral("Command1")});
    QCOMPARE(sequencer.place().versesShown, set != MysterySet::None ? 67 : 0);
    if (set != MysterySet::None)
        QCOMPARE(r.module.readNextVerse(), QStringLiteral("line %1").arg(offset + 68));
}

void TestSequencer::missingModuleStillPrays()
{
    QTemporaryDir dir;
    Recitation r(dir.filePath(QStringLiteral("default.bsm")), MysterySet::Joyful);

    QVERIFY(!r.module.isOpen());
    QVERIFY(!r.module.errorString().isEmpty());
    for (int p = 1; p <= 74; ++p)
        QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::Continue);
    QCOMPARE(r.display.captions.value(QStringLiteral("lblprayerid")), QStringLiteral("Sign of the Cross"));
    QCOMPARE(r.display.captions.value(QStringLiteral("lblExtra")), QString());
    QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::EndProgram);
}

void TestSequencer::shortModuleShowsEmptyVerses_data()
{
    QTest::addColumn<MysterySet>("set");
    QTest::addColumn<int>("lines");
    // The press that shows the last verse the module has; 7 for none.
    QTest::addColumn<int>("lastVersePress");

    // A Glorious recitation needs 205 lines; with 204 the last verse is empty.
    QTest::newRow("Glorious, one line short") << MysterySet::Glorious << 204 << 73;
    // A module made before the Luminous block: every Luminous verse is empty.
    QTest::newRow("Luminous, no block") << MysterySet::Luminous << 205 << 7;
    QTest::newRow("Luminous, half a block") << MysterySet::Luminous << 240 << 41;
}

void TestSequencer::shortModuleShowsEmptyVerses()
{
    QFETCH(MysterySet, set);
    QFETCH(int, lines);
    QFETCH(int, lastVersePress);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.bsm"));
    QVERIFY(writeNumberedModule(path, lines));
    Recitation r(path, set);
    for (int p = 1; p <= 74; ++p) {
        QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::Continue);
        const QString verse = r.display.captions.value(QStringLiteral("lblExtra"));
        if (p >= 8 && p <= lastVersePress)
            QCOMPARE(verse, QStringLiteral("line %1").arg(Catalogue::mysterySet(set)->verseOffset + p - 7));
        else
            QVERIFY2(verse.isEmpty(), qPrintable(QStringLiteral("press %1: %2").arg(p).arg(verse)));
    }
    QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::EndProgram);
}

void TestSequencer::languageShowsAtNextPress()
{
    QTemporaryDir dir;
    Recitation r(dir.filePath(QStringLiteral("none.bsm")), MysterySet::Joyful);
    r.sequencer.advanceStep();
    r.sequencer.advanceStep(); // the Creed
    const QString englishCreed = r.display.captions.value(QStringLiteral("lblprayer"));

    r.sequencer.setLanguage(PrayerLanguage::Latin);
    QCOMPARE(r.sequencer.place().language, PrayerLanguage::Latin);
    QCOMPARE(r.display.captions.value(QStringLiteral("lblprayer")), englishCreed);
    r.sequencer.advanceStep();
    QCOMPARE(r.display.captions.value(QStringLiteral("lblprayer")),
             Catalogue::prayerText(PrayerLanguage::Latin, PrayerSlot::OurFather));
    QCOMPARE(r.display.captions.value(QStringLiteral("lblprayerid")), QStringLiteral("Our Father"));
}

void TestSequencer::placeFollowsThePresses_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<int>("decade");
    QTest::addColumn<PrayerSlot>("prayer");
    QTest::addColumn<int>("bead");
    QTest::addColumn<int>("beads");

    QTest::newRow("ready") << 0 << Stage::Ready << 0 << PrayerSlot::SignOfCross << 0 << 0;
    QTest::newRow("sign of the cross") << 1 << Stage::Introduction << 0 << PrayerSlot::SignOfCross << 0 << 0;
    QTest::newRow("creed") << 2 << Stage::Introduction << 0 << PrayerSlot::Creed << 0 << 0;
    QTest::newRow("first Hail Mary") << 4 << Stage::Introduction << 0 << PrayerSlot::HailMary << 1 << 3;
    QTest::newRow("third Hail Mary") << 6 << Stage::Introduction << 0 << PrayerSlot::HailMary << 3 << 3;
    QTest::newRow("Glory Be") << 7 << Stage::Introduction << 0 << PrayerSlot::GloryBe << 0 << 0;
    QTest::newRow("first Our Father") << 8 << Stage::Decade << 1 << PrayerSlot::OurFather << 0 << 0;
    QTest::newRow("decade 2, 4th Hail Mary") << 25 << Stage::Decade << 2 << PrayerSlot::HailMary << 4 << 10;
    QTest::newRow("decade 1 Fatima") << 20 << Stage::Decade << 1 << PrayerSlot::Fatima << 0 << 0;
    QTest::newRow("last Fatima") << 72 << Stage::Decade << 5 << PrayerSlot::Fatima << 0 << 0;
    QTest::newRow("Hail Holy Queen") << 73 << Stage::Closing << 5 << PrayerSlot::HolyQueen << 0 << 0;
    QTest::newRow("last Sign of the Cross") << 74 << Stage::Closing << 5 << PrayerSlot::SignOfCross << 0 << 0;
}

void TestSequencer::placeFollowsThePresses()
{
    QFETCH(int, presses);
    QFETCH(Stage, stage);
    QFETCH(int, decade);
    QFETCH(PrayerSlot, prayer);
    QFETCH(int, bead);
    QFETCH(int, beads);

    QTemporaryDir dir;
    Recitation r(dir.filePath(QStringLiteral("none.bsm")), MysterySet::Sorrowful);
    for (int p = 0; p < presses; ++p)
        r.sequencer.advanceStep();
    const Place place = r.sequencer.place();
    QCOMPARE(place.presses, presses);
    QCOMPARE(place.stage, stage);
    QCOMPARE(place.decade, decade);
    if (stage != Stage::Ready)
        QCOMPARE(place.prayer, prayer);
    QCOMPARE(place.bead, bead);
    QCOMPARE(place.beads, beads);
    QCOMPARE(place.set, MysterySet::Sorrowful);
    QCOMPARE(place.atLastPrayer(), presses == 74);
}

void TestSequencer::backShowsWhatWasShown_data()
{
    QTest::addColumn<MysterySet>("set");
    QTest::newRow("no set") << MysterySet::None;
    for (MysterySet set : Catalogue::mysterySets())
        QTest::newRow(qPrintable(Catalogue::mysterySet(set)->tag)) << set;
}

void TestSequencer::backShowsWhatWasShown()
{
    QFETCH(MysterySet, set);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.bsm"));
    QVERIFY(writeNumberedModule(path, 280));
    Recitation r(path, set);
    ModuleSwitcher switcher(r.module, r.sequencer, path);
    struct Seen
    {
        QStringList state;
        QString prayer;
        QString verse;
        Place place;
    };
    const auto seenNow = [&r] {
        return Seen{shownState(r.display), r.sequencer.shownPrayer(), r.sequencer.shownVerse(), r.sequencer.place()};
    };
    const auto compareTo = [&](const Seen &expected, int presses) {
        const QByteArray where = "at press " + QByteArray::number(presses);
        const Seen now = seenNow();
        QCOMPARE(now.state, expected.state);
        QVERIFY2(now.prayer == expected.prayer && now.verse == expected.verse, where);
        QVERIFY2(now.place == expected.place, where);
    };
    const auto back = [&] {
        QVERIFY(r.sequencer.stepBack());
        switcher.reopenAtPlace();
    };

    QList<Seen> seen = {seenNow()};
    QVERIFY(!r.sequencer.canStepBack());
    QVERIFY(!r.sequencer.stepBack());

    // One press too many, undone at every place of the rosary: the press
    // again shows what it showed, the same verse included.
    for (int p = 1; p <= 74; ++p) {
        QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::Continue);
        seen << seenNow();
        back();
        compareTo(seen[p - 1], p - 1);
        QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::Continue);
        compareTo(seen[p], p);
    }
    // All the way back to the start, and forward again.
    for (int p = 73; p >= 0; --p) {
        back();
        compareTo(seen[p], p);
    }
    QVERIFY(!r.sequencer.canStepBack());
    QVERIFY(!r.sequencer.stepBack());
    compareTo(seen[0], 0);
    for (int p = 1; p <= 74; ++p) {
        r.sequencer.advanceStep();
        compareTo(seen[p], p);
    }
    QCOMPARE(r.sequencer.advanceStep(), Sequencer::StepResult::EndProgram);
}

void TestSequencer::backKeepsTheChosenLanguage()
{
    QTemporaryDir dir;
    Recitation r(dir.filePath(QStringLiteral("none.bsm")), MysterySet::Glorious);
    for (int p = 0; p < 10; ++p)
        r.sequencer.advanceStep();
    const QString englishShown = r.display.captions.value(QStringLiteral("lblprayer"));
    r.sequencer.advanceStep();
    const QString nameShown = r.display.captions.value(QStringLiteral("lblprayerid"));

    // The prayer comes back as it was shown; the choice made since stays.
    r.sequencer.setLanguage(PrayerLanguage::Spanish);
    QVERIFY(r.sequencer.stepBack());
    QCOMPARE(r.display.captions.value(QStringLiteral("lblprayer")), englishShown);
    QCOMPARE(r.sequencer.shownPrayer(), englishShown);
    QCOMPARE(r.sequencer.place().language, PrayerLanguage::Spanish);
    QCOMPARE(r.sequencer.prayers(), Catalogue::prayerTexts(PrayerLanguage::Spanish));
    r.sequencer.advanceStep();
    QCOMPARE(r.display.captions.value(QStringLiteral("lblprayerid")), nameShown);
    QCOMPARE(r.display.captions.value(QStringLiteral("lblprayer")),
             prayerTextNamed(Catalogue::prayerTexts(PrayerLanguage::Spanish), nameShown));
}

void TestSequencer::placeAfterPresses()
{
    // Worked out without a display, as a recitation with one gets there.
    for (MysterySet set : Catalogue::mysterySets()) {
        QTemporaryDir dir;
        Recitation r(dir.filePath(QStringLiteral("none.bsm")), set);
        for (int p = 0; p <= 74; ++p) {
            QVERIFY2(Sequencer::placeAfter(set, p) == r.sequencer.place(), qPrintable(QString::number(p)));
            r.sequencer.advanceStep();
        }
    }
}

QTEST_GUILESS_MAIN(TestSequencer)
#include "tst_sequencer.moc"
