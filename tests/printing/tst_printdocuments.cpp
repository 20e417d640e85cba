// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printdocuments.h"
#include "recordingprintdevice.h"
#include "journal/journaltext.h"

#include <QTest>

#include <iterator>
#include <optional>

namespace {

// Wide enough that no prayer wraps, so each body is one text entry.
const RecordingPrintDevice::Metrics kWidePage = {100, 1000000, 240};

PrayerTexts textsIn(PrayerLanguage language)
{
    return Catalogue::prayerTexts(language);
}

// A body as a single unwrapped line prints it: a blank before each word, and
// one trailing blank ends the text without a word of its own.
QString body(const QString &text)
{
    QString printed = QLatin1Char(' ') + text;
    if (printed.endsWith(QLatin1Char(' ')))
        printed.chop(1);
    return QStringLiteral("text '%1'").arg(printed);
}

QString rule(int y)
{
    return QStringLiteral("line 0,%1-1000000,%1").arg(y);
}

} // namespace

class TestPrintDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void currentPrayer_data();
    void currentPrayer();
    void currentPrayerWithoutMatch_data();
    void currentPrayerWithoutMatch();
    void currentPrayerSearchOrder();
    void allPrayers_data();
    void allPrayers();
    void chapletPrayers();
    void chapletAsPrayed_data();
    void chapletAsPrayed();
    void titledTexts_data();
    void titledTexts();
    void failureIsReported();
    void journalMonthLineForLine();
};

void TestPrintDocuments::currentPrayer_data()
{
    QTest::addColumn<PrayerSlot>("slot");
    QTest::addColumn<PrayerLanguage>("loaded");
    QTest::addColumn<QString>("heading");

    using enum PrayerLanguage;
    QTest::newRow("Hail Mary") << PrayerSlot::HailMary << English << "Hail Mary";
    QTest::newRow("Creed") << PrayerSlot::Creed << English << "Apostles' Creed";
    QTest::newRow("Our Father") << PrayerSlot::OurFather << English << "Our Father";
    QTest::newRow("Fatima") << PrayerSlot::Fatima << English << "Fatima Prayer";
    QTest::newRow("Holy Queen") << PrayerSlot::HolyQueen << English << "Hail Holy Queen";
    QTest::newRow("Glory Be") << PrayerSlot::GloryBe << English << "Glory Be";
    QTest::newRow("Sign of the Cross") << PrayerSlot::SignOfCross << English << "Sign of the Cross";
    QTest::newRow("Latin shown") << PrayerSlot::Creed << Latin << "Apostles' Creed";
    QTest::newRow("Spanish shown") << PrayerSlot::HailMary << Spanish << "Hail Mary";
}

void TestPrintDocuments::currentPrayer()
{
    QFETCH(PrayerSlot, slot);
    QFETCH(PrayerLanguage, loaded);
    QFETCH(QString, heading);

    const PrayerTexts slots = textsIn(loaded);
    RecordingPrintDevice device(kWidePage);
    QVERIFY(printCurrentPrayerDocument(device, slots.text(slot), slots));

    const QStringList expected = {
        "endline", "size 12", "font Arial", "bold on",
        QStringLiteral("text '%1'").arg(heading), "endline", "linewidth 5", rule(480), "endline", "bold off",
        "size 10",
        body(textsIn(PrayerLanguage::English).text(slot)), "endline", "endline",
        body(textsIn(PrayerLanguage::Latin).text(slot)), "endline", "endline",
        body(textsIn(PrayerLanguage::Spanish).text(slot)), "endline", "endline",
        "text ' Amen'", "endline", "end",
    };
    QCOMPARE(device.operations(), expected);
}

void TestPrintDocuments::currentPrayerWithoutMatch_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<PrayerLanguage>("loaded");

    // Before the first press nothing is shown; after a new language is chosen
    // the text on show still belongs to the old one.
    QTest::newRow("before the first press") << QString() << PrayerLanguage::English;
    QTest::newRow("old language on show")
        << textsIn(PrayerLanguage::English).hailMary << PrayerLanguage::Latin;
    QTest::newRow("trailing blank missing")
        << textsIn(PrayerLanguage::Latin).creed.trimmed() << PrayerLanguage::Latin;
}

void TestPrintDocuments::currentPrayerWithoutMatch()
{
    QFETCH(QString, shown);
    QFETCH(PrayerLanguage, loaded);

    RecordingPrintDevice device(kWidePage);
    QVERIFY(printCurrentPrayerDocument(device, shown, textsIn(loaded)));

    const QStringList expected = {"endline", "size 12", "endline", "endline", "text ' Amen'", "endline", "end"};
    QCOMPARE(device.operations(), expected);
    QCOMPARE(device.lines(), (QStringList{"", "", "", " Amen"}));
}

