// SPDX-License-Identifier: GPL-3.0-or-later
// Beadmere driven by its own start-up code, timed.
//   bench_beadmere start T0_NS RESULT_FILE
//     the chooser's first paint, then leaves
//   bench_beadmere session RESULT_FILE PDF_FILE
//     chooser, Okay, Small and Expanded views, a whole recitation of 75
//     presses, then All Prayers printed into PDF_FILE; ends by tearing
//     everything down, so that a leak checker sees a clean exit; then a
//     journal of ten years of daily entries, and its window opened on it.
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "harness/benchapp.h"
#include "journal/ui/journalwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "app/applicationsetup.h"
#include "app/modulelocation.h"
#include "app/session.h"
#include "app/singleinstance.h"
#include "printing/printdocuments.h"
#include "printing/cupsprintersystem.h"
#include "printing/pdfprintdevice.h"
#include "printing/printcommands.h"
#include "printing/printersystem.h"
#include "recitation/catalogue.h"
#include "journal/journal.h"
#include "verses/versemodule.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QPointer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <valgrind/callgrind.h>
#include <cstdio>
#include <functional>

namespace {

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        spin(2);
    }
    return true;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Remembers when the window last moved or changed size.
class GeometryWatch : public QObject
{
public:
    qint64 lastChangeNs = 0;
    int changes = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            lastChangeNs = Bench::nowNs();
            ++changes;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A slide may run inside trigger() or on a timer afterwards; it has ended
// once the window has kept its place and size for a while.
QJsonObject measureSlide(QWidget *window, QAction *item)
{
    constexpr qint64 kQuietNs = 400'000'000;
    GeometryWatch watch;
    window->installEventFilter(&watch);
    const QRect before = window->geometry();
    const bool enabled = item && item->isEnabled();

    const qint64 t0 = Bench::nowNs();
    if (item)
        item->trigger();
    const qint64 returned = Bench::nowNs();
    waitUntil([&] { return Bench::nowNs() - std::max(returned, watch.lastChangeNs) > kQuietNs; });
    window->removeEventFilter(&watch);

    QJsonObject slide;
    slide[QStringLiteral("enabled")] = enabled;
    slide[QStringLiteral("totalMs")] = ms(std::max(returned, watch.lastChangeNs) - t0);
    slide[QStringLiteral("triggerMs")] = ms(returned - t0);
    slide[QStringLiteral("geometryChanges")] = watch.changes;
    slide[QStringLiteral("heightBefore")] = before.height();
    slide[QStringLiteral("heightAfter")] = window->geometry().height();
    return slide;
}

QJsonArray printAllPrayers(const QString &pdfPath, int times)
{
    const PrayerTexts prayers = Catalogue::prayerTexts(PrayerLanguage::English);
    QJsonArray runs;
    for (int i = 0; i < times; ++i) {
        const qint64 t0 = Bench::nowNs();
        QFile file(pdfPath);
        bool printed = file.open(QIODevice::WriteOnly);
        if (printed) {
            PdfPrintDevice device(&file, PdfPrintDevice::defaultPage(), QStringLiteral("Beadmere"));
            printed = printAllPrayersDocument(device, prayers);
        }
        const qint64 t1 = Bench::nowNs();
        runs.append(printed ? ms(t1 - t0) : -1.0);
    }
    return runs;
}

// A printer that takes every job and prints nothing.
class TakingPrinters : public PrinterSystem
{
public:
    Lookup defaultPrinter() override { return {QStringLiteral("Bench"), QString()}; }
    Status status(const QString &) override { return {true, QString(), PdfPrintDevice::defaultPage()}; }
    Job submit(const QString &, const QString &, const QString &) override { return {1, QString()}; }
};

// Print Current Verse of a verse of about 1 MB, the whole command down to the
// job: with its blanks (wrapped) and without (broken at the margin).
double printLongVerse(bool blanks)
{
    QString verse;
    verse.reserve(1 << 20);
    while (verse.size() < (1 << 20))
        verse += blanks ? QStringLiteral("And the Word was made flesh, and dwelt among us. ") : QStringLiteral("Amen");
    TakingPrinters printers;
    PrintCommands commands(printers);
    const qint64 t0 = Bench::nowNs();
    const bool printed = commands.printCurrentVerse(verse);
    return printed ? ms(Bench::nowNs() - t0) : -1.0;
}

// The largest module there may be, one line of 64 MB: open it and read its
// first verse, as a switch to it would.
QJsonObject readLargestModule(const QString &path)
{
    QJsonObject figures;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(VerseModule::MaxModuleBytes))
            return figures;
    }
    const double peakBefore = double(Bench::peakResidentKb());
    const qint64 t0 = Bench::nowNs();
    VerseModule module;
    const bool opened = module.openVerseModule(path);
    module.repositionVerseModule(2, 0);
    const QString verse = module.readNextVerse();
    figures[QStringLiteral("ms")] = opened ? ms(Bench::nowNs() - t0) : -1.0;
    figures[QStringLiteral("keptChars")] = double(verse.size());
    figures[QStringLiteral("peakGrowthKb")] = double(Bench::peakResidentKb()) - peakBefore;
    QFile::remove(path);
    return figures;
}

