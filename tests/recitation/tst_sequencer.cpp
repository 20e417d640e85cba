#include "recitation/sequencer.h"
#include "verses/versemodule.h"
#include "recordingdisplay.h"

#include <QFile>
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

// A module whose line n reads "line n".
void writeModule(const QString &path, int lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int n = 1; n <= lines; ++n)
        file.write(QByteArray("line ") + QByteArray::number(n) + "\r\n");
}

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
    for (PrayerSlot slot : {PrayerSlot::HailMary, PrayerSlot::Creed, PrayerSlot::OurFather, PrayerSlot::GloryBe,
                            PrayerSlot::Fatima, PrayerSlot::HolyQueen, PrayerSlot::SignOfCross}) {
        if (Catalogue::displayName(slot) == name)
            return texts.text(slot);
    }
    return QString();
}

} // namespace

class TestSequencer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeRecitation_data();
    void wholeRecitation();
    void missingModuleStillPrays();
    void shortModuleShowsEmptyVerses();
    void languageShowsAtNextPress();
};

void TestSequencer::wholeRecitation_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<qint16>("set");
    QTest::addColumn<int>("offset");

    QTest::newRow("joyful") << "joyful" << qint16(1) << 2;
    QTest::newRow("sorrowful") << "sorrowful" << qint16(2) << 70;
    QTest::newRow("glorious") << "glorious" << qint16(3) << 138;
    QTest::newRow("unknown tag") << "Glorious" << qint16(0) << 0;
}

void TestSequencer::wholeRecitation()
{
    QFETCH(QString, tag);
    QFETCH(qint16, set);
    QFETCH(int, offset);

    QTemporaryDir dir;
    writeModule(dir.filePath(QStringLiteral("default.bsm")), 210);
    RecordingDisplay display;
    VerseModule module;
    Sequencer sequencer(display, module);
    int chooserClosed = 0;
    sequencer.StartRecitation(dir.path(), tag, [&] { ++chooserClosed; });

    QCOMPARE(chooserClosed, 1);
    QCOMPARE(sequencer.state().MysterySet, set);
    QCOMPARE(sequencer.state().AppDir, dir.path() + QLatin1Char('/'));
    QVERIFY(module.isOpen());
    const MysterySetInfo *info = Catalogue::mysterySet(set);
    QCOMPARE(display.captions.value(QStringLiteral("Frame2")), info ? info->frameCaption : QString());

    const QStringList pictures = Catalogue::pictureControls();
    for (int p = 1; p <= 74; ++p) {
        const QByteArray where = "press " + QByteArray::number(p);
        QCOMPARE(sequencer.AdvanceStep(), Sequencer::StepResult::Continue);
        const Expected e = expectedAfter(p);

        QCOMPARE(display.captions.value(QStringLiteral("Command1")), QStringLiteral("&Amen"));
        QVERIFY2(display.captions.value(QStringLiteral("lblprayerid")) == e.prayerName, where);
        QVERIFY2(display.captions.value(QStringLiteral("lblprayer"))
                     == prayerTextNamed(sequencer.state().prayers, e.prayerName), where);
        QVERIFY2(display.litAmong(kBeads) == e.litBeads, where);
        QVERIFY2(display.litAmong(kIntroBeads) == e.litIntro, where);
        QVERIFY2(display.litAmong(kDecadeShapes) == e.litDecade, where);
        QVERIFY2(display.visible.value(QStringLiteral("frameintro")) == (p < 7), where);
        QVERIFY2(display.visible.value(QStringLiteral("framedecade")), where);

        const MysteryInfo *mystery = Catalogue::mystery(set, qint16(e.decade));
        const QStringList shownPictures = display.visibleAmong(pictures);
        QVERIFY2(shownPictures == (mystery ? QStringList{mystery->pictureControl} : QStringList{}), where);
        const QString title = mystery && !e.closing ? mystery->title : QString();
        QVERIFY2(display.captions.value(QStringLiteral("lblmystery")) == title, where);
        if (e.decade > 0) {
            QVERIFY2(display.captions.value(QStringLiteral("framedecade"))
                         == QStringLiteral("Decade  %1").arg(e.decade), where);
        }

        const bool verses = set != 0 && p >= 8;
        QVERIFY2(display.visible.value(QStringLiteral("imgGuadalupe")) == !verses, where);
        const QString verse = verses ? QStringLiteral("line %1").arg(offset + p - 7) : QString();
        QVERIFY2(display.captions.value(QStringLiteral("lblExtra")) == verse, where);
        QCOMPARE(sequencer.state().VersesShown, qint16(verses ? p - 7 : 0));
    }

    // The 75th press only ends the program: no verse is read.
    display.writes.clear();
    QCOMPARE(sequencer.AdvanceStep(), Sequencer::StepResult::EndProgram);
    QCOMPARE(display.writes, QStringList{QStringLiteral("Command1")});
    QCOMPARE(sequencer.state().VersesShown, qint16(set != 0 ? 67 : 0));
    if (set != 0)
        QCOMPARE(module.ReadNextVerse(), QStringLiteral("line %1").arg(offset + 68));
}