// The slots are searched Hail Mary, Creed, Our Father, Fatima, Holy Queen,
// Glory Be, Sign of the Cross: not in the order they are declared.
void TestPrintDocuments::currentPrayerSearchOrder()
{
    PrayerTexts slots;
    slots.gloryBe = slots.fatima = slots.holyQueen = QStringLiteral("same");
    RecordingPrintDevice device(kWidePage);
    printCurrentPrayerDocument(device, QStringLiteral("same"), slots);
    QVERIFY(device.operations().contains(QStringLiteral("text 'Fatima Prayer'")));
    QVERIFY(device.operations().contains(body(textsIn(PrayerLanguage::Spanish).fatima)));
}

void TestPrintDocuments::allPrayers_data()
{
    QTest::addColumn<PrayerLanguage>("language");
    QTest::newRow("English") << PrayerLanguage::English;
    QTest::newRow("Latin") << PrayerLanguage::Latin;
    QTest::newRow("Spanish") << PrayerLanguage::Spanish;
}

void TestPrintDocuments::allPrayers()
{
    QFETCH(PrayerLanguage, language);
    const PrayerTexts slots = textsIn(language);

    const QList<QPair<QString, QString>> sections = {
        {"Hail Mary", slots.hailMary},   {"Apostles' Creed", slots.creed},
        {"Our Father", slots.ourFather}, {"Fatima Prayer", slots.fatima},
        {"Hail Holy Queen", slots.holyQueen}, {"Glory Be", slots.gloryBe},
        {"Sign of the Cross", slots.signOfCross},
    };
    // Only the first heading is at 12 points; each section takes five lines
    // (heading, rule, body, " Amen", empty), the last one four.
    QStringList expected = {"endline", "size 12", "font Arial", "bold on"};
    int y = 240;
    for (const auto &[heading, text] : sections) {
        if (heading != sections.constFirst().first)
            expected << "endline" << "font Arial" << "bold on";
        expected << QStringLiteral("text '%1'").arg(heading) << "endline" << "linewidth 5" << rule(y + 240)
                 << "endline" << "bold off" << "size 10" << body(text) << "endline" << "text ' Amen'"
                 << "endline";
        y += 5 * 240;
    }
    expected << "end";

    RecordingPrintDevice device(kWidePage);
    QVERIFY(printAllPrayersDocument(device, slots));
    QCOMPARE(device.operations(), expected);
    QCOMPARE(device.lines().count(QStringLiteral(" Amen")), 7);
}

void TestPrintDocuments::chapletPrayers()
{
    // The chaplet's own prayers, in its order, each found again when shown.
    const PrayerTexts english = Catalogue::prayerTexts(PrayerLanguage::English);
    RecordingPrintDevice device(kWidePage);
    QVERIFY(printAllPrayersDocument(device, english, Devotions::prayers(Devotion::Chaplet)));
    const QStringList names = {"Our Father", "Hail Mary", "Apostles' Creed", "Eternal Father",
                               "Sorrowful Passion", "Holy God", "Sign of the Cross"};
    QStringList headings;
    for (const QString &line : device.lines()) {
        if (names.contains(line))
            headings << line;
    }
    QCOMPARE(headings, names);
    QCOMPARE(device.lines().count(QStringLiteral(" Amen")), 7);
    for (PrayerSlot slot : {PrayerSlot::EternalFather, PrayerSlot::SorrowfulPassion, PrayerSlot::HolyGod})
        QCOMPARE(prayerShowing(english, english.text(slot)), std::optional<PrayerSlot>(slot));
}

void TestPrintDocuments::chapletAsPrayed_data()
{
    QTest::addColumn<PrayerLanguage>("language");
    QTest::newRow("English") << PrayerLanguage::English;
    QTest::newRow("Latin") << PrayerLanguage::Latin;
    QTest::newRow("Spanish") << PrayerLanguage::Spanish;
}

// The Divine Mercy Chaplet as a person prays it from the sheet: on the
// cross and the three beads after it, then five decades of the Eternal
// Father and ten of the Sorrowful Passion, then Holy God three times.
void TestPrintDocuments::chapletAsPrayed()
{
    QFETCH(PrayerLanguage, language);
    const PrayerTexts texts = textsIn(language);

    struct Row
    {
        const char *heading;
        // None: a heading of its own, over the prayers said again and again.
        std::optional<PrayerSlot> prayer;
    };
    const Row sheet[] = {
        {"Sign of the Cross", PrayerSlot::SignOfCross},
        {"Our Father", PrayerSlot::OurFather},
        {"Hail Mary", PrayerSlot::HailMary},
        {"Apostles' Creed", PrayerSlot::Creed},
        {"5 × Decade", std::nullopt},
        {"    Eternal Father", PrayerSlot::EternalFather},
        {"    10 × Sorrowful Passion", PrayerSlot::SorrowfulPassion},
        {"3 × Holy God", PrayerSlot::HolyGod},
        {"Sign of the Cross", PrayerSlot::SignOfCross},
    };
    // The title and each heading on a line of their own, a rule's line below.
    QStringList expected = {"", "The Divine Mercy Chaplet", ""};
    for (const Row &row : sheet) {
        expected << "" << QString::fromUtf8(row.heading) << "";
        if (row.prayer)
            expected << body(texts.text(*row.prayer)).mid(6).chopped(1) << " Amen";
    }

    RecordingPrintDevice device(kWidePage);
    QVERIFY(printPrayedDocument(device, texts, Devotions::title(Devotion::Chaplet),
                                Devotions::steps(DevotionChoice{Devotion::Chaplet})));
    QCOMPARE(device.lines(), expected);
    QVERIFY(device.ended());
    // The title alone is at 12 points, and every heading is bold.
    QCOMPARE(device.operations().count(QStringLiteral("size 12")), 1);
    QCOMPARE(device.operations().count(QStringLiteral("bold on")), int(std::size(sheet)) + 1);
}

