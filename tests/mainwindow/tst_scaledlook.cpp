#include "mainwindow/trackercolours.h"
#include "modulefixture.h"

#include <QHash>
#include <cmath>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QRect twips(int l, int t, int w, int h)
{
    return QRect(l / 15, t / 15, w / 15, h / 15);
}

// Where things lie in the client area, in logical pixels.
const QPoint kDecadeFrame = twips(120, 5160, 0, 0).topLeft();
const QRect kLitBead = twips(2295, 225, 375, 255).translated(kDecadeFrame);   // shp4 after 25 presses
const QRect kUnlitBead = twips(1815, 225, 375, 255).translated(kDecadeFrame); // shp3
const QRect kPrayer = twips(0, 840, 5895, 1695);
const QRect kUnlitBar = twips(2700, 4515, 360, 105); // dec1, past by then
constexpr int kPresses = 25;

struct Shot
{
    QImage image;
    double ratio = 0;
    QHash<QString, QColor> colours;
    QHash<QString, QRect> geometry;
};

double luminance(QRgb rgb)
{
    return (0.2126 * qRed(rgb) + 0.7152 * qGreen(rgb) + 0.0722 * qBlue(rgb)) / 255.0;
}

} // namespace

class TestScaledLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sizeAndLayout_data();
    void sizeAndLayout();
    void probes_data();
    void probes();

private:
    const Shot &shot(double scale, const QString &palette);

    QTemporaryDir m_dir;
    QHash<QString, Shot> m_shots;
};

void TestScaledLook::initTestCase()
{
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
}

const Shot &TestScaledLook::shot(double scale, const QString &palette)
{
    const QString key = QStringLiteral("%1-%2").arg(scale).arg(palette);
    auto found = m_shots.find(key);
    if (found != m_shots.end())
        return *found;

    Shot &result = m_shots[key];
    const QString png = m_dir.filePath(key + QStringLiteral(".png"));
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
    helper.setProcessEnvironment(env);
    helper.start(QStringLiteral(BEADMERE_SCALEDSHOT),
                 {png, m_dir.path(), QString::number(kPresses), palette});
    if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
        helper.kill();
        qWarning("helper failed: %s", helper.readAllStandardError().constData());
        return result;
    }
    for (const QByteArray &line : helper.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2 && f[0] == "ratio")
            result.ratio = f[1].toDouble();
        else if (f.size() == 2)
            result.colours.insert(QString::fromLatin1(f[0]), QColor(QString::fromLatin1(f[1])));
        else if (f.size() == 6 && f[0] == "geometry")
            result.geometry.insert(QString::fromLatin1(f[1]),
                                   QRect(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()));
    }
    result.image = QImage(png).convertToFormat(QImage::Format_RGB32);
    return result;
}

void TestScaledLook::sizeAndLayout_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestScaledLook::sizeAndLayout()
{
    QFETCH(double, scale);
    const Shot &s = shot(scale, QStringLiteral("light"));
    QVERIFY(!s.image.isNull());
    QCOMPARE(s.ratio, scale);
    QCOMPARE(s.image.size(), (QSizeF(396, 390) * scale).toSize());

    // Laid out in logical pixels, so every control keeps its place and
    // proportions whatever the scale.
    const struct { const char *name; QRect rect; } rows[] = {
        {"Command1", twips(120, 120, 855, 585)},   {"lblprayer", kPrayer},
        {"imgGuadalupe", twips(60, 2610, 1890, 2505)}, {"lblExtra", twips(2040, 2640, 3735, 1695)},
        {"Shape1", twips(2205, 4560, 915, 420)},   {"dec1", kUnlitBar},
        {"framedecade", twips(120, 5160, 5655, 615)}, {"shp4", twips(2295, 225, 375, 255)},
        {"Image2", twips(5400, 240, 375, 375)},    {"Line2", QRect(41, 23, 17, 1)},
    };
    for (const auto &row : rows)
        QCOMPARE(s.geometry.value(QLatin1String(row.name)), row.rect);
}

