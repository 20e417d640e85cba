#include "verses/versemodule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// 205 numbered lines, "<tag> n".
QByteArray numberedModule(const QByteArray &tag, int lines = 205)
{
    QByteArray bytes;
    for (int n = 1; n <= lines; ++n)
        bytes += tag + ' ' + QByteArray::number(n) + "\r\n";
    return bytes;
}

QStringList readAll(VerseModule &module, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << module.ReadNextVerse();
    return lines;
}

} // namespace

class TestVerseModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineEnds_data();
    void lineEnds();
    void decoding_data();
    void decoding();
    void reposition_data();
    void reposition();
    void failedOpenKeepsThePlace_data();
    void failedOpenKeepsThePlace();
    void hostileBytes_data();
    void hostileBytes();
    void hugeLine();
    void deletedWhileOpen();
};

void TestVerseModule::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QString e;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", e, e};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b", e, e};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b", e, e};
    QTest::newRow("mixed") << QByteArray("a\r\n\rb\n\r\nc") << QStringList{"a", e, "b", e, "c", e};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", e, "b", e};
    QTest::newRow("no final end") << QByteArray("only") << QStringList{"only", e};
    QTest::newRow("blanks kept") << QByteArray("  two  \r\n\t\r\n") << QStringList{"  two  ", "\t", e};
    QTest::newRow("empty file") << QByteArray() << QStringList{e, e};
}

void TestVerseModule::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    VerseModule module;
    QVERIFY(module.OpenVerseModule(writeFile(dir, QStringLiteral("m.bsm"), bytes)));
    QCOMPARE(readAll(module, int(lines.size())), lines);
}

void TestVerseModule::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");

    QTest::newRow("Windows-1252 quotes")
        << QByteArray("\x93Rejoice!\x94 \x85 caf\xE9 \x80") << QStringLiteral("“Rejoice!” … café €");
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF“Rejoice!” café") << QStringLiteral("“Rejoice!” café");
    QTest::newRow("UTF-8 without mark is read as Windows-1252")
        << QByteArray("caf\xC3\xA9") << QStringLiteral("cafÃ©");
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

void TestVerseModule::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);

    QTemporaryDir dir;
    VerseModule module;
    QVERIFY(module.OpenVerseModule(writeFile(dir, QStringLiteral("m.bsm"), bytes + "\r\nnext")));
    QCOMPARE(module.ReadNextVerse(), line);
    QCOMPARE(module.ReadNextVerse(), QStringLiteral("next"));
}

void TestVerseModule::reposition_data()
{
    QTest::addColumn<qint16>("set");
    QTest::addColumn<int>("versesShown");
    QTest::addColumn<QString>("next");

    // A switch before the first verse, after the 20th press and after the 30th.
    QTest::newRow("joyful, press 0") << qint16(1) << 0 << "new 3";
    QTest::newRow("joyful, press 20") << qint16(1) << 13 << "new 16";
    QTest::newRow("sorrowful, press 30") << qint16(2) << 23 << "new 94";
    QTest::newRow("glorious, press 74") << qint16(3) << 66 << "new 205";
    QTest::newRow("no set") << qint16(0) << 0 << "new 1";
}

void TestVerseModule::reposition()
{
    QFETCH(qint16, set);
    QFETCH(int, versesShown);
    QFETCH(QString, next);

    QTemporaryDir dir;
    VerseModule module;
    QVERIFY(module.OpenVerseModule(writeFile(dir, QStringLiteral("old.bsm"), numberedModule("old"))));
    module.RepositionVerseModule(set, 0);
    readAll(module, versesShown);

    QVERIFY(module.OpenVerseModule(writeFile(dir, QStringLiteral("new.bsm"), numberedModule("new"))));
    module.RepositionVerseModule(set, versesShown);
    QCOMPARE(module.ReadNextVerse(), next);
}

void TestVerseModule::failedOpenKeepsThePlace_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing") << "missing.bsm";
    QTest::newRow("folder") << "folder.bsm";
    QTest::newRow("unreadable") << "locked.bsm";
}

void TestVerseModule::failedOpenKeepsThePlace()
{
    QFETCH(QString, target);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.bsm")));
    const QString locked = writeFile(dir, QStringLiteral("locked.bsm"), "x\r\n");
    QFile::setPermissions(locked, QFileDevice::WriteOwner);

    VerseModule module;
    QVERIFY(module.OpenVerseModule(writeFile(dir, QStringLiteral("old.bsm"), numberedModule("old"))));
    module.RepositionVerseModule(1, 5);

    const QString path = dir.filePath(target);
    const bool opened = module.OpenVerseModule(path);
    if (target == QLatin1String("locked.bsm") && opened)
        QSKIP("running with the rights to read any file");
    QVERIFY(!opened);
    QVERIFY(!module.errorString().isEmpty());
    QVERIFY(module.isOpen());
    QCOMPARE(module.ReadNextVerse(), QStringLiteral("old 8"));
}

void TestVerseModule::hostileBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37) & 0xFF);
    QTest::newRow("binary") << binary;
    QTest::newRow("NUL only") << QByteArray(1000, '\0');
    QTest::newRow("CRs only") << QByteArray(300, '\r');
    QTest::newRow("invalid UTF-8 after a mark") << QByteArray("\xEF\xBB\xBF\xFF\xFE\xC3\r\n\x80");
}

void TestVerseModule::hostileBytes()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    VerseModule module;
    QVERIFY(module.OpenVerseModule(writeFile(dir, QStringLiteral("m.bsm"), bytes)));
    module.RepositionVerseModule(3, 66);
    for (int i = 0; i < 3; ++i)
        module.ReadNextVerse();
    QCOMPARE(module.ReadNextVerse(), QString());
}

void TestVerseModule::hugeLine()
{
    // One 50 MB line: skipped lines are read through, the next one is whole.
    QTemporaryDir dir;
    QByteArray bytes(50 * 1024 * 1024, 'x');
    bytes += "\r\nafter\r\n";
    VerseModule module;
    QVERIFY(module.OpenVerseModule(writeFile(dir, QStringLiteral("big.bsm"), bytes)));
    bytes.clear();
    module.SkipLines(1);
    QCOMPARE(module.ReadNextVerse(), QStringLiteral("after"));

    QVERIFY(module.OpenVerseModule(dir.filePath(QStringLiteral("big.bsm"))));
    QCOMPARE(module.ReadNextVerse().size(), 50 * 1024 * 1024);
    QCOMPARE(module.ReadNextVerse(), QStringLiteral("after"));
}

void TestVerseModule::deletedWhileOpen()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("m.bsm"), numberedModule("m"));
    VerseModule module;
    QVERIFY(module.OpenVerseModule(path));
    module.SkipLines(2);
    QVERIFY(QFile::remove(path));
    QCOMPARE(module.ReadNextVerse(), QStringLiteral("m 3"));
    QVERIFY(writeFile(dir, QStringLiteral("m.bsm"), "replaced\r\n") == path);
    QCOMPARE(module.ReadNextVerse(), QStringLiteral("m 4"));
}

QTEST_GUILESS_MAIN(TestVerseModule)
#include "tst_versemodule.moc"
