// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdocuments.h"

#include "printdevice.h"
#include "textlayout.h"
#include "recitation/prayerlanguages.h"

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

// Each text wrapped, a blank line between one and the next.
void printParagraphs(PrintDevice &device, const QStringList &paragraphs)
{
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            device.endLine();
            device.endLine();
        }
        printWrapped(device, paragraphs.at(i));
    }
}

// A document with one titled text, as the verse and the help text print.
bool printTitledText(PrintDevice &device, const QString &title, const QString &text)
{
    device.endLine();
    device.setFontSize(12);
    headingFont(device);
    printHeading(device, title);
    device.setFontSize(10);
    // A help topic of more than one paragraph keeps them apart on paper.
    printParagraphs(device, text.split(QStringLiteral("\n\n")));
    return device.endDocument();
}

// A prayer and how many times it is said, one press after another.
struct Said
{
    PrayerSlot prayer;
    int times = 1;

    bool operator==(const Said &) const = default;
};

// A stretch of the steps of one stage and decade; decades prayed alike one
// after the other are one part, times over.
struct Part
{
    Stage stage;
    int decade;
    QList<Said> prayers;
    int times = 1;
};

QList<Part> prayedParts(const QList<DevotionStep> &steps)
{
    QList<Part> parts;
    for (const DevotionStep &step : steps) {
        if (parts.isEmpty() || parts.last().stage != step.stage || parts.last().decade != step.decade)
            parts.append(Part{step.stage, step.decade, {}});
        QList<Said> &said = parts.last().prayers;
        for (const StepAction &action : step.actions) {
            if (action.kind != StepAction::Kind::Prayer)
                continue;
            if (!said.isEmpty() && said.last().prayer == action.prayer)
                ++said.last().times;
            else
                said.append(Said{action.prayer});
        }
    }
    QList<Part> merged;
    for (const Part &part : std::as_const(parts)) {
        if (!merged.isEmpty() && part.stage == Stage::Decade && merged.last().stage == Stage::Decade
            && merged.last().prayers == part.prayers)
            ++merged.last().times;
        else
            merged.append(part);
    }
    return merged;
}

} // namespace

std::optional<PrayerSlot> prayerShowing(const PrayerTexts &loaded, const QString &shownPrayer)
{
    static constexpr std::array kSearchOrder = {
        PrayerSlot::HailMary, PrayerSlot::Creed,   PrayerSlot::OurFather,  PrayerSlot::Fatima,
        PrayerSlot::HolyQueen, PrayerSlot::GloryBe, PrayerSlot::SignOfCross, PrayerSlot::EternalFather,
        PrayerSlot::SorrowfulPassion, PrayerSlot::HolyGod,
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
        QStringList texts;
        for (const PrayerLanguageInfo &info : PrayerLanguages::all()) {
            // The chaplet's own prayers are the English texts in Latin too.
            const QString text = Catalogue::prayerText(info.language, *slot);
            if (info.printedWithEveryPrayer && !texts.contains(text))
                texts << text;
        }
        // A prayer shown in another language is printed in it too.
        if (!texts.contains(loaded.text(*slot)))
            texts << loaded.text(*slot);
        printParagraphs(device, texts);
    }
    device.endLine();
    device.endLine();
    device.printLine(kAmen);
    return device.endDocument();
}

bool printAllPrayersDocument(PrintDevice &device, const PrayerTexts &prayers, const QList<PrayerSlot> &sections)
{
    // Each heading is the prayer's display name.
    device.endLine();
    // Only the first heading is at 12 points; the later ones keep the body's 10.
    device.setFontSize(12);
    headingFont(device);
    for (PrayerSlot slot : sections.mid(0, sections.size() - 1)) {
        printHeading(device, Catalogue::displayName(slot));
        device.setFontSize(10);
        printWrapped(device, prayers.text(slot));
        device.endLine();
        device.printLine(kAmen);
        device.endLine();
        headingFont(device);
    }
    const PrayerSlot last = sections.isEmpty() ? PrayerSlot::SignOfCross : sections.last();
    printHeading(device, Catalogue::displayName(last));
    device.setFontSize(10);
    printWrapped(device, prayers.text(last));
    device.endLine();
    device.printLine(kAmen);
    return device.endDocument();
}

bool printPrayedDocument(PrintDevice &device, const PrayerTexts &prayers, const QString &title,
                         const QList<DevotionStep> &steps)
{
    device.endLine();
    device.setFontSize(12);
    headingFont(device);
    printHeading(device, title);
    device.setFontSize(10);
    const auto times = [](int count, const QString &what) {
        return QCoreApplication::translate("PrintDocuments", "%1 × %2", "how many times a prayer is said, the prayer")
            .arg(count)
            .arg(what);
    };
    for (const Part &part : prayedParts(steps)) {
        // The prayers of a repeated decade stand in from its heading.
        QString indent;
        if (part.times > 1) {
            device.endLine();
            headingFont(device);
            printHeading(device, QCoreApplication::translate("PrintDocuments", "%1 × Decade",
                                                             "how many decades are prayed alike")
                                     .arg(part.times));
            indent = QStringLiteral("    ");
        }
        for (const Said &said : part.prayers) {
            const QString name = Catalogue::displayName(said.prayer);
            device.endLine();
            headingFont(device);
            printHeading(device, indent + (said.times > 1 ? times(said.times, name) : name));
            printWrapped(device, prayers.text(said.prayer));
            device.endLine();
            device.printLine(kAmen);
        }
    }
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
    device.endLine();
    device.setFontSize(12);
    headingFont(device);
    printHeading(device, title);
    device.setFontSize(10);
    // Line for line as the window lists them: a day's heading in bold, each
    // entry on a line of its own, its intentions indented beneath it.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString words = line.trimmed();
        if (words.isEmpty()) {
            device.endLine();
            continue;
        }
        qsizetype indent = 0;
        while (line.at(indent).isSpace())
            ++indent;
        const bool dayHeading = indent == 0 && &line != &lines.first();
        device.setBold(dayHeading);
        if (indent > 0)
            device.print(QString(indent, QLatin1Char(' ')));
        printWrapped(device, words);
        device.setBold(false);
        device.endLine();
    }
    return device.endDocument();
}
