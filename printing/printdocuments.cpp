#include "printdocuments.h"

#include "printdevice.h"
#include "textlayout.h"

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

std::optional<PrayerSlot> slotShowing(const PrayerTexts &prayers, const QString &shownPrayer)
{
    static constexpr std::array kSearchOrder = {
        PrayerSlot::HailMary, PrayerSlot::Creed,   PrayerSlot::OurFather,  PrayerSlot::Fatima,
        PrayerSlot::HolyQueen, PrayerSlot::GloryBe, PrayerSlot::SignOfCross,
    };
    for (PrayerSlot slot : kSearchOrder) {
        if (prayers.text(slot) == shownPrayer)
            return slot;
    }
    return std::nullopt;
}

// A document with one titled text, as the verse and the help text print.
bool printTitledText(PrintDevice &device, const QString &title, const QString &text)
{
    device.endLine();
    device.setFontSize(12);
    headingFont(device);
    PrintHeading(device, title);
    device.setFontSize(10);
    PrintWrapped(device, text);
    return device.endDocument();
}

} // namespace

bool PrintCurrentPrayerDocument(PrintDevice &device, const QString &shownPrayer, PrayerTexts &prayers,
                                qint16 restoreLanguage)
{
    const PrayerTexts before = prayers;
    device.endLine();
    device.setFontSize(12);
    if (const std::optional<PrayerSlot> slot = slotShowing(prayers, shownPrayer)) {
        headingFont(device);
        PrintHeading(device, Catalogue::displayName(*slot));
        device.setFontSize(10);
        Catalogue::LoadPrayerTexts(prayers, PrayerLanguage::English);
        PrintWrapped(device, prayers.text(*slot));
        Catalogue::LoadPrayerTexts(prayers, PrayerLanguage::Latin);
        device.endLine();
        device.endLine();
        PrintWrapped(device, prayers.text(*slot));
        device.endLine();
        device.endLine();
        Catalogue::LoadPrayerTexts(prayers, PrayerLanguage::Spanish);
        PrintWrapped(device, prayers.text(*slot));
    }
    device.endLine();
    device.endLine();
    device.printLine(kAmen);
    const bool printed = device.endDocument();
    // The language menu keeps marking the user's language, so the prayer slots must
    // hold it again; an unknown code leaves them as they were.
    prayers = before;
    Catalogue::LoadPrayerTexts(prayers, restoreLanguage);
    return printed;
}

bool PrintAllPrayersDocument(PrintDevice &device, const PrayerTexts &prayers)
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
        PrintHeading(device, Catalogue::displayName(slot));
        device.setFontSize(10);
        PrintWrapped(device, prayers.text(slot));
        device.endLine();
        device.printLine(kAmen);
        device.endLine();
        headingFont(device);
    }
    PrintHeading(device, Catalogue::displayName(PrayerSlot::SignOfCross));
    device.setFontSize(10);
    PrintWrapped(device, prayers.SignOfCrossText);
    device.endLine();
    device.printLine(kAmen);
    return device.endDocument();
}

bool PrintVerseDocument(PrintDevice &device, const QString &verse)
{
    return printTitledText(device, QStringLiteral("Bible Verse"), verse);
}

bool PrintHelpDocument(PrintDevice &device, const QString &helpText)
{
    return printTitledText(device, QStringLiteral("Beadmere Help"), helpText);
}
