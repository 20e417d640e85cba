// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/ttsspeaker.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QString rosary()
{
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. ");
    return text;
}

// The private server of run-with-private-speechd.sh.
pid_t privateServer()
{
    return pid_t(qEnvironmentVariableIntValue("SPEECHD_TEST_PID"));
}

bool runs(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line.at(state) != 'Z' && line.at(state) != 'X';
}

// Speech comes back once the server does: a speaker given up on starts
// afresh when chosen again, and may need a moment for its last connection
// to come back from the server.
bool speaksAgain(TtsSpeaker &speaker)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        QSignalSpy finished(&speaker, &Speaker::finished);
        QSignalSpy unavailable(&speaker, &Speaker::unavailable);
        speaker.start();
        speaker.say({{QStringLiteral("Amen."), QLocale::English}});
        if (finished.wait(5000))
            return true;
        QTest::qWait(500);
    }
    return false;
}

} // namespace

// The system's speech engine for real: speech-dispatcher with espeak-ng,
// started privately by run-with-private-speechd.sh with its sound going to
// ALSA's null device, so that it runs on a machine without a sound card.
class TestSpeechEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void speaksInEachLanguage_data();
    void speaksInEachLanguage();
    void aNewRequestTakesOver();
    void withoutTheModule();
    void aServerThatHangsIsTold();
    void aServerItStartedIsStopped();
    // Last: the private server does not come back.
    void aServerThatDiesIsTold();

private:
    // The module as built, loaded as the program loads it.
    TtsSpeaker m_speaker{QStringLiteral(BEADMERE_SPEECH_MODULE)};
};

void TestSpeechEngine::initTestCase()
{
    // Outside the wrapper the engine would reach for the user's own daemon,
    // or start one: that is a mistake in the test run, not a skip.
    QVERIFY2(qEnvironmentVariableIsSet("SPEECHD_ADDRESS"), "run through run-with-private-speechd.sh");
    QCOMPARE(m_speaker.unavailableReason(), QString());
    QSignalSpy unavailable(&m_speaker, &Speaker::unavailable);
    m_speaker.start();
    // A failure to connect is told within a few milliseconds.
    QTest::qWait(200);
    QVERIFY2(unavailable.isEmpty(), unavailable.isEmpty() ? "" : qPrintable(unavailable.first().first().toString()));
}

void TestSpeechEngine::speaksInEachLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("text");

    // The voices the prayer languages ask for, and espeak-ng's own voice of
    // each language the interface is translated into.
    QTest::newRow("English") << QLocale::English << "English (Great Britain)" << "Hail Mary, full of grace.";
    QTest::newRow("Latin") << QLocale::Latin << "Latin" << "Ave María, grátia plena.";
    QTest::newRow("Spanish") << QLocale::Spanish << "Spanish (Spain)" << "Dios te salve, María, llena eres de gracia.";
    QTest::newRow("Portuguese") << QLocale::Portuguese << "Portuguese (Brazil)" << "Bom dia.";
    QTest::newRow("French") << QLocale::French << "French (France)" << "Bonjour.";
    QTest::newRow("Italian") << QLocale::Italian << "Italian" << "Buongiorno.";
    QTest::newRow("German") << QLocale::German << "German" << "Guten Tag.";
    QTest::newRow("Polish") << QLocale::Polish << "Polish" << "Dzień dobry.";
}

void TestSpeechEngine::speaksInEachLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, voice);
    QFETCH(QString, text);

    QSignalSpy chosen(&m_speaker, &TtsSpeaker::voiceChosen);
    QSignalSpy finished(&m_speaker, &Speaker::finished);
    QSignalSpy unavailable(&m_speaker, &Speaker::unavailable);
    m_speaker.say({{text, language}});
    QVERIFY(finished.wait(20000));
    QVERIFY(unavailable.isEmpty());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().at(0).value<QLocale::Language>(), language);
    QCOMPARE(chosen.first().at(1).toString(), voice);
}

void TestSpeechEngine::aNewRequestTakesOver()
{
    // A long text, cut short by the next press's short one: only the end of
    // the second is told.
    const QString rosary = ::rosary();
    QSignalSpy finished(&m_speaker, &Speaker::finished);
    m_speaker.say({{rosary, QLocale::English}, {QStringLiteral("Amen."), QLocale::Latin}});
    QTest::qWait(50);
    m_speaker.say({{QStringLiteral("Amen."), QLocale::English}});
    QVERIFY(finished.wait(20000));
    QTest::qWait(500);
    QCOMPARE(finished.size(), 1);

    // Stopped, nothing is told at all.
    m_speaker.say({{rosary, QLocale::English}});
    QTest::qWait(50);
    m_speaker.stop();
    QTest::qWait(1000);
    QCOMPARE(finished.size(), 1);
}

