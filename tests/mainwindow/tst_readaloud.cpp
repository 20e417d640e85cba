// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session.h"
#include "fakeprinters.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/modulecommands.h"
#include "mainwindow/pausetimer.h"
#include "mainwindow/readaloud.h"
#include "mainwindow/recitationview.h"
#include "mainwindow/viewcommands.h"
#include "modulefixture.h"
#include "recitation/catalogue.h"
#include "recitation/sequencer.h"
#include "speech/speaker.h"
#include "settings/preferences.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Keeps what it is asked to say, with the press it was asked at.
class RecordingSpeaker : public Speaker
{
public:
    // One record per say() call: the press count at that moment and the utterances asked for.
    struct Request
    {
        // -1 when no press callback was set when say() ran.
        int press;
        QList<Utterance> utterances;
    };

    // Given back as unavailableReason(); withoutAnEngine sets it before the window opens.
    QString reason;
    // Set by openWindow once the window is made, so anything said while the window opens records
    // -1.
    std::function<int()> press;
    QList<Request> said;
    // Counts stop() calls; turningOffStopsTheSpeech compares it before and after read aloud is
    // turned off.
    int stops = 0;
    // speechThatStopsIsTold clears it to see whether start() is called again.
    bool started = false;

    QString unavailableReason() const override { return reason; }
    void start() override { started = true; }
    // Nothing ends by itself; a test calls finish() to stand for the speech reaching its end.
    void say(const QList<Utterance> &utterances) override { said.append({press ? press() : -1, utterances}); }
    void stop() override { ++stops; }

    // The speech of the last say() has come to its end.
    void finish() { Q_EMIT finished(); }
    // Sends unavailable with the reason, as an engine that stops working would.
    void fail(const QString &why) { Q_EMIT unavailable(why); }
};

// A pause that ends only when the test says so.
class ManualPause : public PauseTimer
{
public:
    using PauseTimer::PauseTimer;

    // The length of the running pause, empty when none runs.
    std::optional<std::chrono::milliseconds> running;

    // Only records the length; the pause never ends by itself.
    void start(std::chrono::milliseconds length) override { running = length; }
    void cancel() override { running.reset(); }
    bool isRunning() const override { return running.has_value(); }

    // A QVERIFY failing in this helper returns from the helper only; the failure is still recorded
    // for the test.
    void elapse()
    {
        QVERIFY(running);
        running.reset();
        Q_EMIT elapsed();
    }
};

const QString kReadAloudKey = QStringLiteral("options/readAloud");

} // namespace

class TestReadAloud : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void offByDefault();
    void speaksEachPress_data();
    void speaksEachPress();
    void verseLanguageFromTheModule_data();
    void verseLanguageFromTheModule();
    void theMysteryBeforeItsDecade();
    void theIntentionAtEachDecadesStart();
    void backReadsInTheVoiceOfWhatItShows_data();
    void backReadsInTheVoiceOfWhatItShows();
    void rememberedBetweenRuns();
    void speakingRate_data();
    void speakingRate();
    void turningOffStopsTheSpeech();
    void handsFreeGoesOnByItself();
    void handsFreeStopsBeforeTheEnd();
    void handsFreePausesForTheUser_data();
    void handsFreePausesForTheUser();
    void withoutAnEngine();
    void speechThatStopsIsTold_data();
    void speechThatStopsIsTold();
    void theNoticeLine();

private:
    void openWindow(const QString &modulePath = QString());
    void press() { QTest::mouseClick(m_window->view()->stepButton(), Qt::LeftButton); }
    QAction *readAloudItem() const { return m_window->menuItem(QStringLiteral("mnuReadAloud")); }
    QAction *handsFreeItem() const { return m_window->menuItem(QStringLiteral("mnuHandsFree")); }
    int presses() const { return m_window->sequencer().place().presses; }

    // m_speaker and m_pause are made by openWindow or withoutAnEngine and deleted in cleanup,
    // after the window.
    QTemporaryDir m_dir;
    FakePrinters m_printers;
    RecordingSpeaker *m_speaker = nullptr;
    ManualPause *m_pause = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestReadAloud::init()
{
    // Both settings are cleared before every test, so read aloud and the speaking rate start from
    // their defaults; remembering between runs is checked within one test.
    Preferences::settings().remove(kReadAloudKey);
    Preferences::settings().remove(QStringLiteral("options/speakingRate"));
}

