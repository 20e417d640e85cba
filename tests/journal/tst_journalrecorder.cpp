// SPDX-License-Identifier: GPL-3.0-or-later
#include "recitation/journal.h"
#include "recitation/journalrecorder.h"
#include "recitation/sequencer.h"

#include <QTemporaryDir>
#include <QFile>
#include <QTest>

class TestJournalRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsFromTheFirstDecade_data();
    void recordsFromTheFirstDecade();
    void resumesItsEntry();
    void recordsEachDevotionWhole_data();
    void recordsEachDevotionWhole();

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

namespace {

const QDateTime kStart(QDate(2026, 12, 14), QTime(18, 0));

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

QTEST_GUILESS_MAIN(TestJournalRecorder)
#include "tst_journalrecorder.moc"
