// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journalentry.h"

#include <QDate>
#include <QObject>
#include <QList>
#include <QString>

#include <optional>

// The journal's storage as its module hands it over. The module, with the
// SQL libraries behind it, is loaded only when the journal is first needed,
// so that a start that never reaches the journal never maps them. Every call
// runs on the thread that made the store; a call that fails returns so and
// leaves why in error().
class JournalStore
{
public:
    virtual ~JournalStore() = default;

    // Opens the file at path, making it (readable by its owner alone) when
    // there is none, and brings an older journal up to date.
    virtual bool open(const QString &path) = 0;
    virtual QString error() const = 0;

    // The new entry's id, or 0.
    virtual qint64 add(const JournalEntry &entry) = 0;
    // Writes the entry over the one with its id.
    virtual bool update(const JournalEntry &entry) = 0;
    // Adds each entry by its own id, or writes it over the one with that id;
    // all of them, or none.
    virtual bool put(const QList<JournalEntry> &entries) = 0;
    virtual bool remove(qint64 id) = 0;
    // Every entry and the intentions kept for next time.
    virtual bool removeAll() = 0;

    virtual std::optional<JournalEntry> entry(qint64 id) = 0;
    // The entries begun on the days from first to last (local time), oldest first.
    virtual std::optional<QList<JournalEntry>> entries(QDate first, QDate last) = 0;

    // The intentions last chosen, offered again the next time.
    virtual std::optional<Intentions> keptIntentions() = 0;
    virtual bool keepIntentions(const Intentions &intentions) = 0;
};

// What the journal's module offers; the id's number changes with any change
// to JournalStore or JournalEntry, so that a module of another version is
// never called.
class JournalStoreFactory
{
public:
    virtual ~JournalStoreFactory() = default;
    virtual JournalStore *createJournalStore() = 0;
};
#define BeadmereJournalStoreFactory_iid "org.beadmere.JournalStoreFactory/1"
Q_DECLARE_INTERFACE(JournalStoreFactory, BeadmereJournalStoreFactory_iid)