void TestReadAloud::cleanup()
{
    // The window goes first, before the speaker and pause it was given.
    m_window.reset();
    delete m_speaker;
    delete m_pause;
    m_speaker = nullptr;
    m_pause = nullptr;
}

void TestReadAloud::openWindow(const QString &modulePath)
{
    // Made only when absent, so withoutAnEngine can set a reason first and a window reopened in
    // the same test keeps the same speaker and its record.
    if (!m_speaker) {
        m_speaker = new RecordingSpeaker;
        m_pause = new ManualPause;
    }
    const QString path = modulePath.isEmpty() ? QStringLiteral(BEADMERE_SOURCE_DIR "/assets/default.bsm") : modulePath;
    m_window = openMainWindow(m_printers, path, m_speaker, m_pause);
    // Zero slide duration; the tests check the view right after each press.
    m_window->viewCommands().setSlideDuration(0);
    // The sorrowful set, which theMysteryBeforeItsDecade looks its mysteries up in.
    m_window->load(QStringLiteral("sorrowful"));
    // Press counts come from this window's sequencer; the callback is set after loading, so it
    // always reads the window now open.
    m_speaker->press = [this] { return presses(); };
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestReadAloud::offByDefault()
{
    openWindow();
    // Read aloud can be chosen but is not; hands-free cannot be chosen while read aloud is off.
    QVERIFY(readAloudItem()->isEnabled());
    QVERIFY(!readAloudItem()->isChecked());
    QVERIFY(!handsFreeItem()->isEnabled());
    // Ten presses with read aloud off ask for no speech and never start the engine.
    for (int i = 0; i < 10; ++i)
        press();
    QVERIFY(m_speaker->said.isEmpty());
    QVERIFY(!m_speaker->started);
}

void TestReadAloud::speaksEachPress_data()
{
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<QLocale::Language>("prayerLanguage");
    QTest::addColumn<QString>("prayerStart");

    QTest::newRow("English") << "mnuEnglish" << QLocale::English << "In the name of the Father";
    QTest::newRow("Latin") << "mnuLatin" << QLocale::Latin << "In nómine Patris";
    QTest::newRow("Spanish") << "mnuSpanish" << QLocale::Spanish << "En el nombre del Padre";
}

void TestReadAloud::speaksEachPress()
{
    QFETCH(QString, languageItem);
    QFETCH(QLocale::Language, prayerLanguage);
    QFETCH(QString, prayerStart);

    openWindow();
    readAloudItem()->trigger();
    // Turning read aloud on starts the engine and makes hands-free available.
    QVERIFY(m_speaker->started);
    QVERIFY(handsFreeItem()->isEnabled());
    if (QAction *item = m_window->menuItem(languageItem); item->isEnabled())
        item->trigger();

    // The first press shows a prayer and no verse yet.
    press();
    // One request, made at press 1, with one utterance in the chosen prayer language that is
    // exactly the prayer shown.
    QCOMPARE(m_speaker->said.size(), 1);
    QCOMPARE(m_speaker->said[0].press, 1);
    QCOMPARE(m_speaker->said[0].utterances.size(), 1);
    QCOMPARE(m_speaker->said[0].utterances[0].language, prayerLanguage);
    QVERIFY2(m_speaker->said[0].utterances[0].text.startsWith(prayerStart),
             qPrintable(m_speaker->said[0].utterances[0].text));
    QCOMPARE(m_speaker->said[0].utterances[0].text, m_window->sequencer().shownPrayer());

    // Each press asks for its own prayer, which takes over from what is
    // still being said, and then the verse the press shows, in English.
    for (int i = 2; i <= 9; ++i)
        press();
    // One request per press: nine presses, nine requests.
    QCOMPARE(m_speaker->said.size(), 9);
    const RecordingSpeaker::Request &last = m_speaker->said.last();
    QCOMPARE(last.press, 9);
    // The ninth press's request holds the prayer, then the verse, both as the sequencer shows
    // them.
    QCOMPARE(last.utterances.size(), 2);
    QCOMPARE(last.utterances[0], (Utterance{m_window->sequencer().shownPrayer(), prayerLanguage}));
    QCOMPARE(last.utterances[1], (Utterance{m_window->sequencer().shownVerse(), QLocale::English}));
    QVERIFY(!last.utterances[1].text.isEmpty());
}

void TestReadAloud::verseLanguageFromTheModule_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QLocale::Language>("language");

    QTest::newRow("the Spanish module") << QStringLiteral(BEADMERE_SOURCE_DIR "/assets/spanish.bsm") << QLocale::Spanish;
    // The tests run in the C locale, whose language is read as English.
    QTest::newRow("a module that names no language") << QString() << QLocale::English;
}

