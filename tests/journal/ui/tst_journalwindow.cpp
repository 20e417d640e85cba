// SPDX-License-Identifier: GPL-3.0-or-later
// File > Prayer Journal on a journal of a test's own: the days prayed
// marked, a day's entries, deleting, forgetting, printing and saving a month,
// and a journal that cannot be used.
#include "fakeprinters.h"
#include "modalwatch.h"
#include "journal/ui/journalwindow.h"
#include "printing/printcommands.h"
#include "journal/journal.h"
#include "settings/preferences.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>

#include <functional>
#include <sys/stat.h>

namespace {

// BEADMERE_BINARY_DIR comes from the build. Each Journal below is given this path along with its
// file.
const QString kModule = QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal");

// A finished Joyful recitation that starts on the hour and lasts twenty minutes; hour 7 gives
// 07:00 to 07:20, as the CSV check expects. The language is left at its default, which the CSV
// shows as "en".
JournalEntry entryAt(QDate day, int hour, const QString &intention = QString())
{
    JournalEntry entry;
    entry.started = QDateTime(day, QTime(hour, 0));
    entry.ended = entry.started.addSecs(20 * 60);
    entry.set = MysterySet::Joyful;
    entry.presses = 75;
    entry.finished = true;
    entry.intentions.whole = intention;
    return entry;
}

void answer(const QString &question, QMessageBox::StandardButton button)
{
    // Clicks the given button on the next message box with that name. It must be registered before
    // the click that opens the box.
    whenModalOpens(question, [button](QWidget *box) {
        qobject_cast<QMessageBox *>(box)->button(button)->click();
    });
}

} // namespace

class TestJournalWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void marksThePrayedDays();
    void showsTheChosenDay();
    void deletesAnEntryWhenAsked_data();
    void deletesAnEntryWhenAsked();
    void forgetsEverythingWhenAsked_data();
    void forgetsEverythingWhenAsked();
    void savesTheMonthAsCsv();
    void printsTheMonth();
    void savesThePrintedMonthForItsOwnerAlone();
    void journalThatCannotBeUsed_data();
    void journalThatCannotBeUsed();
    void recordingThatFailsIsTold();
    void followsTheZoom();

private:
    // The window on the month of 10 March 2026, with three recitations on
    // two of its days and one in February.
    JournalWindow *openWindow();
    QPushButton *button(const char *name) const { return m_window->findChild<QPushButton *>(QLatin1String(name)); }

    // Each member is rebuilt in init for every test. cleanup drops the window before the print
    // commands and the journal it was built from.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Journal> m_journal;
    FakePrinters m_printers;
    std::unique_ptr<PrintCommands> m_printing;
    std::unique_ptr<JournalWindow> m_window;
};

void TestJournalWindow::init()
{
    // A fresh temporary directory per test, so each journal file starts out absent and the old
    // directory is removed when replaced.
    m_dir = std::make_unique<QTemporaryDir>();
    m_journal = std::make_unique<Journal>(m_dir->filePath(QStringLiteral("journal.sqlite")), kModule);
    // Resets the chosen printer and recorded submissions before new print commands are built on
    // it.
    m_printers = FakePrinters();
    m_printing = std::make_unique<PrintCommands>(m_printers);
}

void TestJournalWindow::cleanup()
{
    cancelModalWatches();
    m_window.reset();
    m_printing.reset();
    m_journal.reset();
}

JournalWindow *TestJournalWindow::openWindow()
{
    // Two entries on the 10th, one at 23:00 on the 31st (the month's last hour), and one on 28
    // February. This lets tests check both sides of the month edges. The "=1+1" intention is for
    // the CSV formula check.
    m_journal->record(entryAt(QDate(2026, 3, 10), 7, QStringLiteral("For Anna")));
    m_journal->record(entryAt(QDate(2026, 3, 10), 20));
    m_journal->record(entryAt(QDate(2026, 3, 31), 23, QStringLiteral("=1+1")));
    m_journal->record(entryAt(QDate(2026, 2, 28), 9));
    m_window = std::make_unique<JournalWindow>(*m_journal, *m_printing);
    // Selecting 10 March shows that month and lists that day's two entries.
    m_window->calendar()->setSelectedDate(QDate(2026, 3, 10));
    m_window->show();
    return m_window.get();
}

void TestJournalWindow::marksThePrayedDays()
{
    JournalWindow *window = openWindow();
    QCalendarWidget *calendar = window->calendar();
    // A day counts as marked when its calendar text format is bold.
    const auto marked = [calendar](int month, int day) {
        return calendar->dateTextFormat(QDate(2026, month, day)).fontWeight() == QFont::Bold;
    };
    QVERIFY(marked(3, 10));
    QVERIFY(marked(3, 31));
    QVERIFY(!marked(3, 11));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("journalMonthCount"))->text(),
             QStringLiteral("3 recitations in March 2026"));

    calendar->showPreviousMonth();
    QVERIFY(marked(2, 28));
    // The marks of the month left are taken away with it.
    QVERIFY(!marked(3, 10));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("journalMonthCount"))->text(),
             QStringLiteral("1 recitation in February 2026"));
    calendar->showNextMonth();
    calendar->showNextMonth();
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("journalMonthCount"))->text(),
             QStringLiteral("0 recitations in April 2026"));
}

