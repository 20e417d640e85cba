// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/ttsspeaker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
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
// afresh when chosen again, and tells at once while its last connection has
// not yet come back from the server.
bool saysAmen(TtsSpeaker &speaker)
{
    QSignalSpy finished(&speaker, &Speaker::finished);
    QSignalSpy unavailable(&speaker, &Speaker::unavailable);
    speaker.start();
    speaker.say({{QStringLiteral("Amen."), QLocale::English}});
    return QTest::qWaitFor([&] { return !finished.isEmpty() || !unavailable.isEmpty(); }, 10000) && !finished.isEmpty();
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
    void anotherClientSpeaksOn();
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
    QSignalSpy finished(&m_speaker, &Speaker::finished);
    m_speaker.start();
    // In a language of no test below, which each wants its voice chosen first.
    m_speaker.say({{QStringLiteral("Amen."), QLocale::Dutch}});
    QVERIFY2(finished.wait(20000), unavailable.isEmpty() ? "" : qPrintable(unavailable.first().first().toString()));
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
    QSignalSpy began(&m_speaker, &TtsSpeaker::began);
    m_speaker.say({{rosary, QLocale::English}, {QStringLiteral("Amen."), QLocale::Latin}});
    QVERIFY(began.wait(20000));
    m_speaker.say({{QStringLiteral("Amen."), QLocale::English}});
    QVERIFY(finished.wait(20000));
    // A late word of the first would come before the end of a later text.
    m_speaker.say({{QStringLiteral("Amen."), QLocale::English}});
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.size(), 2);

    // Stopped, nothing is told at all.
    m_speaker.say({{rosary, QLocale::English}});
    QVERIFY(began.wait(20000));
    m_speaker.stop();
    m_speaker.say({{QStringLiteral("Amen."), QLocale::English}});
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.size(), 3);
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
        QVERIFY(QTest::qWaitFor([&] { return saysAmen(speaker); }, 60000));

        // Stopped in the middle of a text, the server answers nothing more.
        QSignalSpy unavailable(&speaker, &Speaker::unavailable);
        QSignalSpy began(&speaker, &TtsSpeaker::began);
        speaker.say({{rosary(), QLocale::English}});
        QVERIFY(began.wait(20000));
        QCOMPARE(::kill(server, SIGSTOP), 0);
        QVERIFY(unavailable.wait(20000));
        QCOMPARE(unavailable.first().first().toString(), QStringLiteral("the speech server does not answer"));
        // Nothing asked of it now waits, nor is told twice.
        speaker.say({{QStringLiteral("Amen."), QLocale::English}});
        speaker.stop();
        speaker.start();
        QCOMPARE(::kill(server, SIGCONT), 0);
        QVERIFY(QTest::qWaitFor([&] { return saysAmen(speaker); }, 60000));

        // Its end does not wait for a server that hangs.
        speaker.say({{rosary(), QLocale::English}});
        QVERIFY(began.wait(20000));
        QCOMPARE(::kill(server, SIGSTOP), 0);
    }
    QCOMPARE(::kill(server, SIGCONT), 0);
    QVERIFY(QTest::qWaitFor([&] { return saysAmen(m_speaker); }, 60000));
}

