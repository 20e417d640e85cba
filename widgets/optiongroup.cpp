#include "optiongroup.h"

#include "palettecolours.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

OptionGroup::OptionGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void OptionGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawGroup(painter);
}

void OptionGroup::drawGroup(QPainter &painter)
{
    // The style's own group frame is a picture read from a file (Fusion's
    // is); a line drawn here costs nothing before the first paint.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const int top = std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                             option.fontMetrics.height())
                    + 3;
    painter.setPen(QPen(PaletteColours::frameOutline(palette()), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, top, -1, -1));

    if (title().isEmpty())
        return;
    int alignment = Qt::AlignLeft | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        alignment |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, label, alignment, palette(), isEnabled(), title(), QPalette::WindowText);
}
