// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journalentry.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>

// The journal's entries in words, as the journal window lists them and
// prints a month, and as CSV for a spreadsheet.
namespace JournalText {

// "18:00–18:21 · Sorrowful Mysteries · Latin · finished", in the locale's time.
QString entryLine(const JournalEntry &entry);
// "For the whole prayer: …", then "Decade 2: …" for each decade with its own.
QStringList intentionLines(const Intentions &intentions);
// A whole month, day by day, and how many recitations it had.
QString monthText(QDate month, const QList<JournalEntry> &entries);
// "3 recitations in December 2026".
QString monthCount(QDate month, qsizetype count);
// One row for each entry under a row of column names; a text a spreadsheet
// would take for a formula is kept as text.
QByteArray csv(const QList<JournalEntry> &entries);

} // namespace JournalText
