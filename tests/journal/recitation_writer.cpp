// SPDX-License-Identifier: GPL-3.0-or-later
// recitation_writer FOLDER FIRST: prays one rosary after another on a slow
// disk, recording each in the journal and saving its place as the program
// does, until it is killed. Rosary n is prayed for "rosary n", from n = FIRST.
#include "storage/durablefile.h"
#include "journal/journal.h"
#include "journal/journalrecorder.h"
#include "storage/latestwriter.h"
#include "storage/placefile.h"
#include "recitation/sequencer.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Each write's sync takes this long, so that a kill falls between two writes.
    DurableFile::setSyncDelay(40);
    // No module: the journal is never opened, and everything waits beside it.
    Journal journal(folder.filePath(QStringLiteral("journal.sqlite")), folder.filePath(QStringLiteral("no-module")));
    LatestWriter placeWriter(folder.filePath(QStringLiteral("place.json")));
    placeWriter.setBeforeEachWrite([&journal] { journal.waitForRecorded(); });
    std::printf("open\n");
    std::fflush(stdout);
    for (int n = QByteArray(argv[2]).toInt();; ++n) {
        JournalRecorder recorder(journal);
        Intentions intentions;
        intentions.whole = QStringLiteral("rosary %1").arg(n);
        recorder.setIntentions(intentions);
        const Place last = Sequencer::placeAfter(MysterySet::Glorious, 1);
        for (int presses = 1; presses <= last.lastPress; ++presses) {
            recorder.placeMoved(Sequencer::placeAfter(MysterySet::Glorious, presses), QDateTime::currentDateTime());
            SavedPlace place;
            place.set = MysterySet::Glorious;
            place.presses = presses;
            place.savedAt = QDateTime::currentDateTimeUtc();
            recorder.fillPlace(place);
            placeWriter.write(PlaceFile::toJson(place));
        }
        recorder.finished(QDateTime::currentDateTime());
        placeWriter.remove();
        // A person takes longer than the disk to begin the next one.
        placeWriter.waitForDone();
    }
}
