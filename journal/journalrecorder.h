// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/devotion.h"
#include "journalentry.h"
#include "recitation/place.h"

#include <QDateTime>

class Journal;
struct SavedPlace;

// Keeps one recitation's entry in the journal: records it at the press that
// reaches the first decade, again as each decade begins, and finished at the
// last press. Between those it is not written; a crash loses at most how far
// the decade in hand went, never a finished recitation. Its id is the moment
// it began, which the saved place keeps too, so that a recitation taken up
// again after any crash keeps its one entry.
class JournalRecorder
{
public:
    explicit JournalRecorder(Journal &journal);

    // Goes on with the recitation of a saved place, and its entry if it has one.
    void resume(const SavedPlace &place, const QDateTime &now);
    // Goes on with an entry kept before.
    void resume(qint64 entryId, const QDateTime &now);
    qint64 entryId() const { return m_forgotten ? 0 : m_entry.id; }
    const Intentions &intentions() const { return m_entry.intentions; }
    // What the saved place keeps of the recording.
    void fillPlace(SavedPlace &place) const;
    // Kept in the entry, if there is one, at once.
    void setIntentions(const Intentions &intentions);
    // Readies the journal for the first record, ahead of the press that makes it.
    void prepare();
    // The journal deleted the entry with id, or every entry (0): if that is
    // this recitation's, nothing more of it is recorded, its intentions
    // included. Whether it was.
    bool forget(qint64 id);

    // After each press and each step back, with the devotion being prayed.
    void placeMoved(const Place &place, const QDateTime &now, Devotion devotion = Devotion::Rosary);
    // The press after the last prayer.
    void finished(const QDateTime &now);
    // The recitation was left unfinished: how far it went is kept.
    void left(const QDateTime &now);

private:
    void write();

    Journal &m_journal;
    JournalEntry m_entry;
    int m_decadeWritten = 0;
    int m_lastPress = 74;
    bool m_forgotten = false;
};
