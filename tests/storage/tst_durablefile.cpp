// SPDX-License-Identifier: GPL-3.0-or-later
// The files kept between runs: a write that fails leaves the old file as it
// was, a link is never written through, a hostile file is never read whole
// or waited on, and a slow disk gets only the latest content.

#include "storage/durablefile.h"
#include "storage/latestwriter.h"
#include "storage/placefile.h"
#include "storage/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the marker "<unreadable>" when the file can't be opened, so a comparison against
// expected bytes fails visibly instead of matching an empty result.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the open succeeds and every byte was written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Lists hidden and system entries too, sorted by name, so a leftover temporary file beside the
// real one shows up in comparisons.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Writes larger than the limit fail as on a full disk (EFBIG instead of
// ENOSPC), without a file system of the test's own.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit is lowered, because by default the kernel ends the
    // process when a write passes RLIMIT_FSIZE; ignored, the write fails with EFBIG and the code
    // under test sees an ordinary error. Only the soft limit is changed, and the hard limit is
    // kept from the saved value.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit and then the handler, so only writes made while the object is in scope
    // are cut short.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Both limits as they were before construction; the destructor puts them back.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Each private slot is one test. QTest calls init before each of them, and before each data row of
// a data-driven test.
class TestDurableFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void replaceWritesWholeFile();
    void failedWriteKeepsOldFile();
    void failureIsToldForPlaceAndSettings();
    void unwritableFolderFails();
    void neverWritesThroughALink_data();
    void neverWritesThroughALink();
    void readRefusesWhatIsNotASmallFile_data();
    void readRefusesWhatIsNotASmallFile();
    void leftoversAreRemoved();
    void slowDiskGetsOnlyTheLatest();
    void removeAfterWriteIsKeptInOrder();
    void settingsReadByTheRules_data();
    void settingsReadByTheRules();
    void settingsReadQSettingsFiles();
    void settingsValues_data();
    void settingsValues();
    void settingsChangesReachTheDisk();

private:
    // One temporary folder for the whole run; init gives each test and row its own subfolder
    // inside it, so files from one case never meet another.
    QTemporaryDir m_root;
    QString m_dir;
};

void TestDurableFile::init()
{
    // The folder is named from the test function and its data tag, with spaces turned into
    // underscores. For example, row "link to a pipe" gets
    // "neverWritesThroughALink-link_to_a_pipe", and a test without data gets just the function
    // name followed by a dash.
    m_dir = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY(QDir().mkpath(m_dir));
}

void TestDurableFile::replaceWritesWholeFile()
{
    // Neither folder exists yet, so replace must create the parent folders before writing.
    const QString path = m_dir + QStringLiteral("/new/folder/file");
    QString error;
    QVERIFY2(DurableFile::replace(path, "first", &error), qPrintable(error));
    QCOMPARE(contents(path), QByteArray("first"));
    // The second replace goes over an existing file rather than into an empty place.
    QVERIFY(DurableFile::replace(path, "second", &error));
    QCOMPARE(contents(path), QByteArray("second"));
    // Only the final name is left in the folder, so whatever replace writes first does not linger
    // beside it.
    QCOMPARE(entries(m_dir + QStringLiteral("/new/folder")), QStringList{QStringLiteral("file")});
    QVERIFY(DurableFile::remove(path));
    QVERIFY(!QFile::exists(path));
    // A file already gone is no failure.
    QVERIFY(DurableFile::remove(path));
}

void TestDurableFile::failedWriteKeepsOldFile()
{
    const QString path = m_dir + QStringLiteral("/place.json");
    SavedPlace place;
    place.presses = 12;
    place.savedAt = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    const PlaceFile file(path);
    // The first save is made without a limit, so it gives the content that the failed save must
    // leave untouched.
    QVERIFY(file.save(place));
    const QByteArray before = contents(path);

    place.presses = 13;
    QString error;
    {
        // With a 16-byte limit, the write of the new content is expected to fail partway. The
        // scope ends the limit before the checks below read the file.
        const FileSizeLimit full(16);
        QVERIFY(!file.save(place, &error));
    }
    // A failed save must also report why through the error text.
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path), before);
    // The place still loads with the earlier count of 12, not the 13 that failed to save.
    QCOMPARE(file.load()->presses, 12);
    // Nothing half-written is left beside it.
    QCOMPARE(entries(m_dir), QStringList{QStringLiteral("place.json")});
}

