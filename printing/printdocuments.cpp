// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdocuments.h"

#include "printdevice.h"
#include "textlayout.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kAmen = QStringLiteral(" Amen");

void headingFont(PrintDevice &device)
{
    device.setFontName(kArial);
    device.setBold(true);
}

// A document with one titled text, as the verse and the help text print.
bool printTitledText(PrintDevice &device, const QString &title, const QString &text)
{
    device.endLine();
    device.setFontSize(12);
    headingFont(device);
    printHeading(device, title);
    device.setFontSize(10);
    printWrapped(device, text);
    return device.endDocument();
}

} // namespace

std::optional<PrayerSlot> prayerShowing(const PrayerTexts &loaded, const QString &shownPrayer)
{
    static constexpr std::array kSearchOrder = {
        PrayerSlot::HailMary, PrayerSlot::Creed,   PrayerSlot::OurFather,  PrayerSlot::Fatima,
        PrayerSlot::HolyQueen, PrayerSlot::GloryBe, PrayerSlot::SignOfCross,
    };
    for (PrayerSlot slot : kSearchOrder) {
        if (loaded.text(slot) == shownPrayer)
            return slot;
    }
    return std::nullopt;
}

bool printCurrentPrayerDocument(PrintDevice &device, const QString &shownPrayer, const PrayerTexts &loaded)
{
    device.endLine();
    device.setFontSize(12);
    if (const std::optional<PrayerSlot> slot = prayerShowing(loaded, shownPrayer)) {
        headingFont(device);
        printHeading(device, Catalogue::displayName(*slot));
        device.setFontSize(10);
        printWrapped(device, Catalogue::prayerText(PrayerLanguage::English, *slot));
        device.endLine();
        device.endLine();
        printWrapped(device, Catalogue::prayerText(PrayerLanguage::Latin, *slot));
        device.endLine();
        device.endLine();
        printWrapped(device, Catalogue::prayerText(PrayerLanguage::Spanish, *slot));
    }
    device.endLine();
    device.endLine();
    device.printLine(kAmen);
    return device.endDocument();
}

bool printAllPrayersDocument(PrintDevice &device, const PrayerTexts &prayers)
{
    // Each heading is the prayer's display name.
    static constexpr std::array kSections = {
        PrayerSlot::HailMary, PrayerSlot::Creed,     PrayerSlot::OurFather,
        PrayerSlot::Fatima,   PrayerSlot::HolyQueen, PrayerSlot::GloryBe,
    };
    device.endLine();
    // Only the first heading is at 12 points; the later ones keep the body's 10.
    device.setFontSize(12);
    headingFont(device);
    for (PrayerSlot slot : kSections) {
        printHeading(device, Catalogue::displayName(slot));
        device.setFontSize(10);
        printWrapped(device, prayers.text(slot));
        device.endLine();
        device.printLine(kAmen);
        device.endLine();
        headingFont(device);
    }
    printHeading(device, Catalogue::displayName(PrayerSlot::SignOfCross));
    device.setFontSize(10);
    printWrapped(device, prayers.signOfCross);
    device.endLine();
    device.printLine(kAmen);
    return device.endDocument();
}

bool printVerseDocument(PrintDevice &device, const QString &verse)
{
    return printTitledText(device, QCoreApplication::translate("PrintDocuments", "Bible Verse"), verse);
}

bool printHelpDocument(PrintDevice &device, const QString &helpText)
{
    return printTitledText(device, QCoreApplication::translate("PrintDocuments", "Beadmere Help"), helpText);
}

bool printJournalDocument(PrintDevice &device, const QString &title, const QString &text)
{
    return printTitledText(device, title, text);
}
