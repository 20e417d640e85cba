// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalrecorder.h"

#include "journal.h"

JournalRecorder::JournalRecorder(Journal &journal)
    : m_journal(journal)
{
}

void JournalRecorder::resume(qint64 entryId, const QDateTime &now)
{
    if (entryId <= 0)
        return;
    if (const std::optional<JournalEntry> kept = m_journal.entry(entryId)) {
        const Intentions chosen = m_entry.intentions;
        m_entry = *kept;
        if (m_entry.intentions.isEmpty())
            m_entry.intentions = chosen;
        m_entry.ended = now;
    }
}

void JournalRecorder::prepare()
{
    m_journal.prepareToRecord();
}

void JournalRecorder::setIntentions(const Intentions &intentions)
{
    if (m_entry.intentions == intentions)
        return;
    m_entry.intentions = intentions;
    if (m_entry.id != 0)
        write();
}

void JournalRecorder::placeMoved(const Place &place, const QDateTime &now, Devotion devotion)
{
    if (m_entry.finished)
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
    if (m_entry.id == 0 || m_entry.finished)
        return;
    m_entry.finished = true;
    m_entry.presses = m_lastPress + 1;
    m_entry.ended = now;
    write();
}

void JournalRecorder::left(const QDateTime &now)
{
    if (m_entry.id == 0 || m_entry.finished)
        return;
    m_entry.ended = now;
    write();
}

void JournalRecorder::write()
{
    m_journal.record(m_entry);
}