void TestDurableFile::failureIsToldForPlaceAndSettings()
{
    const QString placePath = m_dir + QStringLiteral("/place.json");
    QVERIFY(writeFile(placePath, "old place"));
    // The writer works off the calling thread and tells of a failure through its failed signal,
    // not through a return value.
    LatestWriter writer(placePath);
    QSignalSpy placeFailed(&writer, &LatestWriter::failed);

    const QString settingsPath = m_dir + QStringLiteral("/Beadmere.conf");
    QVERIFY(writeFile(settingsPath, "[window]\nzoomPercent=150\n"));
    SettingsFile settings(settingsPath);
    QSignalSpy settingsFailed(&settings, &SettingsFile::saveFailed);
    {
        // Both writes must run while the 4-byte limit holds. That is why waitForDone and
        // waitForSaved are called inside the scope; a background write that ran after the limit
        // was lifted would succeed and the spies would stay at zero.
        const FileSizeLimit full(4);
        writer.write("a new place, longer than the disk holds");
        writer.waitForDone();
        settings.setInt(QStringLiteral("window/zoomPercent"), 200);
        settings.waitForSaved();
    }
    // QTRY_COMPARE spins the event loop until the count is reached, since the signal may be queued
    // from the writing thread.
    QTRY_COMPARE(placeFailed.count(), 1);
    QTRY_COMPARE(settingsFailed.count(), 1);
    QCOMPARE(contents(placePath), QByteArray("old place"));
    // A failed settings save leaves the old file byte for byte.
    QCOMPARE(contents(settingsPath), QByteArray("[window]\nzoomPercent=150\n"));
    // What failed on the disk still holds for this run.
    QCOMPARE(settings.intValue(QStringLiteral("window/zoomPercent")), 200);
}

void TestDurableFile::unwritableFolderFails()
{
    // Not even root may make a file here.
    QString error;
    // The parent folder would have to be created under /proc, which refuses new entries.
    QVERIFY(!DurableFile::replace(QStringLiteral("/proc/beadmere-test/place.json"), "x", &error));
    QVERIFY(!error.isEmpty());
    // An existing /proc file cannot be replaced either; the same error string is reused.
    QVERIFY(!DurableFile::replace(QStringLiteral("/proc/version"), "x", &error));
}

void TestDurableFile::neverWritesThroughALink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a text file") << QStringLiteral("text");
    QTest::newRow("link to a pipe") << QStringLiteral("pipe");
    QTest::newRow("link to nothing") << QStringLiteral("dangling");
    // In this row no link exists: the path itself is a FIFO, which replace must put a regular file
    // in place of.
    QTest::newRow("a pipe itself") << QStringLiteral("pipe itself");
}

