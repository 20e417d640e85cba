// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journalstore.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>

class QSqlQuery;

// The journal in one SQLite file: write-ahead logging, so that a crash at
// any moment leaves every committed change and an undamaged file, each
// change in a transaction of its own, and a schema version that each open
// brings up to date step by step. A file that is not a plain, writable file
// of the user's own (a link, a pipe, one without write permission) is
// refused before SQLite sees it, so the journal never writes through a link.
class SqliteJournal final : public JournalStore
{
    Q_DECLARE_TR_FUNCTIONS(SqliteJournal)

public:
    // Stored in the file's header, so that another program's database is
    // known and left alone.
    static constexpr int ApplicationId = 0x42654A6E;
    // What each schema version adds to the one before, from nothing.
    static const QList<QStringList> &schemaSteps();
    static int schemaVersion() { return int(schemaSteps().size()); }

    SqliteJournal();
    ~SqliteJournal() override;

    bool open(const QString &path) override;
    QString error() const override { return m_error; }

    qint64 add(const JournalEntry &entry) override;
    bool update(const JournalEntry &entry) override;
    bool put(const QList<JournalEntry> &entries) override;
    bool remove(qint64 id) override;
    bool removeAll() override;
    std::optional<JournalEntry> entry(qint64 id) override;
    std::optional<QList<JournalEntry>> entries(QDate first, QDate last) override;
    std::optional<Intentions> keptIntentions() override;
    bool keepIntentions(const Intentions &intentions) override;

private:
    bool checkFile(const QString &path);
    bool migrate();
    bool checkSchema(int version);
    // Runs change in a transaction: all of it is kept, or none.
    template<typename Change>
    bool inTransaction(Change change);
    bool exec(QSqlQuery &query);
    bool exec(const QString &statement);
    bool failed(const QSqlQuery &query);
    bool refuse(const QString &reason);
    static JournalEntry fromRow(const QSqlQuery &query);
    static void bindEntry(QSqlQuery &query, const JournalEntry &entry);

    QString m_connection;
    QString m_path;
    QSqlDatabase m_db;
    QString m_error;
    bool m_open = false;
};
