// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingprintdevice.h"

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

RecordingPrintDevice::RecordingPrintDevice()
    : RecordingPrintDevice(Metrics())
{
}

RecordingPrintDevice::RecordingPrintDevice(const Metrics &metrics)
    : m_metrics(metrics)
{
}

void RecordingPrintDevice::setFontName(const QString &name)
{
    m_fontName = name;
    m_textOpen = false;
    m_operations << QStringLiteral("font ") + name;
}

void RecordingPrintDevice::setFontSize(double points)
{
    m_fontSize = points;
    m_textOpen = false;
    m_operations << QStringLiteral("size ") + number(points);
}

void RecordingPrintDevice::setBold(bool on)
{
    m_bold = on;
    m_textOpen = false;
    m_operations << (on ? QStringLiteral("bold on") : QStringLiteral("bold off"));
}

void RecordingPrintDevice::setLineWidth(int width)
{
    m_textOpen = false;
    m_operations << QStringLiteral("linewidth ") + QString::number(width);
}

double RecordingPrintDevice::textWidth(const QString &text) const
{
    return m_metrics.charWidth * text.size();
}

void RecordingPrintDevice::print(const QString &text)
{
    if (m_textOpen) {
        QString &last = m_operations.last();
        last.insert(last.size() - 1, text);
    } else {
        m_operations << QStringLiteral("text '") + text + QLatin1Char('\'');
        m_textOpen = true;
    }
    m_line += text;
    m_x += textWidth(text);
}

void RecordingPrintDevice::endLine()
{
    m_textOpen = false;
    m_operations << QStringLiteral("endline");
    m_lines << m_line;
    m_line.clear();
    m_x = 0;
    m_y += m_metrics.lineHeight;
}

void RecordingPrintDevice::drawLine(double x1, double y1, double x2, double y2)
{
    m_textOpen = false;
    m_operations << QStringLiteral("line %1,%2-%3,%4")
                        .arg(number(x1), number(y1), number(x2), number(y2));
}

bool RecordingPrintDevice::endDocument()
{
    m_textOpen = false;
    m_operations << QStringLiteral("end");
    m_ended = true;
    m_error = m_failure;
    return m_failure.isEmpty();
}

void RecordingPrintDevice::moveTo(double x, double y)
{
    m_x = x;
    m_y = y;
}

void RecordingPrintDevice::failWith(const QString &error)
{
    m_failure = error;
}

QStringList RecordingPrintDevice::lines() const
{
    QStringList result = m_lines;
    if (!m_line.isEmpty())
        result << m_line;
    return result;
}
