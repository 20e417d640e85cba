// SPDX-License-Identifier: GPL-3.0-or-later
// The saved place: what is written reads back the same, and a file that is
// damaged, hostile or from a later version is no place at all.

#include "storage/durablefile.h"
#include "storage/placefile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The same instant as the "saved" string in placeJson, so a good file's time compares equal to it.
const QDateTime kSaved(QDate(2026, 12, 15), QTime(20, 30), Qt::UTC);

// A good file with one field changed; an invalid value removes the field.
QByteArray placeJson(const QString &field = QString(), const QJsonValue &value = QJsonValue())
{
    // A version 1 file with every field a place needs; the checks in goodFileReads expect exactly
    // these values.
    QJsonObject json{{QStringLiteral("version"), 1},
                     {QStringLiteral("set"), QStringLiteral("sorrowful")},
                     {QStringLiteral("presses"), 25},
                     {QStringLiteral("language"), QStringLiteral("latin")},
                     {QStringLiteral("module"), QStringLiteral("/home/anna/psalms.bsm")},
                     {QStringLiteral("view"), QStringLiteral("small")},
                     {QStringLiteral("zoom"), 150},
                     {QStringLiteral("saved"), QStringLiteral("2026-12-15T20:30:00Z")}};
    // With no field named, the good file is returned as is. An undefined value deletes the field;
    // any other value replaces or adds it.
    if (!field.isEmpty()) {
        if (value.isUndefined())
            json.remove(field);
        else
            json.insert(field, value);
    }
    // toJson gives the indented form, which the parser must read like any other.
    return QJsonDocument(json).toJson();
}

} // namespace

class TestPlaceFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedPlaceReadsBack();
    void goodFileReads();
    void journalEntryIsOptional_data();
    void journalEntryIsOptional();
    void badFilesAreNoPlace_data();
    void badFilesAreNoPlace();
    void devotions_data();
    void devotions();
    void pipeOrFolderIsNoPlace();
    void clearRemovesIt();
    void worthResuming_data();
    void worthResuming();

private:
    // Shared by every test in this class. Tests that reuse a file name open it with Truncate, so
    // earlier content never carries over.
    QTemporaryDir m_dir;
};

void TestPlaceFile::savedPlaceReadsBack()
{
    // Into a folder not made yet, as on the first run.
    const PlaceFile file(m_dir.filePath(QStringLiteral("new/folder/place.json")));
    SavedPlace place;
    place.set = MysterySet::Luminous;
    place.presses = 74;
    place.language = PrayerLanguage::Spanish;
    // Quotes and non-ASCII letters check that the path survives the escaping in JSON and the UTF-8
    // round trip.
    place.modulePath = QStringLiteral("/tmp/a \"quoted\" ünïcode path.bsm");
    place.expandedView = false;
    place.zoomPercent = 200;
    place.savedAt = kSaved;
    place.journalEntry = 3650;
    // Started carries 250 milliseconds, and it is compared separately below, so sub-second
    // precision has to survive the save.
    place.started = kSaved.addSecs(-600).addMSecs(250);
    QVERIFY(file.save(place));
    QCOMPARE(file.load(), place);
    QCOMPARE(file.load()->started, place.started);

    // A recitation whose entry was deleted as it was prayed.
    place.journalEntry = 0;
    place.journalForgotten = true;
    QVERIFY(file.save(place));
    QCOMPARE(file.load(), place);
    place.journalForgotten = false;

    // Saved again over itself, with nothing left beside it.
    place.presses = 1;
    QVERIFY(file.save(place));
    QCOMPARE(file.load(), place);
    // After three saves over the same file, no temporary file is left in the folder.
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("new/folder"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("place.json")});
}

