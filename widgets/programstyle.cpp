#include "programstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace {

// Two chevrons, pointing right or down, in the colour of button text.
class ChevronIconEngine : public QIconEngine
{
public:
    explicit ChevronIconEngine(Qt::Orientation orientation)
        : m_orientation(orientation)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette;
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                            QPalette::ButtonText);
        // Drawn on a 16 by 16 grid, pointing right, turned for a vertical bar.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.center() + QPointF(0.5, 0.5));
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (m_orientation == Qt::Vertical)
            painter->rotate(90);
        QPainterPath chevrons;
        for (qreal x : {-5.0, 0.5}) {
            chevrons.moveTo(x, -4);
            chevrons.lineTo(x + 4, 0);
            chevrons.lineTo(x, 4);
        }
        QPen pen(colour, 1.5);
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        painter->drawPath(chevrons);
        painter->restore();
    }

    // QIconEngine's own paints over a pixmap it leaves unfilled.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ChevronIconEngine(m_orientation); }

private:
    Qt::Orientation m_orientation;
};

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(nullptr)
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return QIcon(new ChevronIconEngine(Qt::Horizontal));
    case SP_ToolBarVerticalExtensionButton:
        return QIcon(new ChevronIconEngine(Qt::Vertical));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
