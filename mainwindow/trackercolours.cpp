#include "trackercolours.h"

#include <QPalette>
#include <QtMath>

namespace {

double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

constexpr double kMinimumContrast = 3.0;

} // namespace

double TrackerColours::contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

TrackerColours TrackerColours::fromPalette(const QPalette &palette)
{
    // Qt has no title-bar colours; the highlight is what most colour schemes
    // give an active title bar, and the button face what they give an
    // inactive one.
    TrackerColours colours;
    colours.lit = palette.color(QPalette::Active, QPalette::Highlight);
    colours.unlit = palette.color(QPalette::Active, QPalette::Button);

    // Move the lit colour's lightness away from the unlit one until the
    // two stand apart, keeping its hue.
    const bool unlitIsLight = luminance(colours.unlit) > 0.18;
    QColor lit = colours.lit.toHsl();
    for (int i = 0; i < 40 && contrastRatio(lit, colours.unlit) < kMinimumContrast; ++i) {
        const int l = lit.lightness();
        lit.setHsl(lit.hslHue(), lit.hslSaturation(), qBound(0, unlitIsLight ? l - 8 : l + 8, 255));
    }
    if (contrastRatio(lit, colours.unlit) < kMinimumContrast)
        lit = unlitIsLight ? QColor(Qt::black) : QColor(Qt::white);
    colours.lit = lit.toRgb();
    return colours;
}
