// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows from the chooser to the last press, as main()
// wires them: the session ends when the program is to end.

#include "displayfaults.h"
#include "app/session.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/modulecommands.h"
#include "mainwindow/recitationview.h"
#include "modulefixture.h"
#include "widgets/framebox.h"
#include "settings/preferences.h"
#include "widgets/programstyle.h"
#include "widgets/uifonts.h"
#include "widgets/shapewidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

class TestSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeRecitationFromTheChooser();
    void endingBeforeTheMainWindow_data();
    void endingBeforeTheMainWindow();
    void placeKeptAndTakenUp();
    void answerNoStartsAfresh();
    void questionNamesTheDevotion_data();
    void questionNamesTheDevotion();
    void questionAtTheZoom_data();
    void questionAtTheZoom();
    void noQuestion_data();
    void noQuestion();
    void closeBoxQuitsAndKeepsThePlace();
    void failedSaveToldOnce();
    void savedModuleByTheTypedRules_data();
    void savedModuleByTheTypedRules();
    void relativeModuleSavedWhole();
    void withoutKeepingThePlace();

private:
    // A session as main() makes one, keeping its place in a file of this test.
    std::unique_ptr<Session> makeSession(const Clock &clock);
    QString placePath() const { return m_dir.filePath(QStringLiteral("place.json")); }
    QString labelText(MainWindow *window, const char *name) const;
    // A place left this morning, in this test's file.
    SavedPlace saveMorningPlace(MysterySet set, int presses, const QString &module = QString());

    QTemporaryDir m_dir;
    FakePrinters m_printers;
};

std::unique_ptr<Session> TestSession::makeSession(const Clock &clock)
{
    auto session = std::make_unique<Session>(clock, m_printers, m_dir.filePath(QStringLiteral("default.bsm")));
    session->setPlaceFile(placePath());
    return session;
}

QString TestSession::labelText(MainWindow *window, const char *name) const
{
    return qobject_cast<QLabel *>(window->view()->control(QLatin1String(name)))->text();
}

SavedPlace TestSession::saveMorningPlace(MysterySet set, int presses, const QString &module)
{
    SavedPlace place;
    place.set = set;
    place.presses = presses;
    place.modulePath = module;
    place.savedAt = QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    if (!PlaceFile(placePath()).save(place))
        qFatal("the test's place could not be saved");
    return place;
}

void TestSession::initTestCase()
{
    failOnDisplayFaults();
    // The program's style, which sizes a message box's icon at the zoom.
    QApplication::setStyle(new ProgramStyle);
    // Message boxes take the application's type, as in the program.
    QApplication::setFont(UiFonts::dialog());
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
}

