#pragma once

#include "printdevice.h"

#include <QFont>
#include <QPainter>
#include <memory>

class QPrinter;

// Prints on a QPrinter; twips become device units at the printer's resolution.
// The job starts with the first thing printed.
class QPrinterDevice : public PrintDevice
{
public:
    explicit QPrinterDevice(std::unique_ptr<QPrinter> printer);
    ~QPrinterDevice() override;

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

    QPrinter &printer() { return *m_printer; }

private:
    bool start();
    // Starts a new page when something that high no longer fits below the
    // print position; gives how far the position moved up.
    double makeRoom(double height);
    double toDevice(double twips) const;
    double toTwips(double deviceUnits) const;
    double lineHeight() const;

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    int m_lineWidth = 1;
    double m_x = 0;
    double m_y = 0;
    bool m_failed = false;
    QString m_error;
};
