#include "printcommands.h"

#include "printdocuments.h"
#include "qprinterdevice.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

PrintCommands::PrintCommands(QWidget *parent)
    : QObject(parent)
    , m_parent(parent)
{
}

bool PrintCommands::printCurrentPrayer(const QString &shownPrayer, PrayerTexts &prayers, qint16 menuLanguage)
{
    return print([&](PrintDevice &device) {
        return PrintCurrentPrayerDocument(device, shownPrayer, prayers, menuLanguage);
    });
}

bool PrintCommands::printAllPrayers(const PrayerTexts &prayers)
{
    return print([&](PrintDevice &device) { return PrintAllPrayersDocument(device, prayers); });
}

bool PrintCommands::printCurrentVerse(const QString &verse)
{
    if (verse.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Ooops!"),
                        QStringLiteral("There is no current verse"), QMessageBox::Ok, m_parent);
        box.setObjectName(QStringLiteral("NoVerse"));
        box.exec();
        return false;
    }
    return print([&](PrintDevice &device) { return PrintVerseDocument(device, verse); });
}

bool PrintCommands::printHelp(const QString &text)
{
    return print([&](PrintDevice &device) { return PrintHelpDocument(device, text); });
}

void PrintCommands::setDeviceFactory(DeviceFactory factory)
{
    m_factory = std::move(factory);
}

bool PrintCommands::print(const std::function<bool(PrintDevice &)> &document)
{
    const std::shared_ptr<PrintDevice> device = m_factory ? m_factory() : defaultDevice();
    if (!device)
        return false;
    if (document(*device))
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Beadmere"),
                    QStringLiteral("The document could not be printed.\n\n%1").arg(device->errorString()),
                    QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("PrintFailed"));
    box.exec();
    return false;
}

std::shared_ptr<PrintDevice> PrintCommands::defaultDevice()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return pdfInstead();
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Beadmere"));
    return std::make_shared<QPrinterDevice>(std::move(printer));
}

std::shared_ptr<PrintDevice> PrintCommands::pdfInstead()
{
    QMessageBox ask(QMessageBox::Warning, QStringLiteral("Beadmere"),
                    QStringLiteral("There is no default printer, so Beadmere cannot print this.\n\n"
                                   "Would you like to save it as a PDF file instead?"),
                    QMessageBox::Save | QMessageBox::Cancel, m_parent);
    ask.setObjectName(QStringLiteral("NoPrinter"));
    ask.setDefaultButton(QMessageBox::Save);
    if (ask.exec() != QMessageBox::Save)
        return nullptr;

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QFileDialog dialog(m_parent, QStringLiteral("Save as PDF"), folder,
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("Beadmere.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return nullptr;

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dialog.selectedFiles().constFirst());
    printer->setDocName(QStringLiteral("Beadmere"));
    return std::make_shared<QPrinterDevice>(std::move(printer));
}