void TestSession::wholeRecitationFromTheChooser()
{
    // A Tuesday: the Sorrowful mysteries are chosen already.
    const FixedClock tuesday(QDate(2026, 12, 15));
    const auto owned = makeSession(tuesday);
    Session &session = *owned;
    QSignalSpy ended(&session, &Session::ended);
    session.start();
    QVERIFY(!session.resumeQuestion());
    QPointer<TitleBox> chooser = session.chooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);

    MainWindow *form1 = session.mainWindow();
    QVERIFY(form1);
    QVERIFY(form1->isVisible());
    // The main window's start closed the chooser, which is gone.
    QTRY_VERIFY(!chooser);
    RecitationView *view = form1->view();
    auto caption = [view](const char *name) {
        return qobject_cast<QLabel *>(view->control(QLatin1String(name)))->text();
    };
    auto lit = [view](const char *name) {
        return static_cast<ShapeWidget *>(view->control(QLatin1String(name)))->isLit();
    };
    auto shown = [view](const char *name) { return view->control(QLatin1String(name))->isVisible(); };

    for (int p = 1; p <= 74; ++p) {
        QTest::mouseClick(view->stepButton(), Qt::LeftButton);
        switch (p) {
        case 1:
            QCOMPARE(caption("lblprayerid"), QStringLiteral("Sign of the Cross"));
            QCOMPARE(view->stepButton()->text(), QStringLiteral("&Amen"));
            QVERIFY(lit("shpcv") && lit("shpch"));
            break;
        case 7:
            QVERIFY(!shown("frameintro"));
            QVERIFY(shown("framedecade"));
            QVERIFY(lit("shp0"));
            QCOMPARE(caption("lblExtra"), QString());
            break;
        case 8:
            QCOMPARE(caption("lblmystery"), QStringLiteral("The Agony in the Garden"));
            QVERIFY(shown("imgAgony"));
            QVERIFY(!shown("imgGuadalupe"));
            QVERIFY(lit("dec1") && !lit("dec0") && !lit("dec0b") && !lit("dec0c"));
            QCOMPARE(qobject_cast<FrameBox *>(view->control(QStringLiteral("framedecade")))->title(),
                     QStringLiteral("Decade  1"));
            QCOMPARE(caption("lblExtra"), QStringLiteral("line 71"));
            break;
        case 21:
            QVERIFY(!shown("imgAgony"));
            QVERIFY(shown("imgScourging"));
            break;
        case 25:
            QCOMPARE(caption("lblprayerid"), QStringLiteral("Hail Mary"));
            QVERIFY(lit("shp4") && !lit("shp3"));
            QCOMPARE(caption("lblExtra"), QStringLiteral("line 88"));
            break;
        case 73:
            QCOMPARE(caption("lblprayerid"), QStringLiteral("Hail Holy Queen"));
            QCOMPARE(caption("lblmystery"), QString());
            QVERIFY(shown("imgCrucifixion"));
            QVERIFY(lit("dec5"));
            break;
        case 74:
            QCOMPARE(caption("lblprayerid"), QStringLiteral("Sign of the Cross"));
            QCOMPARE(caption("lblExtra"), QStringLiteral("line 137"));
            break;
        }
    }
    QCOMPARE(ended.count(), 0);
    session.waitForSavedPlace();
    QVERIFY(QFile::exists(placePath()));
    QTest::mouseClick(view->stepButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("line 137"));
    // Finished: nothing is left to take up.
    session.waitForSavedPlace();
    QVERIFY(!QFile::exists(placePath()));
}

void TestSession::endingBeforeTheMainWindow_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Exit") << false;
    QTest::newRow("close box") << true;
}