void TestPlaceFile::goodFileReads()
{
    const QString path = m_dir.filePath(QStringLiteral("good.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(placeJson());
    out.close();
    const std::optional<SavedPlace> place = PlaceFile(path).load();
    QVERIFY(place);
    // The lower-case names in the file map to the enum values, and "small" maps to expandedView
    // false.
    QCOMPARE(place->set, MysterySet::Sorrowful);
    QCOMPARE(place->presses, 25);
    QCOMPARE(place->language, PrayerLanguage::Latin);
    QCOMPARE(place->modulePath, QStringLiteral("/home/anna/psalms.bsm"));
    QCOMPARE(place->expandedView, false);
    QCOMPARE(place->zoomPercent, 150);
    QCOMPARE(place->savedAt, kSaved);
}

void TestPlaceFile::journalEntryIsOptional_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<qint64>("entry");

    // A doubtful number loses the journal's entry, never the place.
    QTest::newRow("none, as before the journal") << QJsonValue(QJsonValue::Undefined) << qint64(0);
    QTest::newRow("an entry") << QJsonValue(12) << qint64(12);
    // Negative, fractional, text and false values all give entry 0, and the place still loads with
    // its presses.
    QTest::newRow("negative") << QJsonValue(-12) << qint64(0);
    QTest::newRow("a fraction") << QJsonValue(2.5) << qint64(0);
    QTest::newRow("as text") << QJsonValue(QStringLiteral("12")) << qint64(0);
    QTest::newRow("deleted while prayed") << QJsonValue(false) << qint64(0);
}

void TestPlaceFile::journalEntryIsOptional()
{
    QFETCH(QJsonValue, value);
    QFETCH(qint64, entry);
    const QString path = m_dir.filePath(QStringLiteral("journal.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(placeJson(QStringLiteral("journal"), value));
    out.close();
    const std::optional<SavedPlace> place = PlaceFile(path).load();
    QVERIFY(place);
    QCOMPARE(place->presses, 25);
    QCOMPARE(place->journalEntry, entry);
}

void TestPlaceFile::badFilesAreNoPlace_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = placeJson();
    QTest::newRow("empty") << QByteArray();
    // Half the text is no longer valid JSON.
    QTest::newRow("truncated") << good.left(good.size() / 2);
    // An explicit length of 16 keeps the leading NUL byte in the data.
    QTest::newRow("garbage") << QByteArray("\x00\xff\xfe{{\"version\":1", 16);
    QTest::newRow("an array") << QByteArray("[1, 2, 3]");
    // Only the number 1 is an accepted version. 2, 0 and the text "1" are all refused.
    QTest::newRow("a later version") << placeJson(QStringLiteral("version"), 2);
    QTest::newRow("version 0") << placeJson(QStringLiteral("version"), 0);
    QTest::newRow("version as text") << placeJson(QStringLiteral("version"), QStringLiteral("1"));
    QTest::newRow("no version") << placeJson(QStringLiteral("version"));
    QTest::newRow("unknown set") << placeJson(QStringLiteral("set"), QStringLiteral("radiant"));
    QTest::newRow("set by number") << placeJson(QStringLiteral("set"), 2);
    QTest::newRow("no set") << placeJson(QStringLiteral("set"));
    QTest::newRow("presses -1") << placeJson(QStringLiteral("presses"), -1);
    // 74 reads back in savedPlaceReadsBack, while 75 and -1 are out of range for the rosary.
    QTest::newRow("presses 75") << placeJson(QStringLiteral("presses"), 75);
    // Far beyond any int, so it must be refused rather than converted.
    QTest::newRow("presses 1e300") << placeJson(QStringLiteral("presses"), 1e300);
    QTest::newRow("presses 2.5") << placeJson(QStringLiteral("presses"), 2.5);
    QTest::newRow("presses as text") << placeJson(QStringLiteral("presses"), QStringLiteral("25"));
    QTest::newRow("bad language") << placeJson(QStringLiteral("language"), QStringLiteral("klingon"));
    QTest::newRow("language by number") << placeJson(QStringLiteral("language"), 2);
    QTest::newRow("module not text") << placeJson(QStringLiteral("module"), QJsonArray{1});
    QTest::newRow("no module") << placeJson(QStringLiteral("module"));
    // One character over PlaceFile::MaxPathLength.
    QTest::newRow("module path too long")
        << placeJson(QStringLiteral("module"), QString(PlaceFile::MaxPathLength + 1, QLatin1Char('a')));
    QTest::newRow("unknown view") << placeJson(QStringLiteral("view"), QStringLiteral("huge"));
    // 150 and 200 read back elsewhere; 99 and 201 make the file no place.
    QTest::newRow("zoom 99") << placeJson(QStringLiteral("zoom"), 99);
    QTest::newRow("zoom 201") << placeJson(QStringLiteral("zoom"), 201);
    QTest::newRow("no zoom") << placeJson(QStringLiteral("zoom"));
    QTest::newRow("no time") << placeJson(QStringLiteral("saved"));
    QTest::newRow("time garbage") << placeJson(QStringLiteral("saved"), QStringLiteral("yesterday"));
    // Valid, but larger than any place: not read at all.
    QByteArray huge = good;
    // Spaces after the opening brace leave the JSON valid but push it past PlaceFile::MaxBytes, so
    // it is refused by size before parsing.
    huge.insert(1, QByteArray(PlaceFile::MaxBytes, ' '));
    QTest::newRow("huge") << huge;
}

void TestPlaceFile::badFilesAreNoPlace()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("bad.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The whole buffer must be written, or the row would test a different file.
    QCOMPARE(out.write(bytes), bytes.size());
    out.close();
    QVERIFY(!PlaceFile(path).load());
}

// A good file of another devotion: fields replace the set.
QByteArray devotionJson(const QJsonObject &fields)
{
    // Starts from placeJson(QStringLiteral("set")) parsed back into an object. Each given field is
    // then inserted, overriding keys such as presses.
    QJsonObject json = QJsonDocument::fromJson(placeJson(QStringLiteral("set"))).object();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        json.insert(it.key(), it.value());
    return QJsonDocument(json).toJson();
}

void TestPlaceFile::devotions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Null when the file is no place.
    QTest::addColumn<int>("presses");
    QTest::addColumn<DevotionChoice>("choice");

    const QString all = QStringLiteral("all-mysteries");
    // All mysteries with Luminous included, and no single set.
    const DevotionChoice twenty{Devotion::AllMysteries, MysterySet::None, true};
    // A file without a devotion field reads as the rosary of its saved set.
    QTest::newRow("older rosary") << placeJson() << 25 << DevotionChoice{Devotion::Rosary, MysterySet::Sorrowful};
    // The last accepted press is 269 with Luminous and 204 without it; 205 without Luminous is
    // refused. For the chaplet, 63 is accepted and 64 is not.
    QTest::newRow("all twenty, last press")
        << devotionJson({{"devotion", all}, {"luminous", true}, {"presses", 269}}) << 269 << twenty;
    QTest::newRow("all fifteen, last press")
        << devotionJson({{"devotion", all}, {"luminous", false}, {"presses", 204}}) << 204
        << DevotionChoice{Devotion::AllMysteries};
    QTest::newRow("all fifteen, past the end")
        << devotionJson({{"devotion", all}, {"luminous", false}, {"presses", 205}}) << -1 << DevotionChoice{};
    // All mysteries needs the luminous field; without it the file is no place.
    QTest::newRow("all, Luminous unsaid") << devotionJson({{"devotion", all}}) << -1 << DevotionChoice{};
    const QString chaplet = QStringLiteral("divine-mercy-chaplet");
    QTest::newRow("chaplet, last press") << devotionJson({{"devotion", chaplet}, {"presses", 63}}) << 63
                                         << DevotionChoice{Devotion::Chaplet};
    QTest::newRow("chaplet, past the end") << devotionJson({{"devotion", chaplet}, {"presses", 64}}) << -1
                                           << DevotionChoice{};
    QTest::newRow("unknown devotion") << devotionJson({{"devotion", QStringLiteral("novena")}}) << -1
                                      << DevotionChoice{};
    QTest::newRow("devotion by number") << devotionJson({{"devotion", 2}}) << -1 << DevotionChoice{};
}

void TestPlaceFile::devotions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, presses);
    QFETCH(DevotionChoice, choice);

    const QString path = m_dir.filePath(QStringLiteral("devotion.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(bytes), bytes.size());
    out.close();
    const std::optional<SavedPlace> place = PlaceFile(path).load();
    // A place must exist exactly for the rows with a press count.
    QCOMPARE(place.has_value(), presses >= 0);
    if (!place)
        return;
    QCOMPARE(place->choice(), choice);
    QCOMPARE(place->presses, presses);
    // Age zero against kSaved, with a nonzero press count.
    QVERIFY(PlaceFile::worthResuming(*place, kSaved));
    // And written back, it reads the same.
    QVERIFY(PlaceFile(path).save(*place));
    QCOMPARE(PlaceFile(path).load(), place);
}

void TestPlaceFile::pipeOrFolderIsNoPlace()
{
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.json"));
    // A FIFO at the path: load must refuse it without opening it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Would wait for a writer for ever if it were opened.
    QVERIFY(!PlaceFile(pipe).load());

    const QString folder = m_dir.filePath(QStringLiteral("folder.json"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!PlaceFile(folder).load());
    // A missing file is no place, the same as a pipe or a folder.
    QVERIFY(!PlaceFile(m_dir.filePath(QStringLiteral("missing.json"))).load());
}

void TestPlaceFile::clearRemovesIt()
{
    const PlaceFile file(m_dir.filePath(QStringLiteral("cleared.json")));
    SavedPlace place;
    place.presses = 3;
    place.savedAt = kSaved;
    QVERIFY(file.save(place));
    QVERIFY(file.load());
    // As the session forgets a place.
    QVERIFY(DurableFile::remove(file.path()));
    QVERIFY(!QFile::exists(file.path()));
    QVERIFY(!file.load());
}

void TestPlaceFile::worthResuming_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<qint64>("ageSeconds");
    QTest::addColumn<bool>("worth");

    // A place is worth resuming only with at least one press and an age under 24 * 3600 seconds. A
    // future time is allowed up to FutureToleranceSeconds.
    QTest::newRow("just saved") << 25 << qint64(0) << true;
    QTest::newRow("after the first press") << 1 << qint64(60) << true;
    QTest::newRow("before the last press") << 74 << qint64(60) << true;
    QTest::newRow("nothing pressed") << 0 << qint64(60) << false;
    QTest::newRow("a second under a day") << 25 << qint64(24 * 3600 - 1) << true;
    QTest::newRow("a day") << 25 << qint64(24 * 3600) << false;
    QTest::newRow("a week") << 25 << qint64(7 * 24 * 3600) << false;
    // A clock stepped back a little keeps the place; one far ahead does not.
    QTest::newRow("a minute in the future") << 25 << qint64(-60) << true;
    // A negative age means the saved time is ahead of now. Exactly the tolerance passes, and one
    // second more fails.
    QTest::newRow("five minutes in the future") << 25 << -PlaceFile::FutureToleranceSeconds << true;
    QTest::newRow("further in the future") << 25 << -PlaceFile::FutureToleranceSeconds - 1 << false;
    QTest::newRow("a day in the future") << 25 << qint64(-24 * 3600) << false;
}

void TestPlaceFile::worthResuming()
{
    QFETCH(int, presses);
    QFETCH(qint64, ageSeconds);
    QFETCH(bool, worth);
    SavedPlace place;
    place.presses = presses;
    place.savedAt = kSaved;
    // Now is computed as kSaved plus the row's age, so the place's saved time stays fixed.
    QCOMPARE(PlaceFile::worthResuming(place, kSaved.addSecs(ageSeconds)), worth);
}

QTEST_GUILESS_MAIN(TestPlaceFile)
#include "tst_placefile.moc"
