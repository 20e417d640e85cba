// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom on screens too small for its largest steps: a desktop scaled to
// 150 % on a 1280 x 1024 screen, and beside it an unscaled 1366 x 768 one.
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "modulefixture.h"
#include "settings/preferences.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Checks that the zoom is limited by the room on the window's screen: a saved zoom too large opens
// lowered, Zoom In stops at the largest step that fits, and a roomier screen allows more.
class TestZoomFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void savedZoomLoweredToFit_data();
    void savedZoomLoweredToFit();
    void zoomInStopsAtTheScreen();
    void anotherScreenHasOtherRoom();

private:
    std::unique_ptr<MainWindow> openAt(int percent);
    static bool zoomInEnabled(const MainWindow &window);

    FakePrinters m_printers;
    QTemporaryDir m_dir;
};

void TestZoomFit::initTestCase()
{
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
    QApplication::setQuitOnLastWindowClosed(false);
    // Both screens from main must be present, as 853 x 683 and 1366 x 768 logical pixels, or every
    // later expectation would rest on a different layout.
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->availableGeometry().size(), QSize(853, 683));
    QCOMPARE(screens[1]->availableGeometry().size(), QSize(1366, 768));
}

void TestZoomFit::cleanup()
{
    // Each test sets its own zoom through openAt; removing it afterwards keeps the saved value
    // from reaching the next test.
    Preferences::settings().remove(QStringLiteral("window/zoomPercent"));
}

std::unique_ptr<MainWindow> TestZoomFit::openAt(int percent)
{
    Preferences::setZoomPercent(percent);
    return makeMainWindow(m_printers, m_dir.path());
}

bool TestZoomFit::zoomInEnabled(const MainWindow &window)
{
    return window.menuItem(QStringLiteral("mnuZoomIn"))->isEnabled();
}

void TestZoomFit::savedZoomLoweredToFit_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("opened");
    QTest::newRow("125 %") << 125 << 125;
    QTest::newRow("150 %, the largest that fits") << 150 << 150;
    // 175 % and 200 % do not fit the 683-pixel-high screen, so both open at 150 %.
    QTest::newRow("175 %") << 175 << 150;
    QTest::newRow("200 %") << 200 << 150;
}

void TestZoomFit::savedZoomLoweredToFit()
{
    QFETCH(int, saved);
    QFETCH(int, opened);
    const auto window = openAt(saved);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();

    QCOMPARE(window->zoomPercent(), opened);
    // The other windows open at the zoom the main window shows.
    QCOMPARE(Preferences::zoomPercent(), opened);
    // At the largest step that fits, Zoom In is disabled.
    QCOMPARE(zoomInEnabled(*window), opened < 150);
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 px high on %2").arg(window->frameGeometry().height()).arg(available.height())));
}

void TestZoomFit::zoomInStopsAtTheScreen()
{
    const auto window = openAt(100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAction *zoomIn = window->menuItem(QStringLiteral("mnuZoomIn"));
    // At most four steps take 100 % to 200 %; the loop also stops as soon as Zoom In is disabled.
    for (int i = 0; i < 4 && zoomIn->isEnabled(); ++i)
        zoomIn->trigger();
    QCOMPARE(window->zoomPercent(), 150);
    QVERIFY(!zoomIn->isEnabled());
    // The shortcut must obey the same limit as the disabled menu item.
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->zoomPercent(), 150);
    // Out and in again is still possible.
    window->menuItem(QStringLiteral("mnuZoomOut"))->trigger();
    QVERIFY(zoomIn->isEnabled());
}

void TestZoomFit::anotherScreenHasOtherRoom()
{
    // 175 % fits 768 pixels, 200 % does not.
    const auto window = openAt(150);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!zoomInEnabled(*window));
    QScreen *wide = QGuiApplication::screens().at(1);
    // Moving to the screen that is 768 pixels high gives room for the next step.
    window->windowHandle()->setScreen(wide);
    QTRY_COMPARE(window->screen(), wide);
    // The screen change arrives asynchronously, and only then is Zoom In enabled again.
    QTRY_VERIFY(zoomInEnabled(*window));
    window->menuItem(QStringLiteral("mnuZoomIn"))->trigger();
    QCOMPARE(window->zoomPercent(), 175);
    QVERIFY(!zoomInEnabled(*window));
}

int main(int argc, char *argv[])
{
    // 1280 x 1024 at 144 dots per inch is a desktop scaled to 150 %: 853 x
    // 683 logical pixels.
    QTemporaryDir screenDir;
    QFile screen(screenDir.filePath(QStringLiteral("screens.json")));
    if (!screen.open(QIODevice::WriteOnly))
        return 1;
    // Two screens side by side: the first at 144 logical dots per inch over a base of 96, so 1280
    // / 1.5 = 853 and 1024 / 1.5 = 683 logical pixels, and the second unscaled.
    screen.write(R"({"windowFrameMargins": true, "screens": [
        {"name": "Scaled", "x": 0, "y": 0, "width": 1280, "height": 1024,
         "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Wide", "x": 1280, "y": 0, "width": 1366, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    // The offscreen platform reads the screens from this file, and the variable must be set before
    // QApplication is built.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestZoomFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoomfit.moc"