void TestReadAloud::verseLanguageFromTheModule()
{
    QFETCH(QString, module);
    QFETCH(QLocale::Language, language);

    // The empty module row writes a numbered module of 273 entries into the test's folder and
    // opens that.
    if (module.isEmpty()) {
        module = m_dir.filePath(QStringLiteral("numbered.bsm"));
        QVERIFY(writeNumberedModule(module, 273));
    }
    openWindow(module);
    readAloudItem()->trigger();
    for (int i = 0; i < 9; ++i)
        press();
    const QList<Utterance> last = m_speaker->said.last().utterances;
    QCOMPARE(last.size(), 2);
    // The prayer stays English whatever the module's language; only the verse follows the module.
    QCOMPARE(last[0].language, QLocale::English);
    QCOMPARE(last[1], (Utterance{m_window->sequencer().shownVerse(), language}));
}

void TestReadAloud::theMysteryBeforeItsDecade()
{
    openWindow();
    readAloudItem()->trigger();
    m_window->menuItem(QStringLiteral("mnuLatin"))->trigger();

    // Only the presses that show a mystery's name begin with it, in the
    // voice of its text, before the prayer in the prayers' language.
    QList<int> announcing;
    // Stops at press 74, the last press of the set, as handsFreeStopsBeforeTheEnd finds.
    while (presses() < 74) {
        press();
        const QList<Utterance> &said = m_speaker->said.last().utterances;
        const Place place = m_window->sequencer().place();
        const MysteryInfo *mystery = Catalogue::mystery(MysterySet::Sorrowful, place.decade);
        // A press counts as announcing when its first utterance is the title of the sorrowful
        // mystery of the current decade; a decade with no mystery gives null and is passed over.
        if (mystery && said.first().text == mystery->title()) {
            announcing << presses();
            QCOMPARE(said.first().language, QLocale::English);
            // Three utterances: the title in English, the prayer in Latin, then the verse.
            QCOMPARE(said.size(), 3);
            QCOMPARE(said[1], (Utterance{m_window->sequencer().shownPrayer(), QLocale::Latin}));
            QCOMPARE(said[2].text, m_window->sequencer().shownVerse());
        }
    }
    // An announcement every 13 presses from press 8: 8 + 13 = 21, 21 + 13 = 34, and so on to 60.
    QCOMPARE(announcing, (QList<int>{8, 21, 34, 47, 60}));

    // Back to such a press shows the name again, and tells it again.
    while (presses() > 22)
        m_window->menuItem(QStringLiteral("mnuBack"))->trigger();
    QCOMPARE(m_speaker->said.last().utterances.size(), 2);
    m_window->menuItem(QStringLiteral("mnuBack"))->trigger();
    QCOMPARE(m_speaker->said.last().utterances.first().text,
             Catalogue::mystery(MysterySet::Sorrowful, 2)->title());
}

void TestReadAloud::backReadsInTheVoiceOfWhatItShows_data()
{
    QTest::addColumn<bool>("changeLanguage");
    QTest::addColumn<bool>("changeModule");

    QTest::newRow("another prayer language") << true << false;
    QTest::newRow("another verse module") << false << true;
    QTest::newRow("both") << true << true;
}

