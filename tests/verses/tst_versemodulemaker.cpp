// SPDX-License-Identifier: GPL-3.0-or-later
// The maker of verse modules: its plain text from Bible markup, the layout
// the reader expects, and the shipped modules made again from the SWORD
// Bibles Debian packages, byte for byte.
#include "verses/biblesource.h"
#include "verses/biblesourceloader.h"
#include "verses/modulelanguage.h"
#include "verses/versemodule.h"
#include "verses/versemodulemaker.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A Bible of a few verses, the rest missing.
class FakeBible : public BibleSource
{
public:
    BibleDetails bible;
    QHash<QString, QString> verses; // "Luke 1:26" -> markup
    QHash<QString, QString> books;

    QList<BibleDetails> bibles() override { return {bible}; }
    bool open(const QString &, QString *) override { return true; }
    BibleDetails details() const override { return bible; }
    std::optional<QString> verse(const QString &book, int chapter, int verse) override
    {
        const auto found = verses.constFind(QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verse));
        if (found == verses.constEnd())
            return std::nullopt;
        return *found;
    }
    QString bookName(const QString &book) override { return books.value(book); }
};

// The lines of a made module as the program reads them.
QStringList readLines(const QByteArray &bytes)
{
    VerseModule module;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    module.openDevice(std::move(buffer), QStringLiteral("made"));
    QStringList lines;
    for (int i = 0; i < VerseModuleMaker::LineCount; ++i)
        lines << module.readNextVerse();
    return lines;
}

std::unique_ptr<BibleSource> swordBible(const QString &name)
{
    QString error;
    std::unique_ptr<BibleSource> source = BibleSourceLoader::load(QStringLiteral(BEADMERE_SWORD_MODULE), &error);
    if (!source || !source->open(name, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return source;
}

} // namespace

class TestVerseModuleMaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void plainText_data();
    void plainText();
    void layout();
    void missingVerses();
    void languages_data();
    void languages();
    void unreadableBible();
    void cancelled();
    void fileNames_data();
    void fileNames();
    void shippedModules_data();
    void shippedModules();
    void kjvAsDiathekePrintsIt();

private:
    QTemporaryDir m_home;
};

void TestVerseModuleMaker::initTestCase()
{
    // SWORD adds the Bibles of ~/.sword: the user's own are not the test's.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("SWORD_PATH");
}

void TestVerseModuleMaker::plainText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("plain");

    QTest::newRow("Strong's words") << "<w lemma=\"strong:G1722\">In</w> <w lemma=\"strong:G746\">the beginning</w>"
                                    << "In the beginning";
    QTest::newRow("footnote") << "the Word<note type=\"x\" n=\"a\">Or, <hi>Logos</hi></note> was"
                              << "the Word was";
    QTest::newRow("heading") << "<title type=\"section\">The Annunciation</title>Now in the sixth month"
                             << "Now in the sixth month";
    QTest::newRow("red letters") << "He said, <q who=\"Jesus\" marker=\"\">“Follow me.”</q>"
                                 << "He said, “Follow me.”";
    QTest::newRow("milestones and line breaks") << "Amen.  <milestone type=\"line\"/>\n<lb/>"
                                                << "Amen.";
    QTest::newRow("entities") << "salt &amp; light &lt;3&gt; &#8220;x&#x201D; &quot;y&apos;"
                              << "salt & light <3> “x” \"y'";
    QTest::newRow("unknown entity kept") << "a &bogus; b" << "a &bogus; b";
    QTest::newRow("blank lost after a word") << "<w>hour</w>,<w>and</w>" << "hour, and";
    QTest::newRow("blank lost between words") << "<w>seeing</w><w>that</w>" << "seeing that";
    QTest::newRow("blank lost around a bare word") << "<w>Dios</w>sea<w>honor</w>" << "Dios sea honor";
    QTest::newRow("digits keep their place") << "<w>7</w><w>x</w>" << "7 x";
    QTest::newRow("control characters") << QStringLiteral("a\tb\x01" "c\u0085d") << "a b c d";
    QTest::newRow("GBF-like tags") << "In the beginning<WG746><FI>added<Fi>" << "In the beginningadded";
    QTest::newRow("nothing") << "" << "";
}

void TestVerseModuleMaker::plainText()
{
    QFETCH(QString, markup);
    QFETCH(QString, plain);
    QCOMPARE(VerseModuleMaker::plainText(markup), plain);
}

