#include "contrast.h"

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

} // namespace

namespace Contrast {

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor standingOut(const QColor &wanted, const QColor &background, double minimum)
{
    if (ratio(wanted, background) >= minimum)
        return wanted;
    // Away from the background: darker on a light one, lighter on a dark one.
    const bool darker = luminance(background) > 0.18;
    QColor colour = wanted.toHsl();
    for (int i = 0; i < 40 && ratio(colour, background) < minimum; ++i) {
        const int l = colour.lightness();
        colour.setHsl(colour.hslHue(), colour.hslSaturation(), qBound(0, darker ? l - 8 : l + 8, 255));
    }
    if (ratio(colour, background) < minimum)
        return darker ? QColor(Qt::black) : QColor(Qt::white);
    return colour.toRgb();
}

} // namespace Contrast