void TestDurableFile::neverWritesThroughALink()
{
    QFETCH(QString, kind);
    const QString target = m_dir + QStringLiteral("/target");
    const QString path = m_dir + QStringLiteral("/place.json");
    // The "dangling" row creates no target, so the link made below points at nothing.
    if (kind == QLatin1String("text"))
        QVERIFY(writeFile(target, "a letter the user wrote"));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    if (kind == QLatin1String("pipe itself"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, path));

    // A pipe written through would wait here for a reader for ever.
    QVERIFY(DurableFile::replace(path, "{\"place\": 1}"));
    // After replace, the path itself must be a regular file and not the link. This shows the link
    // was replaced as a name, not followed.
    const QFileInfo written(path);
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QCOMPARE(contents(path), QByteArray("{\"place\": 1}"));
    if (kind == QLatin1String("text"))
        QCOMPARE(contents(target), QByteArray("a letter the user wrote"));
    if (kind == QLatin1String("pipe")) {
        // lstat is used because it examines the FIFO without opening it; opening it for reading
        // would block until a writer appeared.
        struct stat info = {};
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
    // Writing through the dangling link would have created the target.
    if (kind == QLatin1String("dangling"))
        QVERIFY(!QFileInfo::exists(target));

    // Removing takes the link, never what it points to.
    if (kind == QLatin1String("text")) {
        // The replace above turned the link into a plain file, so the link is made again to test
        // remove.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(target, path));
        QVERIFY(DurableFile::remove(path));
        QCOMPARE(contents(target), QByteArray("a letter the user wrote"));
    }
}

void TestDurableFile::readRefusesWhatIsNotASmallFile_data()
{
    // "reads" says whether read must return content. The error text is expected to be set exactly
    // when it does not.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("reads");
    QTest::newRow("small file") << QStringLiteral("small") << true;
    QTest::newRow("file at the bound") << QStringLiteral("bound") << true;
    QTest::newRow("file over the bound") << QStringLiteral("over") << false;
    QTest::newRow("4 GB file") << QStringLiteral("huge") << false;
    QTest::newRow("pipe") << QStringLiteral("pipe") << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("device") << QStringLiteral("device") << false;
    QTest::newRow("missing") << QStringLiteral("missing") << false;
}

void TestDurableFile::readRefusesWhatIsNotASmallFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, reads);
    // The limit passed to read. A file of exactly this many bytes is accepted, and one byte more
    // is refused.
    constexpr qint64 bound = 1024;
    QString path = m_dir + QStringLiteral("/file");
    // In the "huge" row, the comma operator first creates an empty file with writeFile, then
    // truncate extends it to 4 << 30 = 4294967296 bytes without writing data. The "device" row
    // points at /dev/zero, which never reaches an end when read. The "missing" row creates
    // nothing.
    if (kind == QLatin1String("small"))
        QVERIFY(writeFile(path, "abc"));
    else if (kind == QLatin1String("bound"))
        QVERIFY(writeFile(path, QByteArray(bound, 'a')));
    else if (kind == QLatin1String("over"))
        QVERIFY(writeFile(path, QByteArray(bound + 1, 'a')));
    else if (kind == QLatin1String("huge"))
        QCOMPARE(::truncate(QFile::encodeName(path).constData(), (void(writeFile(path, "")), 4LL << 30)), 0);
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");

    QString error;
    // Read gives an empty optional on refusal and fills the error text.
    const std::optional<QByteArray> read = DurableFile::read(path, bound, &error);
    QCOMPARE(bool(read), reads);
    QCOMPARE(error.isEmpty(), reads);
}

void TestDurableFile::leftoversAreRemoved()
{
    const QString path = m_dir + QStringLiteral("/place.json");
    QVERIFY(writeFile(path, "place"));
    // The stale names end in a dot and exactly six letters or digits, including a literal
    // "XXXXXX". The kept names differ by suffix length (three or seven characters), by
    // non-alphanumeric characters, or by base name.
    const QStringList old{QStringLiteral("place.json.a1B2c3"), QStringLiteral("place.json.XXXXXX")};
    const QStringList kept{QStringLiteral("place.json.bak"), QStringLiteral("place.json.a1B2c3d"),
                           QStringLiteral("place.json.a-b.c!"), QStringLiteral("other.json.a1B2c3")};
    // An hour-old modification time makes these look stale. The n0W0n0 file written just below has
    // the current time, so it matches the name pattern but must survive as one still being
    // written.
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString &name : old + kept) {
        QFile file(m_dir + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }
    // One being written this moment by another start.
    QVERIFY(writeFile(m_dir + QStringLiteral("/place.json.n0W0n0"), "writing"));

    // Only files beside the given path whose names fit the pattern and are old are removed. The
    // expected list is sorted to match the name order from entries.
    DurableFile::removeLeftovers(path);
    QStringList expected = kept + QStringList{QStringLiteral("place.json"), QStringLiteral("place.json.n0W0n0")};
    expected.sort();
    QCOMPARE(entries(m_dir), expected);
}

