// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "beadmereversion.h"
#include "verses/biblesourceloader.h"
#include "verses/versemodulemaker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Beadmere leads one person through the rosary, one prayer per press of a single button."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("make-module"),
        QCoreApplication::translate("CommandLine",
                                    "Makes a verse module from the installed SWORD Bible NAME (its name or "
                                    "abbreviation, in any case) into FILE, and ends."),
        QCoreApplication::translate("CommandLine", "NAME")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("list-bibles"),
        QCoreApplication::translate("CommandLine", "Lists the installed SWORD Bibles, one a line: name, description "
                                                   "and language, separated by tabs, and ends.")));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine", "The verse module --make-module writes."),
        QStringLiteral("[FILE]"));
    // What the Bible window asks of a process of its own.
    QCommandLineOption progress(QStringLiteral("progress"));
    progress.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(progress);
}

QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return line.simplified();
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int listBibles()
{
    QString error;
    const std::unique_ptr<BibleSource> source = BibleSourceLoader::load(QString(), &error);
    if (!source) {
        print(stderr, QStringLiteral("beadmere: %1\n").arg(error));
        return 1;
    }
    for (const BibleDetails &bible : source->bibles())
        print(stdout, QStringLiteral("%1\t%2\t%3\n").arg(oneLine(bible.name), oneLine(bible.description),
                                                          oneLine(bible.language)));
    return 0;
}

// The Bible a name means: its module name exactly, else the one Bible whose
// name or abbreviation it is in any case. Null when none or several are.
const BibleDetails *bibleNamed(const QList<BibleDetails> &bibles, const QString &name, bool *several)
{
    *several = false;
    for (const BibleDetails &bible : bibles) {
        if (bible.name == name)
            return &bible;
    }
    const BibleDetails *found = nullptr;
    for (const BibleDetails &bible : bibles) {
        if (bible.name.compare(name, Qt::CaseInsensitive) != 0
            && (bible.abbreviation.isEmpty() || bible.abbreviation.compare(name, Qt::CaseInsensitive) != 0))
            continue;
        if (found) {
            *several = true;
            return nullptr;
        }
        found = &bible;
    }
    return found;
}

QString installedBibles(const QList<BibleDetails> &bibles)
{
    if (bibles.isEmpty())
        return QCoreApplication::translate("CommandLine", "No Bible is installed for SWORD.\n");
    QString list = QCoreApplication::translate("CommandLine", "The installed Bibles:\n");
    for (const BibleDetails &bible : bibles) {
        const QString abbreviation = bible.abbreviation.isEmpty() || bible.abbreviation == bible.name
                                         ? QString()
                                         : QStringLiteral(" (%1)").arg(oneLine(bible.abbreviation));
        list += QStringLiteral("  %1%2  %3\n").arg(oneLine(bible.name), abbreviation, oneLine(bible.description));
    }
    return list;
}

int makeModule(const QString &asked, const QStringList &files, bool progressLines)
{
    if (files.size() != 1) {
        print(stderr, QCoreApplication::translate("CommandLine", "beadmere: --make-module needs a Bible and a file, "
                                                                 "as in: beadmere --make-module engKJV2006eb kjv.bsm\n"));
        return 2;
    }
    // With --progress the Bible window reads every answer on one stream.
    const auto fail = [progressLines](const QString &error) {
        print(progressLines ? stdout : stderr, QStringLiteral("%1 %2\n").arg(progressLines ? QStringLiteral("error") : QStringLiteral("beadmere:"), oneLine(error)));
        return 1;
    };
    QString error;
    const std::unique_ptr<BibleSource> source = BibleSourceLoader::load(QString(), &error);
    if (!source)
        return fail(error);
    const QList<BibleDetails> bibles = source->bibles();
    bool several = false;
    const BibleDetails *bible = bibleNamed(bibles, asked, &several);
    if (!bible) {
        fail(several ? QCoreApplication::translate("CommandLine", "\"%1\" names more than one installed Bible; "
                                                                  "give its name exactly").arg(asked)
                     : QCoreApplication::translate("CommandLine", "no Bible named \"%1\" is installed").arg(asked));
        if (!progressLines)
            print(stderr, installedBibles(bibles));
        return 1;
    }
    if (bible->name != asked && !progressLines)
        print(stdout, QCoreApplication::translate("CommandLine", "Making the module from %1, %2.\n")
                          .arg(bible->name, oneLine(bible->description)));
    if (!source->open(bible->name, &error))
        return fail(error);
    const VerseModuleMaker::Result made = VerseModuleMaker::make(*source, [progressLines](int done, int total) {
        if (progressLines) {
            print(stdout, QStringLiteral("progress %1 %2\n").arg(done).arg(total));
            std::fflush(stdout);
        }
        return true;
    });
    if (!made.error.isEmpty())
        return fail(made.error);
    QSaveFile file(files.first());
    if (!file.open(QIODevice::WriteOnly) || file.write(made.bytes) != made.bytes.size() || !file.commit())
        return fail(QStringLiteral("%1: %2").arg(files.first(), file.errorString()));
    if (progressLines)
        print(stdout, QStringLiteral("empty %1\n").arg(made.emptyLines));
    else if (made.emptyLines > 0)
        print(stdout, QCoreApplication::translate("CommandLine", "%n verse line(s) left empty: the Bible lacks their "
                                                                 "verses.\n", nullptr, made.emptyLines));
    return 0;
}

} // namespace

std::optional<int> CommandLine::answerWithoutWindow(int argc, char *argv[])
{
    // Only then is an application made here: the program's own start makes
    // just one.
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i) {
        for (const char *option : {"-h", "-?", "--help", "--help-all", "-v", "--version", "--list-bibles"})
            asked = asked || std::strcmp(argv[i], option) == 0;
        asked = asked || std::strncmp(argv[i], "--make-module", 13) == 0;
    }
    if (!asked)
        return std::nullopt;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Beadmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BEADMERE_VERSION));
    QCommandLineParser parser;
    describe(parser);
    // Asked for help or the version, the answer comes whatever else was typed.
    const bool parsed = parser.parse(app.arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("Beadmere %1\n").arg(QLatin1String(BEADMERE_VERSION)));
        return 0;
    }
    if (!parsed) {
        print(stderr, QStringLiteral("beadmere: %1\n").arg(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("list-bibles")))
        return listBibles();
    return makeModule(parser.value(QStringLiteral("make-module")), parser.positionalArguments(),
                      parser.isSet(QStringLiteral("progress")));
}

bool CommandLine::accept(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (parser.parse(arguments))
        return true;
    print(stderr, QStringLiteral("beadmere: %1\n").arg(parser.errorText()));
    return false;
}