void TestReadAloud::backReadsInTheVoiceOfWhatItShows()
{
    QFETCH(bool, changeLanguage);
    QFETCH(bool, changeModule);

    openWindow();
    readAloudItem()->trigger();
    for (int i = 0; i < 9; ++i)
        press();
    // Kept from press 9, before any change, for comparing what back reads.
    const QString prayer = m_window->sequencer().shownPrayer();
    const QString verse = m_window->sequencer().shownVerse();

    if (changeLanguage)
        m_window->menuItem(QStringLiteral("mnuLatin"))->trigger();
    if (changeModule)
        m_window->moduleCommands().openAnswer(QStringLiteral(BEADMERE_SOURCE_DIR "/assets/spanish.bsm"));
    press();
    const QList<Utterance> changed = m_speaker->said.last().utterances;
    // Only the side that was changed switches its language; the other stays English.
    QCOMPARE(changed[0].language, changeLanguage ? QLocale::Latin : QLocale::English);
    QCOMPARE(changed[1].language, changeModule ? QLocale::Spanish : QLocale::English);

    // Back shows the English prayer and verse again, and they are read in
    // English, whatever is chosen for the next press.
    m_window->menuItem(QStringLiteral("mnuBack"))->trigger();
    QCOMPARE(m_speaker->said.last().utterances,
             (QList<Utterance>{{prayer, QLocale::English}, {verse, QLocale::English}}));
    press();
    // Pressing again after back reaches press 10 once more and asks for exactly what that press
    // asked before.
    QCOMPARE(m_speaker->said.last().utterances, changed);
}

void TestReadAloud::theIntentionAtEachDecadesStart()
{
    openWindow();
    Intentions intentions;
    // The whole prayer's intention, and one for decades[1], the second decade; the other decades
    // have none.
    intentions.whole = QStringLiteral("For all in need");
    intentions.decades[1] = QStringLiteral("For the sick");
    m_window->setIntentions(intentions);
    readAloudItem()->trigger();
    for (int i = 0; i < 74; ++i)
        press();
    // Each decade's own, or the whole prayer's, once, after its mystery; no
    // other press says any.
    QMap<int, QStringList> said;
    for (const RecordingSpeaker::Request &request : std::as_const(m_speaker->said)) {
        // Each intention said is recorded under its press, with its position among that press's
        // utterances.
        for (qsizetype i = 0; i < request.utterances.size(); ++i) {
            const QString &text = request.utterances[i].text;
            if (text == intentions.whole || text == intentions.decades[1])
                said[request.press] << QString::number(i) + QLatin1Char(' ') + text;
        }
    }
    // Every one comes at position 1, just after the mystery's title, on the five announcing
    // presses; at press 21 the second decade's own intention takes the place of the whole
    // prayer's.
    const QMap<int, QStringList> expected{{8, {"1 For all in need"}},  {21, {"1 For the sick"}},
                                          {34, {"1 For all in need"}}, {47, {"1 For all in need"}},
                                          {60, {"1 For all in need"}}};
    QCOMPARE(said, expected);
}

void TestReadAloud::rememberedBetweenRuns()
{
    openWindow();
    readAloudItem()->trigger();
    // The window is made again with the same speaker; read aloud comes back from the saved
    // setting.
    m_window.reset();
    openWindow();
    QVERIFY(readAloudItem()->isChecked());
    // Hands-free mode waits for speech a press brings, so it starts off.
    QVERIFY(handsFreeItem()->isEnabled());
    QVERIFY(!handsFreeItem()->isChecked());

    // Turning read aloud off is remembered in the same way.
    readAloudItem()->trigger();
    m_window.reset();
    openWindow();
    QVERIFY(!readAloudItem()->isChecked());
}

void TestReadAloud::speakingRate_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("saved");

    QTest::newRow("Slower") << "mnuSlower" << -1 << "slower";
    QTest::newRow("Normal") << "mnuNormalRate" << 0 << "normal";
    QTest::newRow("Faster") << "mnuFaster" << 1 << "faster";
}

