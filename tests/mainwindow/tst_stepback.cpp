// SPDX-License-Identifier: GPL-3.0-or-later
// Back in the main window: each step shows the window as the press before
// left it, down to the start, and the presses after it show what they
// showed. A saved place taken up again looks as the presses made it.

#include "displayfaults.h"
#include "fakeprinters.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/modulecommands.h"
#include "mainwindow/recitationview.h"
#include "mainwindowfixture.h"
#include "windowstate.h"
#include "modalwatch.h"
#include "modulefixture.h"
#include "widgets/framebox.h"
#include "widgets/shapewidget.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


class TestStepBack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { cancelModalWatches(); }
    void backThroughTheWholeRosary_data();
    void backThroughTheWholeRosary();
    void backNeverEnds();
    void backWhenTheModuleIsGone();
    void resumeLooksAsThePressesMadeIt_data();
    void resumeLooksAsThePressesMadeIt();
    void resumeWithAMissingModule();

private:
    QString modulePath(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
    FakePrinters m_printers;
};

void TestStepBack::initTestCase()
{
    failOnDisplayFaults();
    QVERIFY(writeNumberedModule(modulePath("default.bsm"), 273, "old"));
    QVERIFY(writeNumberedModule(modulePath("new.bsm"), 273, "new"));
}

void TestStepBack::backThroughTheWholeRosary_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("small");

    QTest::newRow("joyful") << "joyful" << false;
    QTest::newRow("sorrowful, small view") << "sorrowful" << true;
    QTest::newRow("luminous") << "luminous" << false;
}

void TestStepBack::backThroughTheWholeRosary()
{
    QFETCH(QString, tag);
    QFETCH(bool, small);

    const auto window = makeMainWindow(m_printers, m_dir.path(), tag);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (small)
        window->menuItem(QStringLiteral("mnuSmall"))->trigger();
    QSignalSpy placeChanged(window.get(), &MainWindow::placeChanged);

    QList<QStringList> seen = {windowState(*window)};
    for (int p = 1; p <= 74; ++p) {
        QTest::keyClick(window->view()->stepButton(), Qt::Key_Space);
        seen << windowState(*window);
    }
    for (int p = 73; p >= 0; --p) {
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        QCOMPARE(windowState(*window), seen[p]);
    }
    QCOMPARE(placeChanged.count(), 74 * 2);
    QVERIFY(!window->menuItem(QStringLiteral("mnuBack"))->isEnabled());
    // The verse module was read again to each place: the presses show the
    // same verses again.
    for (int p = 1; p <= 74; ++p) {
        QTest::keyClick(window->view()->stepButton(), Qt::Key_Space);
        QCOMPARE(windowState(*window), seen[p]);
    }
}

void TestStepBack::backNeverEnds()
{
    const auto window = makeMainWindow(m_printers, m_dir.path());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy ended(window.get(), &MainWindow::endRequested);
    QSignalSpy placeChanged(window.get(), &MainWindow::placeChanged);
    QAction *back = window->menuItem(QStringLiteral("mnuBack"));
    QCOMPARE(back->shortcut(), QKeySequence(Qt::Key_Backspace));
    QVERIFY(!back->autoRepeat());
    QVERIFY(!back->isEnabled());
    const QStringList atStart = windowState(*window);

    QTest::keyClick(window.get(), Qt::Key_Backspace);
    back->trigger();
    QCOMPARE(windowState(*window), atStart);

    window->view()->stepButton()->click();
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(windowState(*window), atStart);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window.get(), Qt::Key_Backspace);
    QCOMPARE(windowState(*window), atStart);
    QCOMPARE(placeChanged.count(), 2);
    QCOMPARE(ended.count(), 0);
    QVERIFY(window->isVisible());
}

void TestStepBack::backWhenTheModuleIsGone()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(modulePath("default.bsm"), dir.filePath(QStringLiteral("default.bsm"))));
    const auto window = makeMainWindow(m_printers, dir.path());
    window->show();
    for (int p = 0; p < 12; ++p)
        window->view()->stepButton()->click();
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("default.bsm"))));

    window->menuItem(QStringLiteral("mnuBack"))->trigger();
    QMessageBox *message = nullptr;
    QTRY_VERIFY((message = window->findChild<QMessageBox *>(QStringLiteral("unreadableModuleMessage"))));
    QVERIFY(message->text().contains(dir.filePath(QStringLiteral("default.bsm"))));
    message->accept();

    // The verse as it was shown, then the prayers go on without verses.
    auto text = [&window](const char *name) {
        return qobject_cast<QLabel *>(window->view()->control(QLatin1String(name)))->text();
    };
    QCOMPARE(text("lblExtra"), QStringLiteral("old 6"));
    window->view()->stepButton()->click();
    QCOMPARE(text("lblExtra"), QString());
    QCOMPARE(text("lblprayerid"), QStringLiteral("Hail Mary"));
}

