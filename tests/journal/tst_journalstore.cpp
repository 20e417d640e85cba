// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/sqlitejournal.h"
#include "journal/journal.h"
#include "recitation/prayerlanguages.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QDir>
#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A connection of another program's to the same file.
class OtherProgram
{
public:
    // The connection name is built from the object's address, so several instances can be open at
    // once without clashing.
    explicit OtherProgram(const QString &path)
        : m_name(QStringLiteral("other-%1").arg(quintptr(this)))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    // The handle is dropped before removeDatabase, since Qt warns about removing a connection that
    // is still in use.
    ~OtherProgram()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Returns false when the statement fails, so callers can QVERIFY on it.
    bool exec(const QString &statement)
    {
        QSqlQuery query(m_db);
        return query.exec(statement);
    }
    // Gives the first column of the first row, or an invalid QVariant when the statement fails or
    // returns no rows.
    QVariant value(const QString &statement)
    {
        QSqlQuery query(m_db);
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// A finished 75-press entry lasting 20 minutes, with a whole intention and intentions on the first
// and fifth decades; the fifth holds non-ASCII text so every store must keep it exactly.
JournalEntry sampleEntry(const QDateTime &started)
{
    JournalEntry entry;
    entry.started = started;
    entry.ended = started.addSecs(20 * 60);
    entry.set = MysterySet::Luminous;
    entry.language = PrayerLanguage::Latin;
    entry.presses = 75;
    entry.finished = true;
    entry.intentions.whole = QStringLiteral("For Anna, who is ill");
    entry.intentions.decades[0] = QStringLiteral("For peace");
    entry.intentions.decades[4] = QStringLiteral("Für die Verstorbenen — ✝");
    return entry;
}

// A missing file and an empty one both give an empty array.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY here returns only from this helper, so callers check QTest::currentTestFailed
// afterwards.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The journal as it stood at version, with one entry from then.
void makeJournalAt(const QString &path, int version)
{
    // The first `version` schema steps are applied in order, as each older version would have left
    // the file.
    OtherProgram old(path);
    for (int step = 0; step < version; ++step) {
        for (const QString &statement : SqliteJournal::schemaSteps().at(step))
            QVERIFY(old.exec(statement));
    }
    // From version 1 a row with id 7 is inserted, its day column taken as the Julian day of its
    // local start date, and the application mark is set; version 0 is left with only user_version
    // 0.
    if (version >= 1) {
        QVERIFY(old.exec(QStringLiteral("INSERT INTO recitation (id, started, ended, day, devotion, mystery_set, "
                                        "language, presses, finished, intention, intention1, intention2, intention3, "
                                        "intention4, intention5) VALUES (7, 1700000000000, 1700001200000, %1, "
                                        "'rosary', 2, 1, 75, 1, 'For my mother', NULL, NULL, NULL, NULL, NULL)")
                             .arg(QDateTime::fromMSecsSinceEpoch(1700000000000).date().toJulianDay())));
        QVERIFY(old.exec(QStringLiteral("PRAGMA application_id = %1").arg(SqliteJournal::ApplicationId)));
    }
    QVERIFY(old.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
}

} // namespace

// Each test opens its own files through freshPath, so one test's journal never affects another.
class TestJournalStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsWhatItIsGiven();
    void findsEntriesByLocalDay_data();
    void findsEntriesByLocalDay();
    void newFileIsTheUsersAlone();
    void migrates_data();
    void migrates();
    void refusesHostileFiles_data();
    void refusesHostileFiles();
    void anotherProgramHoldingTheFile();
    void fullDisk();
    void killedAtAnyMoment();
    void moduleLoadedOnFirstUse();
    void missingModule();
    void olderWriteNeverReplacesNewer();
    void programsRecordingSideBySide();
    void findsDaysInTheZoneItIsReadIn();
    void deletedLeavesNoTrace_data();
    void deletedLeavesNoTrace();
    void tightensWhatOthersCouldRead();
    void failureSaysWhatHappened_data();
    void failureSaysWhatHappened();
    void waitingFileKeepsItsBound_data();
    void waitingFileKeepsItsBound();
    void fullDiskIsSaidSo();
    void keepsEveryLanguage_data();
    void keepsEveryLanguage();

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    // Each call names journal.sqlite in a new folder j1, j2 and so on; the folder is not created
    // here, so tests that write before opening make it with mkpath.
    QString freshPath() { return m_dir.filePath(QStringLiteral("j%1/journal.sqlite").arg(++m_files)); }
};

// Walks one store through add, update, listing by day, removal, kept intentions and removeAll,
// comparing each read with what was written.
void TestJournalStore::keepsWhatItIsGiven()
{
    SqliteJournal journal;
    QVERIFY2(journal.open(freshPath()), qPrintable(journal.error()));
    // The 250 ms in the start check that milliseconds survive the round trip.
    JournalEntry entry = sampleEntry(QDateTime(QDate(2026, 3, 4), QTime(7, 30, 0, 250)));
    entry.id = journal.add(entry);
    QVERIFY(entry.id > 0);
    QCOMPARE(journal.entry(entry.id), entry);

    entry.presses = 40;
    entry.finished = false;
    entry.intentions.decades[0].clear();
    QVERIFY(journal.update(entry));
    QCOMPARE(journal.entry(entry.id), entry);
    JournalEntry other = sampleEntry(entry.started.addSecs(3600));
    other.intentions = Intentions();
    other.id = journal.add(other);
    // The other entry starts an hour later, so listing by start puts it second.
    QCOMPARE(journal.entries(QDate(2026, 3, 4), QDate(2026, 3, 4)), (QList<JournalEntry>{entry, other}));

    QVERIFY(journal.remove(entry.id));
    QCOMPARE(journal.entry(entry.id), std::nullopt);
    QCOMPARE(journal.entries(QDate(2026, 3, 1), QDate(2026, 3, 31)), QList<JournalEntry>{other});

    // A new journal keeps no intentions until keepIntentions is called.
    QCOMPARE(journal.keptIntentions(), Intentions());
    QVERIFY(journal.keepIntentions(sampleEntry({}).intentions));
    QCOMPARE(journal.keptIntentions(), sampleEntry({}).intentions);

    QVERIFY(journal.removeAll());
    QCOMPARE(journal.entries(QDate(2000, 1, 1), QDate(2100, 1, 1)), QList<JournalEntry>());
    // removeAll clears the kept intentions as well as the entries.
    QCOMPARE(journal.keptIntentions(), Intentions());
}

void TestJournalStore::findsEntriesByLocalDay_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // Each listed number is an entry's start in whole hours from midnight of the 10th, -1 standing
    // for the minute before it.
    QTest::addColumn<QList<int>>("hours");