void TestReadAloud::speakingRate()
{
    QFETCH(QString, item);
    QFETCH(int, sign);
    QFETCH(QString, saved);
    const QStringList items{QStringLiteral("mnuSlower"), QStringLiteral("mnuNormalRate"), QStringLiteral("mnuFaster")};

    // Normal until chosen: the voice's own pace, as before there was a choice.
    openWindow();
    // Normal is the chosen rate at first, and the chosen rate's item is the one disabled.
    QVERIFY(!m_window->menuItem(QStringLiteral("mnuNormalRate"))->isEnabled());
    readAloudItem()->trigger();
    // Faster first, so the Normal row moves from another rate back to normal.
    m_window->menuItem(QStringLiteral("mnuFaster"))->trigger();
    m_window->menuItem(item)->trigger();
    // Exactly the chosen item is disabled; the other two can be chosen.
    for (const QString &other : items)
        QCOMPARE(m_window->menuItem(other)->isEnabled(), other != item);
    for (int i = 1; i <= 9; ++i)
        press();
    // Every utterance of the ninth press carries a rate whose sign matches the row: below zero
    // slower, zero normal, above zero faster.
    for (const Utterance &said : m_speaker->said.last().utterances)
        QCOMPARE(said.rate > 0 ? 1 : said.rate < 0 ? -1 : 0, sign);
    // The choice is stored as a word under options/speakingRate.
    QCOMPARE(Preferences::settings().value(QStringLiteral("options/speakingRate")), saved);

    // Remembered for the next run.
    m_window.reset();
    // The reopened window restores the choice, with the same item disabled.
    openWindow();
    for (const QString &other : items)
        QCOMPARE(m_window->menuItem(other)->isEnabled(), other != item);
}

void TestReadAloud::turningOffStopsTheSpeech()
{
    openWindow();
    readAloudItem()->trigger();
    handsFreeItem()->trigger();
    press();
    // Taken after the press, so the compare below sees the one stop that turning off adds.
    const int stops = m_speaker->stops;
    readAloudItem()->trigger();
    QCOMPARE(m_speaker->stops, stops + 1);
    QVERIFY(!handsFreeItem()->isEnabled());
    QVERIFY(!handsFreeItem()->isChecked());
    // Speech that ends after all leads nowhere.
    m_speaker->finish();
    QVERIFY(!m_pause->isRunning());
    // With read aloud off, a press asks for nothing: the record still holds only the first press's
    // request.
    press();
    QCOMPARE(m_speaker->said.size(), 1);
}

void TestReadAloud::handsFreeGoesOnByItself()
{
    openWindow();
    readAloudItem()->trigger();
    press();
    handsFreeItem()->trigger();
    // The first press's speech is still going: nothing to wait for yet.
    QVERIFY(!m_pause->isRunning());

    // Each finish starts the hands-free pause without a press; only elapse makes the next press.
    // At expected 2, presses stays 1 after finish and becomes 2 after elapse, with a request made
    // at press 2.
    for (int expected = 2; expected <= 5; ++expected) {
        m_speaker->finish();
        QCOMPARE(m_pause->running, std::optional(ReadAloud::HandsFreePause));
        QCOMPARE(presses(), expected - 1);
        m_pause->elapse();
        QCOMPARE(presses(), expected);
        QCOMPARE(m_speaker->said.last().press, expected);
        QVERIFY(handsFreeItem()->isChecked());
    }
}

void TestReadAloud::handsFreeStopsBeforeTheEnd()
{
    openWindow();
    QSignalSpy ended(m_window.get(), &MainWindow::endRequested);
    readAloudItem()->trigger();
    handsFreeItem()->trigger();
    // Nothing is being said before the first press: the pause starts at once.
    QVERIFY(m_pause->isRunning());
    // Alternates ending the pause and ending the speech until no pause starts; the run ends at
    // press 74 with one request per press, hands-free turned off and no end requested.
    while (m_pause->isRunning()) {
        m_pause->elapse();
        m_speaker->finish();
    }
    QCOMPARE(presses(), 74);
    QCOMPARE(m_speaker->said.size(), 74);
    QVERIFY(!handsFreeItem()->isChecked());
    QCOMPARE(ended.count(), 0);

    // Chosen again at the last prayer, it has nowhere to go.
    handsFreeItem()->trigger();
    QVERIFY(!m_pause->isRunning());
    QVERIFY(!handsFreeItem()->isChecked());
    QCOMPARE(ended.count(), 0);
}

