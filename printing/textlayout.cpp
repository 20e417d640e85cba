#include "textlayout.h"

#include "printdevice.h"

SplitWord SplitFirstWord(const QString &text, const QString &separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + 1)};
}

void PrintWrapped(PrintDevice &device, const QString &text)
{
    const QString blank = QStringLiteral(" ");
    // The font stays the same while the text prints, and so does the margin.
    const double limit = device.pageWidth() - device.textWidth(QStringLiteral("ZZZZZZZZ"));
    QString remaining = text;
    while (!remaining.isEmpty()) {
        SplitWord split = SplitFirstWord(remaining, blank);
        remaining = split.rest;
        // The blank printed before the word is deliberately left out of the
        // test, and a word wider than the whole line still gets a fresh line.
        if (device.currentX() + device.textWidth(split.word) > limit)
            device.endLine();
        device.print(blank + split.word);
    }
}

void PrintHeading(PrintDevice &device, const QString &title)
{
    device.printLine(title);
    device.setLineWidth(5);
    const double y = device.currentY();
    device.drawLine(0, y, device.pageWidth(), y);
    device.endLine();
    device.setBold(false);
}
