// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printdevice.h"

#include <QStringList>

// Records a document instead of printing it, with every character equally
// wide, so that each line break can be predicted exactly.
class RecordingPrintDevice : public PrintDevice
{
public:
    struct Metrics
    {
        double charWidth = 100;
        double pageWidth = 12240;
        double lineHeight = 240;
    };

    RecordingPrintDevice();
    explicit RecordingPrintDevice(const Metrics &metrics);

    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setLineWidth(int width) override;
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    double pageWidth() const override { return m_metrics.pageWidth; }
    double textWidth(const QString &text) const override;
    void print(const QString &text) override;
    void endLine() override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    bool endDocument() override;
    QString errorString() const override { return m_error; }

    // Starts in the middle of a line, as if text had been printed before.
    void moveTo(double x, double y);
    // endDocument will then fail with this message.
    void failWith(const QString &error);

    // "font Arial", "size 12", "bold on", "linewidth 5", "text ' Hail Mary'",
    // "endline", "line 0,240-12240,240", "end"; texts printed one after the
    // other on the same line are joined into one "text" entry.
    QStringList operations() const { return m_operations; }
    // Every ended line, then the unfinished one if it holds anything.
    QStringList lines() const;
    bool ended() const { return m_ended; }
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool bold() const { return m_bold; }

private:
    Metrics m_metrics;
    double m_x = 0;
    double m_y = 0;
    QString m_fontName;
    double m_fontSize = 0;
    bool m_bold = false;
    bool m_ended = false;
    bool m_textOpen = false;
    QString m_error;
    QString m_failure;
    QStringList m_operations;
    QStringList m_lines;
    QString m_line;
};