void TestReadAloud::handsFreePausesForTheUser_data()
{
    QTest::addColumn<std::function<void(MainWindow &)>>("use");

    QTest::newRow("a press of the step button") << std::function<void(MainWindow &)>([](MainWindow &window) {
        QTest::mouseClick(window.view()->stepButton(), Qt::LeftButton);
    });
    QTest::newRow("a key") << std::function<void(MainWindow &)>(
        [](MainWindow &window) { QTest::keyClick(&window, Qt::Key_Shift); });
    // Any menu item counts; mnuSmall is one that does not step the prayers.
    QTest::newRow("a menu item") << std::function<void(MainWindow &)>(
        [](MainWindow &window) { window.menuItem(QStringLiteral("mnuSmall"))->trigger(); });
    QTest::newRow("a press through the accessibility tree")
        << std::function<void(MainWindow &)>([](MainWindow &window) { window.view()->stepButton()->click(); });
}

void TestReadAloud::handsFreePausesForTheUser()
{
    QFETCH(std::function<void(MainWindow &)>, use);

    openWindow();
    readAloudItem()->trigger();
    press();
    handsFreeItem()->trigger();
    m_speaker->finish();
    QVERIFY(m_pause->isRunning());
    const int before = presses();

    // Any use turns hands-free off and cancels the pause, and speech ending afterwards starts no
    // new one.
    use(*m_window);
    QVERIFY(!handsFreeItem()->isChecked());
    QVERIFY(!m_pause->isRunning());
    m_speaker->finish();
    QVERIFY(!m_pause->isRunning());
    // At most one press more than before, since the step-button rows press once themselves.
    QVERIFY(presses() <= before + 1);

    // Chosen again, it goes on from where the user is.
    handsFreeItem()->trigger();
    QVERIFY(m_pause->isRunning());
}

void TestReadAloud::withoutAnEngine()
{
    // Made here before openWindow, so the reason is in place when the window first asks for it.
    m_speaker = new RecordingSpeaker;
    m_pause = new ManualPause;
    const QString why = QStringLiteral("no text-to-speech engine is installed");
    m_speaker->reason = why;
    openWindow();
    // The menu is asked for its state only as it opens.
    Q_EMIT m_window->menu().options->aboutToShow();

    readAloudItem()->trigger();
    for (QAction *item : {readAloudItem(), handsFreeItem()}) {
        QVERIFY(!item->isEnabled());
        QVERIFY(!item->isChecked());
        // Both items give the reason in their tooltip, with a full stop added, and in their status
        // tip.
        QCOMPARE(item->toolTip(), QStringLiteral("Speech is not available: no text-to-speech engine is installed."));
        QVERIFY2(item->statusTip().contains(why), qPrintable(item->statusTip()));
    }
    QVERIFY(!m_pause->isRunning());
    // Counted before pressing; presses with no engine ask for nothing.
    const qsizetype said = m_speaker->said.size();
    press();
    press();
    QCOMPARE(m_speaker->said.size(), said);
}

void TestReadAloud::speechThatStopsIsTold_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("finished");

    // Hands-free mode is on in each.
    QTest::newRow("before the first press") << false << false;
    QTest::newRow("in the middle of a prayer") << true << false;
    QTest::newRow("in the pause after a prayer") << true << true;
}

