// SPDX-License-Identifier: GPL-3.0-or-later
// A journal module as an older Beadmere built it: the same interface's name,
// at a version this one does not speak.
#include <QObject>

class StaleJournalModule : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.beadmere.JournalStoreFactory/0")
};

#include "stalemodule.moc"
