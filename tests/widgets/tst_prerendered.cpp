// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn at build time must be the SVG as the windows would
// draw it, and must be there at the sizes the windows really show.
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "help/aboutbox.h"
#include "mainwindow/recitationview.h"
#include "recitation/catalogue.h"
#include "widgets/picturewidget.h"
#include "settings/preferences.h"
#include "widgets/prerendered.h"
#include "loadedlibraries.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

class TestPrerendered : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawnAsTheSvg_data();
    void drawnAsTheSvg();
    void readyAtTheSizesShown_data();
    void readyAtTheSizesShown();
    void otherSizesComeFromTheSvg();
    void zoomedPicturesAreSharp_data();
    void zoomedPicturesAreSharp();
    void drawingAnSvgLoadsOnlyItsPlugin();
    void programIconHasTheOfferedSizes();
};

namespace {

QImage fromSvg(const QString &resource, const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

void TestPrerendered::drawnAsTheSvg_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("title") << ":/pictures/title.svg" << QSize(222, 134);
    QTest::newRow("title at 200 %") << ":/pictures/title.svg" << QSize(444, 268);
    for (int side : {16, 32, 64, 128})
        QTest::newRow(qPrintable(QStringLiteral("emblem %1").arg(side))) << ":/pictures/emblem.svg" << QSize(side, side);
    // Stored packed, unlike the chooser's.
    QTest::newRow("start picture") << ":/pictures/guadalupe.svg" << QSize(122, 163);
    QTest::newRow("a mystery at 200 %") << ":/pictures/annunciation.svg" << QSize(238, 334);
}

void TestPrerendered::drawnAsTheSvg()
{
    QFETCH(QString, resource);
    QFETCH(QSize, pixels);
    const QPixmap ready = Prerendered::picture(resource, pixels);
    QVERIFY2(!ready.isNull(), "not drawn at build time");
    QCOMPARE(ready.size(), pixels);
    // The same renderer at the same size: pixel for pixel the same.
    QCOMPARE(largestDifference(ready.toImage().convertToFormat(QImage::Format_ARGB32),
                               fromSvg(resource, pixels).convertToFormat(QImage::Format_ARGB32)),
             0);
}

void TestPrerendered::readyAtTheSizesShown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("chooser title") << "titlebox" << "Image1";
    QTest::newRow("chooser emblem") << "titlebox" << "Image2";
    QTest::newRow("About emblem") << "About" << "Image2";
    QTest::newRow("main window start picture") << "clientArea" << "imgGuadalupe";
    for (const QString &picture : Catalogue::pictureControls())
        QTest::newRow(qPrintable(picture)) << "clientArea" << picture;
}

void TestPrerendered::readyAtTheSizesShown()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    const FixedClock clock(QDate(2026, 12, 15));
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("titlebox"))
        shown = std::make_unique<TitleBox>(clock);
    else if (window == QLatin1String("About"))
        shown = std::make_unique<AboutBox>();
    else
        shown = std::make_unique<RecitationView>();
    const auto *widget = shown->findChild<PictureWidget *>(picture);
    QVERIFY(widget);
    for (qreal ratio : {1.0, 2.0}) {
        const QSize pixels = (QSizeF(widget->contentsRect().size()) * ratio).toSize();
        QVERIFY2(!Prerendered::picture(widget->resource(), pixels).isNull(),
                 qPrintable(QStringLiteral("%1 at %2x%3").arg(widget->resource()).arg(pixels.width()).arg(pixels.height())));
    }
}

void TestPrerendered::otherSizesComeFromTheSvg()
{
    QVERIFY(Prerendered::picture(QStringLiteral(":/pictures/title.svg"), QSize(333, 201)).isNull());
    QVERIFY(Prerendered::picture(QStringLiteral(":/pictures/nativity.svg"), QSize(32, 32)).isNull());
    QVERIFY(Prerendered::picture(QStringLiteral("/tmp/emblem.svg"), QSize(32, 32)).isNull());
}

void TestPrerendered::zoomedPicturesAreSharp_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("fullSize");
    for (int percent : {125, 150, 175, 200}) {
        QTest::addRow("chooser title at %d %%", percent) << percent << "titlebox" << "Image1" << QSize(226, 138);
        QTest::addRow("About emblem at %d %%", percent) << percent << "About" << "Image2" << QSize(32, 32);
    }
}

void TestPrerendered::zoomedPicturesAreSharp()
{
    // Drawn from the SVG at the size shown, not a smaller drawing stretched.
    QFETCH(int, percent);
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QSize, fullSize);
    Preferences::setZoomPercent(percent);
    const FixedClock clock(QDate(2026, 12, 15));
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("titlebox"))
        shown = std::make_unique<TitleBox>(clock);
    else
        shown = std::make_unique<AboutBox>();
    Preferences::setZoomPercent(100);
    auto *widget = shown->findChild<PictureWidget *>(picture);
    QVERIFY(widget);
    QCOMPARE(widget->size(), (QSizeF(fullSize) * percent / 100).toSize());
    const QRect area = widget->contentsRect();

    QImage expected(area.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(widget->palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.drawImage(0, 0, fromSvg(widget->resource(), area.size()));
    painter.end();
    const QImage drawn = widget->grab().toImage().copy(area);
    QVERIFY2(largestDifference(drawn.convertToFormat(QImage::Format_ARGB32),
                               expected.convertToFormat(QImage::Format_ARGB32)) <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
}

void TestPrerendered::drawingAnSvgLoadsOnlyItsPlugin()
{
    PictureWidget picture(QStringLiteral(":/pictures/nativity.svg"));
    picture.resize(57, 83);
    QVERIFY(!picture.isPrerendered());
    picture.prepare();
    QVERIFY(picture.isPrepared());
    bool ok = false;
    const QSet<QString> loaded = loadedImagePlugins(&ok);
    if (!ok)
        QSKIP("no /proc here to see what is loaded");
    QCOMPARE(loaded, QSet<QString>{QStringLiteral("libqsvg.so")});
}

void TestPrerendered::programIconHasTheOfferedSizes()
{
    const QIcon icon = Prerendered::programIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
}

QTEST_MAIN(TestPrerendered)
#include "tst_prerendered.moc"
