#include "speech/ttsspeaker.h"

#include <QSignalSpy>
#include <QTest>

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

    QTest::newRow("English") << QLocale::English << "English (Great Britain)" << "Hail Mary, full of grace.";
    QTest::newRow("Latin") << QLocale::Latin << "Latin" << "Ave María, grátia plena.";
    QTest::newRow("Spanish") << QLocale::Spanish << "Spanish (Spain)" << "Dios te salve, María, llena eres de gracia.";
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
    QString rosary;
    for (int i = 0; i < 20; ++i)
        rosary += QStringLiteral("Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. ");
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

QTEST_GUILESS_MAIN(TestSpeechEngine)
#include "tst_speechengine.moc"