void TestDurableFile::slowDiskGetsOnlyTheLatest()
{
    QSemaphore diskFree;
    QSemaphore writing;
    QStringList written;
    std::mutex writtenMutex;
    // Built with a write function instead of a path. The function gets the content, empty for a
    // removal as value_or shows, plus an error pointer, and returns success. It must run on
    // another thread, since it blocks on diskFree while the test keeps calling write.
    LatestWriter writer(
        [&](const LatestWriter::Content &content, QString *) {
            // Tells the test that a write has started, then holds it until the test frees the
            // disk.
            writing.release();
            diskFree.acquire();
            // The mutex guards the list because the function appends from the writer's thread
            // while the test reads the list at the end.
            std::lock_guard lock(writtenMutex);
            written << QString::fromLatin1(content.value_or("<removed>"));
            return true;
        },
        nullptr);

    // The first write waits on the disk while eleven more presses come.
    writer.write("press 1");
    // Waits until press 1 is inside the write function, so presses 2 to 12 all arrive while the
    // disk is busy.
    writing.acquire();
    for (int press = 2; press <= 12; ++press)
        writer.write("press " + QByteArray::number(press));
    // The semaphore gets far more permits than writes, so no later write blocks.
    diskFree.release(100);
    writer.waitForDone();
    std::lock_guard lock(writtenMutex);
    // Exactly two writes reach the disk: the one under way and the latest. Presses 2 to 11 are
    // dropped, not queued.
    QCOMPARE(written, (QStringList{QStringLiteral("press 1"), QStringLiteral("press 12")}));
}

void TestDurableFile::removeAfterWriteIsKeptInOrder()
{
    const QString path = m_dir + QStringLiteral("/place.json");
    LatestWriter writer(path);
    writer.write("a place");
    // A remove queued after a write must run after it, leaving no file.
    writer.remove();
    writer.waitForDone();
    QVERIFY(!QFileInfo::exists(path));
    // A remove when no file exists, followed by a write, must end with the written content on
    // disk.
    writer.remove();
    writer.write("the next rosary");
    writer.waitForDone();
    QCOMPARE(contents(path), QByteArray("the next rosary"));
}

void TestDurableFile::settingsReadByTheRules_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("600 MB file") << QStringLiteral("huge");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("binary garbage") << QStringLiteral("garbage");
}

