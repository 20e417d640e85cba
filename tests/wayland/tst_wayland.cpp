// SPDX-License-Identifier: GPL-3.0-or-later
// Beadmere on a Wayland desktop (a headless Weston, with its panel, on a
// 1280 x 900 screen): from the chooser through a whole rosary, the zoom kept
// within the screen, a print saved as a PDF file, a later start told only
// what happened, and the end, without one warning on the way.

#include "app/session.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "displayfaults.h"
#include "fakeprinters.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "modalwatch.h"
#include "modulefixture.h"
#include "settings/preferences.h"
#include "widgets/windowzoom.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestWayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void wholeRosaryFromTheChooser();
    void zoomKeepsTheWindowOnTheScreen_data();
    void zoomKeepsTheWindowOnTheScreen();
    void printSavedAsPdf();
    void laterStartToldOnlyWhatHappened();

private:
    std::unique_ptr<Session> startAtTheMainWindow();

    QTemporaryDir m_dir;
    FakePrinters m_printers;
    // A Tuesday: the chooser's Okay is ready at once.
    const FixedClock m_tuesday{QDate(2026, 12, 15)};
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
}

void TestWayland::init()
{
    failOnDisplayFaults();
    // Anything the platform or Qt has to say is a fault here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    Preferences::setZoomPercent(100);
}

void TestWayland::cleanup()
{
    cancelModalWatches();
    // Each test starts with nothing saved, at the chooser.
    QFile::remove(m_dir.filePath(QStringLiteral("place.json")));
    Preferences::setZoomPercent(100);
}

std::unique_ptr<Session> TestWayland::startAtTheMainWindow()
{
    auto session = std::make_unique<Session>(m_tuesday, m_printers, m_dir.filePath(QStringLiteral("default.bsm")));
    session->setPlaceFile(m_dir.filePath(QStringLiteral("place.json")));
    session->start();
    if (!session->chooser() || !QTest::qWaitForWindowExposed(session->chooser()))
        return nullptr;
    QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    if (!session->mainWindow() || !QTest::qWaitForWindowExposed(session->mainWindow()))
        return nullptr;
    return session;
}

void TestWayland::wholeRosaryFromTheChooser()
{
    const auto session = startAtTheMainWindow();
    QVERIFY(session);
    QSignalSpy ended(session.get(), &Session::ended);
    MainWindow *window = session->mainWindow();
    for (int press = 1; press < 75; ++press)
        QTest::mouseClick(window->view()->stepButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayerid")))->text(),
             QStringLiteral("Sign of the Cross"));
    QTest::mouseClick(window->view()->stepButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    session->waitForSavedPlace();
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("place.json"))));
}

void TestWayland::zoomKeepsTheWindowOnTheScreen_data()
{
    QTest::addColumn<int>("saved");
    QTest::newRow("100 %, zoomed in step by step") << 100;
    QTest::newRow("200 % saved, too tall for the screen") << 200;
}

void TestWayland::zoomKeepsTheWindowOnTheScreen()
{
    QFETCH(int, saved);
    Preferences::setZoomPercent(saved);
    const auto session = startAtTheMainWindow();
    QVERIFY(session);
    MainWindow *window = session->mainWindow();
    QAction *zoomIn = window->menuItem(QStringLiteral("mnuZoomIn"));
    // The desktop, not the program, places a window on Wayland, and below
    // its panels: the whole frame, Qt's title bar included, stays well
    // within the screen's height at every step Zoom In offers.
    const QRect screen = window->screen()->availableGeometry();
    const auto wellWithin = [&] {
        return window->frameGeometry().height() <= screen.height() * 9 / 10
               && window->frameGeometry().width() <= screen.width();
    };
    const auto measures = [&] {
        return QStringLiteral("%1 px high at %2 % on %3")
            .arg(window->frameGeometry().height())
            .arg(window->zoomPercent())
            .arg(screen.height());
    };
    QTRY_VERIFY2(wellWithin(), qPrintable(measures()));
    QVERIFY(window->zoomPercent() <= saved);
    int steps = 0;
    while (zoomIn->isEnabled() && steps++ < 8) {
        zoomIn->trigger();
        QTRY_VERIFY2(wellWithin(), qPrintable(measures()));
    }
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(window->zoomPercent() < WindowZoom::Largest);
    QVERIFY(window->zoomPercent() > 100);
}

void TestWayland::printSavedAsPdf()
{
    const auto session = startAtTheMainWindow();
    QVERIFY(session);
    MainWindow *window = session->mainWindow();
    QTest::mouseClick(window->view()->stepButton(), Qt::LeftButton);

    // No printer: the prayer is offered as a PDF file, through Qt's own dialogs.
    const QString path = m_dir.filePath(QStringLiteral("Sign of the Cross.pdf"));
    whenModalOpens(QStringLiteral("NoPrinter"), [](QWidget *box) {
        static_cast<QMessageBox *>(box)->button(QMessageBox::Save)->click();
    });
    whenModalOpens(QStringLiteral("SavePdf"), [path](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    window->menuItem(QStringLiteral("mnucprayer"))->trigger();
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

void TestWayland::laterStartToldOnlyWhatHappened()
{
    const auto session = startAtTheMainWindow();
    QVERIFY(session);
    // Without the desktop's token a Wayland window cannot come forward, so
    // it does not try (Qt would only warn) and the later start is told so.
    QVERIFY(!session->bringToFront());
    QVERIFY(session->mainWindow()->isVisible());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
