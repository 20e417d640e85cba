// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitejournal.h"

// The module's one offer: the program loads it when the journal is first needed.
class JournalModule : public QObject, public JournalStoreFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BeadmereJournalStoreFactory_iid)
    Q_INTERFACES(JournalStoreFactory)

public:
    JournalStore *createJournalStore() override { return new SqliteJournal; }
};

#include "journalmodule.moc"
