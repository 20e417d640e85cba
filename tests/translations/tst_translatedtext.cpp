// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's words as a native speaker reads them: the journal's counts
// in every plural form of each language, the words each language's Church
// uses for its devotions, and dates, months and calendars in the language
// of the windows, also when it changes while the journal is open.

#include "fakeprinters.h"
#include "offscreenscreen.h"
#include "journal/ui/journalwindow.h"
#include "printing/printcommands.h"
#include "journal/journal.h"
#include "journal/journaltext.h"
#include "settings/interfacelanguage.h"
#include "settings/preferences.h"
#include "widgets/verselabel.h"
#include "widgets/windowzoom.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QString kModule = QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal");

void useLanguage(const QString &code)
{
    InterfaceLanguage::apply(code);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

JournalEntry unfinished(Devotion devotion, int presses)
{
    JournalEntry entry;
    entry.started = QDateTime(QDate(2026, 12, 14), QTime(18, 5));
    entry.devotion = Devotions::tag(devotion);
    entry.set = devotion == Devotion::Rosary ? MysterySet::Joyful : MysterySet::None;
    entry.presses = presses;
    return entry;
}

// Every translation of a language's source file, as its translator wrote it.
QStringList translationsOf(const QString &code)
{
    QFile file(QStringLiteral(BEADMERE_SOURCE_DIR "/translations/beadmere_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform"))) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                texts << text;
        }
    }
    return texts;
}

} // namespace

class TestTranslatedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void countsInEveryPluralForm_data();
    void countsInEveryPluralForm();
    void churchWords_data();
    void churchWords();
    void wordsNeverUsed_data();
    void wordsNeverUsed();
    void datesFollowTheLanguage_data();
    void datesFollowTheLanguage();
    void journalSwitchedWhileOpen();
    void journalEntriesOnOneLine_data();
    void journalEntriesOnOneLine();
    void verseScrollBarNamedInTheLanguage();
};

void TestTranslatedText::cleanup()
{
    useLanguage(QStringLiteral("en"));
}

void TestTranslatedText::countsInEveryPluralForm_data()
{
    QTest::addColumn<QString>("code");
    // 0: "%n prayers" of a devotion; 1: "%n of 75 prayers"; 2: the month's count.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char *code;
        int kind;
        int count;
        const char *expected;
    } rows[] = {
        {"en", 2, 1, "1 recitation in December 2026"},
        {"en", 2, 3, "3 recitations in December 2026"},
        {"en", 1, 40, "40 of 75 prayers"},
        {"es", 0, 1, "1 oración"},
        {"es", 0, 10, "10 oraciones"},
        {"es", 2, 1, "1 rosario en diciembre 2026"},
        {"es", 2, 10, "10 rosarios en diciembre 2026"},
        {"pt", 0, 1, "1 oração"},
        {"pt", 0, 2, "2 orações"},
        {"pt", 2, 10, "10 terços em dezembro 2026"},
        {"fr", 0, 1, "1 prière"},
        {"fr", 0, 10, "10 prières"},
        {"fr", 1, 40, "40 sur 75 prières"},
        {"fr", 2, 0, "0 récitation en décembre 2026"},
        {"fr", 2, 10, "10 récitations en décembre 2026"},
        {"it", 0, 1, "1 preghiera"},
        {"it", 0, 10, "10 preghiere"},
        {"it", 2, 10, "10 recite a dicembre 2026"},
        {"de", 0, 1, "1 Gebet"},
        {"de", 0, 10, "10 Gebete"},
        {"de", 1, 40, "40 von 75 Gebeten"},
        {"de", 2, 1, "1 Rosenkranz im Dezember 2026"},
        {"de", 2, 10, "10 Rosenkränze im Dezember 2026"},
        {"pl", 0, 1, "1 modlitwa"},
        {"pl", 0, 3, "3 modlitwy"},
        {"pl", 0, 5, "5 modlitw"},
        {"pl", 0, 12, "12 modlitw"},
        {"pl", 0, 22, "22 modlitwy"},
        {"pl", 1, 40, "40 z 75 modlitw"},
        {"pl", 2, 1, "grudzień 2026 – 1 różaniec"},
        {"pl", 2, 3, "grudzień 2026 – 3 różańce"},
        {"pl", 2, 5, "grudzień 2026 – 5 różańców"},
        {"pl", 2, 22, "grudzień 2026 – 22 różańce"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %d, %d", row.code, row.kind, row.count)
            << QString::fromLatin1(row.code) << row.kind << row.count << QString::fromUtf8(row.expected);
}

void TestTranslatedText::countsInEveryPluralForm()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, expected);
    useLanguage(code);
    QString shown;
    if (kind == 2) {
        shown = JournalText::monthCount(QDate(2026, 12, 1), count);
    } else {
        const QString line = JournalText::entryLine(unfinished(kind == 0 ? Devotion::Chaplet : Devotion::Rosary, count));
        shown = line.split(QStringLiteral(" · ")).constLast();
    }
    QCOMPARE(shown, expected);
}