void TestSequencer::missingModuleStillPrays()
{
    QTemporaryDir dir;
    RecordingDisplay display;
    VerseModule module;
    Sequencer sequencer(display, module);
    sequencer.StartRecitation(dir.path(), QStringLiteral("joyful"));

    QVERIFY(!module.isOpen());
    QVERIFY(!module.errorString().isEmpty());
    for (int p = 1; p <= 74; ++p)
        QCOMPARE(sequencer.AdvanceStep(), Sequencer::StepResult::Continue);
    QCOMPARE(display.captions.value(QStringLiteral("lblprayerid")), QStringLiteral("Sign of the Cross"));
    QCOMPARE(display.captions.value(QStringLiteral("lblExtra")), QString());
    QCOMPARE(sequencer.AdvanceStep(), Sequencer::StepResult::EndProgram);
}

void TestSequencer::shortModuleShowsEmptyVerses()
{
    // A Glorious recitation needs 205 lines; with 204 the last verse is empty.
    QTemporaryDir dir;
    writeModule(dir.filePath(QStringLiteral("default.bsm")), 204);
    RecordingDisplay display;
    VerseModule module;
    Sequencer sequencer(display, module);
    sequencer.StartRecitation(dir.path(), QStringLiteral("glorious"));
    for (int p = 1; p <= 73; ++p)
        sequencer.AdvanceStep();
    QCOMPARE(display.captions.value(QStringLiteral("lblExtra")), QStringLiteral("line 204"));
    sequencer.AdvanceStep();
    QCOMPARE(display.captions.value(QStringLiteral("lblExtra")), QString());
    QCOMPARE(sequencer.AdvanceStep(), Sequencer::StepResult::EndProgram);
}

void TestSequencer::languageShowsAtNextPress()
{
    QTemporaryDir dir;
    RecordingDisplay display;
    VerseModule module;
    Sequencer sequencer(display, module);
    sequencer.StartRecitation(dir.path(), QStringLiteral("joyful"));
    sequencer.AdvanceStep();
    sequencer.AdvanceStep(); // the Creed
    const QString englishCreed = display.captions.value(QStringLiteral("lblprayer"));

    Catalogue::LoadPrayerTexts(sequencer.state().prayers, PrayerLanguage::Latin);
    QCOMPARE(display.captions.value(QStringLiteral("lblprayer")), englishCreed);
    sequencer.AdvanceStep();
    QCOMPARE(display.captions.value(QStringLiteral("lblprayer")),
             Catalogue::prayerText(PrayerLanguage::Latin, PrayerSlot::OurFather));
    QCOMPARE(display.captions.value(QStringLiteral("lblprayerid")), QStringLiteral("Our Father"));
}

QTEST_GUILESS_MAIN(TestSequencer)
#include "tst_sequencer.moc"
