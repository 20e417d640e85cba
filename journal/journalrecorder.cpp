// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalrecorder.h"

#include "journal.h"
#include "storage/placefile.h"

JournalRecorder::JournalRecorder(Journal &journal)
    : m_journal(journal)
{
}

void JournalRecorder::resume(qint64 entryId, const QDateTime &now)
{
    SavedPlace place;
    place.journalEntry = entryId;
    resume(place, now);
}

void JournalRecorder::resume(const SavedPlace &place, const QDateTime &now)
{
    if (place.journalForgotten) {
        m_forgotten = true;
        return;
    }
    // The moment it began, not the moment it was taken up again.
    if (place.started.isValid())
        m_entry.started = place.started;
    const Intentions chosen = m_entry.intentions;
    const auto adopt = [&](const JournalEntry &kept) {
        m_entry = kept;
        if (m_entry.intentions.isEmpty())
            m_entry.intentions = chosen;
        m_entry.ended = now;
    };
    if (place.journalEntry <= 0) {
        // An entry written just before a crash that the place did not live
        // to name is known by its start; it can only be waiting beside the journal.
        if (place.started.isValid()) {
            if (const std::optional<JournalEntry> waiting = m_journal.waiting(place.started.toMSecsSinceEpoch()))
                adopt(*waiting);
        }
        return;
    }
    const Journal::Lookup kept = m_journal.lookUp(place.journalEntry);
    if (kept.entry) {
        adopt(*kept.entry);
    } else if (!kept.known) {
        // Written as its own until the journal can be read again.
        m_entry.id = place.journalEntry;
        m_entry.partial = true;
        m_entry.ended = now;
    } else {
        // Named by the place and no longer in the journal: deleted.
        m_forgotten = true;
    }
}

void JournalRecorder::fillPlace(SavedPlace &place) const
{
    place.journalEntry = entryId();
    place.journalForgotten = m_forgotten;
    place.started = m_forgotten ? QDateTime() : m_entry.started;
}

void JournalRecorder::prepare()
{
    m_journal.prepareToRecord();
}

bool JournalRecorder::forget(qint64 id)
{
    if (m_forgotten || (id != 0 && id != m_entry.id))
        return false;
    m_forgotten = true;
    m_entry = JournalEntry();
    return true;
}

void JournalRecorder::setIntentions(const Intentions &intentions)
{
    if (m_forgotten || m_entry.intentions == intentions)
        return;
    m_entry.intentions = intentions;
    if (m_entry.id != 0)
        write();
}

void JournalRecorder::placeMoved(const Place &place, const QDateTime &now, Devotion devotion)
{
    if (m_entry.finished || m_forgotten)
        return;
    if (!m_entry.started.isValid() && place.presses >= 1)
        m_entry.started = now;
    m_entry.devotion = Devotions::tag(devotion);
    m_entry.set = place.set;
    m_lastPress = place.lastPress;
    m_entry.language = place.language;
    m_entry.presses = qMax(m_entry.presses, place.presses);
    m_entry.ended = now;
    if (place.stage != Stage::Decade || place.decade < 1)
        return;
    if (m_entry.id == 0) {
        m_entry.id = m_journal.record(m_entry);
        m_decadeWritten = place.decade;
    } else if (place.decade != m_decadeWritten) {
        m_decadeWritten = place.decade;
        write();
    }
}

void JournalRecorder::finished(const QDateTime &now)
{
    if (m_entry.id == 0 || m_entry.finished || m_forgotten)
        return;
    m_entry.finished = true;
    m_entry.presses = m_lastPress + 1;
    m_entry.ended = now;
    write();
}

void JournalRecorder::left(const QDateTime &now)
{
    if (m_entry.id == 0 || m_entry.finished || m_forgotten)
        return;
    m_entry.ended = now;
    write();
}

void JournalRecorder::write()
{
    // A partial entry is made whole as soon as the journal can be read again.
    if (m_entry.partial) {
        const std::optional<JournalEntry> kept = m_journal.lookUp(m_entry.id).entry;
        if (kept && !kept->partial)
            m_entry = m_entry.over(*kept);
    }
    m_journal.record(m_entry);
}
