#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

// Fonts named by the layout; one the system lacks (the old "MS Sans Serif")
// falls back to the system's own sans-serif at the same point size.
namespace UiFonts {

inline QFont named(const QString &family, qreal pointSize, bool bold = false)
{
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(family))
        font.setFamily(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace UiFonts
