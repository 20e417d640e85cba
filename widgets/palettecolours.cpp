#include "palettecolours.h"

#include "contrast.h"

#include <QPalette>

namespace {

QColor onWindow(const QPalette &palette, const QColor &wanted)
{
    return Contrast::standingOut(wanted, palette.color(QPalette::Active, QPalette::Window), Contrast::ForShapes);
}

} // namespace

namespace PaletteColours {

QColor frameOutline(const QPalette &palette)
{
    return onWindow(palette, palette.color(QPalette::Active, QPalette::Mid));
}

QColor blackBorder(const QPalette &palette)
{
    return onWindow(palette, Qt::black);
}

QColor focusMark(const QPalette &palette)
{
    return onWindow(palette, palette.color(QPalette::Active, QPalette::Highlight));
}

QColor iconOutline(const QPalette &palette)
{
    // The lead lines of the pictures.
    return onWindow(palette, QColor(0x1d, 0x1a, 0x16));
}

QColor iconArrow(const QPalette &palette)
{
    return onWindow(palette, QColor(0x1f, 0x3a, 0x93));
}

} // namespace PaletteColours
