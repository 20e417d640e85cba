// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"
#include "recitation/devotion.h"

#include <QObject>
#include <QString>
#include <functional>

class PrintDevice;
class PrinterSystem;
class QWidget;

// The File menu's print commands and the help window's Print button. Each
// builds one document and sends it to the default printer at once, without a
// printer dialog; its messages belong to the widget given at construction.
//
// A document counts as printed only when the printer system took it as a
// job, or, without a printer, when the PDF file chosen instead was written;
// anything less is told in a message that names the printer or the file.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    PrintCommands(PrinterSystem &printers, QWidget *parent = nullptr);

    // Each returns true when the document went to the printer.
    // The prayer on show, found among the loaded ones, in each language printed
    // with every prayer and in the one it is shown in.
    bool printCurrentPrayer(const QString &shownPrayer, const PrayerTexts &loaded);
    bool printAllPrayers(const PrayerTexts &prayers,
                         const QList<PrayerSlot> &sections = Devotions::prayers(Devotion::Rosary));
    // All the prayers of the devotion chosen: as it is prayed, where it is
    // printed so, or else as printAllPrayers prints its prayers.
    bool printDevotionPrayers(const PrayerTexts &prayers, const DevotionChoice &choice);
    // An empty verse only shows a message.
    bool printCurrentVerse(const QString &verse);
    // topic names the help text, as the file it may be saved to is named.
    bool printHelp(const QString &topic, const QString &text);
    // A month of the prayer journal; title names it, and a PDF file saved instead.
    bool printJournal(const QString &title, const QString &text);

private:
    using Document = std::function<bool(PrintDevice &)>;

    // name says what is printed, as a PDF file is offered to be named.
    // Private: a file saved instead is readable by its owner alone.
    enum class Saved { Shared, Private };
    bool print(const Document &document, const QString &name, Saved saved = Saved::Shared);
    bool printOn(const QString &printer, const Document &document);
    bool saveAsPdf(const Document &document, const QString &name, Saved saved);
    QString askForPdfFile(const QString &name);
    void tellFailure(const QString &what);

    PrinterSystem &m_printers;
    QWidget *m_parent;
};