// Title, source and block headers where the reader skips them; each verse
// with its reference in the Bible's names; ranges joined by an en dash.
void TestVerseModuleMaker::layout()
{
    FakeBible bible;
    bible.bible = {QStringLiteral("engTest"), QStringLiteral("Test Bible"), QStringLiteral("en"),
                   QStringLiteral("Public Domain")};
    bible.verses[QStringLiteral("Luke 1:26")] = QStringLiteral("<w>In</w> the sixth month");
    bible.verses[QStringLiteral("Luke 1:39")] = QStringLiteral("Mary arose.");
    bible.verses[QStringLiteral("Luke 1:40")] = QStringLiteral("She entered.");
    bible.verses[QStringLiteral("Ps 45:11")] = QStringLiteral("The king desires your beauty.");
    const VerseModuleMaker::Result made = VerseModuleMaker::make(bible);
    QVERIFY(made.error.isEmpty());
    QVERIFY(made.bytes.endsWith("\r\n"));
    QCOMPARE(made.bytes.count("\r\n"), VerseModuleMaker::LineCount);
    const QStringList lines = readLines(made.bytes);
    QCOMPARE(lines[0], QStringLiteral("Beadmere Scripture Verses — Test Bible"));
    QCOMPARE(lines[1], QStringLiteral("Source: Test Bible (engTest), public domain."));
    QCOMPARE(lines[69], QStringLiteral("Sorrowful Mysteries"));
    QCOMPARE(lines[137], QStringLiteral("Glorious Mysteries"));
    QCOMPARE(lines[205], QStringLiteral("Luminous Mysteries"));
    QCOMPARE(lines[2], QStringLiteral("In the sixth month (Luke 1:26)"));
    QCOMPARE(lines[3], QStringLiteral("(Luke 1:27)"));
    QVERIFY(lines.contains(QStringLiteral("Mary arose. She entered. (Luke 1:39–40)")));
    QVERIFY(lines.contains(QStringLiteral("The king desires your beauty. (Psalm 45:11)")));
}

// A Bible without a line's verses (no deuterocanon, a verse left out)
// leaves the reference alone; one without a range's last verse keeps the
// first.
void TestVerseModuleMaker::missingVerses()
{
    FakeBible bible;
    bible.bible = {QStringLiteral("engTest"), QStringLiteral("Test Bible"), QStringLiteral("en"), QString()};
    bible.verses[QStringLiteral("Luke 1:39")] = QStringLiteral("Mary arose.");
    bible.verses[QStringLiteral("Luke 1:27")] = QStringLiteral("<w></w> <note>only a note</note>");
    const VerseModuleMaker::Result made = VerseModuleMaker::make(bible);
    const QStringList lines = readLines(made.bytes);
    QCOMPARE(lines[1], QStringLiteral("Source: Test Bible (engTest)."));
    QCOMPARE(lines[3], QStringLiteral("(Luke 1:27)"));
    QVERIFY(lines.contains(QStringLiteral("Mary arose. (Luke 1:39–40)")));
    QCOMPARE(made.emptyLines, int(VerseModuleMaker::references().size()) - 1);
}

// The reader takes a module's language from the code on its source line,
// and Read Aloud its voice from that; text outside Windows-1252 is UTF-8.
void TestVerseModuleMaker::languages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("Polish, SWORD's book name") << "PolBT" << "pl" << "W szóstym miesiącu" << QLocale::Polish
                                               << "W szóstym miesiącu (Łukasza 1:26)" << true;
    QTest::newRow("Latin") << "Vulgate" << "la" << "In mense autem sexto" << QLocale::Latin
                           << "In mense autem sexto (Luke 1:26)" << false;
    QTest::newRow("Greek with a region") << "grcTest" << "grc-GR" << "Ἐν δὲ τῷ μηνὶ" << QLocale::AncientGreek
                                         << "Ἐν δὲ τῷ μηνὶ (Luke 1:26)" << true;
    QTest::newRow("Spanish takes the shipped names") << "RVR" << "es" << "Y al sexto mes" << QLocale::Spanish
                                                     << "Y al sexto mes (Lucas 1:26)" << false;
    QTest::newRow("language unknown") << "odd" << "xx" << "text" << QLocale::AnyLanguage << "text (Luke 1:26)"
                                      << false;
}

void TestVerseModuleMaker::languages()
{
    QFETCH(QString, name);
    QFETCH(QString, lang);
    QFETCH(QString, verse);
    QFETCH(QLocale::Language, language);
    QFETCH(QString, line);
    QFETCH(bool, utf8);

    FakeBible bible;
    bible.bible = {name, QStringLiteral("A Bible"), lang, QString()};
    bible.verses[QStringLiteral("Luke 1:26")] = verse;
    if (lang == QLatin1String("pl"))
        bible.books[QStringLiteral("Luke")] = QStringLiteral("Łukasza");
    const VerseModuleMaker::Result made = VerseModuleMaker::make(bible);
    QCOMPARE(made.bytes.startsWith("\xEF\xBB\xBF"), utf8);
    const QStringList lines = readLines(made.bytes);
    QCOMPARE(lines[2], line);
    QCOMPARE(ModuleLanguage::fromSourceLine(lines[1]), language);
    if (lang == QLatin1String("es"))
        QCOMPARE(lines[69], QStringLiteral("Misterios Dolorosos"));
}

void TestVerseModuleMaker::unreadableBible()
{
    FakeBible bible;
    bible.bible = {QStringLiteral("Bad"), QStringLiteral("Garbage"), QStringLiteral("en"), QString()};
    const VerseModuleMaker::Result made = VerseModuleMaker::make(bible);
    QVERIFY(!made.error.isEmpty());
    QVERIFY(made.bytes.isEmpty());
}

