// The program's windows from the chooser to the last press, as main()
// wires them: the session ends when the program is to end.

#include "displayfaults.h"
#include "app/session.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "modulefixture.h"
#include "widgets/framebox.h"
#include "widgets/shapewidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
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

private:
    QTemporaryDir m_dir;
    FakePrinters m_printers;
};

void TestSession::initTestCase()
{
    failOnDisplayFaults();
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
}

void TestSession::wholeRecitationFromTheChooser()
{
    // A Tuesday: the Sorrowful mysteries are chosen already.
    const FixedClock tuesday(QDate(2026, 12, 15));
    Session session(tuesday, m_printers, m_dir.filePath(QStringLiteral("default.bsm")));
    QSignalSpy ended(&session, &Session::ended);
    session.start();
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
    QTest::mouseClick(view->stepButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("line 137"));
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
    Session session(tuesday, m_printers, m_dir.filePath(QStringLiteral("default.bsm")));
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

QTEST_MAIN(TestSession)
#include "tst_session.moc"
