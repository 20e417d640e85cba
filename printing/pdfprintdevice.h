// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printdevice.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

class QIODevice;

// Prints into a PDF document; twips become device units at the writer's
// resolution. Text printed one piece after another on the same line is
// drawn as one run, so a long text costs one drawing per line, not per word.
// A text is measured as its characters' advances added up, each looked up
// once, so measuring a word needs no shaping; the kerning the drawing adds
// moves a letter by a fraction of a point, far less than the right margin.
class PdfPrintDevice : public PrintDevice
{
public:
    PdfPrintDevice(QIODevice *output, const QPageLayout &page, const QString &title);
    ~PdfPrintDevice() override;

    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setLineWidth(int width) override;
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    double pageWidth() const override;
    double textWidth(const QString &text) const override;
    void print(const QString &text) override;
    void endLine() override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    bool endDocument() override;
    QString errorString() const override { return m_error; }

    // Where a new page begins when no paper size is known.
    static QPageLayout defaultPage();
    // A printer's paper with margins of at least 10 mm on every side,
    // whatever printable area the printer claims: many claim to reach the
    // very edge of the sheet, and few do.
    static QPageLayout onPrinterPaper(const QPageLayout &printerPage);

private:
    bool start();
    void flushText();
    // Starts a new page when something that high no longer fits below the
    // print position; gives how far the position moved up.
    double makeRoom(double height);
    double toDevice(double twips) const;
    double toTwips(double deviceUnits) const;
    double lineHeight() const;
    // The current font's metrics on the writer, made anew when the font changes.
    const QFontMetricsF &metrics() const;

    QPdfWriter m_writer;
    QPainter m_painter;
    QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
    // The advance of each character already met in the current font.
    mutable QHash<char16_t, double> m_advances;
    int m_lineWidth = 1;
    double m_x = 0;
    double m_y = 0;
    // Text waiting to be drawn, from m_runX on the current line.
    QString m_run;
    double m_runX = 0;
    bool m_failed = false;
    QString m_error;
};
