// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journaltext.h"
#include "recitation/prayerlanguages.h"

#include <QLocale>
#include <QTest>

class TestJournalText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the default locale to British English so the weekday names, month names and
    // day-before-month order expected in monthByDay do not depend on the machine running the
    // tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void entryLine_data();
    void entryLine();
    void csvNamesTheLanguage();
    void csvKeepsTextAsText_data();
    void csvKeepsTextAsText();
    void monthByDay();
};

namespace {

// Every entry starts at 18:05:42 and ends at 18:26:03 on Monday 14 December 2026, in Spanish. The
// seconds let the expected text confirm that only hours and minutes appear, as 18:05–18:26.
JournalEntry entry(MysterySet set, int presses, bool finished)
{
    JournalEntry e;
    e.started = QDateTime(QDate(2026, 12, 14), QTime(18, 5, 42));
    e.ended = QDateTime(QDate(2026, 12, 14), QTime(18, 26, 3));
    e.set = set;
    e.language = PrayerLanguage::Spanish;
    e.presses = presses;
    e.finished = finished;
    return e;
}

} // namespace

void TestJournalText::entryLine_data()
{
    QTest::addColumn<JournalEntry>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("finished") << entry(MysterySet::Glorious, 75, true)
                              << "18:05–18:26 · Glorious Mysteries · Spanish · finished";
    QTest::newRow("left in a decade") << entry(MysterySet::Joyful, 30, false)
                                      << "18:05–18:26 · Joyful Mysteries · Spanish · 30 of 75 prayers";
    JournalEntry open = entry(MysterySet::None, 8, false);
    // An invalid end drops the end time, so the line shows only "18:05".
    open.ended = QDateTime();
    QTest::newRow("without mysteries or an end") << open << "18:05 · Without mysteries · Spanish · 8 of 75 prayers";
    // Another devotion goes by its own name, and is not counted out of 75.
    JournalEntry chaplet = entry(MysterySet::None, 30, false);
    chaplet.devotion = QStringLiteral("divine-mercy-chaplet");
    QTest::newRow("the chaplet, left") << chaplet << "18:05–18:26 · The Divine Mercy Chaplet · Spanish · 30 prayers";
    // Each language goes by its name in the table, and one of a later version is not taken for English.
    for (const PrayerLanguageInfo &info : PrayerLanguages::all()) {
        JournalEntry in = entry(MysterySet::Glorious, 75, true);
        in.language = info.language;
        QTest::addRow("in %s", qPrintable(info.code)) << in
            << QStringLiteral("18:05–18:26 · Glorious Mysteries · %1 · finished").arg(info.name());
    }
    JournalEntry unknown = entry(MysterySet::Glorious, 75, true);
    // A value outside the table stands for a language this build does not know. The line must say
    // "unknown language" rather than fall back to a listed one.
    unknown.language = PrayerLanguage(99);
    QTest::newRow("a language of a later version") << unknown << "18:05–18:26 · Glorious Mysteries · unknown language · finished";
}

void TestJournalText::entryLine()
{
    QFETCH(JournalEntry, entry);
    QFETCH(QString, line);
    QCOMPARE(JournalText::entryLine(entry), line);
}

void TestJournalText::csvNamesTheLanguage()
{
    JournalEntry latin = entry(MysterySet::Joyful, 75, true);
    latin.language = PrayerLanguage::Latin;
    JournalEntry unknown = latin;
    unknown.language = PrayerLanguage(99);
    // Splitting on '\n' leaves the header at index 0 and the two entries at 1 and 2. A trailing
    // '\r' stays on each row but does not affect contains.
    const QList<QByteArray> rows = JournalText::csv({latin, unknown}).split('\n');
    // The language column holds the quoted code, "la" for Latin, and "unknown" for the value
    // outside the table.
    QVERIFY(rows.at(1).contains(",\"la\","));
    QVERIFY(rows.at(2).contains(",\"unknown\","));
}

void TestJournalText::csvKeepsTextAsText_data()
{
    QTest::addColumn<QString>("intention");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << "For Anna" << QByteArray("\"For Anna\"");
    // A quote inside a field is written twice within the enclosing quotes.
    QTest::newRow("quotes doubled") << "For \"Nana\"" << QByteArray("\"For \"\"Nana\"\"\"");
    // Commas and line breaks need no escaping, since every text field is enclosed in quotes.
    QTest::newRow("a comma and a line break stay inside") << "For A,\nB" << QByteArray("\"For A,\nB\"");
    // Text starting with =, +, - or @ gets an apostrophe inside the quotes; for example +1 becomes
    // "'+1", so a spreadsheet shows it as text instead of evaluating it.
    for (const char *formula : {"=HYPERLINK(1)", "+1", "-1", "@SUM(A1)"})
        QTest::addRow("a formula: %s", formula) << QString::fromLatin1(formula) << "\"'" + QByteArray(formula) + '"';
}

void TestJournalText::csvKeepsTextAsText()
{
    QFETCH(QString, intention);
    QFETCH(QByteArray, field);
    JournalEntry e = entry(MysterySet::Sorrowful, 75, true);
    // decades[2] is the third decade. In the expected row it is the twelfth field: the fourth of
    // the six intention fields that follow the eight fixed ones.
    e.intentions.decades[2] = intention;
    const QByteArray csv = JournalText::csv({e});
    // Every row ends with CRLF, the last one included.
    QVERIFY(csv.endsWith("\r\n"));
    // Skipping past the first CRLF drops the header, leaving exactly the one data row.
    const QByteArray row = csv.mid(csv.indexOf("\r\n") + 2);
    // Start holds only a time, while end holds both date and time. The press count and the yes
    // flag are unquoted; every text field is quoted.
    QCOMPARE(row, "\"2026-12-14\",\"18:05\",\"2026-12-14 18:26\",\"rosary\",\"sorrowful\",\"es\",75,yes,\"\",\"\",\"\","
                      + field + ",\"\",\"\"\r\n");
}

void TestJournalText::monthByDay()
{
    JournalEntry first = entry(MysterySet::Joyful, 75, true);
    JournalEntry second = first;
    second.intentions.whole = QStringLiteral("For peace");
    JournalEntry later = first;
    // Moving both times on two days puts this entry on Wednesday 16 December, so the month text
    // gets a second day heading.
    later.started = later.started.addDays(2);
    later.ended = later.ended.addDays(2);
    const QStringList lines = JournalText::monthText(QDate(2026, 12, 1), {first, second, later}).split(QLatin1Char('\n'));
    // Expected layout: the count line, a blank line, a heading for each day, each entry indented
    // four spaces, its intentions indented eight below it, and a blank line between days. Entries
    // of the same day keep the order they were given.
    QCOMPARE(lines, (QStringList{"3 recitations in December 2026", "", "Monday, 14 December 2026",
                                 "    18:05–18:26 · Joyful Mysteries · Spanish · finished",
                                 "    18:05–18:26 · Joyful Mysteries · Spanish · finished",
                                 "        For the whole prayer: For peace", "", "Wednesday, 16 December 2026",
                                 "    18:05–18:26 · Joyful Mysteries · Spanish · finished"}));
}

QTEST_GUILESS_MAIN(TestJournalText)
#include "tst_journaltext.moc"
