#include "viewicon.h"

#include "palettecolours.h"

QByteArray ViewIcon::svg() const
{
    // The icons are drawn with these two colours for their lines and arrows.
    QByteArray svgText = PictureWidget::svg();
    svgText.replace("#1d1a16", PaletteColours::iconOutline(palette()).name().toLatin1());
    svgText.replace("#1f3a93", PaletteColours::iconArrow(palette()).name().toLatin1());
    return svgText;
}
