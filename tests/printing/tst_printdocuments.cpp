#include "printing/printdocuments.h"
#include "printing/recordingprintdevice.h"

#include <QTest>

namespace {

// Wide enough that no prayer wraps, so each body is one text entry.
const RecordingPrintDevice::Metrics kWidePage = {100, 1000000, 240};

PrayerTexts textsIn(qint16 language)
{
    PrayerTexts texts;
    Catalogue::LoadPrayerTexts(texts, language);
    return texts;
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
    void titledTexts_data();
    void titledTexts();
    void failureIsReported();
};

void TestPrintDocuments::currentPrayer_data()
{
    QTest::addColumn<PrayerSlot>("slot");
    QTest::addColumn<qint16>("loaded");
    QTest::addColumn<qint16>("menuLanguage");
    QTest::addColumn<QString>("heading");

    using namespace PrayerLanguage;
    QTest::newRow("Hail Mary") << PrayerSlot::HailMary << English << English << "Hail Mary";
    QTest::newRow("Creed") << PrayerSlot::Creed << English << English << "Apostles' Creed";
    QTest::newRow("Our Father") << PrayerSlot::OurFather << English << English << "Our Father";
    QTest::newRow("Fatima") << PrayerSlot::Fatima << English << English << "Fatima Prayer";
    QTest::newRow("Holy Queen") << PrayerSlot::HolyQueen << English << English << "Hail Holy Queen";
    QTest::newRow("Glory Be") << PrayerSlot::GloryBe << English << English << "Glory Be";
    QTest::newRow("Sign of the Cross") << PrayerSlot::SignOfCross << English << English << "Sign of the Cross";
    QTest::newRow("Latin shown, Latin kept") << PrayerSlot::Creed << Latin << Latin << "Apostles' Creed";
    QTest::newRow("Spanish shown, Spanish kept") << PrayerSlot::HailMary << Spanish << Spanish << "Hail Mary";
    QTest::newRow("Latin shown, menu on Spanish") << PrayerSlot::OurFather << Latin << Spanish << "Our Father";
}

void TestPrintDocuments::currentPrayer()
{
    QFETCH(PrayerSlot, slot);
    QFETCH(qint16, loaded);
    QFETCH(qint16, menuLanguage);
    QFETCH(QString, heading);

    PrayerTexts slots = textsIn(loaded);
    RecordingPrintDevice device(kWidePage);
    QVERIFY(PrintCurrentPrayerDocument(device, slots.text(slot), slots, menuLanguage));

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
    QVERIFY(slots == textsIn(menuLanguage));
}

void TestPrintDocuments::currentPrayerWithoutMatch_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint16>("loaded");

    // Before the first press nothing is shown; after a new language is chosen
    // the text on show still belongs to the old one.
    QTest::newRow("before the first press") << QString() << PrayerLanguage::English;
    QTest::newRow("old language on show")
        << textsIn(PrayerLanguage::English).HailMaryText << PrayerLanguage::Latin;
    QTest::newRow("trailing blank missing")
        << textsIn(PrayerLanguage::Latin).CreedText.trimmed() << PrayerLanguage::Latin;
}

void TestPrintDocuments::currentPrayerWithoutMatch()
{
    QFETCH(QString, shown);
    QFETCH(qint16, loaded);

    PrayerTexts slots = textsIn(loaded);
    RecordingPrintDevice device(kWidePage);
    QVERIFY(PrintCurrentPrayerDocument(device, shown, slots, loaded));

    const QStringList expected = {"endline", "size 12", "endline", "endline", "text ' Amen'", "endline", "end"};
    QCOMPARE(device.operations(), expected);
    QCOMPARE(device.lines(), (QStringList{"", "", "", " Amen"}));
    QVERIFY(slots == textsIn(loaded));
}

// The slots are searched Hail Mary, Creed, Our Father, Fatima, Holy Queen,
// Glory Be, Sign of the Cross: not in the order they are declared.
void TestPrintDocuments::currentPrayerSearchOrder()
{
    PrayerTexts slots;
    slots.GloryBeText = slots.FatimaText = slots.HolyQueenText = QStringLiteral("same");
    RecordingPrintDevice device(kWidePage);
    PrintCurrentPrayerDocument(device, QStringLiteral("same"), slots, PrayerLanguage::English);
    QVERIFY(device.operations().contains(QStringLiteral("text 'Fatima Prayer'")));
    QVERIFY(device.operations().contains(body(textsIn(PrayerLanguage::Spanish).FatimaText)));
}

void TestPrintDocuments::allPrayers_data()
{
    QTest::addColumn<qint16>("language");
    QTest::newRow("English") << PrayerLanguage::English;
    QTest::newRow("Latin") << PrayerLanguage::Latin;
    QTest::newRow("Spanish") << PrayerLanguage::Spanish;
}

void TestPrintDocuments::allPrayers()
{
    QFETCH(qint16, language);
    const PrayerTexts slots = textsIn(language);

    const QList<QPair<QString, QString>> sections = {
        {"Hail Mary", slots.HailMaryText},   {"Apostles' Creed", slots.CreedText},
        {"Our Father", slots.OurFatherText}, {"Fatima Prayer", slots.FatimaText},
        {"Hail Holy Queen", slots.HolyQueenText}, {"Glory Be", slots.GloryBeText},
        {"Sign of the Cross", slots.SignOfCrossText},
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
    QVERIFY(PrintAllPrayersDocument(device, slots));
    QCOMPARE(device.operations(), expected);
    QCOMPARE(device.lines().count(QStringLiteral(" Amen")), 7);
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
    QVERIFY(help ? PrintHelpDocument(device, text) : PrintVerseDocument(device, text));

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
    PrayerTexts slots = textsIn(PrayerLanguage::Latin);
    QVERIFY(!PrintCurrentPrayerDocument(device, slots.HailMaryText, slots, PrayerLanguage::Latin));
    QVERIFY(slots == textsIn(PrayerLanguage::Latin));
    QCOMPARE(device.errorString(), QStringLiteral("out of paper"));
}

QTEST_GUILESS_MAIN(TestPrintDocuments)
#include "tst_printdocuments.moc"
