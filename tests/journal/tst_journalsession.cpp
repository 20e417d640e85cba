// SPDX-License-Identifier: GPL-3.0-or-later
// The journal as the session keeps it: not opened by the start, a
// recitation recorded from its first decade with the intentions chosen in
// the chooser, and taken up again with a saved place. Run with
// JOURNAL_UNWRITABLE, nothing can be recorded: the file recitations wait in
// cannot be written, which is told once, and the journal's own file is a
// link, never written through; the prayers go on.
#include "fakeprinters.h"
#include "loadedlibraries.h"
#include "modalwatch.h"
#include "modulefixture.h"
#include "app/session.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "journal/journal.h"
#include "journal/ui/intentionsdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifndef JOURNAL_UNWRITABLE
namespace {

// Tells whether any library whose name begins with libQt6Sql.so is among those loadedLibraries
// reports, so a test can prove the SQL module has not yet been pulled into the process.
bool sqlLoaded()
{
    const QSet<QString> loaded = loadedLibraries();
    return std::any_of(loaded.cbegin(), loaded.cend(),
                       [](const QString &name) { return name.startsWith(QLatin1String("libQt6Sql.so")); });
}

} // namespace
#endif

// Runs one Session at a time against a module file and a place file in one temporary folder; which
// slots exist depends on JOURNAL_UNWRITABLE, so one build checks recording and resuming and
// another checks a journal that cannot be written.
class TestJournalSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
#ifndef JOURNAL_UNWRITABLE
    void recordsTheRecitation();
    void resumedWithItsEntry();
    void forgottenWhilePrayed();
#else
    void unwritableJournalToldOnce();
#endif

private:
    // Every session is built on the same FakePrinters, the module from initTestCase and place.json
    // in the shared folder, so a place saved by one session is seen by the next.
    std::unique_ptr<Session> makeSession(const Clock &clock);
    // Chooses intentions through the chooser's Intentions button.
    void chooseInChooser(Session &session, const Intentions &intentions);
    // Each click on the step button counts as one press, the unit the entries' presses field is
    // compared in.
    void press(Session &session, int times);

    // Kept for the whole run, so the files made in initTestCase and the saved place outlive each
    // test function.
    QTemporaryDir m_dir;
    FakePrinters m_printers;
};

void TestJournalSession::initTestCase()
{
    // The module is written first, since every session built by makeSession reads it.
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
#ifdef JOURNAL_UNWRITABLE
    // Before the first session asks for the journal.
    const QString target = m_dir.filePath(QStringLiteral("elsewhere"));
    // A regular file with known bytes; the unwritable test later rereads it to show nothing was
    // written through the link.
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("another file");
    file.close();
    // journal.sqlite becomes a symbolic link to that file, which the journal must refuse to open.
    QVERIFY(QFile::link(target, m_dir.filePath(QStringLiteral("journal.sqlite"))));
    // A folder standing at the waiting file's path means no file can be written there.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("journal-pending.json"))));
    // Journal::shared() then uses the link for every session in this run.
    Journal::setDefaultPath(m_dir.filePath(QStringLiteral("journal.sqlite")));
#endif
}

std::unique_ptr<Session> TestJournalSession::makeSession(const Clock &clock)
{
    auto session = std::make_unique<Session>(clock, m_printers, m_dir.filePath(QStringLiteral("default.bsm")));
    session->setPlaceFile(m_dir.filePath(QStringLiteral("place.json")));
    return session;
}