void TestSpeechEngine::anotherClientSpeaksOn()
{
    // As on a desktop where nothing spoke before Read Aloud: the engine's
    // connection starts the session's server, and a screen reader then
    // speaks through the same server.
    QTemporaryDir session(QStringLiteral("/tmp/beadmere-speechd-XXXXXX"));
    QVERIFY(session.isValid());
    const QDir dir(session.path());
    // The private configuration, which also tells each client's connection.
    QFile privateConfig(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("speech-dispatcher/speechd.conf")));
    QVERIFY(privateConfig.open(QIODevice::ReadOnly));
    QString config = QString::fromUtf8(privateConfig.readAll());
    config.replace(QRegularExpression(QStringLiteral("^LogLevel .*$"), QRegularExpression::MultilineOption), QStringLiteral("LogLevel 4"));
    config.replace(QRegularExpression(QStringLiteral("^LogDir .*$"), QRegularExpression::MultilineOption),
                   QStringLiteral("LogDir \"%1\"").arg(dir.filePath(QStringLiteral("log"))));
    QVERIFY(dir.mkpath(QStringLiteral("config/speech-dispatcher")) && dir.mkpath(QStringLiteral("log")) && dir.mkpath(QStringLiteral("run")));
    QFile sessionConfig(dir.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
    QVERIFY(sessionConfig.open(QIODevice::WriteOnly));
    sessionConfig.write(config.toUtf8());
    sessionConfig.close();
    QFile::setPermissions(dir.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    const QByteArray command = qgetenv("SPEECHD_CMD");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray configDir = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_CMD", "speech-dispatcher");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("run"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const auto restore = qScopeGuard([&] {
        qputenv("SPEECHD_ADDRESS", address);
        qputenv("SPEECHD_CMD", command);
        qputenv("XDG_RUNTIME_DIR", runtimeDir);
        qputenv("XDG_CONFIG_HOME", configDir);
    });
    pid_t server = 0;
    // The test's own server, ended by the test once it has been looked at.
    const auto endServer = qScopeGuard([&server] {
        if (server > 0 && runs(server))
            ::kill(server, SIGTERM);
    });
    const auto clients = [&dir] {
        QFile log(dir.filePath(QStringLiteral("log/speech-dispatcher.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("Adding client on fd") : 0;
    };
    const QString sentence = QStringLiteral("A screen reader reads this sentence to its end, word after word, "
                                            "whatever another program does with its own speech. ").repeated(3);
    QProcess reader;
    // The reader never starts a server of its own: it speaks through the one there is.
    QProcessEnvironment readerEnvironment = QProcessEnvironment::systemEnvironment();
    readerEnvironment.insert(QStringLiteral("SPEECHD_CMD"), QStringLiteral("/bin/false"));
    reader.setProcessEnvironment(readerEnvironment);
    const auto readerTime = [&reader, &sentence] {
        QElapsedTimer time;
        time.start();
        reader.start(QStringLiteral("spd-say"), {QStringLiteral("--wait"), sentence});
        return time;
    };

    qint64 aloneTook = 0;
    QElapsedTimer together;
    {
        TtsSpeaker speaker{QStringLiteral(BEADMERE_SPEECH_MODULE)};
        QSignalSpy finished(&speaker, &Speaker::finished);
        QSignalSpy unavailable(&speaker, &Speaker::unavailable);
        speaker.say({{QStringLiteral("Amen."), QLocale::English}});
        QVERIFY2(finished.wait(60000), unavailable.isEmpty() ? "" : qPrintable(unavailable.first().first().toString()));
        QFile pidFile(dir.filePath(QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        server = pid_t(pidFile.readAll().trimmed().toInt());
        QVERIFY(runs(server));

        // How long the sentence takes when nothing else happens.
        QElapsedTimer alone = readerTime();
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitCode(), 0);
        aloneTook = alone.elapsed();

        QSignalSpy began(&speaker, &TtsSpeaker::began);
        speaker.say({{rosary(), QLocale::English}});
        QVERIFY(began.wait(20000));
        const int before = clients();
        together = readerTime();
        QTRY_VERIFY_WITH_TIMEOUT(clients() > before, 20000);
        QVERIFY(reader.state() == QProcess::Running);
    }
    // The reader's sentence goes on to its end, not cut short, and its
    // server stays.
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reader.exitCode(), 0);
    QVERIFY2(together.elapsed() > aloneTook * 8 / 10,
             qPrintable(QStringLiteral("cut short after %1 ms of %2").arg(together.elapsed()).arg(aloneTook)));
    QVERIFY(runs(server));
}

void TestSpeechEngine::aServerThatDiesIsTold()
{
    QSignalSpy unavailable(&m_speaker, &Speaker::unavailable);
    QSignalSpy finished(&m_speaker, &Speaker::finished);
    QSignalSpy began(&m_speaker, &TtsSpeaker::began);
    m_speaker.say({{rosary(), QLocale::English}});
    QVERIFY(began.wait(20000));
    QCOMPARE(::kill(privateServer(), SIGKILL), 0);
    // At once, not when the text's time is up.
    QVERIFY(unavailable.wait(10000));
    QCOMPARE(unavailable.first().first().toString(), QStringLiteral("the speech server has stopped"));
    QVERIFY(finished.isEmpty());
}

QTEST_GUILESS_MAIN(TestSpeechEngine)
#include "tst_speechengine.moc"