void TestTranslatedText::churchWords_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char *code;
        const char *context;
        const char *source;
        const char *expected;
    } rows[] = {
        // The five decades are the Terço and the Chapelet; the Rosário and
        // the Rosaire are all the mysteries.
        {"pt", "Devotions", "The Rosary", "O Terço"},
        {"fr", "Devotions", "The Rosary", "Le Chapelet"},
        {"es", "Devotions", "The Rosary", "El Rosario"},
        {"it", "Devotions", "The Rosary", "Il Rosario"},
        {"de", "Devotions", "The Rosary", "Der Rosenkranz"},
        {"pl", "Devotions", "The Rosary", "Różaniec"},
        {"de", "TitleBox", "&Pray:", "An&dacht:"},
        {"pl", "TitleBox", "&Pray:", "&Nabożeństwo:"},
        {"fr", "TitleBox", "&Pray:", "&Prier\u00a0:"},
        {"de", "TitleBox", "Choose Season", "Zeit wählen"},
        {"es", "TitleBox", "&Intentions…", "&Intenciones…"},
        {"es", "TitleBox", "Advent to Lent", "Adviento–Cuaresma"},
        {"es", "TitleBox", "Easter to Advent", "Pascua–Adviento"},
        {"es", "MainMenu", "&Back One Prayer", "&Volver a la oración anterior"},
        {"es", "MainMenu", "Default", "Predeterminado"},
        {"fr", "Sequencer", "&Begin", "&Commencer"},
        {"fr", "RecitationView", "&Begin", "&Commencer"},
        {"fr", "AboutBox", "Free software under the GNU GPL 3 or later.", "Logiciel libre\u00a0: GNU GPL 3 ou ultérieure."},
        {"pl", "AboutBox", "Free software under the GNU GPL 3 or later.", "Wolne oprogramowanie: GPL 3 lub nowsza."},
        {"pl", "Catalogue", "Sorrowful Passion", "Bolesna Męka"},
        {"de", "Catalogue", "The Divine Mercy", "Die Göttliche Barmherzigkeit"},
        {"pl", "Catalogue", "The Divine Mercy", "Jezus Miłosierny"},
        {"de", "JournalWindow", "Prayer Journal %1.csv", "Gebetstagebuch %1.csv"},
        {"es", "JournalWindow", "Prayer Journal %1.csv", "Diario de oración %1.csv"},
        {"de", "SqliteJournal", "the disk is full", "der Datenträger ist voll"},
        {"it", "SqliteJournal", "it is damaged", "è danneggiato"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.code, row.source) << QString::fromLatin1(row.code) << QString::fromLatin1(row.context)
                                                     << QString::fromUtf8(row.source) << QString::fromUtf8(row.expected);
}

