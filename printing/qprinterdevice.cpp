#include "qprinterdevice.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPrinter>

QPrinterDevice::QPrinterDevice(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
}

QPrinterDevice::~QPrinterDevice()
{
    if (m_painter.isActive())
        m_painter.end();
}

void QPrinterDevice::setFontName(const QString &name)
{
    m_font.setFamily(name);
}

void QPrinterDevice::setFontSize(double points)
{
    m_font.setPointSizeF(points);
}

void QPrinterDevice::setBold(bool on)
{
    m_font.setBold(on);
}

void QPrinterDevice::setLineWidth(int width)
{
    m_lineWidth = width;
}

double QPrinterDevice::pageWidth() const
{
    // 20 twips to the point.
    return m_printer->paperRect(QPrinter::Point).width() * 20;
}

double QPrinterDevice::textWidth(const QString &text) const
{
    return toTwips(QFontMetricsF(m_font, m_printer.get()).horizontalAdvance(text));
}

void QPrinterDevice::print(const QString &text)
{
    if (!start())
        return;
    makeRoom(lineHeight());
    if (!m_failed && !text.isEmpty()) {
        m_painter.setFont(m_font);
        m_painter.setPen(Qt::black);
        const double ascent = QFontMetricsF(m_font, m_printer.get()).ascent();
        m_painter.drawText(QPointF(toDevice(m_x), toDevice(m_y) + ascent), text);
    }
    m_x += textWidth(text);
}

void QPrinterDevice::endLine()
{
    m_x = 0;
    m_y += lineHeight();
}

void QPrinterDevice::drawLine(double x1, double y1, double x2, double y2)
{
    if (!start())
        return;
    const double moved = makeRoom(toTwips(m_lineWidth));
    if (m_failed)
        return;
    QPen pen(Qt::black);
    pen.setWidthF(m_lineWidth);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(toDevice(x1), toDevice(y1 - moved)),
                       QPointF(toDevice(x2), toDevice(y2 - moved)));
}

bool QPrinterDevice::endDocument()
{
    start();
    if (m_painter.isActive() && !m_painter.end() && m_error.isEmpty())
        m_error = QStringLiteral("The document could not be finished.");
    if (m_printer->printerState() == QPrinter::Error && m_error.isEmpty())
        m_error = QStringLiteral("The printer reported an error.");
    m_failed = m_failed || !m_error.isEmpty();
    return !m_failed;
}

bool QPrinterDevice::start()
{
    if (m_painter.isActive())
        return true;
    if (m_failed)
        return false;
    if (!m_painter.begin(m_printer.get())) {
        m_failed = true;
        const QString where = m_printer->outputFileName().isEmpty()
                                  ? m_printer->printerName()
                                  : m_printer->outputFileName();
        m_error = QStringLiteral("Printing could not be started on %1.").arg(where);
        return false;
    }
    return true;
}

double QPrinterDevice::makeRoom(double height)
{
    const double bottom = toTwips(m_printer->pageRect(QPrinter::DevicePixel).height());
    if (m_y <= 0 || m_y + height <= bottom)
        return 0;
    if (!m_printer->newPage()) {
        m_failed = true;
        m_error = QStringLiteral("A new page could not be started.");
        return 0;
    }
    const double moved = m_y;
    m_y = 0;
    return moved;
}

double QPrinterDevice::toDevice(double twips) const
{
    return twips * m_printer->resolution() / 1440.0;
}

double QPrinterDevice::toTwips(double deviceUnits) const
{
    return deviceUnits * 1440.0 / m_printer->resolution();
}

double QPrinterDevice::lineHeight() const
{
    return toTwips(QFontMetricsF(m_font, m_printer.get()).lineSpacing());
}
