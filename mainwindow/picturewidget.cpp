#include "picturewidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureWidget::PictureWidget(const QString &resource, QWidget *parent)
    : QFrame(parent)
    , m_resource(resource)
{
}

void PictureWidget::setBorder(Border border)
{
    m_border = border;
    switch (border) {
    case Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Border::Single:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case Border::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        break;
    }
    m_cache = QPixmap();
    update();
}

void PictureWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    drawPicture(painter);
}

void PictureWidget::drawPicture(QPainter &painter)
{
    const QRect area = contentsRect();
    if (area.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(area.size()) * ratio).toSize();
    if (m_cache.size() != pixels) {
        m_cache = QPixmap(pixels);
        m_cache.fill(Qt::transparent);
        QSvgRenderer renderer(m_resource);
        QPainter cachePainter(&m_cache);
        cachePainter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&cachePainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        cachePainter.end();
        m_cache.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(area.topLeft(), m_cache);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

void PictureWidget::resizeEvent(QResizeEvent *event)
{
    m_cache = QPixmap();
    QFrame::resizeEvent(event);
}
