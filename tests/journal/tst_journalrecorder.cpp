// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal.h"
#include "journal/journalrecorder.h"
#include "storage/placefile.h"
#include "recitation/sequencer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestJournalRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsFromTheFirstDecade_data();
    void recordsFromTheFirstDecade();
    void resumesItsEntry();
    void recordsEachDevotionWhole_data();
    void recordsEachDevotionWhole();
    void forgottenStaysForgotten_data();
    void forgottenStaysForgotten();
    void resumedWhileTheJournalIsHeld();
    void resumedFromWhenItBegan();
    void killedBetweenItsTwoFiles();

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

namespace {

const QDateTime kStart(QDate(2026, 12, 14), QTime(18, 0));

const QString kModule = QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal");

// Presses the way a recitation makes them, a minute apart.
void press(JournalRecorder &recorder, MysterySet set, int from, int to)
{
    for (int presses = from; presses <= to; ++presses)
        recorder.placeMoved(Sequencer::placeAfter(set, presses), kStart.addSecs(60 * presses));
}

} // namespace

void TestJournalRecorder::recordsFromTheFirstDecade_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<int>("pressesKept");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("prepared");

    // The introduction is seven presses; the eighth begins the first decade.
    QTest::newRow("the introduction only") << 7 << "left" << false << 0 << false << false;
    QTest::newRow("the first decade begun") << 8 << "killed" << true << 8 << false << false;
    // Killed, it keeps how far it went when the decade in hand began.
    QTest::newRow("killed in the second decade") << 30 << "killed" << true << 21 << false << false;
    QTest::newRow("left in the second decade") << 30 << "left" << true << 30 << false << false;
    QTest::newRow("the last prayer, then left") << 74 << "left" << true << 74 << false << false;
    QTest::newRow("finished") << 74 << "finished" << true << 75 << true << false;
    // Readied as the main window does once it is up: nothing is written before the first decade.
    QTest::newRow("prepared, the introduction only") << 7 << "left" << false << 0 << false << true;
    QTest::newRow("prepared, finished") << 74 << "finished" << true << 75 << true << true;
}