void TestScaledLook::probes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("probe");

    const struct { double scale; const char *palette; } looks[] = {
        {1.0, "light"}, {1.5, "light"}, {2.0, "light"}, {1.0, "dark"}, {2.0, "dark"},
    };
    const char *probes[] = {"lit bead", "unlit bead", "beads stand apart", "paper white", "paper text dark",
                            "crisp border"};
    for (const auto &look : looks) {
        for (const char *probe : probes)
            QTest::addRow("%d%% %s, %s", int(look.scale * 100), look.palette, probe)
                << look.scale << QString::fromLatin1(look.palette) << QString::fromLatin1(probe);
    }
}

void TestScaledLook::probes()
{
    QFETCH(double, scale);
    QFETCH(QString, palette);
    QFETCH(QString, probe);

    const Shot &s = shot(scale, palette);
    QVERIFY(!s.image.isNull());
    const QImage &image = s.image;
    auto at = [&](QPointF logical) { return image.pixel((logical * scale).toPoint()); };
    auto name = [](QRgb rgb) { return QColor(rgb).name(); };
    const QColor lit = s.colours.value(QStringLiteral("lit"));
    const QColor unlit = s.colours.value(QStringLiteral("unlit"));
    const QColor windowText = s.colours.value(QStringLiteral("windowtext"));
    QVERIFY(lit.isValid() && unlit.isValid() && windowText.isValid());

    if (probe == QLatin1String("lit bead")) {
        QCOMPARE(name(at(QRectF(kLitBead).center())), lit.name());
    } else if (probe == QLatin1String("unlit bead")) {
        QCOMPARE(name(at(QRectF(kUnlitBead).center())), unlit.name());
    } else if (probe == QLatin1String("beads stand apart")) {
        const double ratio = TrackerColours::contrastRatio(QColor(at(QRectF(kLitBead).center())),
                                                           QColor(at(QRectF(kUnlitBead).center())));
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    } else if (probe == QLatin1String("paper white")) {
        // Below the three lines of the Hail Mary, inside the border.
        const QRect blank(kPrayer.right() - 40, kPrayer.bottom() - 12, 36, 8);
        for (int y = int(blank.top() * scale); y <= int(blank.bottom() * scale); ++y) {
            for (int x = int(blank.left() * scale); x <= int(blank.right() * scale); ++x)
                QCOMPARE(name(image.pixel(x, y)), QStringLiteral("#ffffff"));
        }
    } else if (probe == QLatin1String("paper text dark")) {
        const QRect firstLine(kPrayer.left() + 2, kPrayer.top() + 2, kPrayer.width() / 2, 12);
        double darkest = 1.0;
        for (int y = int(firstLine.top() * scale); y <= int(firstLine.bottom() * scale); ++y) {
            for (int x = int(firstLine.left() * scale); x <= int(firstLine.right() * scale); ++x)
                darkest = qMin(darkest, luminance(image.pixel(x, y)));
        }
        QVERIFY2(darkest < 0.2, qPrintable(QString::number(darkest)));
    } else if (probe == QLatin1String("crisp border")) {
        // A one-pixel border is whole device pixels of the text colour and
        // then the fill, with no blurred shade between at whole scales.
        const int x0 = qRound(kUnlitBar.left() * scale);
        const int y = qRound((kUnlitBar.top() + kUnlitBar.height() / 2.0) * scale);
        for (int i = 0; i < int(scale); ++i)
            QCOMPARE(name(image.pixel(x0 + i, y)), windowText.name());
        QCOMPARE(name(image.pixel(x0 + int(std::ceil(scale)), y)), unlit.name());
    } else {
        QFAIL(qPrintable(probe));
    }
}

QTEST_MAIN(TestScaledLook)
#include "tst_scaledlook.moc"
