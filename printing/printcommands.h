#pragma once

#include "recitation/catalogue.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class PrintDevice;
class QWidget;

// The File menu's print commands and the help window's Print button. Each
// builds one document and sends it to the default printer at once, without a
// printer dialog; its messages belong to the widget given at construction.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    // Gives the device for one document, or nullptr when the user dropped it.
    using DeviceFactory = std::function<std::shared_ptr<PrintDevice>()>;

    explicit PrintCommands(QWidget *parent = nullptr);

    // Each returns true when the document went to the printer.
    // prayers go through all three languages and hold menuLanguage afterwards.
    bool printCurrentPrayer(const QString &shownPrayer, PrayerTexts &prayers, qint16 menuLanguage);
    bool printAllPrayers(const PrayerTexts &prayers);
    // An empty verse only shows a message.
    bool printCurrentVerse(const QString &verse);
    bool printHelp(const QString &text);

    // Replaces the default printer, e.g. with a recording device or a PDF file.
    void setDeviceFactory(DeviceFactory factory);

private:
    std::shared_ptr<PrintDevice> defaultDevice();
    std::shared_ptr<PrintDevice> pdfInstead();
    bool print(const std::function<bool(PrintDevice &)> &document);

    QWidget *m_parent;
    DeviceFactory m_factory;
};