// Read Aloud on, speaking through the system's engine: a press only hands
// its texts to the speech thread, which is still speaking the last press's
// when the next comes. Empty when no engine speaks here.
QJsonArray readAloudPresses(BenchApplication &app, PrinterSystem &printers)
{
    QJsonArray presses;
    const auto window = openMainWindow(printers, defaultModulePath());
    window->load(QStringLiteral("sorrowful"));
    window->show();
    if (!waitUntil([&] { return app.paintsOf(window.get()) > 0; }))
        return presses;
    QAction *readAloud = window->menuItem(QStringLiteral("mnuReadAloud"));
    readAloud->trigger();
    spin(500);
    if (!readAloud->isChecked())
        return presses;
    QPushButton *button = window->view()->stepButton();
    for (int press = 1; press <= 74; ++press) {
        QCoreApplication::processEvents();
        const qint64 t0 = Bench::nowNs();
        button->click();
        window->repaint();
        QCoreApplication::processEvents();
        presses.append(ms(Bench::nowNs() - t0));
        spin(40);
    }
    // Speech that failed on the way switches Read Aloud off: no figure then.
    if (!readAloud->isChecked())
        return QJsonArray();
    // Remembered otherwise, and the next recitation would be timed speaking.
    readAloud->trigger();
    return presses;
}

// Ten years of a rosary every day, each with intentions, as the journal
// keeps them; then the journal window opened on it, from a journal not yet
// opened to its first paint, and a change of month.
QJsonObject journalFigures(BenchApplication &app, PrinterSystem &printers)
{
    QJsonObject figures;
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    const QDate today = QDate::currentDate();
    {
        Journal journal(path);
        // Opened first, so that each entry goes into the journal itself.
        journal.prepare();
        JournalEntry entry;
        entry.set = MysterySet::Glorious;
        entry.presses = 75;
        entry.finished = true;
        entry.intentions.whole = QStringLiteral("For my family, and for all who asked for my prayers");
        entry.intentions.decades = {QStringLiteral("For Anna, in hospital"), QStringLiteral("For peace"),
                                    QStringLiteral("For my children and grandchildren"), QString(),
                                    QStringLiteral("For the souls of the departed")};
        const qint64 t0 = Bench::nowNs();
        for (QDate day = today.addYears(-10); day <= today; day = day.addDays(1)) {
            entry.started = QDateTime(day, QTime(7, 30));
            entry.ended = entry.started.addSecs(21 * 60);
            entry.set = MysterySet(1 + day.dayOfWeek() % 4);
            entry.id = 0;
            if (journal.record(entry) == 0 || !journal.problem().isEmpty())
                return figures;
        }
        figures[QStringLiteral("fillMs")] = ms(Bench::nowNs() - t0);
    }
    qint64 bytes = 0;
    for (const char *suffix : {"", "-wal", "-shm"})
        bytes += QFileInfo(path + QLatin1String(suffix)).size();
    figures[QStringLiteral("fileBytes")] = double(bytes);

    Journal journal(path);
    PrintCommands printing(printers);
    const qint64 t0 = Bench::nowNs();
    JournalWindow window(journal, printing);
    window.show();
    if (!waitUntil([&] { return app.paintsOf(&window) > 0; }))
        return figures;
    figures[QStringLiteral("openMs")] = ms(Bench::nowNs() - t0);
    figures[QStringLiteral("monthEntries")] = double(window.monthEntries().size());
    QJsonArray monthChanges;
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        const qint64 t1 = Bench::nowNs();
        window.calendar()->showPreviousMonth();
        window.repaint();
        QCoreApplication::processEvents();
        monthChanges.append(ms(Bench::nowNs() - t1));
    }
    figures[QStringLiteral("monthChangeMs")] = monthChanges;
    return figures;
}

