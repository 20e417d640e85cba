// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <QList>
#include <QString>

#include <optional>

// One Bible installed for SWORD, as its configuration describes it.
struct BibleDetails
{
    QString name;        // the module's name, as in "engKJV2006eb"
    QString description; // as in "King James Version"
    QString language;    // its Lang, as in "en" or "pt-BR"
    QString license;     // its DistributionLicense, or its Copyright
    QString abbreviation = {}; // its Abbreviation, as in "KJV"; may be empty
};

// The installed Bibles, as the SWORD module hands them over. The module is
// loaded only when a Bible is first wanted, so that a program that never
// makes a verse module never maps the SWORD library.
class BibleSource
{
public:
    virtual ~BibleSource() = default;

    virtual QList<BibleDetails> bibles() = 0;
    // Makes name the Bible the calls below read; false, with the reason in
    // error, when there is no such Bible or it cannot be read.
    virtual bool open(const QString &name, QString *error) = 0;
    virtual BibleDetails details() const = 0;
    // A verse of the open Bible as OSIS markup, with the options that hide
    // Strong's numbers, notes and headings turned off; none when the Bible
    // has no such verse. book is an OSIS book name, as in "Luke" or "1Cor".
    virtual std::optional<QString> verse(const QString &book, int chapter, int verse) = 0;
    // The name of an OSIS book in the open Bible's language, as SWORD's
    // locales give it; empty when they have none.
    virtual QString bookName(const QString &book) = 0;
};

// What the SWORD module offers; the id's number changes with any change
// to BibleSource, so that a module of another version is never called.
class BibleSourceFactory
{
public:
    virtual ~BibleSourceFactory() = default;
    virtual BibleSource *createBibleSource() = 0;
};
#define BeadmereBibleSourceFactory_iid "org.beadmere.BibleSourceFactory/1"
Q_DECLARE_INTERFACE(BibleSourceFactory, BeadmereBibleSourceFactory_iid)
