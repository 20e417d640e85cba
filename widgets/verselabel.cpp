// SPDX-License-Identifier: GPL-3.0-or-later
#include "verselabel.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

VerseLabel::VerseLabel(QWidget *parent)
    : QLabel(parent)
    , m_bar(new QScrollBar(Qt::Vertical, this))
{
    m_bar->hide();
    retranslate();
    connect(m_bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

int VerseLabel::heightAt(int width) const
{
    const int indent = margin() * 2;
    return fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - indent), QWIDGETSIZE_MAX), kTextFlags, text()).height()
           + indent;
}

QRect VerseLabel::textRect() const
{
    QRect rect = contentsRect();
    if (!m_bar->isHidden())
        rect.setRight(m_bar->x() - 1);
    return rect.adjusted(margin(), margin(), -margin(), -margin());
}

int VerseLabel::textHeight() const
{
    return heightAt(textRect().width() + 2 * margin());
}

void VerseLabel::fitText()
{
    const QRect contents = contentsRect();
    const bool needed = wordWrap() && heightAt(contents.width()) > contents.height();
    if (needed) {
        const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_bar);
        m_bar->setGeometry(contents.right() - barWidth + 1, contents.top(), barWidth, contents.height());
    }
    m_bar->setVisible(needed);
    if (needed) {
        const int overflow = heightAt(contents.width() - m_bar->width()) - contents.height();
        m_bar->setRange(0, qMax(0, overflow));
        m_bar->setPageStep(contents.height());
        m_bar->setSingleStep(fontMetrics().lineSpacing());
    } else {
        m_bar->setRange(0, 0);
    }
    m_bar->setValue(0);
    update();
}

void VerseLabel::paintEvent(QPaintEvent *event)
{
    if (m_bar->isHidden()) {
        QLabel::paintEvent(event);
        return;
    }
    // The frame and background as a label draws them; the text moved up
    // by the scroll bar's value, cut at the label's edges.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect rect = textRect();
    painter.setClipRect(rect);
    style()->drawItemText(&painter, rect.adjusted(0, -m_bar->value(), 0, QWIDGETSIZE_MAX / 2), kTextFlags, palette(),
                          isEnabled(), text(), foregroundRole());
}

void VerseLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void VerseLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitText();
    else if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void VerseLabel::retranslate()
{
    m_bar->setAccessibleName(tr("Scroll the verse"));
}

void VerseLabel::wheelEvent(QWheelEvent *event)
{
    if (m_bar->isHidden()) {
        QLabel::wheelEvent(event);
        return;
    }
    QApplication::sendEvent(m_bar, event);
}