void TestJournalWindow::showsTheChosenDay()
{
    JournalWindow *window = openWindow();
    QListWidget *list = window->entryList();
    // The 10th's two entries in recording order: the 07:00 one with an intention first, then the
    // 20:00 one.
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(0)->text().contains(QStringLiteral("Joyful Mysteries")));
    QVERIFY(list->item(0)->text().contains(QStringLiteral("finished")));
    QVERIFY(list->item(0)->text().contains(QStringLiteral("For the whole prayer: For Anna")));
    QVERIFY(!list->item(1)->text().contains(QStringLiteral("For the whole prayer")));

    window->calendar()->setSelectedDate(QDate(2026, 3, 11));
    QCOMPARE(list->count(), 1);
    // An empty day shows a single placeholder item; selecting it must not enable Delete.
    QCOMPARE(list->item(0)->text(), QStringLiteral("No recitation recorded on this day."));
    list->setCurrentRow(0);
    QVERIFY(!button("journalDelete")->isEnabled());

    // A recitation kept while the window is open shows at once.
    m_journal->record(entryAt(QDate(2026, 3, 11), 8));
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().contains(QStringLiteral("Joyful Mysteries")));
}

void TestJournalWindow::deletesAnEntryWhenAsked_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("reply");
    QTest::addColumn<int>("left");
    QTest::newRow("yes") << QMessageBox::Yes << 1;
    QTest::newRow("no") << QMessageBox::No << 2;
}

void TestJournalWindow::deletesAnEntryWhenAsked()
{
    QFETCH(QMessageBox::StandardButton, reply);
    QFETCH(int, left);
    JournalWindow *window = openWindow();
    // Selects the 07:00 entry, the one with an intention.
    window->entryList()->setCurrentRow(0);
    QVERIFY(button("journalDelete")->isEnabled());
    answer(QStringLiteral("journalDeleteQuestion"), reply);
    button("journalDelete")->click();
    QCOMPARE(window->entryList()->count(), left);
    QCOMPARE(m_journal->entries(QDate(2026, 3, 10), QDate(2026, 3, 10))->size(), left);
    // After Yes the remaining first item is the 20:00 entry, which has no intention; after No the
    // deleted-candidate still heads the list.
    QCOMPARE(window->entryList()->item(0)->text().contains(QStringLiteral("For Anna")), reply == QMessageBox::No);
}

void TestJournalWindow::forgetsEverythingWhenAsked_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("reply");
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
}

void TestJournalWindow::forgetsEverythingWhenAsked()
{
    QFETCH(QMessageBox::StandardButton, reply);
    QFETCH(bool, forgotten);
    JournalWindow *window = openWindow();
    Intentions kept;
    kept.whole = QStringLiteral("For peace");
    // Also keeps intentions, so the test shows that Forget clears them along with the entries.
    QVERIFY(m_journal->keepIntentions(kept));
    answer(QStringLiteral("journalForgetQuestion"), reply);
    button("journalForget")->click();
    // The range covers every entry recorded in openWindow, in both months.
    QCOMPARE(m_journal->entries(QDate(2000, 1, 1), QDate(2100, 1, 1))->isEmpty(), forgotten);
    QCOMPARE(m_journal->keptIntentions().isEmpty(), forgotten);
    QCOMPARE(window->monthEntries().isEmpty(), forgotten);
    // The bold mark on the 10th goes away together with the entries.
    QCOMPARE(window->calendar()->dateTextFormat(QDate(2026, 3, 10)).fontWeight() == QFont::Bold, !forgotten);
}

