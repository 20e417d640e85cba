// SPDX-License-Identifier: GPL-3.0-or-later
#include "printcommands.h"

#include "pdfprintdevice.h"
#include "printdocuments.h"
#include "printersystem.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

#include <sys/stat.h>

namespace {

const QString kDocumentTitle = QStringLiteral("Beadmere");

QString quoted(const QString &name)
{
    return QStringLiteral("\"%1\"").arg(name);
}

// A name kept short, with no character that a file system, a USB stick's
// among them, refuses or takes for a path, and not hidden; empty when
// nothing of it is left.
QString fileNameOf(const QString &name)
{
    constexpr qsizetype kLongest = 40;
    QString safe;
    for (const QChar c : name)
        safe += c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c) ? QChar(u' ') : c;
    safe = safe.simplified();
    if (safe.size() > kLongest) {
        const qsizetype blank = safe.lastIndexOf(QLatin1Char(' '), kLongest);
        safe.truncate(blank > 0 ? blank : kLongest);
    }
    static const QRegularExpression dotsAndBlanksAtTheEnds(QStringLiteral("^[. ]+|[.,;!?\\- ]+$"));
    return safe.remove(dotsAndBlanksAtTheEnds);
}

} // namespace

PrintCommands::PrintCommands(PrinterSystem &printers, QWidget *parent)
    : QObject(parent)
    , m_printers(printers)
    , m_parent(parent)
{
}

bool PrintCommands::printCurrentPrayer(const QString &shownPrayer, const PrayerTexts &loaded)
{
    const std::optional<PrayerSlot> slot = prayerShowing(loaded, shownPrayer);
    return print([&](PrintDevice &device) { return printCurrentPrayerDocument(device, shownPrayer, loaded); },
                 slot ? Catalogue::displayName(*slot) : tr("Prayer"));
}

bool PrintCommands::printAllPrayers(const PrayerTexts &prayers, const QList<PrayerSlot> &sections)
{
    return print([&](PrintDevice &device) { return printAllPrayersDocument(device, prayers, sections); },
                 tr("All Prayers"));
}

bool PrintCommands::printDevotionPrayers(const PrayerTexts &prayers, const DevotionChoice &choice)
{
    if (!Devotions::printedAsPrayed(choice.devotion))
        return printAllPrayers(prayers, Devotions::prayers(choice.devotion));
    const QString title = Devotions::title(choice.devotion);
    return print(
        [&](PrintDevice &device) { return printPrayedDocument(device, prayers, title, Devotions::steps(choice)); },
        title);
}

bool PrintCommands::printCurrentVerse(const QString &verse)
{
    if (verse.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Ooops!"), tr("There is no current verse"),
                        QMessageBox::Ok, m_parent);
        box.setObjectName(QStringLiteral("NoVerse"));
        box.exec();
        return false;
    }
    // A verse ends with where it is found, as in "(Luke 1:26)"; the name
    // writes the chapter and verse with a point, as a colon is not safe.
    // Only the ends of a verse are read for it, however long the verse.
    static const QRegularExpression reference(QStringLiteral("\\(([^()]+)\\)\\s*$"));
    QString name = reference.match(verse.right(80)).captured(1).replace(QLatin1Char(':'), QLatin1Char('.'));
    if (fileNameOf(name).isEmpty())
        name = verse.left(200);
    if (fileNameOf(name).isEmpty())
        name = tr("Bible Verse");
    return print([&](PrintDevice &device) { return printVerseDocument(device, verse); }, name);
}

bool PrintCommands::printHelp(const QString &topic, const QString &text)
{
    return print([&](PrintDevice &device) { return printHelpDocument(device, text); }, topic);
}

bool PrintCommands::printJournal(const QString &title, const QString &text)
{
    // What someone prayed for is theirs alone to read, as in the CSV.
    return print([&](PrintDevice &device) { return printJournalDocument(device, title, text); }, title,
                 Saved::Private);
}