void TestTranslatedText::churchWords()
{
    QFETCH(QString, code);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/translations/beadmere_%1.qm").arg(code)));
    QCOMPARE(translation.translate(qPrintable(context), source.toUtf8().constData()), expected);
}

void TestTranslatedText::wordsNeverUsed_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("pt: the five decades are no Rosário") << "pt" << "\\bRosário\\b";
    QTest::newRow("fr: the five decades are no Rosaire") << "fr" << "\\bRosaire\\b";
    QTest::newRow("it: the user is Lei") << "it" << "\\b(tua|tuo|tue|tuoi|ti)\\b";
    QTest::newRow("de: the sets are no Reihen") << "de" << "\\bReihen\\b";
    QTest::newRow("de: Pray is Alt+D") << "de" << "Andacht \\(Alt\\+A\\)";
    QTest::newRow("pl: Pray is Alt+N") << "pl" << "Modlitwa \\(Alt\\+M\\)";
    QTest::newRow("es: ordenador") << "es" << "computadora";
    // A French colon has a no-break space before it; the program's name
    // opens a message of the command line as it does in every language.
    QTest::newRow("fr: no-break space before a colon") << "fr" << "(?<!^beadmere)(?<![\\x{00a0}\\x{202f}\\d]):(?![/\\d])";
    QTest::newRow("es: language names in lower case") << "es" << "\\b(para|en|de) (Inglés|Latín|Español)\\b";
    QTest::newRow("pt: language names in lower case") << "pt" << "\\b(para|em|de) (Inglês|Latim|Espanhol)\\b";
    QTest::newRow("fr: language names in lower case") << "fr" << "\\b(pour|en) (Anglais|Latin|Espagnol)\\b";
    QTest::newRow("it: language names in lower case") << "it" << "\\b(per|in) (Inglese|Latino|Spagnolo)\\b";
}

void TestTranslatedText::wordsNeverUsed()
{
    QFETCH(QString, code);
    QFETCH(QString, pattern);
    const QRegularExpression never(pattern, QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(never.isValid());
    const QStringList texts = translationsOf(code);
    QVERIFY(texts.size() > 100);
    QStringList found;
    for (const QString &text : texts) {
        if (const QRegularExpressionMatch match = never.match(text); match.hasMatch())
            found << text.mid(qMax(0, match.capturedStart() - 30), match.capturedLength() + 60);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

void TestTranslatedText::datesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("december");
    QTest::newRow("de") << "de" << QLocale::German << "Dezember";
    QTest::newRow("fr") << "fr" << QLocale::French << "décembre";
    QTest::newRow("pl") << "pl" << QLocale::Polish << "grudzień";
    QTest::newRow("pt") << "pt" << QLocale::Portuguese << "dezembro";
    QTest::newRow("en") << "en" << QLocale::English << "December";
}

void TestTranslatedText::datesFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QLocale::Language, language);
    QFETCH(QString, december);
    useLanguage(code);
    QCOMPARE(QLocale().language(), language);
    QCOMPARE(QLocale().standaloneMonthName(12), december);

    QTemporaryDir dir;
    Journal journal(dir.filePath(QStringLiteral("journal.sqlite")), kModule);
    FakePrinters printers;
    PrintCommands printing(printers);
    JournalWindow window(journal, printing);
    QCOMPARE(window.calendar()->locale().language(), language);
    window.calendar()->setCurrentPage(2026, 12);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("journalMonthCount"))->text().contains(december));
}