    // Entries begin at 23:59 on the 9th, 00:00 on the 10th and 12:00 on the 11th.
    QTest::newRow("the last minute of a day") << QDate(2026, 5, 9) << QDate(2026, 5, 9) << QList<int>{-1};
    QTest::newRow("midnight begins the next") << QDate(2026, 5, 10) << QDate(2026, 5, 10) << QList<int>{0};
    // 36 is noon on the 11th, 36 hours after that midnight.
    QTest::newRow("a span, oldest first") << QDate(2026, 5, 1) << QDate(2026, 5, 31) << QList<int>{-1, 0, 36};
    QTest::newRow("a day without any") << QDate(2026, 5, 12) << QDate(2026, 5, 12) << QList<int>{};
    // A span whose first day is after its last gives no entries rather than an error.
    QTest::newRow("first after last") << QDate(2026, 5, 11) << QDate(2026, 5, 9) << QList<int>{};
}

void TestJournalStore::findsEntriesByLocalDay()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<int>, hours);

    SqliteJournal journal;
    QVERIFY(journal.open(freshPath()));
    const QDateTime midnight(QDate(2026, 5, 10), QTime(0, 0));
    // Added out of time order, so the span row also proves results are sorted by start, not by
    // insertion.
    for (const QDateTime &started : {midnight.addSecs(36 * 3600), midnight.addSecs(-60), midnight})
        QVERIFY(journal.add(sampleEntry(started)));
    const QList<JournalEntry> entries = journal.entries(first, last).value_or(QList<JournalEntry>{});
    QList<int> found;
    for (const JournalEntry &entry : entries)
        found.append(int(midnight.secsTo(entry.started) / 3600) - (midnight.secsTo(entry.started) < 0 ? 1 : 0));
    QCOMPARE(found, hours);
}

void TestJournalStore::newFileIsTheUsersAlone()
{
    // With umask 0 nothing masks a permissive mode, so 0600 must come from the journal itself; the
    // mask is restored before any check can return.
    const mode_t before = ::umask(0);
    SqliteJournal journal;
    const QString path = freshPath();
    const bool opened = journal.open(path);
    ::umask(before);
    QVERIFY(opened);
    // Adding an entry makes the write-ahead log exist, so both files can be checked.
    QVERIFY(journal.add(sampleEntry(QDateTime::currentDateTime())));
    for (const QString &file : {path, path + QStringLiteral("-wal")}) {
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
        // Masking with 07777 drops the file-type bits and keeps the permission bits.
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
    }
}

void TestJournalStore::migrates_data()
{
    QTest::addColumn<int>("version");
    // One row for each older version, from 0 up to the current one minus one.
    for (int version = 0; version < SqliteJournal::schemaVersion(); ++version)
        QTest::addRow("from version %d", version) << version;
}

