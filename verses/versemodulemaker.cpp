// SPDX-License-Identifier: GPL-3.0-or-later
#include "versemodulemaker.h"

#include "biblesource.h"
#include "versemodulelayout.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

extern const char kVerseReferences[];

namespace {

using namespace VerseModuleLayout;

struct Book
{
    const char *listed; // as verserefs.tsv writes it
    const char *osis;
    const char *spanish;
};

// The English and Spanish names are the ones the shipped modules print;
// other languages take SWORD's.
constexpr Book kBooks[] = {
    {"Genesis", "Gen", "Génesis"},           {"Numbers", "Num", "Números"},
    {"1 Kings", "1Kgs", "1 Reyes"},          {"Esther", "Esth", "Ester"},
    {"Psalm", "Ps", "Salmos"},               {"Proverbs", "Prov", "Proverbios"},
    {"Song of Songs", "Song", "Cantares"},   {"Isaiah", "Isa", "Isaías"},
    {"Matthew", "Matt", "Mateo"},            {"Mark", "Mark", "Marcos"},
    {"Luke", "Luke", "Lucas"},               {"John", "John", "Juan"},
    {"Acts", "Acts", "Hechos"},              {"1 Corinthians", "1Cor", "1 Corintios"},
    {"2 Corinthians", "2Cor", "2 Corintios"}, {"Galatians", "Gal", "Gálatas"},
    {"1 Timothy", "1Tim", "1 Timoteo"},      {"2 Timothy", "2Tim", "2 Timoteo"},
    {"James", "Jas", "Santiago"},            {"1 Peter", "1Pet", "1 Pedro"},
    {"2 Peter", "2Pet", "2 Pedro"},          {"Revelation", "Rev", "Apocalipsis"},
};

// The fixed lines, in the Bible's language; English for the languages
// without their own.
struct Phrases
{
    const char *title;
    const char *source;
    const char *publicDomain;
    const char *sorrowful;
    const char *glorious;
    const char *luminous;
};

constexpr Phrases kEnglish = {"Beadmere Scripture Verses", "Source", "public domain",
                              "Sorrowful Mysteries", "Glorious Mysteries", "Luminous Mysteries"};
constexpr Phrases kSpanish = {"Beadmere Versículos de las Escrituras", "Fuente", "dominio público",
                              "Misterios Dolorosos", "Misterios Gloriosos", "Misterios Luminosos"};

// The Bibles the program ships, by the names their modules carry, under
// the names their printed editions carry.
struct KnownBible
{
    const char *module;
    const char *title;
    const char *description; // null: the module's own
    // The first word of a chapter in capitals ("Y ACONTECIÓ en aquellos
    // días") reads as shouting in a single verse.
    bool capitalOpenings;
};

constexpr KnownBible kKnownBibles[] = {
    {"engWEB2015eb", "World English Bible", nullptr, false},
    {"spaRV1909eb", "Reina-Valera 1909", "Reina-Valera 1909", true},
};

const Book *bookListed(QStringView listed)
{
    for (const Book &book : kBooks) {
        if (listed == QLatin1String(book.listed))
            return &book;
    }
    return nullptr;
}

const Book *bookByOsis(const QString &osis)
{
    for (const Book &book : kBooks) {
        if (osis == QLatin1String(book.osis))
            return &book;
    }
    return nullptr;
}

QList<VerseModuleMaker::Reference> readReferences()
{
    static const QRegularExpression reference(QStringLiteral("^(.+?) (\\d+):(\\d+)(?:[–-](\\d+))?$"));
    QList<VerseModuleMaker::Reference> references;
    const QStringList rows = QString::fromUtf8(kVerseReferences).split(QLatin1Char('\n'));
    for (const QString &row : rows) {
        const QStringList fields = row.split(QLatin1Char('\t'));
        if (row.startsWith(QLatin1Char('#')) || fields.size() != 3 || fields[0] == QLatin1String("line"))
            continue;
        const QRegularExpressionMatch match = reference.match(fields[1]);
        const Book *book = match.hasMatch() ? bookListed(match.capturedView(1)) : nullptr;
        if (!book)
            qFatal("The verse reference \"%s\" names no known book.", qPrintable(fields[1]));
        VerseModuleMaker::Reference ref;
        ref.line = fields[0].toInt();
        ref.book = QLatin1String(book->osis);
        ref.chapter = match.capturedView(2).toInt();
        ref.first = match.capturedView(3).toInt();
        ref.last = match.capturedLength(4) ? match.capturedView(4).toInt() : ref.first;
        references << ref;
    }
    return references;
}

QString decodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    QString out;
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        QString replacement;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                          : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
                replacement = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else {
            static const QHash<QString, QString> named = {
                {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
                {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
                {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
            };
            replacement = named.value(name, match.captured(0));
        }
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += replacement;
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString softenChapterOpening(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (int i = 0; i < qMin<qsizetype>(2, words.size()); ++i) {
        const QString &word = words[i];
        if (word.size() > 1 && word == word.toUpper() && word != word.toLower()) {
            const QString lower = word.toLower();
            words[i] = i ? lower : lower.left(1).toUpper() + lower.mid(1);
            break;
        }
    }
    return words.join(QLatin1Char(' '));
}

// The ISO 639-3 code the reader takes a module's language from.
QString languageCode(const QString &lang)
{
    const QString base = lang.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    const QLocale::Language language = QLocale::codeToLanguage(base);
    if (language != QLocale::AnyLanguage && language != QLocale::C)
        return QLocale::languageToCode(language, QLocale::ISO639Part3);
    return QString();
}

// The code in brackets on the source line: the language's three letters,
// then the module's name, as eBible names its modules ("engKJV2006eb").
QString sourceCode(const QString &name, const QString &language)
{
    QString letters;
    for (const QChar c : name) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            letters += c;
    }
    if (language.isEmpty() || letters.startsWith(language))
        return letters.isEmpty() ? name : letters;
    return language + letters;
}

bool isCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    static constexpr char16_t high[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                        0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(high), std::end(high), c) != std::end(high);
}

char cp1252Byte(char16_t c)
{
    static constexpr char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
    };
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        if (high[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

const QList<VerseModuleMaker::Reference> &VerseModuleMaker::references()
{
    static const QList<Reference> references = readReferences();
    return references;
}

QString VerseModuleMaker::plainText(const QString &markup)
{
    static const QRegularExpression::PatternOptions options =
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption;
    static const QRegularExpression notes(QStringLiteral("<note\\b.*?</note>|<title\\b[^>]*[^/]>.*?</title>"), options);
    // Some texts lose the blank around a word element ("hour</w>,<w>and",
    // "seeing</w><w>that", "Dios</w>sea<w>honor"); the printed Bibles have one.
    static const QRegularExpression afterWord(QStringLiteral("</w>([.,;:!?]*[”’]*)(?=<w\\b)"), options);
    static const QRegularExpression beforeWord(QStringLiteral("(?<=[^\\W\\d_])(?=<w\\b)"), options);
    static const QRegularExpression wordThenLetter(QStringLiteral("</w>(?=[^\\W\\d_])"), options);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"), options);
    QString text = markup;
    text.remove(notes);
    text.replace(afterWord, QStringLiteral("</w>\\1 "));
    text.replace(beforeWord, QStringLiteral(" "));
    text.replace(wordThenLetter, QStringLiteral("</w> "));
    text.remove(tags);
    text = decodeEntities(text);
    for (QChar &c : text) {
        if (c < u' ' || (c >= u'\x7F' && c <= u'\x9F'))
            c = u' ';
    }
    return text.simplified();
}

QByteArray VerseModuleMaker::encode(const QStringList &lines)
{
    bool fits = true;
    for (const QString &line : lines) {
        for (const char32_t c : line.toUcs4())
            fits = fits && isCp1252(c);
    }
    QByteArray bytes;
    if (!fits)
        bytes = "\xEF\xBB\xBF";
    for (const QString &line : lines) {
        if (fits) {
            for (const QChar c : line)
                bytes += cp1252Byte(c.unicode());
        } else {
            bytes += line.toUtf8();
        }
        bytes += "\r\n";
    }
    return bytes;
}

QString VerseModuleMaker::fileName(const QString &bibleName)
{
    QString name;
    for (const QChar c : bibleName) {
        const bool safe = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                          || c == u'-' || c == u'_' || (c == u'.' && !name.isEmpty());
        name += safe ? c : QChar(u'_');
    }
    if (name.isEmpty())
        name = QStringLiteral("bible");
    return name.left(100) + QStringLiteral(".bsm");
}

VerseModuleMaker::Result VerseModuleMaker::make(BibleSource &source, const Progress &progress)
{
    Result result;
    const BibleDetails bible = source.details();
    const QString code = languageCode(bible.language);
    const QLocale::Language language = QLocale::codeToLanguage(code, QLocale::ISO639Part3);
    const Phrases &phrases = language == QLocale::Spanish ? kSpanish : kEnglish;

    const KnownBible *known = nullptr;
    for (const KnownBible &candidate : kKnownBibles) {
        if (bible.name == QLatin1String(candidate.module))
            known = &candidate;
    }
    const QString description = bible.description.isEmpty() ? bible.name : bible.description;
    const QString title = known ? QString::fromUtf8(known->title) : description;
    const QString sourceName = known && known->description ? QString::fromUtf8(known->description) : description;
    QString license = bible.license.simplified();
    if (license.contains(QLatin1String("public domain"), Qt::CaseInsensitive))
        license = QString::fromUtf8(phrases.publicDomain);

    QStringList lines(LineCount);
    lines[TitleLine - 1] = QString::fromUtf8(phrases.title) + QStringLiteral(" — ") + title;
    lines[SourceLine - 1] = QStringLiteral("%1: %2 (%3)").arg(QString::fromUtf8(phrases.source), sourceName,
                                                         sourceCode(bible.name, code))
                         + (license.isEmpty() ? QString() : QStringLiteral(", ") + license) + QLatin1Char('.');
    lines[SorrowfulHeaderLine - 1] = QString::fromUtf8(phrases.sorrowful);
    lines[GloriousHeaderLine - 1] = QString::fromUtf8(phrases.glorious);
    lines[LuminousHeaderLine - 1] = QString::fromUtf8(phrases.luminous);

    QHash<QString, QString> bookNames;
    const QList<Reference> &refs = references();
    int done = 0;
    for (const Reference &ref : refs) {
        QStringList verses;
        for (int v = ref.first; v <= ref.last; ++v) {
            const std::optional<QString> markup = source.verse(ref.book, ref.chapter, v);
            QString text = markup ? plainText(*markup) : QString();
            if (text.isEmpty())
                continue;
            if (v == 1 && known && known->capitalOpenings)
                text = softenChapterOpening(text);
            verses << text;
        }
        auto name = bookNames.find(ref.book);
        if (name == bookNames.end()) {
            const Book *book = bookByOsis(ref.book);
            QString shown = language == QLocale::English ? QString::fromUtf8(book->listed)
                            : language == QLocale::Spanish ? QString::fromUtf8(book->spanish)
                                                           : source.bookName(ref.book);
            if (shown.trimmed().isEmpty())
                shown = QString::fromUtf8(book->listed);
            name = bookNames.insert(ref.book, shown.simplified());
        }
        const QString reference = ref.last != ref.first
                                      ? QStringLiteral("%1 %2:%3–%4").arg(*name).arg(ref.chapter).arg(ref.first).arg(ref.last)
                                      : QStringLiteral("%1 %2:%3").arg(*name).arg(ref.chapter).arg(ref.first);
        if (verses.isEmpty()) {
            ++result.emptyLines;
            lines[ref.line - 1] = QStringLiteral("(%1)").arg(reference);
        } else {
            lines[ref.line - 1] = QStringLiteral("%1 (%2)").arg(verses.join(QLatin1Char(' ')), reference);
        }
        ++done;
        if (progress && !progress(done, int(refs.size()))) {
            result.cancelled = true;
            return result;
        }
    }
    if (result.emptyLines == refs.size()) {
        result.error = tr("not one of its verses could be read; its files may be damaged or missing");
        return result;
    }
    result.bytes = encode(lines);
    return result;
}