void TestSession::endingBeforeTheMainWindow()
{
    QFETCH(bool, closeBox);
    const FixedClock tuesday(QDate(2026, 12, 15));
    const auto owned = makeSession(tuesday);
    Session &session = *owned;
    QSignalSpy ended(&session, &Session::ended);
    session.start();
    QVERIFY(QTest::qWaitForWindowExposed(session.chooser()));
    if (closeBox) {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        // As the window system delivers it: notify() keeps the event spontaneous.
        QApplication::instance()->notify(session.chooser(), &close);
    } else {
        QTest::mouseClick(session.chooser()->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    }
    QCOMPARE(ended.count(), 1);
    QVERIFY(!session.mainWindow());
}

void TestSession::placeKeptAndTakenUp()
{
    QFile::remove(placePath());
    const QDateTime evening(QDate(2026, 12, 15), QTime(21, 0), Qt::UTC);
    {
        const FixedClock tuesday(evening);
        const auto session = makeSession(tuesday);
        session->start();
        QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        MainWindow *form1 = session->mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1));
        QVERIFY(!QFile::exists(placePath()));

        for (int p = 0; p < 26; ++p)
            form1->view()->stepButton()->click();
        session->waitForSavedPlace();
        QCOMPARE(PlaceFile(placePath()).load()->presses, 26);
        QTest::keyClick(form1, Qt::Key_Backspace);
        form1->menuItem(QStringLiteral("mnuLatin"))->trigger();
        form1->menuItem(QStringLiteral("mnuSmall"))->trigger();
        form1->view()->stepButton()->click();
        QTest::keyClick(form1, Qt::Key_Backspace);

        session->waitForSavedPlace();
        const std::optional<SavedPlace> saved = PlaceFile(placePath()).load();
        QVERIFY(saved);
        QCOMPARE(saved->set, MysterySet::Sorrowful);
        QCOMPARE(saved->presses, 25);
        QCOMPARE(saved->language, PrayerLanguage::Latin);
        QCOMPARE(saved->modulePath, QString());
        QVERIFY(!saved->expandedView);
        QCOMPARE(saved->zoomPercent, 100);
        QCOMPARE(saved->savedAt, evening);

        // Closed by mistake: the place stays.
        QSignalSpy ended(session.get(), &Session::ended);
        form1->close();
        QCOMPARE(ended.count(), 1);
    }
    QVERIFY(QFile::exists(placePath()));

    // The next morning the question comes first, and Yes goes on from there.
    const FixedClock morning(evening.addSecs(10 * 3600));
    const auto session = makeSession(morning);
    session->start();
    QVERIFY(!session->chooser());
    QMessageBox *question = session->resumeQuestion();
    QVERIFY(question);
    QVERIFY(QTest::qWaitForWindowExposed(question));
    QCOMPARE(question->text(), QStringLiteral("Continue the Sorrowful Mysteries at Decade 2, Hail Mary 4 of 10?"));
    QCOMPARE(question->textFormat(), Qt::PlainText);
    QCOMPARE(question->defaultButton(), question->button(QMessageBox::Yes));
    QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);

    MainWindow *form1 = session->mainWindow();
    QVERIFY(form1);
    QVERIFY(form1->isVisible());
    QVERIFY(!session->chooser());
    QCOMPARE(labelText(form1, "lblprayerid"), QStringLiteral("Hail Mary"));
    QCOMPARE(labelText(form1, "lblprayer"), Catalogue::prayerText(PrayerLanguage::Latin, PrayerSlot::HailMary));
    QCOMPARE(labelText(form1, "lblmystery"), QStringLiteral("The Scourging at the Pillar"));
    QVERIFY(static_cast<ShapeWidget *>(form1->view()->control(QStringLiteral("shp4")))->isLit());
    QVERIFY(!form1->view()->control(QStringLiteral("imgScourging"))->isHidden());
    QCOMPARE(labelText(form1, "lblExtra"), QStringLiteral("line 88"));
    QVERIFY(!form1->menuItem(QStringLiteral("mnuLatin"))->isEnabled());
    QVERIFY(!form1->menuItem(QStringLiteral("mnuSmall"))->isEnabled());
    QVERIFY(form1->menuItem(QStringLiteral("mnuBack"))->isEnabled());

    form1->view()->stepButton()->click();
    QCOMPARE(labelText(form1, "lblExtra"), QStringLiteral("line 89"));
    session->waitForSavedPlace();
    QCOMPARE(PlaceFile(placePath()).load()->presses, 26);
    QSignalSpy ended(session.get(), &Session::ended);
    for (int p = 26; p < 75; ++p)
        form1->view()->stepButton()->click();
    QCOMPARE(ended.count(), 1);
    session->waitForSavedPlace();
    QVERIFY(!QFile::exists(placePath()));
}

void TestSession::answerNoStartsAfresh()
{
    saveMorningPlace(MysterySet::Glorious, 3);

    const FixedClock noon(QDate(2026, 12, 15));
    const auto session = makeSession(noon);
    session->start();
    QMessageBox *question = session->resumeQuestion();
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Continue the Glorious Mysteries at Introduction, Our Father?"));
    // Escape, like No, starts afresh.
    QTest::keyClick(question, Qt::Key_Escape);
    QTRY_VERIFY(!session->resumeQuestion());
    session->waitForSavedPlace();
    QVERIFY(!QFile::exists(placePath()));
    QVERIFY(session->chooser());
    QVERIFY(session->chooser()->isVisible());
    QVERIFY(!session->mainWindow());
}