void TestTranslatedText::journalSwitchedWhileOpen()
{
    QTemporaryDir dir;
    Journal journal(dir.filePath(QStringLiteral("journal.sqlite")), kModule);
    FakePrinters printers;
    PrintCommands printing(printers);
    JournalWindow window(journal, printing);
    window.calendar()->setSelectedDate(QDate(2026, 12, 14));
    window.show();
    useLanguage(QStringLiteral("de"));
    QCOMPARE(window.calendar()->locale().language(), QLocale::German);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("journalMonthCount"))->text(),
             QStringLiteral("0 Rosenkränze im Dezember 2026"));
    QVERIFY2(window.findChild<QLabel *>(QStringLiteral("journalDay"))->text().contains(QStringLiteral("Dezember")),
             qPrintable(window.findChild<QLabel *>(QStringLiteral("journalDay"))->text()));
    // Its title and buttons too, as a window opened in German.
    JournalWindow opened(journal, printing);
    QCOMPARE(window.windowTitle(), opened.windowTitle());
    QVERIFY(window.windowTitle() != QLatin1String("Prayer Journal"));
    for (const char *name : {"journalDelete", "journalForget", "journalPrint", "journalExport", "journalClose"}) {
        QCOMPARE(window.findChild<QPushButton *>(QLatin1String(name))->text(),
                 opened.findChild<QPushButton *>(QLatin1String(name))->text());
    }
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("journalClose"))->text(),
             QCoreApplication::translate("JournalWindow", "&Close"));
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("journalClose"))->text() != QLatin1String("&Close"));
}

void TestTranslatedText::journalEntriesOnOneLine_data()
{
    QTest::addColumn<QString>("code");
    for (const InterfaceLanguage::Translation &translation : InterfaceLanguage::translations())
        QTest::newRow(qPrintable(translation.code)) << translation.code;
}

void TestTranslatedText::journalEntriesOnOneLine()
{
    // At every zoom an entry's line fits the list, and the window grows with
    // the zoom as the other windows do, within the screen.
    QFETCH(QString, code);
    useLanguage(code);
    QTemporaryDir dir;
    Journal journal(dir.filePath(QStringLiteral("journal.sqlite")), kModule);
    JournalEntry entry = unfinished(Devotion::Rosary, 74);
    entry.set = MysterySet::Sorrowful;
    entry.ended = entry.started.addSecs(20 * 60);
    journal.prepare();
    QVERIFY(journal.record(entry) > 0);
    FakePrinters printers;
    PrintCommands printing(printers);
    const int before = Preferences::zoomPercent();
    const auto restore = qScopeGuard([before] { Preferences::setZoomPercent(before); });
    QSize plain;
    for (int percent : WindowZoom::Steps) {
        Preferences::setZoomPercent(percent);
        JournalWindow window(journal, printing);
        window.calendar()->setSelectedDate(entry.started.date());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget *list = window.entryList();
        QCOMPARE(list->count(), 1);
        const QString line = list->item(0)->text();
        const QFontMetrics metrics(list->font());
        QVERIFY2(metrics.horizontalAdvance(line) <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 %: %2 px in %3").arg(percent).arg(metrics.horizontalAdvance(line))
                                .arg(list->viewport()->width())));
        if (percent == WindowZoom::Smallest)
            plain = window.size();
        const qreal grown = percent / 100.0 * 0.9;
        QVERIFY2(window.width() >= plain.width() * grown && window.height() >= plain.height() * grown,
                 qPrintable(QStringLiteral("%1 %: %2 x %3 from %4 x %5").arg(percent).arg(window.width())
                                .arg(window.height()).arg(plain.width()).arg(plain.height())));
        QVERIFY(window.screen()->availableGeometry().width() >= window.frameGeometry().width());
    }
}

void TestTranslatedText::verseScrollBarNamedInTheLanguage()
{
    VerseLabel verse;
    useLanguage(QStringLiteral("it"));
    QCOMPARE(verse.scrollBar()->accessibleName(), QStringLiteral("Scorri il versetto"));
    useLanguage(QStringLiteral("en"));
    QCOMPARE(verse.scrollBar()->accessibleName(), QStringLiteral("Scroll the verse"));
}

int main(int argc, char *argv[])
{
    // A screen with room for the journal at 200 %.
    QTemporaryDir screenDir;
    if (!useOffscreenScreen(screenDir, 1600, 1200))
        return 1;
    QApplication app(argc, argv);
    TestTranslatedText test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translatedtext.moc"
