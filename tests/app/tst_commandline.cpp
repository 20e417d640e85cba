// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, asked from a terminal.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
};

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
    QTest::newRow("--make-module of a Bible not installed")
        << QStringList{"--make-module", "NoSuchBible", "x.bsm"} << 1 << QString()
        << QStringLiteral("beadmere: no Bible named \"NoSuchBible\" is installed\n");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString()
                                    << QStringLiteral("beadmere: Unknown option 'bogus'.\n");
}

// With no display and Qt told to use X11, any attempt at a window would end
// the program with Qt's own error instead of the answer.
void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const bool windowless = status == 0 || arguments.contains(QStringLiteral("--make-module"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), windowless ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    // Without one, Qt's own warning about it would come first.
    QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BEADMERE_BINARY_DIR "/beadmere"), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString shownOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString shownErr = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(shownErr));
    if (out == QLatin1String("Usage: ")) {
        QVERIFY2(shownOut.startsWith(out), qPrintable(shownOut));
        for (const char *option : {"--help", "--version", "--make-module"})
            QVERIFY2(shownOut.contains(QLatin1String(option)), option);
    } else {
        QCOMPARE(shownOut, out);
    }
    QCOMPARE(shownErr, err);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