void TestJournalSession::chooseInChooser(Session &session, const Intentions &intentions)
{
    // The handler is registered before the click, since the dialog it answers opens modally from
    // that click; it fills in the intentions and presses OK.
    whenModalOpens(QStringLiteral("intentionsDialog"), [intentions](QWidget *window) {
        auto *dialog = qobject_cast<IntentionsDialog *>(window);
        dialog->setIntentions(intentions);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(session.chooser()->findChild<QPushButton *>(QStringLiteral("cmdIntentions")), Qt::LeftButton);
    // Confirms the dialog's answer reached the chooser before the caller starts a recitation.
    QCOMPARE(session.chooser()->intentions(), intentions);
}

void TestJournalSession::press(Session &session, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(session.mainWindow()->view()->stepButton(), Qt::LeftButton);
}

#ifndef JOURNAL_UNWRITABLE

// Uses a fixed clock so the entry's start can be compared exactly, and checks the start leaves the
// journal closed and the SQL module unloaded. The 75 presses across two calls must end the session
// once and leave exactly one finished entry for that day with the chosen intentions.
void TestJournalSession::recordsTheRecitation()
{
    const FixedClock tuesday(QDateTime(QDate(2026, 12, 15), QTime(19, 0)));
    const auto session = makeSession(tuesday);
    // The spy is made before start so no emission of ended can be missed.
    QSignalSpy ended(session.get(), &Session::ended);
    session->start();
    QVERIFY(QTest::qWaitForWindowExposed(session->chooser()));
    // Nothing of the journal is loaded or opened by the start: only the
    // intentions kept for next time open it.
    QVERIFY(!Journal::shared().isOpened());
    // The prefix match also catches versioned file names of the SQL library.
    QVERIFY(!sqlLoaded());

    Intentions intentions;
    intentions.whole = QStringLiteral("For my mother");
    chooseInChooser(*session, intentions);
    // Command1 leaves the chooser for the main window, which must carry over the intentions chosen
    // there.
    QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(session->mainWindow()->intentions(), intentions);
    // After eight presses the intention line shows the whole-rosary intention with its prefix.
    press(*session, 8);
    auto *line = session->mainWindow()->findChild<QLabel *>(QStringLiteral("lblIntention"));
    QCOMPARE(line->text(), QStringLiteral("Praying for: For my mother"));

    // 8 + 67 = 75 presses complete the recitation, so ended fires once and the entry records 75
    // presses.
    press(*session, 67);
    QCOMPARE(ended.count(), 1);
    QVERIFY(Journal::shared().problem().isEmpty());
    const QList<JournalEntry> entries = Journal::shared().entries(tuesday.today(), tuesday.today()).value();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().set, MysterySet::Sorrowful);
    QCOMPARE(entries.first().presses, 75);
    QVERIFY(entries.first().finished);
    QCOMPARE(entries.first().intentions, intentions);
    // The start equals the fixed clock's now, because the session takes its time only from the
    // clock it was given.
    QCOMPARE(entries.first().started, tuesday.now());
}

// A first session prays 25 presses, saves its place and is closed; a second, half an hour later,
// resumes from that place and finishes the same entry rather than starting a new one.
void TestJournalSession::resumedWithItsEntry()
{
    const FixedClock evening(QDateTime(QDate(2026, 12, 16), QTime(19, 0)));
    // Declared outside the block so the entry's id outlives the first session.
    qint64 id = 0;
    {
        const auto session = makeSession(evening);
        session->start();
        Intentions intentions;
        intentions.decades[1] = QStringLiteral("For the sick");
        chooseInChooser(*session, intentions);
        QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        press(*session, 25);
        // Waits for the place to be saved before its file is read.
        session->waitForSavedPlace();
        const std::optional<SavedPlace> saved = PlaceFile(session->placeFile()).load();
        QVERIFY(saved);
        id = saved->journalEntry;
        // A positive id means the saved place names a journal entry.
        QVERIFY(id > 0);
        // Left, as the close box leaves it.
        session->mainWindow()->close();
    }
    // Read after the first session is gone: its entry kept the 25 presses made before the close.
    QCOMPARE(Journal::shared().entry(id)->presses, 25);

    const FixedClock later(QDateTime(QDate(2026, 12, 16), QTime(19, 30)));
    const auto session = makeSession(later);
    session->start();
    // The saved place makes the new session ask whether to resume; answering Yes opens the main
    // window.
    QVERIFY(session->resumeQuestion());
    session->resumeQuestion()->button(QMessageBox::Yes)->click();
    QVERIFY(session->mainWindow());
    QCOMPARE(session->mainWindow()->intentions().decades[1], QStringLiteral("For the sick"));
    // 75 - 25 = 50 more presses finish the 75 of a whole recitation.
    press(*session, 75 - 25);
    const std::optional<JournalEntry> entry = Journal::shared().entry(id);
    QVERIFY(entry->finished);
    QCOMPARE(entry->ended, later.now());
    // Still one entry for that day, so resuming updated the entry instead of adding another.
    QCOMPARE(Journal::shared().entries(evening.today(), evening.today())->size(), 1);
}

// Forget Everything in the middle of a rosary: its intention line goes,
// the place no longer names it, and nothing of it comes back.
void TestJournalSession::forgottenWhilePrayed()
{
    const FixedClock morning(QDateTime(QDate(2026, 12, 17), QTime(7, 0)));
    const auto session = makeSession(morning);
    session->start();
    Intentions intentions;
    intentions.whole = QStringLiteral("For a friend");
    chooseInChooser(*session, intentions);
    QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    press(*session, 20);
    // Forgetting everything after 20 presses must also clear the main window's intentions.
    QVERIFY(Journal::shared().removeAll());
    QCOMPARE(session->mainWindow()->intentions(), Intentions());
    session->waitForSavedPlace();
    // An id of 0 means the saved place no longer names any entry.
    QCOMPARE(PlaceFile(session->placeFile()).load()->journalEntry, 0);
    // 20 + 55 = 75 presses finish the recitation, yet no entry for the day may appear.
    press(*session, 55);
    QCOMPARE(Journal::shared().entries(morning.today(), morning.today())->size(), 0);
}

#else

// Prays a whole recitation with the journal's file a link and its waiting file blocked by a
// folder: a notice about the prayer journal appears once, the presses go on to the end, and the
// link's target keeps its bytes.
void TestJournalSession::unwritableJournalToldOnce()
{
    const FixedClock tuesday(QDate(2026, 12, 15));
    const auto session = makeSession(tuesday);
    QSignalSpy ended(session.get(), &Session::ended);
    session->start();
    QTest::mouseClick(session->chooser()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    press(*session, 8);
    auto *notice = session->mainWindow()->findChild<QLabel *>(QStringLiteral("lblNotice"));
    // QTRY_VERIFY lets the event loop run, since the notice may be shown only after the failed
    // write is reported.
    QTRY_VERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("prayer journal")), qPrintable(notice->text()));
    // Clearing the notice lets any second telling show up as non-empty text.
    notice->clear();
    press(*session, 66);
    // After 8 + 66 presses no second notice was shown.
    QVERIFY(notice->text().isEmpty());
    // The 75th press ends the recitation.
    press(*session, 1);
    QCOMPARE(ended.count(), 1);
    // Never written through the link, and told once.
    QFile target(m_dir.filePath(QStringLiteral("elsewhere")));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("another file"));
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("journal.sqlite"))).isSymLink());
    // The journal's problem names the link as the reason it was not opened.
    QVERIFY(Journal::shared().problem().contains(QStringLiteral("link")));
    target.seek(0);
    QCOMPARE(target.readAll(), QByteArray("another file"));
}

#endif

// QTEST_MAIN makes an application object able to show the chooser and main window that these tests
// click.
QTEST_MAIN(TestJournalSession)
#include "tst_journalsession.moc"
