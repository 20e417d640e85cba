// SPDX-License-Identifier: GPL-3.0-or-later
#include "journaltext.h"

#include "recitation/devotion.h"
#include "recitation/prayerlanguages.h"

#include <QCoreApplication>
#include <QLocale>

namespace JournalText {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("JournalText", text);
}

QString setName(MysterySet set)
{
    const MysterySetInfo *info = Catalogue::mysterySet(set);
    return info ? info->frameCaption() : tr("Without mysteries");
}

// A language this program does not know, from a later version, is said so,
// never taken for another.
QString languageName(PrayerLanguage language)
{
    const PrayerLanguageInfo *info = PrayerLanguages::find(language);
    return info ? info->name() : tr("unknown language");
}

QString languageCode(PrayerLanguage language)
{
    const PrayerLanguageInfo *info = PrayerLanguages::find(language);
    return info ? info->code : QStringLiteral("unknown");
}

QByteArray csvField(QString text)
{
    // =, +, - and @ begin a formula in a spreadsheet; a quote keeps it text.
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + text.toUtf8() + '"';
}

} // namespace

QString entryLine(const JournalEntry &entry)
{
    const QLocale locale;
    // The locale's hours and minutes; some locales' short format has seconds too.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    QString times = locale.toString(entry.started.toLocalTime().time(), format);
    if (entry.ended.isValid())
        times += QStringLiteral("–") + locale.toString(entry.ended.toLocalTime().time(), format);
    const std::optional<Devotion> devotion = Devotions::fromTag(entry.devotion);
    if (devotion && *devotion != Devotion::Rosary) {
        const QString progress = entry.finished ? tr("finished") : QCoreApplication::translate("JournalText", "%n prayers", nullptr, entry.presses);
        return QStringList{times, Devotions::title(*devotion), languageName(entry.language), progress}.join(QStringLiteral(" · "));
    }
    const QString progress = entry.finished ? tr("finished") : QCoreApplication::translate("JournalText", "%n of 75 prayers", nullptr, entry.presses);
    return QStringList{times, setName(entry.set), languageName(entry.language), progress}.join(QStringLiteral(" · "));
}

QStringList intentionLines(const Intentions &intentions)
{
    QStringList lines;
    if (!intentions.whole.isEmpty())
        lines << tr("For the whole prayer: %1").arg(intentions.whole);
    for (int d = 0; d < Intentions::Decades; ++d) {
        if (!intentions.decades[size_t(d)].isEmpty())
            lines << tr("Decade %1: %2").arg(d + 1).arg(intentions.decades[size_t(d)]);
    }
    return lines;
}

QString monthCount(QDate month, qsizetype count)
{
    const QString name = QLocale().standaloneMonthName(month.month()) + QLatin1Char(' ') + QString::number(month.year());
    // Two texts, so that English needs no translation file for its plural;
    // each is a plural of its own in the other languages.
    const QString text = count == 1 ? QCoreApplication::translate("JournalText", "%n recitation in %1", nullptr, 1)
                                    : QCoreApplication::translate("JournalText", "%n recitations in %1", nullptr, int(count));
    return text.arg(name);
}

QString monthText(QDate month, const QList<JournalEntry> &entries)
{
    const QLocale locale;
    QStringList lines{monthCount(month, entries.size())};
    QDate day;
    for (const JournalEntry &entry : entries) {
        const QDate started = entry.started.toLocalTime().date();
        if (started != day) {
            day = started;
            lines << QString() << locale.toString(day, QLocale::LongFormat);
        }
        lines << QStringLiteral("    ") + entryLine(entry);
        for (const QString &intention : intentionLines(entry.intentions))
            lines << QStringLiteral("        ") + intention;
    }
    return lines.join(QLatin1Char('\n'));
}

QByteArray csv(const QList<JournalEntry> &entries)
{
    QByteArray out = "date,start,end,devotion,mysteries,language,prayers,finished,intention,"
                     "decade 1,decade 2,decade 3,decade 4,decade 5\r\n";
    for (const JournalEntry &entry : entries) {
        const MysterySetInfo *set = Catalogue::mysterySet(entry.set);
        const QDateTime started = entry.started.toLocalTime();
        QList<QByteArray> row{
            csvField(started.date().toString(Qt::ISODate)),
            csvField(started.time().toString(QStringLiteral("HH:mm"))),
            csvField(entry.ended.isValid() ? entry.ended.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                           : QString()),
            csvField(entry.devotion),
            csvField(set ? set->tag : QString()),
            csvField(languageCode(entry.language)),
            QByteArray::number(entry.presses),
            entry.finished ? QByteArray("yes") : QByteArray("no"),
            csvField(entry.intentions.whole),
        };
        for (const QString &decade : entry.intentions.decades)
            row << csvField(decade);
        out += row.join(',') + "\r\n";
    }
    return out;
}

} // namespace JournalText
