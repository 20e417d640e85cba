#pragma once

#include "printdevice.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

class QIODevice;

// Prints into a PDF document; twips become device units at the writer's
// resolution. Text printed one piece after another on the same line is
// drawn as one run, so a long text costs one drawing per line, not per word.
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

private:
    bool start();
    void flushText();
    // Starts a new page when something that high no longer fits below the
    // print position; gives how far the position moved up.
    double makeRoom(double height);
    double toDevice(double twips) const;
    double toTwips(double deviceUnits) const;
    double lineHeight() const;

    QPdfWriter m_writer;
    QPainter m_painter;
    QFont m_font;
    int m_lineWidth = 1;
    double m_x = 0;
    double m_y = 0;
    // Text waiting to be drawn, from m_runX on the current line.
    QString m_run;
    double m_runX = 0;
    bool m_failed = false;
    QString m_error;
};