void TestJournalRecorder::recordsFromTheFirstDecade()
{
    QFETCH(int, presses);
    QFETCH(QString, end);
    QFETCH(bool, recorded);
    QFETCH(int, pressesKept);
    QFETCH(bool, finished);
    QFETCH(bool, prepared);

    const QString path = m_dir.filePath(QStringLiteral("j%1.sqlite").arg(++m_files));
    Journal journal(path, QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal"));
    {
        JournalRecorder recorder(journal);
        Intentions intentions;
        intentions.whole = QStringLiteral("For my family");
        recorder.setIntentions(intentions);
        if (prepared)
            recorder.prepare();
        press(recorder, MysterySet::Sorrowful, 1, presses);
        if (end == QLatin1String("left"))
            recorder.left(kStart.addSecs(60 * presses + 30));
        else if (end == QLatin1String("finished"))
            recorder.finished(kStart.addSecs(60 * 75));
    }
    // Praying never opens the journal: what it records waits beside it.
    QVERIFY(!journal.isOpened());
    journal.waitForRecorded();
    Journal again(path, QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal"));
    const QList<JournalEntry> entries = again.entries(kStart.date(), kStart.date()).value_or(QList<JournalEntry>());
    QCOMPARE(entries.size(), recorded ? 1 : 0);
    if (!recorded) {
        QVERIFY(!QFile::exists(journal.pendingPath()));
        return;
    }
    const JournalEntry &entry = entries.first();
    QCOMPARE(entry.started, kStart.addSecs(60));
    QCOMPARE(entry.set, MysterySet::Sorrowful);
    QCOMPARE(entry.presses, pressesKept);
    QCOMPARE(entry.finished, finished);
    QCOMPARE(entry.intentions.whole, QStringLiteral("For my family"));
}

void TestJournalRecorder::resumesItsEntry()
{
    const QString path = m_dir.filePath(QStringLiteral("resumed.sqlite"));
    Journal journal(path, QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal"));
    qint64 id = 0;
    {
        JournalRecorder first(journal);
        Intentions intentions;
        intentions.decades[1] = QStringLiteral("For the sick");
        first.setIntentions(intentions);
        press(first, MysterySet::Joyful, 1, 40);
        first.left(kStart.addSecs(60 * 40));
        id = first.entryId();
    }
    JournalRecorder second(journal);
    second.resume(id, kStart.addSecs(3600));
    QCOMPARE(second.intentions().decades[1], QStringLiteral("For the sick"));
    press(second, MysterySet::Joyful, 41, 74);
    second.finished(kStart.addSecs(7200));

    const QList<JournalEntry> entries = journal.entries(kStart.date(), kStart.date()).value_or(QList<JournalEntry>());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().started, kStart.addSecs(60));
    QCOMPARE(entries.first().ended, kStart.addSecs(7200));
    QVERIFY(entries.first().finished);
}

void TestJournalRecorder::recordsEachDevotionWhole_data()
{
    QTest::addColumn<DevotionChoice>("choice");

    QTest::newRow("rosary") << DevotionChoice{Devotion::Rosary, MysterySet::Glorious, false};
    // Far longer than the rosary's 75 presses.
    QTest::newRow("all the mysteries") << DevotionChoice{Devotion::AllMysteries, MysterySet::Joyful, true};
    QTest::newRow("chaplet") << DevotionChoice{Devotion::Chaplet, MysterySet::None, false};
}

// Each devotion is kept under its own name and with all its prayers, through
// the file a recitation waits in as well as in the journal itself.
void TestJournalRecorder::recordsEachDevotionWhole()
{
    QFETCH(DevotionChoice, choice);

    const QString path = m_dir.filePath(QStringLiteral("j%1.sqlite").arg(++m_files));
    Journal journal(path, QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal"));
    const int lastPress = Sequencer::placeAfter(choice, 1).lastPress;
    {
        JournalRecorder recorder(journal);
        for (int presses = 1; presses <= lastPress; ++presses)
            recorder.placeMoved(Sequencer::placeAfter(choice, presses), kStart.addSecs(presses), choice.devotion);
        recorder.finished(kStart.addSecs(lastPress + 1));
    }
    journal.waitForRecorded();
    Journal again(path, QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal"));
    const QList<JournalEntry> entries = again.entries(kStart.date(), kStart.date()).value_or(QList<JournalEntry>());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().devotion, Devotions::tag(choice.devotion));
    QCOMPARE(entries.first().presses, lastPress + 1);
    QVERIFY(entries.first().finished);
}

void TestJournalRecorder::forgottenStaysForgotten_data()
{
    QTest::addColumn<bool>("everything");
    QTest::addColumn<QString>("then");

    for (const bool everything : {false, true}) {
        const char *what = everything ? "Forget Everything" : "Delete Entry";
        QTest::addRow("%s, then the next decade", what) << everything << "decade";
        QTest::addRow("%s, then quit", what) << everything << "left";
        QTest::addRow("%s, then finished", what) << everything << "finished";
        QTest::addRow("%s, then new intentions", what) << everything << "intentions";
        QTest::addRow("%s, then resumed", what) << everything << "resumed";
    }
}

// Whatever the recitation in progress does after its entry was deleted,
// nothing of the entry, its intentions included, comes back.
void TestJournalRecorder::forgottenStaysForgotten()
{
    QFETCH(bool, everything);
    QFETCH(QString, then);

    const QString path = m_dir.filePath(QStringLiteral("j%1.sqlite").arg(++m_files));
    Journal journal(path, kModule);
    QVERIFY(journal.problem().isEmpty());
    JournalRecorder recorder(journal);
    Intentions intentions;
    intentions.whole = QStringLiteral("For my brother");
    recorder.setIntentions(intentions);
    press(recorder, MysterySet::Sorrowful, 1, 20);
    const qint64 id = recorder.entryId();
    QVERIFY(journal.entry(id));

    QVERIFY(everything ? journal.removeAll() : journal.remove(id));
    QVERIFY(recorder.forget(everything ? 0 : id));
    SavedPlace place;
    place.set = MysterySet::Sorrowful;
    place.presses = 20;
    place.savedAt = kStart.addSecs(60 * 20);
    recorder.fillPlace(place);
    QCOMPARE(place.journalEntry, 0);

    if (then == QLatin1String("decade")) {
        press(recorder, MysterySet::Sorrowful, 21, 40);
    } else if (then == QLatin1String("left")) {
        recorder.left(kStart.addSecs(3000));
    } else if (then == QLatin1String("finished")) {
        press(recorder, MysterySet::Sorrowful, 21, 74);
        recorder.finished(kStart.addSecs(6000));
    } else if (then == QLatin1String("intentions")) {
        intentions.whole = QStringLiteral("For my sister");
        recorder.setIntentions(intentions);
    } else {
        const SavedPlace saved = PlaceFile::fromJson(PlaceFile::toJson(place)).value();
        JournalRecorder again(journal);
        again.resume(saved, kStart.addSecs(3600));
        press(again, MysterySet::Sorrowful, 21, 74);
        again.finished(kStart.addSecs(7200));
    }
    journal.waitForRecorded();
    QCOMPARE(journal.entries(QDate(2000, 1, 1), QDate(2100, 1, 1)), QList<JournalEntry>());
    QVERIFY(!QFile::exists(journal.pendingPath()));
}

// The journal cannot be read when the rosary is taken up again (another
// program holds it): once it can, the rosary still has its one entry, with
// its intentions, and the journal is usable again in the same run.
void TestJournalRecorder::resumedWhileTheJournalIsHeld()
{
    const QString path = m_dir.filePath(QStringLiteral("held.sqlite"));
    SavedPlace place;
    place.set = MysterySet::Joyful;
    {
        Journal journal(path, kModule);
        QVERIFY(journal.problem().isEmpty());
        JournalRecorder first(journal);
        Intentions intentions;
        intentions.decades[3] = QStringLiteral("For the dying");
        first.setIntentions(intentions);
        press(first, MysterySet::Joyful, 1, 30);
        first.left(kStart.addSecs(60 * 30));
        place.presses = 30;
        first.fillPlace(place);
    }
    Journal journal(path, kModule);
    JournalRecorder second(journal);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        second.resume(place, kStart.addSecs(3600));
        QVERIFY(!journal.problem().isEmpty());
        press(second, MysterySet::Joyful, 31, 45);
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    press(second, MysterySet::Joyful, 46, 74);
    second.finished(kStart.addSecs(7200));
    journal.waitForRecorded();

    QVERIFY2(journal.problem().isEmpty(), qPrintable(journal.problem()));
    const QList<JournalEntry> entries = journal.entries(kStart.date(), kStart.date()).value_or(QList<JournalEntry>());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().id, place.journalEntry);
    QCOMPARE(entries.first().started, kStart.addSecs(60));
    QVERIFY(entries.first().finished);
    QCOMPARE(entries.first().intentions.decades[3], QStringLiteral("For the dying"));
}

// Killed in its introduction and taken up again hours later, a rosary is
// kept as begun when its first prayer was said.
void TestJournalRecorder::resumedFromWhenItBegan()
{
    const QString path = m_dir.filePath(QStringLiteral("begun.sqlite"));
    Journal journal(path, kModule);
    SavedPlace place;
    place.set = MysterySet::Glorious;
    place.presses = 5;
    place.savedAt = kStart.addSecs(60 * 5);
    {
        JournalRecorder first(journal);
        press(first, MysterySet::Glorious, 1, 5);
        first.fillPlace(place);
    }
    const std::optional<SavedPlace> saved = PlaceFile::fromJson(PlaceFile::toJson(place));
    QVERIFY(saved);
    JournalRecorder second(journal);
    second.resume(*saved, kStart.addSecs(5 * 3600));
    for (int presses = 6; presses <= 74; ++presses)
        second.placeMoved(Sequencer::placeAfter(MysterySet::Glorious, presses), kStart.addSecs(5 * 3600 + 60 * presses));
    second.finished(kStart.addSecs(7 * 3600));
    journal.waitForRecorded();
    Journal again(path, kModule);
    const QList<JournalEntry> entries = again.entries(kStart.date(), kStart.date()).value_or(QList<JournalEntry>());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().started, kStart.addSecs(60));
}

// The journal's waiting file and the saved place are written by two
// writers on a slow disk; killed at any moment, the two still agree: a
// rosary whose place is gone is kept finished, and the one taken up again
// keeps its one entry.
void TestJournalRecorder::killedBetweenItsTwoFiles()
{
    QTemporaryDir folder;
    const QString placePath = folder.filePath(QStringLiteral("place.json"));
    const QString journalPath = folder.filePath(QStringLiteral("journal.sqlite"));
    const QString noModule = folder.filePath(QStringLiteral("no-module"));
    int next = 0;
    // Killed before its place reached the disk, nothing takes it up again.
    QSet<qint64> leftInHand;
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(RECITATION_WRITER), {folder.path(), QString::number(next)});
        QVERIFY(writer.waitForStarted());
        while (!writer.canReadLine() && writer.state() == QProcess::Running)
            writer.waitForReadyRead(1000);
        QCOMPARE(writer.readLine(), QByteArray("open\n"));
        QTest::qWait(QRandomGenerator::global()->bounded(600));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());

        Journal journal(journalPath, noModule);
        const QList<JournalEntry> before = journal.allWaiting();
        const std::optional<SavedPlace> place = PlaceFile(placePath).load();
        // Only the rosary in hand may be unfinished: the place's own, or,
        // before its place reached the disk, the newest.
        QDateTime newest;
        for (const JournalEntry &entry : before)
            newest = qMax(newest, entry.started);
        bool placeHasEntry = false;
        for (const JournalEntry &entry : before) {
            const bool placesOwn = place && entry.started == place->started;
            placeHasEntry = placeHasEntry || placesOwn;
            const bool inHand = placesOwn || (!place && entry.started == newest);
            if (inHand && !placesOwn && !entry.finished)
                leftInHand.insert(entry.id);
            QVERIFY2(inHand || entry.finished || leftInHand.contains(entry.id),
                     qPrintable(QStringLiteral("round %1: %2 lost its finish").arg(round).arg(entry.intentions.whole)));
        }
        // Taken up again and finished, as the next start would.
        if (place && PlaceFile::worthResuming(*place, place->savedAt)) {
            JournalRecorder recorder(journal);
            recorder.resume(*place, QDateTime::currentDateTime());
            for (int presses = place->presses + 1; presses <= 74; ++presses)
                recorder.placeMoved(Sequencer::placeAfter(MysterySet::Glorious, presses), QDateTime::currentDateTime());
            recorder.finished(QDateTime::currentDateTime());
            journal.waitForRecorded();
        }
        const QList<JournalEntry> after = journal.allWaiting();
        const bool added = place && !placeHasEntry && place->presses >= 1;
        QVERIFY2(after.size() <= before.size() + (added ? 1 : 0),
                 qPrintable(QStringLiteral("round %1: %2 entries became %3").arg(round).arg(before.size()).arg(after.size())));
        for (const JournalEntry &entry : after)
            QVERIFY(entry.finished || leftInHand.contains(entry.id));
        QFile::remove(placePath);
        next += 1000;
    }
}

QTEST_GUILESS_MAIN(TestJournalRecorder)
#include "tst_journalrecorder.moc"