void TestDurableFile::settingsReadByTheRules()
{
    QFETCH(QString, kind);
    const QString path = m_dir + QStringLiteral("/Beadmere.conf");
    // The 600 MB case uses the comma operator: a small file with a valid group and zoom is written
    // first, then truncate grows it to 600 << 20 bytes. Because the file is refused by size, the
    // zoom inside it is never seen. The garbage bytes are given an explicit length of 27 because
    // they begin with a NUL.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("huge"))
        QCOMPARE(::truncate(QFile::encodeName(path).constData(), (void(writeFile(path, "[window]\nzoomPercent=150\n")), 600LL << 20)), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(writeFile(path, QByteArray("\x00\xff[\x01\n=\n[window\nzoomPercent\n", 27)));

    // Nothing is waited for or read whole; every setting is at its default.
    SettingsFile settings(path);
    // Value returns an empty optional for a key that isn't read.
    QVERIFY(!settings.value(QStringLiteral("window/zoomPercent")));
    // No save is tried over a folder.
    if (kind == QLatin1String("folder"))
        return;
    // A change replaces what was there.
    settings.setBool(QStringLiteral("chooser/includeLuminous"), true);
    settings.waitForSaved();
    // The saved file holds only the new setting, in INI form with one group per section. Whatever
    // was at the path before, pipe or garbage, is gone.
    QCOMPARE(contents(path), QByteArray("[chooser]\nincludeLuminous=true\n"));
}

void TestDurableFile::settingsReadQSettingsFiles()
{
    // The file an earlier Beadmere wrote with QSettings reads the same.
    const QString path = m_dir + QStringLiteral("/Beadmere.conf");
    {
        // QSettings writes its file when this object is destroyed at the end of the scope.
        QSettings old(path, QSettings::IniFormat);
        old.setValue(QStringLiteral("chooser/includeLuminous"), true);
        old.setValue(QStringLiteral("window/zoomPercent"), 175);
        old.setValue(QStringLiteral("options/readAloud"), false);
        // A key with no group, which QSettings stores in its General section; the check after the
        // save shows it survives a rewrite by SettingsFile.
        old.setValue(QStringLiteral("topLevel"), QStringLiteral("kept"));
    }
    SettingsFile settings(path);
    QCOMPARE(settings.boolValue(QStringLiteral("chooser/includeLuminous")), true);
    QCOMPARE(settings.intValue(QStringLiteral("window/zoomPercent")), 175);
    QCOMPARE(settings.boolValue(QStringLiteral("options/readAloud")), false);

    // And what it writes, QSettings reads.
    settings.setInt(QStringLiteral("window/zoomPercent"), 125);
    settings.waitForSaved();
    // Opened only after waitForSaved, so it reads what SettingsFile wrote.
    QSettings again(path, QSettings::IniFormat);
    QCOMPARE(again.value(QStringLiteral("window/zoomPercent")).toInt(), 125);
    QCOMPARE(again.value(QStringLiteral("chooser/includeLuminous")).toBool(), true);
    QCOMPARE(again.value(QStringLiteral("topLevel")).toString(), QStringLiteral("kept"));
}

void TestDurableFile::settingsValues_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("asBool");   // -1: no clear answer
    QTest::addColumn<int>("asInt");    // -1: not a number

    // Only "true", "false", "True", "1" and "0" count as booleans; "yes", "no" and empty text
    // don't. Only whole decimal digits count as numbers, so "150%" is neither.
    QTest::newRow("true") << QByteArray("true") << 1 << -1;
    QTest::newRow("false") << QByteArray("false") << 0 << -1;
    QTest::newRow("True") << QByteArray("True") << 1 << -1;
    QTest::newRow("1") << QByteArray("1") << 1 << 1;
    QTest::newRow("0") << QByteArray("0") << 0 << 0;
    QTest::newRow("no") << QByteArray("no") << -1 << -1;
    QTest::newRow("yes") << QByteArray("yes") << -1 << -1;
    QTest::newRow("maybe") << QByteArray("maybe") << -1 << -1;
    QTest::newRow("empty") << QByteArray("") << -1 << -1;
    QTest::newRow("2") << QByteArray("2") << -1 << 2;
    QTest::newRow("150") << QByteArray("150") << -1 << 150;
    QTest::newRow("150%") << QByteArray("150%") << -1 << -1;
}

void TestDurableFile::settingsValues()
{
    QFETCH(QByteArray, value);
    QFETCH(int, asBool);
    QFETCH(int, asInt);
    const QString path = m_dir + QStringLiteral("/Beadmere.conf");
    // Each value is written as the only key of one group, read back as "group/key".
    QVERIFY(writeFile(path, "[group]\nkey=" + value + "\n"));
    const SettingsFile settings(path);
    const std::optional<bool> flag = settings.boolValue(QStringLiteral("group/key"));
    // -1 stands for an empty optional, so one column covers both an answer and none.
    QCOMPARE(flag ? int(*flag) : -1, asBool);
    const std::optional<int> number = settings.intValue(QStringLiteral("group/key"));
    QCOMPARE(number ? *number : -1, asInt);
}

void TestDurableFile::settingsChangesReachTheDisk()
{
    // The config folder does not exist yet, so the first save has to create it.
    const QString path = m_dir + QStringLiteral("/config/Beadmere.conf");
    {
        SettingsFile settings(path);
        settings.setBool(QStringLiteral("options/readAloud"), true);
        settings.setInt(QStringLiteral("window/zoomPercent"), 150);
        // The remove comes after the set in the same run, so the key must not be on disk at all.
        settings.remove(QStringLiteral("options/readAloud"));
        // Written by the time it is gone, as at the program's end.
    }
    // A fresh object reads only what reached the disk, which shows the earlier object's destructor
    // finished the save.
    const SettingsFile again(path);
    QVERIFY(!again.value(QStringLiteral("options/readAloud")));
    QCOMPARE(again.intValue(QStringLiteral("window/zoomPercent")), 150);
}

// GUI-less main provides a QCoreApplication, so queued signals and QTRY_COMPARE have an event loop
// without a display.
QTEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durablefile.moc"