void TestStepBack::resumeLooksAsThePressesMadeIt_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("presses");
    QTest::addColumn<PrayerLanguage>("language");
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("expanded");

    QTest::newRow("first press") << "joyful" << 1 << PrayerLanguage::English << QString() << true;
    QTest::newRow("before the first verse, small") << "glorious" << 7 << PrayerLanguage::English << QString() << false;
    QTest::newRow("mid-decade, Latin, other module")
        << "sorrowful" << 25 << PrayerLanguage::Latin << modulePath("new.bsm") << true;
    QTest::newRow("last prayer, Spanish, small") << "luminous" << 74 << PrayerLanguage::Spanish << QString() << false;
}

void TestStepBack::resumeLooksAsThePressesMadeIt()
{
    QFETCH(QString, tag);
    QFETCH(int, presses);
    QFETCH(PrayerLanguage, language);
    QFETCH(QString, module);
    QFETCH(bool, expanded);

    // Made by hand: choices first, then the presses.
    const auto pressed = makeMainWindow(m_printers, m_dir.path(), tag);
    if (!module.isEmpty())
        pressed->moduleCommands().openAnswer(module);
    const char *languageItem = language == PrayerLanguage::Latin     ? "mnuLatin"
                               : language == PrayerLanguage::Spanish ? "mnuSpanish"
                                                                     : "mnuEnglish";
    pressed->menuItem(QLatin1String(languageItem))->trigger();
    if (!expanded)
        pressed->menuItem(QStringLiteral("mnuSmall"))->trigger();
    for (int p = 0; p < presses; ++p)
        pressed->view()->stepButton()->click();

    const SavedPlace place = pressed->placeToSave();
    QCOMPARE(place.set, Catalogue::mysterySetByTag(tag)->set);
    QCOMPARE(place.presses, presses);
    QCOMPARE(place.language, language);
    QCOMPARE(place.modulePath, module);
    QCOMPARE(place.expandedView, expanded);

    auto resumed = openMainWindow(m_printers, modulePath("default.bsm"));
    resumed->viewCommands().setSlideDuration(0);
    resumed->resume(place);
    QCOMPARE(windowState(*resumed), windowState(*pressed));
    QCOMPARE(resumed->height(), pressed->height());
    QCOMPARE(resumed->placeToSave(), place);

    // Back and on again, alike in both.
    for (MainWindow *window : {pressed.get(), resumed.get()}) {
        window->menuItem(QStringLiteral("mnuBack"))->trigger();
        window->menuItem(QStringLiteral("mnuBack"))->trigger();
        window->view()->stepButton()->click();
    }
    QCOMPARE(windowState(*resumed), windowState(*pressed));
}

void TestStepBack::resumeWithAMissingModule()
{
    SavedPlace place;
    place.set = MysterySet::Joyful;
    place.presses = 20;
    place.modulePath = modulePath("gone.bsm");

    QString told;
    whenModalOpens(QStringLiteral("moduleErrorMessage"), [&told](QWidget *box) {
        told = static_cast<QMessageBox *>(box)->text();
        static_cast<QMessageBox *>(box)->accept();
    });
    auto window = openMainWindow(m_printers, modulePath("default.bsm"));
    window->resume(place);
    window->show();
    QTRY_VERIFY(!told.isEmpty());
    QVERIFY(told.contains(modulePath("gone.bsm")));
    QVERIFY(told.contains(QStringLiteral("The verses go on from the module in use.")));

    // At the place, the verses from the default module.
    auto text = [&window](const char *name) {
        return qobject_cast<QLabel *>(window->view()->control(QLatin1String(name)))->text();
    };
    QCOMPARE(text("lblprayerid"), QStringLiteral("Fatima Prayer"));
    QCOMPARE(text("lblExtra"), QStringLiteral("old 15"));
    window->view()->stepButton()->click();
    QCOMPARE(text("lblExtra"), QStringLiteral("old 16"));
    QVERIFY(!window->menuItem(QStringLiteral("mnudscript"))->isEnabled());
}

QTEST_MAIN(TestStepBack)
#include "tst_stepback.moc"