bool PrintCommands::print(const Document &document, const QString &name, Saved saved)
{
    const PrinterSystem::Lookup lookup = m_printers.defaultPrinter();
    if (!lookup.error.isEmpty()) {
        tellFailure(tr("The printing system could not name its default printer: %1.").arg(lookup.error));
        return false;
    }
    if (lookup.printer.isEmpty())
        return saveAsPdf(document, name, saved);
    return printOn(lookup.printer, document);
}

bool PrintCommands::printOn(const QString &printer, const Document &document)
{
    // A queue that would refuse the job is told before anything is made.
    const PrinterSystem::Status status = m_printers.status(printer);
    if (!status.ready) {
        tellFailure(tr("The printer %1 cannot take it: %2.").arg(quoted(printer), status.reason));
        return false;
    }

    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("beadmere-XXXXXX.pdf")));
    if (!file.open()) {
        tellFailure(tr("No room could be made for it: %1.").arg(file.errorString()));
        return false;
    }
    {
        PdfPrintDevice device(&file, PdfPrintDevice::onPrinterPaper(status.page), kDocumentTitle);
        if (!document(device)) {
            tellFailure(tr("It could not be made for the printer %1: %2.").arg(quoted(printer), device.errorString()));
            return false;
        }
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        tellFailure(tr("It could not be made for the printer %1: %2.").arg(quoted(printer), file.errorString()));
        return false;
    }

    const PrinterSystem::Job job = m_printers.submit(printer, file.fileName(), kDocumentTitle);
    if (job.id <= 0) {
        const QString error = job.error.isEmpty() ? tr("no print job was created") : job.error;
        tellFailure(tr("The printer %1 did not take it: %2.").arg(quoted(printer), error));
        return false;
    }
    return true;
}

bool PrintCommands::saveAsPdf(const Document &document, const QString &name, Saved saved)
{
    const QString path = askForPdfFile(name);
    if (path.isEmpty())
        return false;

    // Written beside the target and put in its place only when whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        tellFailure(tr("The file %1 could not be written: %2.").arg(quoted(QDir::toNativeSeparators(path)),
                                                                    file.errorString()));
        return false;
    }
    if (saved == Saved::Private)
        ::fchmod(file.handle(), 0600);
    bool made = false;
    QString error;
    {
        PdfPrintDevice device(&file, PdfPrintDevice::defaultPage(), kDocumentTitle);
        made = document(device);
        error = device.errorString();
    }
    if (!made) {
        file.cancelWriting();
        tellFailure(tr("The file %1 could not be written: %2.").arg(quoted(QDir::toNativeSeparators(path)), error));
        return false;
    }
    if (!file.commit()) {
        tellFailure(tr("The file %1 could not be written: %2.").arg(quoted(QDir::toNativeSeparators(path)),
                                                                    file.errorString()));
        return false;
    }
    return true;
}

QString PrintCommands::askForPdfFile(const QString &name)
{
    QMessageBox ask(QMessageBox::Warning, QStringLiteral("Beadmere"),
                    tr("There is no default printer, so Beadmere cannot print this.\n\n"
                       "Would you like to save it as a PDF file instead?"),
                    QMessageBox::Save | QMessageBox::Cancel, m_parent);
    ask.setObjectName(QStringLiteral("NoPrinter"));
    ask.setDefaultButton(QMessageBox::Save);
    if (ask.exec() != QMessageBox::Save)
        return QString();

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(m_parent, tr("Save as PDF"), folder, tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString fileName = fileNameOf(name);
    dialog.selectFile((fileName.isEmpty() ? QStringLiteral("Beadmere") : fileName) + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void PrintCommands::tellFailure(const QString &what)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Beadmere"),
                    tr("The document could not be printed.") + QStringLiteral("\n\n") + what, QMessageBox::Ok,
                    m_parent);
    box.setObjectName(QStringLiteral("PrintFailed"));
    // Printer names, paths and system messages are shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