void TestJournalWindow::savesTheMonthAsCsv()
{
    JournalWindow *window = openWindow();
    const QString path = m_dir->filePath(QStringLiteral("march.csv"));
    QString error;
    QVERIFY2(window->exportMonth(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Header, the three March rows, and an empty piece after the last line break: five in all. The
    // February entry is not included.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("date,start,end,"));
    QVERIFY(lines[1].startsWith("\"2026-03-10\",\"07:00\",\"2026-03-10 07:20\",\"rosary\",\"joyful\",\"en\",75,yes,\"For Anna\""));
    // A spreadsheet would take it for a formula.
    QVERIFY(lines[3].contains(",\"'=1+1\","));
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // Only the owner may read and write the saved file.
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
}

void TestJournalWindow::printsTheMonth()
{
    // With a printer named, Print submits the month straight to it as a PDF job.
    m_printers.printer = QStringLiteral("Study");
    openWindow();
    button("journalPrint")->click();
    QCOMPARE(m_printers.submitted.size(), 1);
    QCOMPARE(m_printers.submitted.first().printer, QStringLiteral("Study"));
    QVERIFY(m_printers.submitted.first().pdf.startsWith("%PDF"));
}

void TestJournalWindow::savesThePrintedMonthForItsOwnerAlone()
{
    // With no printer, Print asks through the NoPrinter box. Save then leads to the SavePdf file
    // dialog, where the path is chosen.
    m_printers.printer.clear();
    openWindow();
    const QString path = m_dir->filePath(QStringLiteral("march.pdf"));
    answer(QStringLiteral("NoPrinter"), QMessageBox::Save);
    whenModalOpens(QStringLiteral("SavePdf"), [path](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // A umask of 022 would let a plainly created file be readable by everyone (0644). The check
    // below still expects 0600. The old umask is restored right after the click, before any check
    // can end the test.
    const mode_t before = ::umask(022);
    button("journalPrint")->click();
    ::umask(before);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
}

void TestJournalWindow::journalThatCannotBeUsed_data()
{
    QTest::addColumn<std::function<void(const QString &)>>("make");
    QTest::addColumn<QString>("reason");

    // Each row puts something unusable at the journal's path before the window opens: bytes that
    // are not a database, a symbolic link to a path nothing creates, or a named pipe. The reason
    // column is the phrase the problem label must contain.
    QTest::newRow("damaged") << std::function([](const QString &path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    }) << QStringLiteral("it is damaged");
    QTest::newRow("a link") << std::function([](const QString &path) {
        QVERIFY(QFile::link(path + QStringLiteral(".elsewhere"), path));
    }) << QStringLiteral("link");
    QTest::newRow("a pipe") << std::function([](const QString &path) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }) << QStringLiteral("not a regular file");
}

void TestJournalWindow::journalThatCannotBeUsed()
{
    QFETCH(std::function<void(const QString &)>, make);
    QFETCH(QString, reason);
    make(m_journal->path());

    m_window = std::make_unique<JournalWindow>(*m_journal, *m_printing);
    m_window->show();
    auto *problem = m_window->findChild<QLabel *>(QStringLiteral("journalProblem"));
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(reason), qPrintable(problem->text()));
    QVERIFY(problem->text().contains(QDir::toNativeSeparators(m_journal->path())));
    QVERIFY(problem->text().contains(QStringLiteral("The prayers go on")));
    // Every action that reads or changes the journal stays disabled.
    for (const char *name : {"journalForget", "journalPrint", "journalExport", "journalDelete"})
        QVERIFY2(!button(name)->isEnabled(), name);
    // The calendar still turns, and tells the same.
    m_window->calendar()->showPreviousMonth();
    QVERIFY(problem->isVisible());
}

void TestJournalWindow::recordingThatFailsIsTold()
{
    JournalWindow *window = openWindow();
    auto *problem = window->findChild<QLabel *>(QStringLiteral("journalProblem"));
    QVERIFY(!problem->isVisible());
    // Another program writing to the file while a recitation is recorded.
    {
        // A separate named connection to the same file, standing in for another program without
        // touching the default connection.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(m_journal->path());
        QVERIFY(other.open());
        // BEGIN IMMEDIATE takes the write lock on the file, so the journal cannot write while this
        // connection holds it.
        QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE"));
        // record still returns true here; the failure surfaces afterwards, which is why the label
        // is awaited with QTRY_VERIFY.
        QVERIFY(m_journal->record(entryAt(QDate(2026, 3, 12), 8)));
        other.close();
    }
    // Removed outside the block, once the QSqlDatabase holding the connection has gone out of
    // scope.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QTRY_VERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("another program is using it")), qPrintable(problem->text()));
    // Kept beside the journal, for it to take in when it is next opened.
    m_journal->waitForRecorded();
    QVERIFY(QFile::exists(m_journal->pendingPath()));
    // Forget Everything forgets that too.
    answer(QStringLiteral("journalForgetQuestion"), QMessageBox::Yes);
    button("journalForget")->click();
    QVERIFY(!QFile::exists(m_journal->pendingPath()));
    // A fresh Journal on the same file finds nothing, so the kept recitation was not taken in on
    // reopening either.
    Journal again(m_journal->path(), kModule);
    QCOMPARE(again.entries(QDate(2000, 1, 1), QDate(2100, 1, 1))->size(), 0);
}

void TestJournalWindow::followsTheZoom()
{
    const int before = Preferences::zoomPercent();
    // Each window takes the zoom when it is built. The saved preference is restored right after,
    // so other tests keep it.
    Preferences::setZoomPercent(100);
    JournalWindow plain(*m_journal, *m_printing);
    Preferences::setZoomPercent(200);
    JournalWindow zoomed(*m_journal, *m_printing);
    Preferences::setZoomPercent(before);
    const auto pixels = [](const JournalWindow &window) {
        return QFontInfo(window.entryList()->font()).pixelSize();
    };
    // At 200% the font must be at least twice the 100% pixel size, less one pixel for rounding.
    QVERIFY2(pixels(zoomed) >= 2 * pixels(plain) - 1, qPrintable(QStringLiteral("%1 %2").arg(pixels(zoomed)).arg(pixels(plain))));
}

QTEST_MAIN(TestJournalWindow)
#include "tst_journalwindow.moc"
