// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitejournal.h"

extern "C" Q_DECL_EXPORT JournalStore *beadmereCreateJournalStore()
{
    return new SqliteJournal;
}