void TestVerseModuleMaker::cancelled()
{
    FakeBible bible;
    bible.verses[QStringLiteral("Luke 1:26")] = QStringLiteral("x");
    int calls = 0;
    const VerseModuleMaker::Result made = VerseModuleMaker::make(bible, [&calls](int done, int total) {
        ++calls;
        return !(done == 10 && total == int(VerseModuleMaker::references().size()));
    });
    QVERIFY(made.cancelled);
    QVERIFY(made.bytes.isEmpty());
    QCOMPARE(calls, 10);
}

void TestVerseModuleMaker::fileNames_data()
{
    QTest::addColumn<QString>("bible");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "engKJV2006eb" << "engKJV2006eb.bsm";
    QTest::newRow("folders and dots") << "../../etc/x" << "_._.._etc_x.bsm";
    QTest::newRow("letters outside ASCII") << "Łk" << "_k.bsm";
    QTest::newRow("empty") << "" << "bible.bsm";
}

void TestVerseModuleMaker::fileNames()
{
    QFETCH(QString, bible);
    QFETCH(QString, file);
    QCOMPARE(VerseModuleMaker::fileName(bible), file);
}

void TestVerseModuleMaker::shippedModules_data()
{
    QTest::addColumn<QString>("bible");
    QTest::addColumn<QString>("file");
    QTest::newRow("WEB") << "engWEB2015eb" << "default.bsm";
    QTest::newRow("RV 1909") << "spaRV1909eb" << "spanish.bsm";
}

// ./test installs sword-text-web and sword-text-sparv.
void TestVerseModuleMaker::shippedModules()
{
    QFETCH(QString, bible);
    QFETCH(QString, file);
    const std::unique_ptr<BibleSource> source = swordBible(bible);
    QVERIFY(source);
    const VerseModuleMaker::Result made = VerseModuleMaker::make(*source);
    QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
    QCOMPARE(made.emptyLines, 0);
    QFile shipped(QStringLiteral(BEADMERE_SOURCE_DIR "/assets/") + file);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray expected = shipped.readAll();
    if (made.bytes != expected) {
        const QList<QByteArray> ours = made.bytes.split('\n');
        const QList<QByteArray> theirs = expected.split('\n');
        for (qsizetype i = 0; i < qMin(ours.size(), theirs.size()); ++i)
            QCOMPARE(ours[i], theirs[i]);
    }
    QCOMPARE(made.bytes, expected);
}

// The KJV carries Strong's numbers in every verse: the made text is the
// plain text SWORD's own diatheke prints.
void TestVerseModuleMaker::kjvAsDiathekePrintsIt()
{
    const QString kjv = QStringLiteral("engKJV2006eb");
    const std::unique_ptr<BibleSource> source = swordBible(kjv);
    QVERIFY(source);
    const VerseModuleMaker::Result made = VerseModuleMaker::make(*source);
    QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
    const QStringList lines = readLines(made.bytes);
    // Every verse of every line in one list key: "Luke 1:26; Luke 1:39-40; …".
    QStringList keys;
    for (const VerseModuleMaker::Reference &ref : VerseModuleMaker::references())
        keys << QStringLiteral("%1 %2:%3-%4").arg(ref.book).arg(ref.chapter).arg(ref.first).arg(ref.last);
    QProcess diatheke;
    diatheke.start(QStringLiteral("diatheke"), {QStringLiteral("-b"), kjv, QStringLiteral("-f"), QStringLiteral("plain"),
                                                QStringLiteral("-k"), keys.join(QStringLiteral("; "))});
    QVERIFY2(diatheke.waitForFinished(120000), "diatheke (./test installs it)");
    // "Book chapter:verse: text" for each verse, its text going on over any
    // lines up to the next, and "(engKJV2006eb)" at the end.
    const QStringList printed = QString::fromUtf8(diatheke.readAllStandardOutput()).split(QLatin1Char('\n'));
    static const QRegularExpression entry(QStringLiteral("^\\S.*? (\\d+):(\\d+): (.*)$"));
    struct Printed
    {
        int chapter, verse;
        QString text;
    };
    QList<Printed> entries;
    for (const QString &row : printed) {
        const QRegularExpressionMatch match = entry.match(row);
        if (match.hasMatch())
            entries << Printed{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3)};
        else if (!entries.isEmpty() && row != QLatin1String("(engKJV2006eb)"))
            entries.last().text += QLatin1Char(' ') + row;
    }
    qsizetype next = 0;
    for (const VerseModuleMaker::Reference &ref : VerseModuleMaker::references()) {
        QStringList verses;
        for (int v = ref.first; v <= ref.last; ++v, ++next) {
            QVERIFY(next < entries.size());
            QCOMPARE(entries[next].chapter, ref.chapter);
            QCOMPARE(entries[next].verse, v);
            verses << entries[next].text.simplified();
        }
        const QString line = lines[ref.line - 1];
        QCOMPARE(line.left(line.lastIndexOf(QStringLiteral(" ("))), verses.join(QLatin1Char(' ')));
    }
}

QTEST_GUILESS_MAIN(TestVerseModuleMaker)
#include "tst_versemodulemaker.moc"
