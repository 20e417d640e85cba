// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journalstore.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

// The prayer journal as the windows use it. Nothing of it is loaded or
// opened until something first reads it (the journal window, the intentions
// kept for next time): then its module is loaded and its file opened; a
// journal that could not be opened is tried again the next time it is needed.
// A recitation recorded while it is not open goes to a small file of its own
// beside the journal, written on a thread of its own, so that praying never
// loads the SQL libraries nor waits for the disk; the journal takes those
// entries in when it is opened. Every program that records there merges its
// entries into that file under a lock, and a later write of an entry always
// wins over an earlier one, wherever each was kept. A journal that cannot
// be used says why in problem(), every call then fails quietly, and the
// prayers go on.
class LatestWriter;

class Journal : public QObject
{
    Q_OBJECT

public:
    // Larger than years of recitations waiting; the file beside the journal
    // is never written past it, nor read.
    static constexpr qint64 PendingMaxBytes = 4 * 1024 * 1024;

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
    // Why the journal cannot be used, opening it if it is not open; empty when it can.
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
    // Returns once every recitation recorded beside the journal is on the
    // disk; safe from any thread.
    void waitForRecorded();
    bool remove(qint64 id);
    bool removeAll();
    std::optional<JournalEntry> entry(qint64 id);
    // An entry, and whether the journal could be read to look for it.
    struct Lookup
    {
        std::optional<JournalEntry> entry;
        bool known = true;
    };
    Lookup lookUp(qint64 id);
    // An entry waiting beside the journal, read without opening it.
    std::optional<JournalEntry> waiting(qint64 id);
    // Every entry waiting beside the journal.
    QList<JournalEntry> allWaiting();
    std::optional<QList<JournalEntry>> entries(QDate first, QDate last);
    Intentions keptIntentions();
    bool keepIntentions(const Intentions &intentions);

Q_SIGNALS:
    // An entry was added, changed or deleted.
    void changed();
    // A recitation was not kept as it should have been: message says what
    // happened and where it is now, in a sentence; file is the file that
    // failed. The journal window tells its own failures.
    void failed(const QString &message, const QString &file);
    // The entry with id was deleted, or every entry (id 0).
    void forgotten(qint64 id);

private:
    struct PendingChange
    {
        enum class Kind { Put, Drop };
        Kind kind = Kind::Put;
        JournalEntry entry;
    };
    struct PendingOutcome
    {
        bool written = true;
        bool tooLarge = false;
        QString error;
    };

    class PendingLock;

    JournalStore *store();
    bool open();
    // The waiting file locked against other programs, with nothing of this
    // one's still to be written to it.
    PendingLock holdPending();
    // The recitations waiting beside the journal, read once from their file.
    QHash<qint64, JournalEntry> &pending();
    void takeInPending();
    bool storeEntries(QList<JournalEntry> entries);
    void queuePending(const PendingChange &change);
    // On the writing thread: the changes asked for merged into the file.
    bool writePending();
    void pendingWritten(const PendingOutcome &outcome);
    qint64 nextRevision();

    QHash<qint64, JournalEntry> m_pending;
    bool m_pendingRead = false;
    LatestWriter *m_pendingWriter;
    std::mutex m_changesMutex;
    QList<PendingChange> m_changes;
    // A write into the open journal that failed, told once the entry is
    // known to be kept beside it, or not.
    QString m_storeFailure;
    bool m_storeFailureWasKept = false;
    qint64 m_lastRevision = 0;

    QString m_path;
    QString m_modulePath;
    std::unique_ptr<JournalStore> m_store;
    bool m_storeOpen = false;
    QString m_problem;
    bool m_opened = false;
};