void TestPrintDocuments::titledTexts_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");

    QTest::newRow("verse") << false << "In the beginning was the Word." << "Bible Verse";
    QTest::newRow("help") << true << "Click the button." << "Beadmere Help";
    QTest::newRow("empty help text") << true << "" << "Beadmere Help";
}

void TestPrintDocuments::titledTexts()
{
    QFETCH(bool, help);
    QFETCH(QString, text);
    QFETCH(QString, heading);

    RecordingPrintDevice device(kWidePage);
    QVERIFY(help ? printHelpDocument(device, text) : printVerseDocument(device, text));

    QStringList expected = {
        "endline", "size 12", "font Arial", "bold on",
        QStringLiteral("text '%1'").arg(heading), "endline", "linewidth 5", rule(480), "endline", "bold off",
        "size 10",
    };
    if (!text.isEmpty())
        expected << body(text);
    expected << "end";
    QCOMPARE(device.operations(), expected);
}

void TestPrintDocuments::failureIsReported()
{
    RecordingPrintDevice device;
    device.failWith(QStringLiteral("out of paper"));
    const PrayerTexts slots = textsIn(PrayerLanguage::Latin);
    QVERIFY(!printCurrentPrayerDocument(device, slots.hailMary, slots));
    QCOMPARE(device.errorString(), QStringLiteral("out of paper"));
}


// The printed month keeps the window's lines: a heading for each day, a line
// for each entry and its intentions beneath it, not one paragraph a day.
void TestPrintDocuments::journalMonthLineForLine()
{
    JournalEntry morning;
    morning.started = QDateTime(QDate(2026, 12, 1), QTime(7, 0));
    morning.ended = morning.started.addSecs(20 * 60);
    morning.set = MysterySet::Joyful;
    morning.finished = true;
    morning.intentions.whole = QStringLiteral("For Anna");
    morning.intentions.decades[1] = QStringLiteral("For peace");
    JournalEntry evening = morning;
    evening.started = morning.started.addSecs(12 * 3600);
    evening.ended = evening.started.addSecs(20 * 60);
    evening.intentions = Intentions();
    JournalEntry later = morning;
    later.started = morning.started.addDays(2);
    later.ended = later.started.addSecs(20 * 60);
    const QList<JournalEntry> entries{morning, evening, later};
    const QStringList text = JournalText::monthText(QDate(2026, 12, 1), entries).split(QLatin1Char('\n'));

    RecordingPrintDevice device(kWidePage);
    QVERIFY(printJournalDocument(device, QStringLiteral("Prayer Journal, December 2026"), text.join(QLatin1Char('\n'))));
    QStringList printed = device.lines();
    // The title, with a line above it and its rule below.
    QCOMPARE(printed.mid(0, 3), (QStringList{QString(), QStringLiteral("Prayer Journal, December 2026"), QString()}));
    printed.remove(0, 3);
    QStringList expected;
    for (const QString &line : text)
        expected << line.trimmed();
    for (QString &line : printed)
        line = line.trimmed();
    QCOMPARE(printed, expected);
    // Each day's heading alone is bold.
    const QStringList operations = device.operations();
    for (const QString &line : text) {
        if (line.isEmpty() || line == text.first())
            continue;
        const auto found = std::find_if(operations.cbegin(), operations.cend(), [&line](const QString &operation) {
            return operation.startsWith(QLatin1String("text '")) && operation.trimmed().endsWith(line.trimmed() + QLatin1Char('\''));
        });
        QVERIFY2(found != operations.cend() && found != operations.cbegin(), qPrintable(line));
        const qsizetype at = found - operations.cbegin();
        const bool heading = !line.startsWith(QLatin1Char(' '));
        QCOMPARE(operations.at(at - 1) == QLatin1String("bold on"), heading);
    }
}

QTEST_GUILESS_MAIN(TestPrintDocuments)
#include "tst_printdocuments.moc"
