// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"
#include "widgets/windowzoom.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window laid out as the program's are: named controls placed by hand,
// one with a font of its own, and a box whose child a layout places.
struct SmallWindow
{
    SmallWindow()
    {
        window.setFont(QFont(QStringLiteral("FreeSans"), 9));
        caption->setObjectName(QStringLiteral("caption"));
        caption->setGeometry(10, 20, 25, 17);
        title->setObjectName(QStringLiteral("title"));
        title->setGeometry(3, 3, 33, 7);
        QFont large(QStringLiteral("FreeSans"));
        large.setPointSizeF(13.5);
        title->setFont(large);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(40, 0, 100, 80);
        auto *layout = new QVBoxLayout(box);
        layout->addWidget(inLayout);
        inLayout->setObjectName(QStringLiteral("inLayout"));
        unnamed->setGeometry(1, 1, 7, 7);
    }

    QWidget window;
    QLabel *caption = new QLabel(&window);
    QLabel *title = new QLabel(&window);
    QWidget *box = new QWidget(&window);
    QLabel *inLayout = new QLabel;
    QLabel *unnamed = new QLabel(&window);
};

} // namespace

class TestWindowZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data();
    void steps();
    void savedZoom_data();
    void savedZoom();
    void scalesPlacesAndFonts_data();
    void scalesPlacesAndFonts();
    void backToFullSizeExactly();
    void placesGivenLaterAreKept();
    void fontsSetLaterAreTakenAtTheShownZoom();
    void twipsAtTheZoom();
};

void TestWindowZoom::steps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("100") << 100 << 125 << 100;
    QTest::newRow("125") << 125 << 150 << 100;
    QTest::newRow("175") << 175 << 200 << 150;
    QTest::newRow("200") << 200 << 200 << 175;
    QTest::newRow("between steps") << 130 << 150 << 125;
}

void TestWindowZoom::steps()
{
    QFETCH(int, percent);
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(WindowZoom::stepIn(percent), in);
    QCOMPARE(WindowZoom::stepOut(percent), out);
}

void TestWindowZoom::savedZoom_data()
{
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<int>("percent");
    QTest::newRow("nothing saved") << QVariant() << 100;
    QTest::newRow("a step") << QVariant(175) << 175;
    QTest::newRow("a step written as text") << QVariant(QStringLiteral("150")) << 150;
    QTest::newRow("between steps") << QVariant(130) << 100;
    QTest::newRow("above the steps") << QVariant(400) << 100;
    QTest::newRow("below the steps") << QVariant(50) << 100;
    QTest::newRow("not a number") << QVariant(QStringLiteral("large")) << 100;
}

void TestWindowZoom::savedZoom()
{
    QFETCH(QVariant, saved);
    QFETCH(int, percent);
    SettingsFile &settings = Preferences::settings();
    if (saved.isValid())
        settings.setValue(QStringLiteral("window/zoomPercent"), saved.toString());
    else
        settings.remove(QStringLiteral("window/zoomPercent"));
    QCOMPARE(Preferences::zoomPercent(), percent);

    Preferences::setZoomPercent(125);
    QCOMPARE(Preferences::settings().intValue(QStringLiteral("window/zoomPercent")), 125);
    Preferences::settings().remove(QStringLiteral("window/zoomPercent"));
}

void TestWindowZoom::scalesPlacesAndFonts_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRect>("caption");
    QTest::addColumn<qreal>("windowPoints");
    QTest::addColumn<qreal>("titlePoints");
    // 9 and 13.5 points are 12 and 18 pixels; the type keeps to whole pixels
    // no larger than the zoom's share.
    QTest::newRow("100") << 100 << QRect(10, 20, 25, 17) << 9.0 << 13.5;
    QTest::newRow("125") << 125 << QRect(13, 25, 31, 21) << 11.25 << 16.5;
    QTest::newRow("150") << 150 << QRect(15, 30, 38, 26) << 13.5 << 20.25;
    QTest::newRow("175") << 175 << QRect(18, 35, 44, 30) << 15.75 << 23.25;
    QTest::newRow("200") << 200 << QRect(20, 40, 50, 34) << 18.0 << 27.0;
}

void TestWindowZoom::scalesPlacesAndFonts()
{
    QFETCH(int, percent);
    QFETCH(QRect, caption);
    QFETCH(qreal, windowPoints);
    QFETCH(qreal, titlePoints);
    SmallWindow w;
    const QRect inLayout = w.inLayout->geometry();
    WindowZoom zoom(&w.window, percent);
    zoom.apply();

    QCOMPARE(w.caption->geometry(), caption);
    QCOMPARE(w.box->geometry(), zoom.scaled(QRect(40, 0, 100, 80)));
    QCOMPARE(w.window.font().pointSizeF(), windowPoints);
    QCOMPARE(w.caption->font().pointSizeF(), windowPoints);
    QCOMPARE(w.title->font().pointSizeF(), titlePoints);
    // What Qt lays out or names no one is left to Qt.
    QCOMPARE(w.inLayout->geometry(), inLayout);
    QCOMPARE(w.unnamed->geometry(), QRect(1, 1, 7, 7));
}

void TestWindowZoom::backToFullSizeExactly()
{
    SmallWindow w;
    WindowZoom zoom(&w.window, 100);
    zoom.apply();
    for (int percent : {125, 175, 150, 200, 100}) {
        zoom.setPercent(percent);
        QCOMPARE(zoom.percent(), percent);
    }
    QCOMPARE(w.caption->geometry(), QRect(10, 20, 25, 17));
    QCOMPARE(w.title->geometry(), QRect(3, 3, 33, 7));
    QCOMPARE(w.title->font().pointSizeF(), 13.5);
    QCOMPARE(w.window.font().pointSizeF(), 9.0);
}

void TestWindowZoom::placesGivenLaterAreKept()
{
    SmallWindow w;
    WindowZoom zoom(&w.window, 150);
    zoom.apply();
    zoom.setGeometry(w.caption, QRect(10, 40, 25, 17));
    QCOMPARE(w.caption->geometry(), QRect(15, 60, 38, 26));
    QCOMPARE(zoom.designGeometry(w.caption), QRect(10, 40, 25, 17));
    zoom.setPercent(100);
    QCOMPARE(w.caption->geometry(), QRect(10, 40, 25, 17));
}

void TestWindowZoom::fontsSetLaterAreTakenAtTheShownZoom()
{
    // As the chooser sets today's season in bold: the font it had, made bold.
    SmallWindow w;
    WindowZoom zoom(&w.window, 150);
    zoom.apply();
    QFont bold = w.caption->font();
    bold.setBold(true);
    w.caption->setFont(bold);
    zoom.setPercent(100);
    QCOMPARE(w.caption->font().pointSizeF(), 9.0);
    QVERIFY(w.caption->font().bold());
}

void TestWindowZoom::twipsAtTheZoom()
{
    SmallWindow w;
    const WindowZoom full(&w.window, 100);
    QCOMPARE(full.pixelsFromTwips(5850), 390);
    QCOMPARE(full.twipsFromPixels(390), 5850.0);
    const WindowZoom larger(&w.window, 175);
    QCOMPARE(larger.pixelsFromTwips(5850), 683);
    QCOMPARE(larger.twipsFromPixels(700), 6000.0);
    // Anything but a step is taken as 100 %.
    QCOMPARE(WindowZoom(&w.window, 130).percent(), 100);
}

QTEST_MAIN(TestWindowZoom)
#include "tst_windowzoom.moc"
