// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, asked from a terminal.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void findsTheBible_data();
    void findsTheBible();
    void listsTheBibles();
};

namespace {

struct Answer
{
    int status = -1;
    QString out;
    QString err;
};

// With no display and Qt told to use X11, any attempt at a window would end
// the program with Qt's own error instead of the answer.
Answer run(const QStringList &arguments, bool windowless)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), windowless ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    // Without one, Qt's own warning about it would come first.
    QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BEADMERE_BINARY_DIR "/beadmere"), arguments);
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

} // namespace

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString usage = QStringLiteral("Usage: ");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("Beadmere 3.02\n") << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringLiteral("Beadmere 3.02\n") << QString();
    QTest::newRow("help beside an unknown option") << QStringList{"--bogus", "--help"} << 0 << usage << QString();
    // Refused once the application has taken Qt's own options; the window
    // system here is offscreen, so nothing would show either way.
    // Answered without a window too, whatever the display.
    QTest::newRow("--make-module without a file")
        << QStringList{"--make-module", "engKJV2006eb"} << 2 << QString()
        << QStringLiteral("beadmere: --make-module needs a Bible and a file, as in: beadmere --make-module "
                          "engKJV2006eb kjv.bsm\n");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString()
                                    << QStringLiteral("beadmere: Unknown option 'bogus'.\n");
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Answer answer = run(arguments, status == 0 || arguments.contains(QStringLiteral("--make-module")));
    QVERIFY2(answer.status == status, qPrintable(answer.err));
    if (out == QLatin1String("Usage: ")) {
        QVERIFY2(answer.out.startsWith(out), qPrintable(answer.out));
        // The usage line names what --make-module writes.
        const QString usage = answer.out.left(answer.out.indexOf(QLatin1Char('\n')));
        QVERIFY2(usage.endsWith(QLatin1String(" [options] [FILE]")), qPrintable(usage));
        for (const char *option : {"--help", "--version", "--make-module", "--list-bibles"})
            QVERIFY2(answer.out.contains(QLatin1String(option)), option);
    } else {
        QCOMPARE(answer.out, out);
    }
    QCOMPARE(answer.err, err);
}

// The Bibles of sword-text-kjv, sword-text-web and sword-text-sparv, which
// ./test installs.
void TestCommandLine::findsTheBible_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString kjv = QStringLiteral("Making the module from engKJV2006eb, King James Version.\n");
    QTest::newRow("its name") << "engKJV2006eb" << 0 << QString() << QString();
    QTest::newRow("its abbreviation") << "KJV" << 0 << kjv << QString();
    QTest::newRow("its abbreviation in lower case") << "kjv" << 0 << kjv << QString();
    QTest::newRow("its name in upper case")
        << "ENGWEB2015EB" << 0 << QStringLiteral("Making the module from engWEB2015eb, World English Bible with Deuterocanon.\n")
        << QString();
    QTest::newRow("the Spanish one's abbreviation")
        << "rv1909" << 0 << QStringLiteral("Making the module from spaRV1909eb, Reina Valera 1909.\n") << QString();
    const QString installed = QStringLiteral("The installed Bibles:\n"
                                             "  engKJV2006eb (KJV)  King James Version\n"
                                             "  engWEB2015eb (WEB)  World English Bible with Deuterocanon\n"
                                             "  spaRV1909eb (RV1909)  Reina Valera 1909\n");
    QTest::newRow("none installed")
        << "NoSuchBible" << 1 << QString()
        << QStringLiteral("beadmere: no Bible named \"NoSuchBible\" is installed\n") + installed;
    QTest::newRow("a part of a name") << "KJ" << 1 << QString()
                                      << QStringLiteral("beadmere: no Bible named \"KJ\" is installed\n") + installed;
}

void TestCommandLine::findsTheBible()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("made.bsm"));
    const Answer answer = run({QStringLiteral("--make-module"), name, file}, true);
    QVERIFY2(answer.status == status, qPrintable(answer.err));
    // What a Bible without every verse of the module adds comes after.
    QVERIFY2(answer.out.startsWith(out) && (!out.isEmpty() || !answer.out.startsWith(QLatin1String("Making"))),
             qPrintable(answer.out));
    QCOMPARE(answer.err, err);
    QCOMPARE(QFile::exists(file), status == 0);
}

void TestCommandLine::listsTheBibles()
{
    const Answer answer = run({QStringLiteral("--list-bibles")}, true);
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.out, QStringLiteral("engKJV2006eb\tKing James Version\ten\n"
                                        "engWEB2015eb\tWorld English Bible with Deuterocanon\ten\n"
                                        "spaRV1909eb\tReina Valera 1909\tes\n"));
    QCOMPARE(answer.err, QString());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
