// SPDX-License-Identifier: GPL-3.0-or-later
// journal_writer PATH: records recitations into the journal at PATH as the
// program does (added, moved on, finished) until it is killed, and prints
// the id of each one once it is finished.
#include "journal/sqlitejournal.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SqliteJournal journal;
    if (!journal.open(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(journal.error()));
        return 1;
    }
    std::printf("open\n");
    std::fflush(stdout);
    for (int n = 0;; ++n) {
        JournalEntry entry;
        entry.started = QDateTime::currentDateTime();
        entry.set = MysterySet::Glorious;
        entry.presses = 10;
        entry.intentions.whole = QStringLiteral("For all in need, %1").arg(n);
        entry.intentions.decades[2] = QStringLiteral("For the sick");
        entry.id = journal.add(entry);
        if (entry.id == 0)
            return 1;
        for (int presses = 23; presses <= 75; presses += 13) {
            entry.presses = presses;
            entry.ended = QDateTime::currentDateTime();
            entry.finished = presses == 75;
            if (!journal.update(entry))
                return 1;
        }
        std::printf("%lld\n", entry.id);
        std::fflush(stdout);
    }
}