void TestSession::questionNamesTheDevotion_data()
{
    QTest::addColumn<Devotion>("devotion");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("question");
    QTest::newRow("rosary") << Devotion::Rosary << 3
                            << QStringLiteral("Continue the Glorious Mysteries at Introduction, Our Father?");
    QTest::newRow("all the mysteries") << Devotion::AllMysteries << 3
                                       << QStringLiteral("Continue All the Mysteries at Introduction, Our Father?");
    QTest::newRow("chaplet") << Devotion::Chaplet << 3
                             << QStringLiteral("Continue the Divine Mercy Chaplet at Introduction, Hail Mary?");
}

void TestSession::questionNamesTheDevotion()
{
    QFETCH(Devotion, devotion);
    QFETCH(int, presses);
    QFETCH(QString, question);
    SavedPlace place = saveMorningPlace(MysterySet::Glorious, presses);
    place.devotion = devotion;
    QVERIFY(PlaceFile(placePath()).save(place));

    const FixedClock noon(QDate(2026, 12, 15));
    const auto session = makeSession(noon);
    session->start();
    QVERIFY(session->resumeQuestion());
    QCOMPARE(session->resumeQuestion()->text(), question);
    session->resumeQuestion()->button(QMessageBox::No)->click();
}

void TestSession::questionAtTheZoom_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

void TestSession::questionAtTheZoom()
{
    // The first thing some users read is as large as the rest.
    QFETCH(int, percent);
    Preferences::setZoomPercent(percent);
    SavedPlace place;
    place.set = MysterySet::Joyful;
    place.presses = 3;
    place.savedAt = QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    QVERIFY(PlaceFile(placePath()).save(place));

    const FixedClock noon(QDate(2026, 12, 15));
    const auto session = makeSession(noon);
    session->start();
    QMessageBox *question = session->resumeQuestion();
    QVERIFY(question);
    QVERIFY(QTest::qWaitForWindowExposed(question));
    Preferences::settings().remove(QStringLiteral("window/zoomPercent"));
    // 11 pixels of type and an icon of 32 at 100 %.
    for (QWidget *widget : {static_cast<QWidget *>(question->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))),
                            static_cast<QWidget *>(question->button(QMessageBox::Yes))})
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), 11 * percent / 100);
    QCOMPARE(question->iconPixmap().deviceIndependentSize().toSize(), QSize(32, 32) * percent / 100);
    question->close();
    QTRY_VERIFY(!session->resumeQuestion());
    session->waitForSavedPlace();
}

void TestSession::noQuestion_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<qint64>("ageSeconds");
    QTest::addColumn<QByteArray>("damage");

    QTest::newRow("a day old") << 30 << qint64(24 * 3600) << QByteArray();
    QTest::newRow("saved in the future") << 30 << qint64(-3600) << QByteArray();
    QTest::newRow("back at the start") << 0 << qint64(60) << QByteArray();
    QTest::newRow("cut short") << 30 << qint64(60) << QByteArray("cut");
    QTest::newRow("a later version") << 30 << qint64(60) << QByteArray("version");
}

void TestSession::noQuestion()
{
    QFETCH(int, presses);
    QFETCH(qint64, ageSeconds);
    QFETCH(QByteArray, damage);

    const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
    SavedPlace place;
    place.set = MysterySet::Joyful;
    place.presses = presses;
    place.savedAt = now.addSecs(-ageSeconds);
    QVERIFY(PlaceFile(placePath()).save(place));
    QFile file(placePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (damage == "cut")
        bytes.chop(10);
    else if (damage == "version")
        QVERIFY(bytes.replace("\"version\": 1", "\"version\": 2").contains("\"version\": 2"));
    QVERIFY(file.resize(0));
    file.write(bytes);
    file.close();

    const FixedClock clock(now);
    const auto session = makeSession(clock);
    session->start();
    QVERIFY(!session->resumeQuestion());
    QVERIFY(session->chooser());
    QVERIFY(session->chooser()->isVisible());
}

void TestSession::closeBoxQuitsAndKeepsThePlace()
{
    const SavedPlace place = saveMorningPlace(MysterySet::Joyful, 30);

    const FixedClock noon(QDate(2026, 12, 15));
    const auto session = makeSession(noon);
    QSignalSpy ended(session.get(), &Session::ended);
    session->start();
    QMessageBox *question = session->resumeQuestion();
    QVERIFY(QTest::qWaitForWindowExposed(question));
    question->close();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!session->chooser());
    QVERIFY(!session->mainWindow());
    session->waitForSavedPlace();
    QCOMPARE(PlaceFile(placePath()).load(), place);
}

