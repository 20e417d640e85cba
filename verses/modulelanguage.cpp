#include "modulelanguage.h"

#include "versemodule.h"

#include <QRegularExpression>

namespace ModuleLanguage {

QLocale::Language fromSourceLine(const QString &line)
{
    // eBible codes are the language's three lower-case letters and then the
    // translation's own letters and digits, as in "spaRV1909eb".
    static const QRegularExpression code(QStringLiteral("\\(([a-z]{3})[A-Za-z0-9]+\\)"));
    for (QRegularExpressionMatchIterator it = code.globalMatch(line); it.hasNext();) {
        const QLocale::Language language = QLocale::codeToLanguage(it.next().capturedView(1), QLocale::ISO639Part3);
        if (language != QLocale::AnyLanguage)
            return language;
    }
    return QLocale::AnyLanguage;
}

QLocale::Language ofModule(const QString &path)
{
    // A reader of its own, so the module in use keeps its place; it refuses
    // what the module's reader refuses and reads no further than line 2.
    VerseModule head;
    if (!head.openVerseModule(path))
        return QLocale::AnyLanguage;
    head.skipLines(1);
    return fromSourceLine(head.readNextVerse());
}

} // namespace ModuleLanguage
