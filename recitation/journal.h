// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journalstore.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

// The prayer journal as the windows use it. Nothing of it is loaded or
// opened until something first reads it (the journal window, the intentions
// kept for next time): then its module is loaded and its file opened, once.
// A recitation recorded before that goes to a small file of its own beside
// the journal, written on a thread of its own, so that praying never loads
// the SQL libraries nor waits for the disk; the journal takes those entries
// in when it is opened. A journal that cannot be used says why in
// problem(), every call then fails quietly, and the prayers go on.
class LatestWriter;

class Journal : public QObject
{
    Q_OBJECT

public:
    // modulePath empty: the module beside the program, or where it is installed.
    explicit Journal(const QString &path, const QString &modulePath = QString(), QObject *parent = nullptr);
    ~Journal() override;

    // The one the program uses, at defaultPath().
    static Journal &shared();
    // journal.sqlite in the program's own data folder.
    static QString defaultPath();
    // Where shared() keeps its file and finds its module, set before its first use.
    static void setDefaultPath(const QString &path);
    static void setDefaultModulePath(const QString &path);

    QString path() const { return m_path; }
    // Where recitations wait while the journal is not open.
    QString pendingPath() const;
    // Whether anything has asked for it yet: the start never does.
    bool isOpened() const { return m_opened; }
    // Why the journal cannot be used, opening it if it is not yet; empty when it can.
    QString problem();
    // Loads and opens it now, so that the press it is first needed at does not wait.
    void prepare() { store(); }
    // Readies what recording beside the closed journal needs (the waiting
    // file read, its writer's thread), so that the press that first records
    // does no more than hand its entry over.
    void prepareToRecord();

    // Records a recitation, added or written over by its id; an entry
    // without one is known by the moment it began. Into the journal when it
    // is open, else beside it; the id, or 0.
    qint64 record(JournalEntry entry);
    // Returns once every recitation recorded beside the journal is on the disk.
    void waitForRecorded();
    bool remove(qint64 id);
    bool removeAll();
    std::optional<JournalEntry> entry(qint64 id);
    std::optional<QList<JournalEntry>> entries(QDate first, QDate last);
    Intentions keptIntentions();
    bool keepIntentions(const Intentions &intentions);

Q_SIGNALS:
    // An entry was added, changed or deleted.
    void changed();
    // A recitation could not be recorded, for the reason given; the journal
    // window tells its own failures.
    void failed(const QString &reason);

private:
    JournalStore *store();
    bool wrote(bool done);
    // The recitations waiting beside the journal, read once from their file.
    QHash<qint64, JournalEntry> &pending();
    void takeInPending();
    // Nothing left waiting, in memory or on the disk.
    bool forgetPending();
    LatestWriter &pendingWriter();

    QHash<qint64, JournalEntry> m_pending;
    bool m_pendingRead = false;
    LatestWriter *m_pendingWriter = nullptr;

    QString m_path;
    QString m_modulePath;
    std::unique_ptr<JournalStore> m_store;
    QString m_problem;
    bool m_opened = false;
};