void TestJournalStore::migrates()
{
    QFETCH(int, version);
    const QString path = freshPath();
    // The folder is made here because makeJournalAt writes through another connection before the
    // journal is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    makeJournalAt(path, version);

    {
        SqliteJournal journal;
        QVERIFY2(journal.open(path), qPrintable(journal.error()));
        // Writing after the migration shows the upgraded file is usable, not only readable.
        QVERIFY(journal.keepIntentions(sampleEntry({}).intentions));
        if (version >= 1) {
            const std::optional<JournalEntry> old = journal.entry(7);
            QVERIFY(old);
            QCOMPARE(old->intentions.whole, QStringLiteral("For my mother"));
            QCOMPARE(old->set, MysterySet::Sorrowful);
        }
    }
    // The journal is closed by the block's end before its version and journal mode are read by
    // another connection.
    OtherProgram after(path);
    QCOMPARE(after.value(QStringLiteral("PRAGMA user_version")).toInt(), SqliteJournal::schemaVersion());
    QCOMPARE(after.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

void TestJournalStore::refusesHostileFiles_data()
{
    // Each row gives a function that prepares a file at the path and a word the open error must
    // contain.
    QTest::addColumn<std::function<void(const QString &)>>("make");
    QTest::addColumn<QString>("reason");

    // journalAt makes a real journal holding one entry, which some rows then spoil.
    const auto journalAt = [](const QString &path) {
        SqliteJournal journal;
        QVERIFY(journal.open(path));
        QVERIFY(journal.add(sampleEntry(QDateTime::currentDateTime())));
    };
    QTest::newRow("damaged: not a database") << std::function([](const QString &path) {
        writeFile(path, QByteArray(8192, 'x'));
    }) << QStringLiteral("damaged");
    QTest::newRow("damaged: pages overwritten") << std::function([journalAt](const QString &path) {
        journalAt(path);
        { OtherProgram(path).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); }
        QByteArray bytes = contents(path);
        QVERIFY(bytes.size() > 8192);
        // Bytes 4096 to 8191 are replaced with 0xff.
        bytes.replace(4096, 4096, QByteArray(4096, '\xff'));
        writeFile(path, bytes);
    }) << QStringLiteral("damaged");
    // The right application mark and version over a recitation table without the expected columns
    // still counts as damaged.
    QTest::newRow("this program's mark, another's tables") << std::function([](const QString &path) {
        OtherProgram other(path);
        QVERIFY(other.exec(QStringLiteral("CREATE TABLE recitation (id INTEGER PRIMARY KEY, started INTEGER)")));
        QVERIFY(other.exec(QStringLiteral("PRAGMA application_id = %1").arg(SqliteJournal::ApplicationId)));
        QVERIFY(other.exec(QStringLiteral("PRAGMA user_version = %1").arg(SqliteJournal::schemaVersion())));
    }) << QStringLiteral("damaged");
    QTest::newRow("another program's database") << std::function([](const QString &path) {
        // A database without this program's application mark is told apart as another program's.
        QVERIFY(OtherProgram(path).exec(QStringLiteral("CREATE TABLE accounts (id INTEGER, owner TEXT)")));
    }) << QStringLiteral("another program");
    QTest::newRow("written by a newer Beadmere") << std::function([](const QString &path) {
        makeJournalAt(path, SqliteJournal::schemaVersion());
        // A user_version past schemaVersion() must be refused as newer rather than migrated.
        OtherProgram(path).exec(QStringLiteral("PRAGMA user_version = %1").arg(SqliteJournal::schemaVersion() + 1));
    }) << QStringLiteral("newer");
    QTest::newRow("a link to a journal") << std::function([journalAt](const QString &path) {
        journalAt(path + QStringLiteral(".elsewhere"));
        QVERIFY(QFile::link(path + QStringLiteral(".elsewhere"), path));
    }) << QStringLiteral("link");
    QTest::newRow("a link to nowhere") << std::function([](const QString &path) {
        QVERIFY(QFile::link(path + QStringLiteral(".nothing"), path));
    }) << QStringLiteral("link");
    QTest::newRow("its log a link") << std::function([journalAt](const QString &path) {
        journalAt(path);
        writeFile(path + QStringLiteral(".elsewhere"), "keep");
        // The log is removed and replaced by a link to a file holding "keep", which must not be
        // written through.
        QFile::remove(path + QStringLiteral("-wal"));
        QVERIFY(QFile::link(path + QStringLiteral(".elsewhere"), path + QStringLiteral("-wal")));
    }) << QStringLiteral("link");
    QTest::newRow("a pipe") << std::function([](const QString &path) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }) << QStringLiteral("not a regular file");
    QTest::newRow("a folder") << std::function([](const QString &path) {
        QVERIFY(QDir().mkpath(path));
    }) << QStringLiteral("not a regular file");
    // Without its owner's write permission, whoever the owner is.
    QTest::newRow("read-only") << std::function([journalAt](const QString &path) {
        journalAt(path);
        // Only the owner may read; the row comment below says whoever the owner is.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    }) << QStringLiteral("read-only");
}

void TestJournalStore::refusesHostileFiles()
{
    QFETCH(std::function<void(const QString &)>, make);
    QFETCH(QString, reason);

    const QString path = freshPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // A failed check inside make returns only from the lambda, hence the currentTestFailed check
    // that follows.
    make(path);
    if (QTest::currentTestFailed())
        return;
    const QDir folder(QFileInfo(path).absolutePath());
    QMap<QString, QByteArray> before;
    // Snapshot of every file in the folder; contents reads through links, so a link target's bytes
    // are compared too.
    for (const QString &name : folder.entryList(QDir::Files))
        before.insert(name, contents(folder.filePath(name)));

    SqliteJournal journal;
    QVERIFY(!journal.open(path));
    QVERIFY2(journal.error().contains(reason), qPrintable(journal.error()));
    // A refused journal also refuses to add, returning 0.
    QCOMPARE(journal.add(sampleEntry(QDateTime::currentDateTime())), 0);
    // Nothing it was given, nor anything a link leads to, was written.
    QMap<QString, QByteArray> after;
    for (const QString &name : folder.entryList(QDir::Files))
        after.insert(name, contents(folder.filePath(name)));
    QCOMPARE(after, before);
}

// An exclusive lock held by another connection blocks opening; a write lock held after opening
// blocks adding but not reading, and adding works again once the lock is gone.
void TestJournalStore::anotherProgramHoldingTheFile()
{
    const QString path = freshPath();
    JournalEntry entry = sampleEntry(QDateTime::currentDateTime());
    {
        SqliteJournal journal;
        QVERIFY(journal.open(path));
        entry.id = journal.add(entry);
    }
    {
        OtherProgram other(path);
        // Exclusive locking mode keeps the lock taken by BEGIN EXCLUSIVE, so even reading the file
        // is blocked.
        QVERIFY(other.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        SqliteJournal journal;
        QVERIFY(!journal.open(path));
        QVERIFY2(journal.error().contains(QStringLiteral("another program")), qPrintable(journal.error()));
    }

    SqliteJournal journal;
    QVERIFY(journal.open(path));
    {
        OtherProgram other(path);
        // BEGIN IMMEDIATE takes the write lock while leaving readers free.
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(journal.add(entry), 0);
        QVERIFY2(journal.error().contains(QStringLiteral("another program")), qPrintable(journal.error()));
        // Reading goes on while another writes.
        QCOMPARE(journal.entry(entry.id), entry);
    }
    // The other connection's destruction at the block's end releases the lock.
    QVERIFY(journal.add(entry));
}

// Caps file size with RLIMIT_FSIZE so a large add fails like a full disk, then checks the failure
// left the stored entries and the file intact.
void TestJournalStore::fullDisk()
{
    SqliteJournal journal;
    const QString path = freshPath();
    QVERIFY(journal.open(path));
    JournalEntry kept = sampleEntry(QDateTime::currentDateTime());
    kept.id = journal.add(kept);

    // No file may grow past a few pages, as if the disk were full.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit before = {};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // 16 KiB cannot take an entry whose whole intention alone has 64 Ki characters.
    small.rlim_cur = 16 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    JournalEntry large = kept;
    large.intentions.whole = QString(64 * 1024, QLatin1Char('a'));
    const qint64 added = journal.add(large);
    // The error is read before the limit is lifted.
    const QString error = journal.error();
    ::setrlimit(RLIMIT_FSIZE, &before);

    QCOMPARE(added, 0);
    QVERIFY2(error.contains(QStringLiteral("disk")), qPrintable(error));
    QCOMPARE(journal.entries(QDate(2000, 1, 1), QDate(2100, 1, 1)), QList<JournalEntry>{kept});
    // With the limit lifted the same entry goes in, so the failure left the store usable.
    QVERIFY(journal.add(large));
    OtherProgram check(path);
    QCOMPARE(check.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// Kills a separate writer program at random moments, 12 times over the same file; the file must
// stay intact and each recitation the writer reported finished must be there, across all rounds so
// far.
void TestJournalStore::killedAtAnyMoment()
{
    const QString path = freshPath();
    QList<qint64> finished;
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        // The writer prints "open" once ready, then the id of each recitation it has finished, one
        // per line.
        writer.start(QStringLiteral(JOURNAL_WRITER), {path});
        QVERIFY(writer.waitForStarted());
        while (!writer.canReadLine() && writer.state() == QProcess::Running)
            writer.waitForReadyRead(1000);
        QCOMPARE(writer.readLine(), QByteArray("open\n"));
        // A delay of 0 to 149 ms lets the kill land at a different point of a write each round.
        QTest::qWait(QRandomGenerator::global()->bounded(150));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        for (const QByteArray &line : writer.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                finished.append(line.toLongLong());
        }

        {
            OtherProgram check(path);
            QCOMPARE(check.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
        SqliteJournal journal;
        QVERIFY2(journal.open(path), qPrintable(journal.error()));
        for (qint64 id : std::as_const(finished)) {
            const std::optional<JournalEntry> entry = journal.entry(id);
            QVERIFY2(entry && entry->finished && entry->presses == 75, qPrintable(QString::number(id)));
            QCOMPARE(entry->intentions.decades[2], QStringLiteral("For the sick"));
        }
    }
    // At least one round must have reported a finished recitation, or the checks above proved
    // nothing.
    QVERIFY2(!finished.isEmpty(), "no recitation was finished before a kill");
}

// A recitation recorded before the journal is open waits in a separate file, not the journal's;
// the next Journal for the path opens it and takes in what waited, after which records go straight
// into the journal.
void TestJournalStore::moduleLoadedOnFirstUse()
{
    const QString path = freshPath();
    JournalEntry entry = sampleEntry(QDateTime::currentDateTime());
    {
        Journal journal(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
        // A recitation recorded waits beside the journal, which is not opened for it.
        entry.id = journal.record(entry);
        // While waiting, the entry's id is its start in milliseconds since the epoch.
        QCOMPARE(entry.id, entry.started.toMSecsSinceEpoch());
        QCOMPARE(journal.entry(entry.id), entry);
        entry.presses = 40;
        // Recording the same entry again keeps its id.
        QCOMPARE(journal.record(entry), entry.id);
        journal.waitForRecorded();
        QVERIFY(!journal.isOpened());
        // The journal's own file was never created for these records.
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(journal.pendingPath()));
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(journal.pendingPath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
    }
    // Another run opens the journal, which takes in what waited.
    Journal journal(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
    QSignalSpy changed(&journal, &Journal::changed);
    // Constructing this Journal opens it and takes in the waiting file, which is gone before any
    // call.
    QVERIFY(journal.problem().isEmpty());
    QVERIFY(!QFile::exists(journal.pendingPath()));
    QCOMPARE(journal.entry(entry.id), entry);
    // Once open, a recitation goes straight in.
    entry.finished = true;
    QCOMPARE(journal.record(entry), entry.id);
    // A record into the open journal emits changed once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(journal.entries(entry.started.date(), entry.started.date()), QList<JournalEntry>{entry});
    journal.waitForRecorded();
    QVERIFY(!QFile::exists(journal.pendingPath()));
}

// With no module the journal cannot open: it says so, has no kept intentions, and keeps each
// record beside the journal without creating the journal file.
void TestJournalStore::missingModule()
{
    const QString path = freshPath();
    Journal journal(path, m_dir.filePath(QStringLiteral("no_such_module")));
    const JournalEntry entry = sampleEntry(QDateTime::currentDateTime());
    QVERIFY(journal.problem().contains(QStringLiteral("module")));
    QCOMPARE(journal.keptIntentions(), Intentions());
    // Not lost: kept beside the journal until one can be opened.
    QSignalSpy failed(&journal, &Journal::failed);
    QVERIFY(journal.record(entry));
    // QTRY_COMPARE lets the event loop deliver failed, which arrives after record returns.
    QTRY_COMPARE(failed.count(), 1);
    journal.waitForRecorded();
    QVERIFY(QFile::exists(journal.pendingPath()));
    QVERIFY(!QFile::exists(path));
}

// A write that failed while another program held the file waits beside the
// journal; the later write that succeeded must win, now and at the next open.
void TestJournalStore::olderWriteNeverReplacesNewer()
{
    const QString path = freshPath();
    JournalEntry entry = sampleEntry(QDateTime::currentDateTime());
    entry.presses = 21;
    entry.finished = false;
    {
        Journal journal(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
        QVERIFY(journal.problem().isEmpty());
        {
            OtherProgram other(path);
            QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
            // The write lock makes this first write fail, so it goes to the waiting file.
            entry.id = journal.record(entry);
            journal.waitForRecorded();
        }
        QVERIFY(QFile::exists(journal.pendingPath()));
        entry.presses = 75;
        entry.finished = true;
        // The newer record succeeds once the lock is gone and must be what reading returns.
        QCOMPARE(journal.record(entry), entry.id);
        QCOMPARE(journal.entry(entry.id), entry);
        journal.waitForRecorded();
    }
    Journal again(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
    // On the next open the older waiting copy must not replace the newer entry, and the waiting
    // file is emptied.
    QCOMPARE(again.entry(entry.id), entry);
    QVERIFY(!QFile::exists(again.pendingPath()));
}

// Two Beadmeres, the first one hung and the second opened without keeping
// the place, both record while the journal is closed.
void TestJournalStore::programsRecordingSideBySide()
{
    const QString path = freshPath();
    const QDateTime now = QDateTime::currentDateTime();
    JournalEntry first = sampleEntry(now);
    JournalEntry second = sampleEntry(now.addSecs(60));
    second.intentions.whole = QStringLiteral("For the second one");
    {
        Journal one(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
        Journal other(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
        // Each has read the waiting file before the other wrote it.
        QVERIFY(one.allWaiting().isEmpty());
        QVERIFY(other.allWaiting().isEmpty());
        first.id = one.record(first);
        one.waitForRecorded();
        second.id = other.record(second);
        other.waitForRecorded();
        first.presses = 75;
        // The first writes again after the other has, so its copy of the waiting file must not
        // drop the other's record.
        one.record(first);
        one.waitForRecorded();
    }
    Journal again(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
    // Both entries come back, ordered by start, the second one a minute later.
    QCOMPARE(again.entries(now.date().addDays(-1), now.date().addDays(1)), (QList<JournalEntry>{first, second}));
}

// A rosary begun in London at 23:40 on 30 November is on 1 December in Tokyo:
// the month and the day both count it there.
void TestJournalStore::findsDaysInTheZoneItIsReadIn()
{
    // TZ is saved and tzset is called after each change so local time follows the zone set.
    const QByteArray zoneBefore = qgetenv("TZ");
    const auto setZone = [](const QByteArray &zone) {
        qputenv("TZ", zone);
        ::tzset();
    };
    setZone("Europe/London");
    const QString path = freshPath();
    JournalEntry entry = sampleEntry(QDateTime(QDate(2026, 11, 30), QTime(23, 40)));
    {
        SqliteJournal journal;
        QVERIFY(journal.open(path));
        entry.id = journal.add(entry);
    }
    setZone("Asia/Tokyo");
    SqliteJournal journal;
    QVERIFY(journal.open(path));
    const QList<JournalEntry> december = journal.entries(QDate(2026, 12, 1), QDate(2026, 12, 31)).value();
    const QList<JournalEntry> firstOfDecember = journal.entries(QDate(2026, 12, 1), QDate(2026, 12, 1)).value();
    const QList<JournalEntry> november = journal.entries(QDate(2026, 11, 1), QDate(2026, 11, 30)).value();
    // Converted before the zone is restored, so the date is the one shown in Tokyo.
    const QDate shownOn = december.isEmpty() ? QDate() : december.first().started.toLocalTime().date();
    // The zone is restored before the comparisons, since a failing QCOMPARE returns at once.
    setZone(zoneBefore);
    QCOMPARE(december.size(), 1);
    QCOMPARE(firstOfDecember.size(), 1);
    QCOMPARE(november.size(), 0);
    QCOMPARE(shownOn, QDate(2026, 12, 1));
}

void TestJournalStore::deletedLeavesNoTrace_data()
{
    // false removes one entry, true removes everything.
    QTest::addColumn<bool>("everything");
    QTest::newRow("Delete Entry") << false;
    QTest::newRow("Forget Everything") << true;
}

// Nothing of what was deleted is left in the journal's files, its log or
// beside it when the command returns.
void TestJournalStore::deletedLeavesNoTrace()
{
    QFETCH(bool, everything);
    const QString path = freshPath();
    const QByteArray secret = "A secret intention, never to be read again";
    Journal journal(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
    QVERIFY(journal.problem().isEmpty());
    JournalEntry entry = sampleEntry(QDateTime::currentDateTime());
    entry.intentions.whole = QString::fromUtf8(secret);
    entry.id = journal.record(entry);
    // Records again at 30, 45, 60 and 75 presses, so several copies of the secret may be left in
    // the log or the waiting file.
    for (int presses = 30; presses <= 75; presses += 15) {
        entry.presses = presses;
        journal.record(entry);
    }
    // A copy of the waiting file that a crash left half-written.
    const QString leftover = journal.pendingPath() + QStringLiteral(".Ab12Cd");
    writeFile(leftover, secret);

    QSignalSpy forgotten(&journal, &Journal::forgotten);
    QVERIFY(everything ? journal.removeAll() : journal.remove(entry.id));
    QCOMPARE(forgotten.count(), 1);
    // forgotten carries the removed id, or 0 when everything was removed.
    QCOMPARE(forgotten.first().first().toLongLong(), everything ? 0 : entry.id);
    journal.waitForRecorded();
    const QDir folder(QFileInfo(path).absolutePath());
    // Hidden is included so files beginning with a dot are searched too.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (everything || name != QFileInfo(leftover).fileName())
            QVERIFY2(!contents(folder.filePath(name)).contains(secret), qPrintable(name));
    }
}

// A journal opened in a folder it makes leaves that folder at 0700; when the journal, its log and
// its shared-memory file are found at 0644, opening narrows all three to 0600.
void TestJournalStore::tightensWhatOthersCouldRead()
{
    const QString folder = m_dir.filePath(QStringLiteral("made/here"));
    const QString path = folder + QStringLiteral("/journal.sqlite");
    const auto mode = [](const QString &file) {
        struct stat info = {};
        // Gives 0 when the file cannot be stat'ed.
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(0);
    };
    {
        SqliteJournal journal;
        QVERIFY(journal.open(path));
        QVERIFY(journal.add(sampleEntry(QDateTime::currentDateTime())));
    }
    QCOMPARE(mode(folder), mode_t(0700));
    // As an older Beadmere, or a copy, may have left it.
    {
        OtherProgram keepsTheLog(path);
        // The insert through a connection that stays open keeps the -wal and -shm files on disk
        // for the chmod.
        QVERIFY(keepsTheLog.exec(QStringLiteral("INSERT INTO kept_intention VALUES (1, 'x')")));
        for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
        }
        SqliteJournal journal;
        QVERIFY(journal.open(path));
        for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
            QCOMPARE(mode(file), mode_t(0600));
    }
}

void TestJournalStore::failureSaysWhatHappened_data()
{
    // Whether the entry was recorded once before the lock, so the failure concerns later progress.
    QTest::addColumn<bool>("alreadyInJournal");
    // Whether the waiting file is blocked too, so the record is kept nowhere.
    QTest::addColumn<bool>("besideFails");
    QTest::addColumn<QString>("says");
    // The file name the second argument of failed must carry.
    QTest::addColumn<QString>("file");

    QTest::newRow("a new rosary, kept beside") << false << false << "A rosary could not be written in the prayer journal: another program is using it. It is kept beside" << "journal.sqlite";
    QTest::newRow("its latest progress, kept beside") << true << false << "The latest progress of a rosary could not be written in the prayer journal: another program is using it. It is kept beside" << "journal.sqlite";
    QTest::newRow("not kept anywhere") << false << true << "A rosary could not be written in the prayer journal (another program is using it), nor kept beside it" << "journal-pending.json";
}

// Another program holds the journal as a rosary is recorded: what is told
// is what became of it, and the log names the file that failed.
void TestJournalStore::failureSaysWhatHappened()
{
    QFETCH(bool, alreadyInJournal);
    QFETCH(bool, besideFails);
    QFETCH(QString, says);
    QFETCH(QString, file);

    const QString path = freshPath();
    Journal journal(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
    QVERIFY(journal.problem().isEmpty());
    JournalEntry entry = sampleEntry(QDateTime::currentDateTime());
    // Recorded before the lock, so the entry already has a row in the journal.
    if (alreadyInJournal)
        entry.id = journal.record(entry);
    if (besideFails)
        QVERIFY(QDir().mkpath(journal.pendingPath()));
    QSignalSpy failed(&journal, &Journal::failed);
    {
        OtherProgram other(path);
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        entry.presses = 50;
        // The 50-press record meets the write lock held by the other connection.
        journal.record(entry);
        journal.waitForRecorded();
    }
    QTRY_COMPARE(failed.count(), 1);
    const QString message = failed.first().at(0).toString();
    QVERIFY2(message.startsWith(says), qPrintable(message));
    // The second argument of failed names the file that could not be written.
    QCOMPARE(QFileInfo(failed.first().at(1).toString()).fileName(), file);
}

void TestJournalStore::waitingFileKeepsItsBound_data()
{
    QTest::addColumn<bool>("journalCanOpen");
    QTest::newRow("the journal takes them in") << true;
    QTest::newRow("nowhere to take them") << false;
}

// Rosaries waiting for a journal that is never opened fill their file: it
// never grows past what it can be read back at, and nothing is lost unsaid.
void TestJournalStore::waitingFileKeepsItsBound()
{
    QFETCH(bool, journalCanOpen);
    const QString path = freshPath();
    // A path to a missing module keeps the journal from ever opening, so every record waits.
    Journal journal(path, journalCanOpen ? QStringLiteral(BEADMERE_JOURNAL_MODULE) : m_dir.filePath(QStringLiteral("none")));
    QSignalSpy failed(&journal, &Journal::failed);
    QList<JournalEntry> recorded;
    // Each entry about 400 KB, with long intentions.
    const QDateTime first = QDateTime::currentDateTime().addDays(-30);
    for (int n = 0; n < 14; ++n) {
        JournalEntry entry = sampleEntry(first.addDays(n));
        // A different letter per entry makes each one distinct when lists are compared.
        entry.intentions.whole = QString(380 * 1024, QChar(u'a' + n));
        for (QString &decade : entry.intentions.decades)
            decade = QString(4 * 1024, QChar(u'a' + n));
        entry.id = journal.record(entry);
        recorded << entry;
        journal.waitForRecorded();
        // Lets queued signals such as failed be delivered between records.
        QCoreApplication::processEvents();
    }
    // The waiting file never grows past Journal::PendingMaxBytes.
    QVERIFY(QFileInfo(journal.pendingPath()).size() <= Journal::PendingMaxBytes);
    if (journalCanOpen) {
        QVERIFY(journal.isOpened());
        QCOMPARE(failed.count(), 0);
        QCOMPARE(journal.entries(first.date(), first.date().addDays(14)), recorded);
    } else {
        QVERIFY(failed.count() >= 1);
        QVERIFY2(failed.first().at(0).toString().contains(QStringLiteral("too many")),
                 qPrintable(failed.first().at(0).toString()));
        // What it held before is still there to be read.
        Journal again(path, m_dir.filePath(QStringLiteral("none")));
        QVERIFY(again.allWaiting().size() >= 1);
        QCOMPARE(again.allWaiting(), recorded.mid(0, again.allWaiting().size()));
    }
}

// A disk that is really full (a small file system of its own), not a limit
// on the size of one file: the journal and the file beside it both say so.
void TestJournalStore::fullDiskIsSaidSo()
{
    const QString mountPoint = m_dir.filePath(QStringLiteral("small-disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    // Skipped unless run as root and the 320 KiB tmpfs mounts at the folder.
    if (::geteuid() != 0
        || QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                       QStringLiteral("size=320k,mode=0700"), QStringLiteral("tmpfs"), mountPoint})
            != 0)
        QSKIP("a small file system of its own needs root");
    // The guard unmounts on every return, including a failed check.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    JournalEntry large = sampleEntry(QDateTime::currentDateTime());
    large.intentions.whole = QString(40 * 1024, QLatin1Char('a'));
    QString journalError;
    {
        SqliteJournal journal;
        QVERIFY2(journal.open(mountPoint + QStringLiteral("/journal.sqlite")), qPrintable(journal.error()));
        // Adds 40 Ki-character entries, at most 64, until the first failure, whose error must be
        // exactly "the disk is full".
        for (int n = 0; n < 64 && journalError.isEmpty(); ++n) {
            if (!journal.add(large))
                journalError = journal.error();
        }
    }
    QCOMPARE(journalError, QStringLiteral("the disk is full"));

    // The journal's files are removed before the waiting file is written on the same small disk.
    QFile::remove(mountPoint + QStringLiteral("/journal.sqlite"));
    QFile::remove(mountPoint + QStringLiteral("/journal.sqlite-wal"));
    QFile::remove(mountPoint + QStringLiteral("/journal.sqlite-shm"));
    Journal journal(mountPoint + QStringLiteral("/journal.sqlite"), m_dir.filePath(QStringLiteral("none")));
    QSignalSpy failed(&journal, &Journal::failed);
    for (int n = 0; n < 64 && failed.isEmpty(); ++n) {
        large.started = large.started.addSecs(60);
        // Resetting the id and moving the start by a minute makes each record a new recitation.
        large.id = 0;
        journal.record(large);
        journal.waitForRecorded();
        QCoreApplication::processEvents();
    }
    QVERIFY(!failed.isEmpty());
    QVERIFY2(failed.first().at(0).toString().contains(QStringLiteral("the disk is full")),
             qPrintable(failed.first().at(0).toString()));
}

void TestJournalStore::keepsEveryLanguage_data()
{
    QTest::addColumn<PrayerLanguage>("language");
    // One row per known language, named by its code, plus value 99, which the row calls a language
    // of a later version.
    for (const PrayerLanguageInfo &info : PrayerLanguages::all())
        QTest::addRow("%s", qPrintable(info.code)) << info.language;
    QTest::newRow("a language of a later version") << PrayerLanguage(99);
}

// In the journal and beside it, each language comes back as it was kept.
void TestJournalStore::keepsEveryLanguage()
{
    QFETCH(PrayerLanguage, language);
    const QString path = freshPath();
    JournalEntry entry = sampleEntry(QDateTime::currentDateTime());
    entry.language = language;
    {
        // Without a module this Journal only writes the waiting file.
        Journal beside(path, m_dir.filePath(QStringLiteral("none")));
        entry.id = beside.record(entry);
    }
    {
        Journal read(path, m_dir.filePath(QStringLiteral("none")));
        // A second Journal reads the entry back from the waiting file with its language intact.
        QCOMPARE(read.waiting(entry.id), entry);
    }
    Journal journal(path, QStringLiteral(BEADMERE_JOURNAL_MODULE));
    // With the module the journal opens, takes in the waiting entry, and must return it unchanged.
    QCOMPARE(journal.entry(entry.id), entry);
}

// QTEST_GUILESS_MAIN makes an application without widgets, which the store tests do not need.
QTEST_GUILESS_MAIN(TestJournalStore)
#include "tst_journalstore.moc"