int session(BenchApplication &app, const QString &resultPath, const QString &pdfPath)
{
    QJsonObject result;
    result[QStringLiteral("platform")] = QGuiApplication::platformName();
    int exitedAtPress = 0;
    int press = 0;

    // A Tuesday, so that Okay needs no further choice.
    const FixedClock tuesday(QDate(2026, 12, 15));
    CupsPrinterSystem printers;
    Session beadmere(tuesday, printers, defaultModulePath());
    // Timed as a new user's, whatever place this machine's user left.
    const QTemporaryDir places;
    beadmere.setPlaceFile(places.filePath(QStringLiteral("place.json")));
    QObject::connect(&beadmere, &Session::ended, [&] { exitedAtPress = press; });
    beadmere.start();
    TitleBox *chooser = beadmere.chooser();
    if (!waitUntil([&] { return app.paintsOf(chooser) > 0; })) {
        std::fprintf(stderr, "the chooser was never painted\n");
        return 1;
    }
    // Where the peak resident memory grows, stage by stage.
    QJsonObject stages;
    const auto stage = [&stages](const char *name) {
        stages[QLatin1String(name)] = double(Bench::peakResidentKb());
    };
    stage("chooserPainted");

    const qint64 okayAt = Bench::nowNs();
    chooser->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    MainWindow *form1 = beadmere.mainWindow();
    if (!form1 || !waitUntil([&] { return app.paintsOf(form1) > 0; })) {
        std::fprintf(stderr, "Okay did not show a painted main window\n");
        return 1;
    }
    result[QStringLiteral("okayToMainWindowMs")] = ms(Bench::nowNs() - okayAt);
    stage("mainWindowPainted");
    spin(300);
    stage("picturesPrepared");

    result[QStringLiteral("slideSmall")] = measureSlide(form1, form1->menuItem(QStringLiteral("mnuSmall")));
    result[QStringLiteral("slideExpanded")] = measureSlide(form1, form1->menuItem(QStringLiteral("mnuExpanded")));

    stage("slidesDone");
    QPushButton *button = form1->view()->stepButton();
    QJsonArray presses;
    for (press = 1; press <= 75 && exitedAtPress == 0; ++press) {
        QCoreApplication::processEvents();
        // Under callgrind --instr-atstart=no each press becomes one profile.
        CALLGRIND_START_INSTRUMENTATION;
        const qint64 t0 = Bench::nowNs();
        button->click();
        form1->repaint();
        QCoreApplication::processEvents();
        presses.append(ms(Bench::nowNs() - t0));
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("press %1").arg(press)));
        if (press % 25 == 0)
            stage(qPrintable(QStringLiteral("press%1").arg(press)));
    }
    result[QStringLiteral("pressMs")] = presses;
    result[QStringLiteral("exitedAtPress")] = exitedAtPress;
    result[QStringLiteral("peakKbBeforePrinting")] = double(Bench::peakResidentKb());

    result[QStringLiteral("printAllPrayersMs")] = printAllPrayers(pdfPath, 5);
    result[QStringLiteral("peakKb")] = double(Bench::peakResidentKb());
    stage("printed");
    result[QStringLiteral("peakKbAt")] = stages;
    result[QStringLiteral("printLongVerseMs")] = printLongVerse(true);
    result[QStringLiteral("printLongWordMs")] = printLongVerse(false);
    result[QStringLiteral("largestModule")] = readLargestModule(pdfPath + QStringLiteral(".bsm"));
    result[QStringLiteral("readAloudPressMs")] = readAloudPresses(app, printers);
    result[QStringLiteral("journal")] = journalFigures(app, printers);

    return Bench::writeResult(resultPath, result) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const Bench::StartArguments start = Bench::startArguments(argc, argv);
    const bool isSession = argc == 4 && qstrcmp(argv[1], "session") == 0;
    if (!start.valid && !isSession) {
        std::fprintf(stderr, "usage: bench_beadmere start T0_NS RESULT_FILE\n"
                             "       bench_beadmere session RESULT_FILE PDF_FILE\n");
        return 2;
    }
    const QString resultPath = QString::fromLocal8Bit(argv[2]);
    const QString pdfPath = QString::fromLocal8Bit(argv[3]);

    BenchApplication app(argc, argv);
    if (isSession) {
        setUpApplication(app);
        return session(app, resultPath, pdfPath);
    }
    Bench::armStartRecorder(start);
    setUpApplication(app);
    const SystemClock clock;
    CupsPrinterSystem printers;
    const QTemporaryDir places;
    // The one-at-a-time check of every start, over files of this run.
    SingleInstance instance(places.filePath(QStringLiteral("instance.lock")), places.filePath(QStringLiteral("socket")));
    instance.claim();
    Session beadmere(clock, printers, defaultModulePath());
    beadmere.setPlaceFile(places.filePath(QStringLiteral("place.json")));
    QObject::connect(&beadmere, &Session::ended, &app, [] { QCoreApplication::exit(0); });
    beadmere.start();
    return app.exec();
}