void TestSpeechEngine::withoutTheModule()
{
    TtsSpeaker missing(QStringLiteral("/nonexistent/beadmere_speech"));
    QVERIFY2(missing.unavailableReason().startsWith(QStringLiteral("the speech module could not be loaded")),
             qPrintable(missing.unavailableReason()));
    QSignalSpy unavailable(&missing, &Speaker::unavailable);
    missing.start();
    QCOMPARE(unavailable.size(), 1);
    missing.say({{QStringLiteral("Amen."), QLocale::English}});
    missing.stop();
}

void TestSpeechEngine::aServerThatHangsIsTold()
{
    const pid_t server = privateServer();
    QVERIFY(server > 0);
    const auto resume = qScopeGuard([server] { ::kill(server, SIGCONT); });
    {
        TtsSpeaker speaker{QStringLiteral(BEADMERE_SPEECH_MODULE)};
        QVERIFY(speaksAgain(speaker));

        // Stopped in the middle of a text, the server answers nothing more.
        QSignalSpy unavailable(&speaker, &Speaker::unavailable);
        speaker.say({{rosary(), QLocale::English}});
        QTest::qWait(300);
        QCOMPARE(::kill(server, SIGSTOP), 0);
        QVERIFY(unavailable.wait(20000));
        QCOMPARE(unavailable.first().first().toString(), QStringLiteral("the speech server does not answer"));
        // Nothing asked of it now waits, nor is told twice.
        speaker.say({{QStringLiteral("Amen."), QLocale::English}});
        speaker.stop();
        speaker.start();
        QTest::qWait(100);
        QCOMPARE(::kill(server, SIGCONT), 0);
        QVERIFY(speaksAgain(speaker));

        // Its end does not wait for a server that hangs.
        speaker.say({{rosary(), QLocale::English}});
        QTest::qWait(300);
        QCOMPARE(::kill(server, SIGSTOP), 0);
    }
    QCOMPARE(::kill(server, SIGCONT), 0);
    QVERIFY(speaksAgain(m_speaker));
}

void TestSpeechEngine::aServerItStartedIsStopped()
{
    // A server of its own, which the client library starts as it finds none
    // at the session's address, as on a desktop where nothing else speaks.
    QTemporaryDir runtime(QStringLiteral("/tmp/beadmere-speechd-XXXXXX"));
    QVERIFY(runtime.isValid());
    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    const QByteArray command = qgetenv("SPEECHD_CMD");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_CMD", "speech-dispatcher");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const auto restore = qScopeGuard([&] {
        qputenv("SPEECHD_ADDRESS", address);
        qputenv("SPEECHD_CMD", command);
        qputenv("XDG_RUNTIME_DIR", runtimeDir);
    });
    pid_t started = 0;
    const auto stopLeftover = qScopeGuard([&started] {
        if (started > 0 && runs(started))
            ::kill(started, SIGKILL);
    });

    {
        TtsSpeaker speaker{QStringLiteral(BEADMERE_SPEECH_MODULE)};
        QSignalSpy finished(&speaker, &Speaker::finished);
        QSignalSpy unavailable(&speaker, &Speaker::unavailable);
        speaker.say({{QStringLiteral("Amen."), QLocale::English}});
        QVERIFY2(finished.wait(60000), unavailable.isEmpty() ? "" : qPrintable(unavailable.first().first().toString()));
        QFile pidFile(runtime.filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        started = pid_t(pidFile.readAll().trimmed().toInt());
        QVERIFY(runs(started));
    }
    QVERIFY(!runs(started));
}

void TestSpeechEngine::aServerThatDiesIsTold()
{
    QSignalSpy unavailable(&m_speaker, &Speaker::unavailable);
    QSignalSpy finished(&m_speaker, &Speaker::finished);
    m_speaker.say({{rosary(), QLocale::English}});
    QTest::qWait(300);
    QCOMPARE(::kill(privateServer(), SIGKILL), 0);
    // At once, not when the text's time is up.
    QVERIFY(unavailable.wait(10000));
    QCOMPARE(unavailable.first().first().toString(), QStringLiteral("the speech server has stopped"));
    QVERIFY(finished.isEmpty());
}

QTEST_GUILESS_MAIN(TestSpeechEngine)
#include "tst_speechengine.moc"