void TestReadAloud::speechThatStopsIsTold()
{
    QFETCH(bool, pressed);
    QFETCH(bool, finished);

    openWindow();
    auto *notice = m_window->findChild<QLabel *>(QStringLiteral("lblNotice"));
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    readAloudItem()->trigger();
    handsFreeItem()->trigger();
    // With hands-free on and nothing said yet, the pause runs at once; ending it makes press 1.
    if (pressed) {
        m_pause->elapse();
        QCOMPARE(presses(), 1);
    }
    if (finished)
        m_speaker->finish();
    // A pause runs before the first press or after speech ends, but not while a prayer is being
    // said.
    QCOMPARE(m_pause->isRunning(), !pressed || finished);

    // Told at once, in the window; nothing waits for an answer.
    m_speaker->fail(QStringLiteral("the speech server does not answer"));
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QLatin1String("the speech server does not answer.")), qPrintable(notice->text()));
    // The reason is given without a full stop and shown with one, and no second stop is added.
    QVERIFY(!notice->text().contains(QLatin1String("..")));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The step button's accessible description carries the notice, so a screen reader gets it too.
    QVERIFY2(m_window->view()->stepButton()->accessibleDescription().contains(notice->text()),
             qPrintable(m_window->view()->stepButton()->accessibleDescription()));
    QVERIFY(!handsFreeItem()->isChecked());
    QVERIFY(!m_pause->isRunning());
    QVERIFY(!readAloudItem()->isChecked());
    QVERIFY(readAloudItem()->isEnabled());
    // The choice is kept for the next start, when the server may be back.
    QVERIFY(Preferences::readAloud());

    // The prayers go on by hand, silent, and speech that ends late leads nowhere.
    const int presses = this->presses();
    const qsizetype said = m_speaker->said.size();
    m_speaker->finish();
    QVERIFY(!m_pause->isRunning());
    press();
    QCOMPARE(this->presses(), presses + 1);
    QCOMPARE(m_speaker->said.size(), said);

    // Chosen again, with the server back: the engine starts afresh and
    // the notice goes.
    m_speaker->started = false;
    readAloudItem()->trigger();
    QVERIFY(m_speaker->started);
    QVERIFY(readAloudItem()->isChecked());
    QVERIFY(handsFreeItem()->isEnabled());
    QVERIFY(!notice->isVisible());
    press();
    QCOMPARE(m_speaker->said.size(), said + 1);
}

void TestReadAloud::theNoticeLine()
{
    // The design's layout is the same with no notice, and comes back whole
    // when one goes; the line itself is below the view, across the window.
    openWindow();
    auto *notice = m_window->findChild<QLabel *>(QStringLiteral("lblNotice"));
    const QRect view = m_window->view()->geometry();
    const QSize window = m_window->size();
    const QString prayer = m_window->view()->stepButton()->accessibleDescription();

    // An empty notice leaves the window's size as it was and the line hidden.
    m_window->showNotice(QString());
    QCOMPARE(m_window->size(), window);
    QVERIFY(!notice->isVisible());

    // A one-line notice and one long enough to wrap over several lines.
    for (const QString &text : {QStringLiteral("The place could not be saved."),
                                QStringLiteral("A notice long enough to need a second line, and maybe a third, as a "
                                               "reason given by the system can be: all of it is shown.")}) {
        m_window->showNotice(text);
        // QTRY_COMPARE waits for the layout to settle; the view keeps its place while the notice
        // shows.
        QTRY_COMPARE(m_window->view()->geometry(), view);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), text);
        const QRect line(notice->mapTo(m_window.get(), QPoint()), notice->size());
        const QRect viewPlace(m_window->view()->mapTo(m_window.get(), QPoint()), m_window->view()->size());
        // The notice lies below the view and inside the window's height.
        QVERIFY2(line.top() > viewPlace.bottom() && line.bottom() < m_window->height(),
                 qPrintable(QStringLiteral("%1 %2").arg(line.top()).arg(line.bottom())));
        // The notice's height is enough for all its wrapped lines at its width.
        QVERIFY(notice->heightForWidth(notice->width()) <= notice->height());
        QCOMPARE(m_window->width(), window.width());
    }

    m_window->showNotice(QString());
    // Once the notice goes, the window shrinks back to its first size, again after the layout
    // settles.
    QTRY_COMPARE(m_window->size(), window);
    QCOMPARE(m_window->view()->geometry(), view);
    QVERIFY(!notice->isVisible());
    // The step button's description goes back to what it was before any notice.
    QCOMPARE(m_window->view()->stepButton()->accessibleDescription(), prayer);
}

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
