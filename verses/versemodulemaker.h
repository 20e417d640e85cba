// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class BibleSource;

// Makes a verse module from a Bible: the title, the source line, the three
// block headers and one verse line per prayer, each verse with its reference
// in the Bible's book names, as the reader expects them. The references are
// the program's own (verserefs.tsv); the shipped modules are made by this
// same code from the WEB and the Reina-Valera 1909.
class VerseModuleMaker
{
    Q_DECLARE_TR_FUNCTIONS(VerseModuleMaker)

public:
    static constexpr int LineCount = 273;

    struct Reference
    {
        int line = 0;
        QString book; // OSIS name
        int chapter = 0;
        int first = 0;
        int last = 0;
    };

    struct Result
    {
        QByteArray bytes;
        // Lines whose verses the Bible lacks: the reference alone stands there.
        int emptyLines = 0;
        QString error;
        bool cancelled = false;
    };

    // Told after each verse line; answers false to stop.
    using Progress = std::function<bool(int done, int total)>;

    // The verse lines' references, in line order.
    static const QList<Reference> &references();

    // Makes the module from the Bible open in source.
    static Result make(BibleSource &source, const Progress &progress = {});

    // A verse's OSIS markup (also SWORD's rendering of ThML or GBF) as the
    // plain text a reader sees: notes, headings and every tag gone, entities
    // decoded, blanks as in the printed Bible.
    static QString plainText(const QString &markup);

    // Windows-1252 when every character has a byte there, as the shipped
    // modules are; UTF-8 after a byte-order mark otherwise. Lines end in CR LF.
    static QByteArray encode(const QStringList &lines);

    // The file name a made module is kept under: the Bible's module name,
    // with anything a file name cannot hold replaced.
    static QString fileName(const QString &bibleName);
};