void TestSession::failedSaveToldOnce()
{
    const FixedClock tuesday(QDate(2026, 12, 15));
    const auto session = makeSession(tuesday);
    // A folder nobody may write in, as on a full disk or a read-only home.
    session->setPlaceFile(QStringLiteral("/proc/beadmere-test/place.json"));
    session->start();
    QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    MainWindow *form1 = session->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    form1->view()->stepButton()->click();
    session->waitForSavedPlace();

    QLabel *notice = nullptr;
    QTRY_VERIFY((notice = form1->findChild<QLabel *>(QStringLiteral("lblNotice"))) && notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("could not be saved")), qPrintable(notice->text()));
    // No box stops the prayers, and the next failures are not told again.
    QVERIFY(!QApplication::activeModalWidget());
    notice->clear();
    for (int p = 0; p < 3; ++p)
        form1->view()->stepButton()->click();
    session->waitForSavedPlace();
    QTest::qWait(50);
    QCOMPARE(notice->text(), QString());
    QCOMPARE(labelText(form1, "lblprayerid"), QStringLiteral("Hail Mary"));
}

void TestSession::savedModuleByTheTypedRules_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("firstVerse");

    // Only a path that ends in "bsm" is opened, as in Open's box.
    QTest::newRow("a system file") << QStringLiteral("/etc/passwd") << QStringLiteral("line 71");
    QTest::newRow("a module") << m_dir.filePath(QStringLiteral("other.bsm")) << QStringLiteral("other 71");
}

void TestSession::savedModuleByTheTypedRules()
{
    QFETCH(QString, module);
    QFETCH(QString, firstVerse);
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("other.bsm")), 205, "other"));
    saveMorningPlace(MysterySet::Sorrowful, 7, module);

    const FixedClock noon(QDate(2026, 12, 15));
    const auto session = makeSession(noon);
    session->start();
    QTest::mouseClick(session->resumeQuestion()->button(QMessageBox::Yes), Qt::LeftButton);
    MainWindow *form1 = session->mainWindow();
    form1->view()->stepButton()->click();
    QCOMPARE(labelText(form1, "lblExtra"), firstVerse);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestSession::relativeModuleSavedWhole()
{
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("other.bsm")), 205, "other"));
    QFile::remove(placePath());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const FixedClock tuesday(QDate(2026, 12, 15));
    const auto session = makeSession(tuesday);
    session->start();
    QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    MainWindow *form1 = session->mainWindow();
    form1->moduleCommands().openAnswer(QStringLiteral("other.bsm"));
    form1->view()->stepButton()->click();
    session->waitForSavedPlace();
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(PlaceFile(placePath()).load()->modulePath, m_dir.filePath(QStringLiteral("other.bsm")));
}

void TestSession::withoutKeepingThePlace()
{
    // Another Beadmere keeps this place: it is neither offered nor touched.
    const SavedPlace place = saveMorningPlace(MysterySet::Joyful, 30);

    const FixedClock noon(QDate(2026, 12, 15));
    const auto session = makeSession(noon);
    session->setKeepsPlace(false);
    session->start();
    QVERIFY(!session->resumeQuestion());
    QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    MainWindow *form1 = session->mainWindow();
    QSignalSpy ended(session.get(), &Session::ended);
    for (int p = 0; p < 75; ++p)
        form1->view()->stepButton()->click();
    QCOMPARE(ended.count(), 1);
    session->waitForSavedPlace();
    QCOMPARE(PlaceFile(placePath()).load(), place);
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
