// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the bare program and Beadmere alternately, gathers what their
// harnesses wrote, prints one table and keeps the same figures as JSON.
//   bench_driver BIN_DIR OUT_DIR RUNS SESSIONS DISPLAY_NOTE
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

namespace {

constexpr double kStartRatioTarget = 1.15;
constexpr double kMemoryRatioTarget = 1.1;
constexpr double kRecitationMemoryRatioTarget = 1.2;
constexpr double kPrintingMemoryRatioTarget = 1.3;
constexpr double kPressTargetMs = 4.0;
constexpr double kFrameMs = 16.7;
constexpr double kSlideTargetMs = 500.0;
constexpr double kLongVerseTargetMs = 1000.0;
constexpr double kMakeModuleTargetMs = 2000.0;
constexpr double kJournalTargetMs = 100.0;
constexpr double kJournalFileTargetMiB = 2.0;

qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readLine()).section(QLatin1Char(' '), 0, 2);
}

// Runs program with arguments; a start run gets the monotonic time taken in
// the child right before exec as its first argument after the mode.
bool runChild(const QString &program, const QString &mode, const QStringList &arguments, int timeoutSeconds)
{
    const QByteArray path = QFile::encodeName(program);
    const bool timed = mode == QLatin1String("start");
    // Everything but the start time is prepared before fork; the child only
    // reads the clock and execs.
    QList<QByteArray> bytes{QFile::encodeName(mode)};
    for (const QString &a : arguments)
        bytes << QFile::encodeName(a);
    char t0[32] = {};
    std::vector<char *> argv{const_cast<char *>(path.constData())};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        argv.push_back(bytes[i].data());
        if (i == 0 && timed)
            argv.push_back(t0);
    }
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        if (timed)
            std::snprintf(t0, sizeof t0, "%lld", static_cast<long long>(nowNs()));
        execv(path.constData(), argv.data());
        std::_Exit(127);
    }
    const qint64 deadline = nowNs() + qint64(timeoutSeconds) * 1000000000;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            return false;
        if (nowNs() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "%s %s: timed out\n", path.constData(), qPrintable(mode));
            return false;
        }
        usleep(2000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s: failed (status %d)\n", path.constData(), qPrintable(mode), status);
        return false;
    }
    return true;
}

// Drops the programs' files from the page cache. A program just linked sits
// there as the linker wrote it, and the kernel may then map far more of it
// around each page read than it does for a program read from the disk, as an
// installed one is; the figures would measure the build, not the program.
void forgetCachedFiles(const QDir &bin)
{
    for (const QFileInfo &file : bin.entryInfoList(QDir::Files)) {
        const int fd = ::open(QFile::encodeName(file.filePath()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Written pages must reach the disk before they can be dropped.
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

struct Stats
{
    double median = 0;
    double min = 0;
    double max = 0;
    int count = 0;
};

Stats stats(QList<double> values)
{
    Stats s;
    if (values.isEmpty())
        return s;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.first();
    s.max = values.last();
    s.count = int(n);
    return s;
}

QJsonObject toJson(const Stats &s, const QList<double> &values)
{
    QJsonObject o;
    o[QStringLiteral("median")] = s.median;
    o[QStringLiteral("min")] = s.min;
    o[QStringLiteral("max")] = s.max;
    o[QStringLiteral("count")] = s.count;
    QJsonArray all;
    for (double v : values)
        all.append(v);
    o[QStringLiteral("values")] = all;
    return o;
}

QString fixed(double value, int decimals = 2)
{
    return QString::number(value, 'f', decimals);
}

void row(const QString &what, const QString &bare, const QString &beadmere, const QString &ratio,
         const QString &target, const QString &met)
{
    std::printf("%-38s %16s %22s %7s %12s %s\n", qPrintable(what), qPrintable(bare), qPrintable(beadmere),
                qPrintable(ratio), qPrintable(target), qPrintable(met));
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// A press is as slow as it is in most recitations: one recitation's hiccup
// (another process took the processor) says nothing of the press. samples
// holds each press's times, one from each recitation.
struct SlowestPress
{
    QList<double> medians;
    double ms = -1;
    int press = 0;
};

SlowestPress slowestTypical(const QList<QList<double>> &samples)
{
    SlowestPress slowest;
    for (const QList<double> &times : samples)
        slowest.medians << stats(times).median;
    const auto it = std::max_element(slowest.medians.begin(), slowest.medians.end());
    if (it != slowest.medians.end()) {
        slowest.ms = *it;
        slowest.press = int(it - slowest.medians.begin()) + 1;
    }
    return slowest;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_driver BIN_DIR OUT_DIR RUNS SESSIONS DISPLAY_NOTE\n");
        return 2;
    }
    const QDir bin(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const int runs = std::max(1, atoi(argv[3]));
    const int sessions = std::max(1, atoi(argv[4]));
    const QString displayNote = QString::fromLocal8Bit(argv[5]);
    QDir().mkpath(out.path());
    const QString bare = bin.filePath(QStringLiteral("bench_bare"));
    const QString beadmere = bin.filePath(QStringLiteral("bench_beadmere"));
    const QString scratch = out.filePath(QStringLiteral("run.json"));

    const QString loadBefore = loadAverage();
    QList<double> startMs[2];
    QList<double> peakKb[2];
    QString platform;
    QString firstWindow[2];
    const QString programs[2] = {bare, beadmere};

    forgetCachedFiles(bin);
    // One unmeasured run of each first, so both start with warm file caches,
    // read back as an installed program's are.
    for (int p = 0; p < 2; ++p)
        runChild(programs[p], QStringLiteral("start"), {scratch}, 120);
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            // Alternate which one goes first, so neither always follows the other.
            const int p = (i % 2) ? 1 - k : k;
            QFile::remove(scratch);
            if (!runChild(programs[p], QStringLiteral("start"), {scratch}, 120))
                return 1;
            const QJsonObject r = readJson(scratch);
            startMs[p] << r[QStringLiteral("startMs")].toDouble();
            peakKb[p] << r[QStringLiteral("peakKb")].toDouble();
            platform = r[QStringLiteral("platform")].toString();
            firstWindow[p] = r[QStringLiteral("window")].toString();
        }
    }

    QList<double> pressMs;
    QList<double> smallMs, expandedMs, printCold, printWarm, sessionPeak, recitationPeak;
    QList<double> longVerseMs, longWordMs, largestModuleMs, largestModuleGrowthKb;
    QList<double> journalOpenMs, journalMonthMs, journalFileBytes;
    int slowestPress = 0;
    double slowestMs = -1;
    QList<QList<double>> eachPress;
    QList<QList<double>> eachSpokenPress;
    QJsonArray sessionResults;
    bool allExitedAt75 = true;
    QJsonObject lastSmall, lastExpanded;
    for (int s = 0; s < sessions; ++s) {
        QFile::remove(scratch);
        if (!runChild(beadmere, QStringLiteral("session"), {scratch, out.filePath(QStringLiteral("allprayers.pdf"))}, 600))
            return 1;
        const QJsonObject r = readJson(scratch);
        sessionResults.append(r);
        const QJsonArray presses = r[QStringLiteral("pressMs")].toArray();
        for (int i = 0; i < presses.size(); ++i) {
            const double v = presses[i].toDouble();
            pressMs << v;
            if (eachPress.size() <= i)
                eachPress.resize(i + 1);
            eachPress[i] << v;
            if (v > slowestMs) {
                slowestMs = v;
                slowestPress = i + 1;
            }
        }
        const QJsonArray spoken = r[QStringLiteral("readAloudPressMs")].toArray();
        for (int i = 0; i < spoken.size(); ++i) {
            if (eachSpokenPress.size() <= i)
                eachSpokenPress.resize(i + 1);
            eachSpokenPress[i] << spoken[i].toDouble();
        }
        allExitedAt75 = allExitedAt75 && r[QStringLiteral("exitedAtPress")].toInt() == 75 && presses.size() == 75;
        lastSmall = r[QStringLiteral("slideSmall")].toObject();
        lastExpanded = r[QStringLiteral("slideExpanded")].toObject();
        smallMs << lastSmall[QStringLiteral("totalMs")].toDouble();
        expandedMs << lastExpanded[QStringLiteral("totalMs")].toDouble();
        const QJsonArray prints = r[QStringLiteral("printAllPrayersMs")].toArray();
        for (int i = 0; i < prints.size(); ++i)
            (i == 0 ? printCold : printWarm) << prints[i].toDouble();
        sessionPeak << r[QStringLiteral("peakKb")].toDouble();
        longVerseMs << r[QStringLiteral("printLongVerseMs")].toDouble();
        longWordMs << r[QStringLiteral("printLongWordMs")].toDouble();
        largestModuleMs << r[QStringLiteral("largestModule")].toObject()[QStringLiteral("ms")].toDouble();
        largestModuleGrowthKb << r[QStringLiteral("largestModule")].toObject()[QStringLiteral("peakGrowthKb")].toDouble();
        recitationPeak << r[QStringLiteral("peakKbBeforePrinting")].toDouble();
        const QJsonObject journal = r[QStringLiteral("journal")].toObject();
        journalOpenMs << (journal.contains(QStringLiteral("openMs")) ? journal[QStringLiteral("openMs")].toDouble() : -1.0);
        journalFileBytes << journal[QStringLiteral("fileBytes")].toDouble();
        for (const QJsonValue &v : journal[QStringLiteral("monthChangeMs")].toArray())
            journalMonthMs << v.toDouble();
    }
    // Making a whole verse module from the WEB, as the Bible window has the
    // program do it: the process, the SWORD module loaded, the file written.
    // Skipped where the WEB is not installed.
    QList<double> makeModuleMs;
    for (int i = 0; i < runs + 1; ++i) {
        QProcess maker;
        QElapsedTimer timer;
        timer.start();
        maker.start(bin.filePath(QStringLiteral("beadmere")),
                    {QStringLiteral("--make-module"), QStringLiteral("engWEB2015eb"), out.filePath(QStringLiteral("web.bsm"))});
        if (!maker.waitForFinished(60000) || maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0)
            break;
        // The first run only warms the file caches.
        if (i > 0)
            makeModuleMs << double(timer.nsecsElapsed()) / 1e6;
    }
    const QString loadAfter = loadAverage();

    const Stats start[2] = {stats(startMs[0]), stats(startMs[1])};
    const Stats memory[2] = {stats(peakKb[0]), stats(peakKb[1])};
    const Stats press = stats(pressMs);
    const Stats small = stats(smallMs), expanded = stats(expandedMs);
    const Stats cold = stats(printCold), warm = stats(printWarm), sessionMemory = stats(sessionPeak);
    const Stats recitationMemory = stats(recitationPeak);
    const Stats longVerse = stats(longVerseMs), longWord = stats(longWordMs);
    const Stats largestModule = stats(largestModuleMs), largestModuleGrowth = stats(largestModuleGrowthKb);
    const bool longVerseMet = longVerse.max >= 0 && longWord.max >= 0 && longVerse.max < kLongVerseTargetMs
                              && longWord.max < kLongVerseTargetMs;
    const double startRatio = start[1].median / start[0].median;
    const double memoryRatio = memory[1].median / memory[0].median;
    const double sessionMemoryRatio = sessionMemory.median / memory[0].median;
    const double recitationMemoryRatio = recitationMemory.median / memory[0].median;
    const int pressesOver = int(std::count_if(pressMs.begin(), pressMs.end(), [](double v) { return v >= kPressTargetMs; }));

    const bool startMet = startRatio <= kStartRatioTarget;
    const bool memoryMet = memoryRatio <= kMemoryRatioTarget;
    const bool recitationMemoryMet = recitationMemoryRatio <= kRecitationMemoryRatioTarget;
    const bool printingMemoryMet = sessionMemoryRatio <= kPrintingMemoryRatioTarget;
    const SlowestPress slowest = slowestTypical(eachPress);
    const double slowestTypicalMs = slowest.ms;
    const int slowestTypicalPress = slowest.press;
    const QList<double> &pressMedians = slowest.medians;
    const bool pressMet = slowestTypicalMs >= 0 && slowestTypicalMs < kPressTargetMs;
    const SlowestPress spoken = slowestTypical(eachSpokenPress);
    const double slowestSpokenMs = spoken.ms;
    const int slowestSpokenPress = spoken.press;
    const QList<double> &spokenMedians = spoken.medians;
    const bool spokenMet = slowestSpokenMs >= 0 && slowestSpokenMs < kPressTargetMs;
    const bool smallMet = small.max < kSlideTargetMs;
    const bool expandedMet = expanded.max < kSlideTargetMs;
    const bool slidesMet = smallMet && expandedMet;
    const Stats journalOpen = stats(journalOpenMs), journalMonth = stats(journalMonthMs);
    const Stats journalFile = stats(journalFileBytes);
    const bool journalMet = journalOpen.min >= 0 && journalOpen.max < kJournalTargetMs && !journalMonthMs.isEmpty()
                            && journalMonth.max < kJournalTargetMs && journalFile.max / (1024 * 1024) < kJournalFileTargetMiB;

    std::printf("\nBeadmere against a bare Qt program: %s, %s, %d start runs each, %d recitation(s);\n"
                "load average %s before, %s after\n\n",
                qPrintable(platform), qPrintable(displayNote), runs, sessions, qPrintable(loadBefore),
                qPrintable(loadAfter));
    row(QStringLiteral("figure"), QStringLiteral("bare"), QStringLiteral("Beadmere"), QStringLiteral("ratio"),
        QStringLiteral("target"), QString());
    row(QStringLiteral("start to first paint, median ms"), fixed(start[0].median), fixed(start[1].median),
        fixed(startRatio), QStringLiteral("<= %1x").arg(kStartRatioTarget), verdict(startMet));
    row(QStringLiteral("start to first paint, min-max ms"), fixed(start[0].min) + "-" + fixed(start[0].max),
        fixed(start[1].min) + "-" + fixed(start[1].max), QString(), QString(), QString());
    row(QStringLiteral("peak resident at first paint, MiB"), fixed(memory[0].median / 1024, 1),
        fixed(memory[1].median / 1024, 1), fixed(memoryRatio), QStringLiteral("<= %1x").arg(kMemoryRatioTarget),
        verdict(memoryMet));
    row(QStringLiteral("peak resident after 75 presses, MiB"), QString(), fixed(recitationMemory.median / 1024, 1),
        fixed(recitationMemoryRatio), QStringLiteral("<= %1x").arg(kRecitationMemoryRatioTarget),
        verdict(recitationMemoryMet));
    row(QStringLiteral("peak resident after printing, MiB"), QString(), fixed(sessionMemory.median / 1024, 1),
        fixed(sessionMemoryRatio), QStringLiteral("<= %1x").arg(kPrintingMemoryRatioTarget),
        verdict(printingMemoryMet));
    row(QStringLiteral("press + repaint, median ms"), QString(), fixed(press.median, 3), QString(),
        QStringLiteral("< 4 ms"), QString());
    row(QStringLiteral("slowest press + repaint, ms"), QString(),
        fixed(slowestTypicalMs, 3) + QStringLiteral(" (press %1)").arg(slowestTypicalPress),
        fixed(slowestTypicalMs / kFrameMs) + "f", QStringLiteral("< 4 ms"), verdict(pressMet));
    row(QStringLiteral("press + repaint, max of any one, ms"), QString(),
        fixed(press.max, 3) + QStringLiteral(" (press %1)").arg(slowestPress), fixed(press.max / kFrameMs) + "f",
        QString(), QString());
    row(QStringLiteral("presses at or over 4 ms"), QString(), QStringLiteral("%1 of %2").arg(pressesOver).arg(press.count),
        QString(), QString(), QString());
    row(QStringLiteral("slowest press with Read Aloud, ms"), QString(),
        slowestSpokenMs < 0 ? QStringLiteral("no speech engine")
                            : fixed(slowestSpokenMs, 3) + QStringLiteral(" (press %1)").arg(slowestSpokenPress),
        QString(), QStringLiteral("< 4 ms"), slowestSpokenMs < 0 ? QString() : verdict(spokenMet));
    row(QStringLiteral("75th press ends the program"), QString(), allExitedAt75 ? QStringLiteral("yes") : QStringLiteral("NO"),
        QString(), QString(), QString());
    row(QStringLiteral("Small view slide, ms (max)"), QString(),
        fixed(small.max, 1) + QStringLiteral(" (%1 moves)").arg(lastSmall[QStringLiteral("geometryChanges")].toInt()),
        QString(), QStringLiteral("< 500 ms"), verdict(smallMet));
    row(QStringLiteral("Expanded view slide, ms (max)"), QString(),
        fixed(expanded.max, 1) + QStringLiteral(" (%1 moves)").arg(lastExpanded[QStringLiteral("geometryChanges")].toInt()),
        QString(), QStringLiteral("< 500 ms"), verdict(expandedMet));
    row(QStringLiteral("All Prayers to PDF, first / median ms"), QString(),
        fixed(cold.median, 1) + " / " + fixed(warm.median, 1), QString(), QString(), QString());
    row(QStringLiteral("Print Current Verse, 1 MB verse, ms (max)"), QString(),
        fixed(longVerse.max, 1) + " / " + fixed(longWord.max, 1) + QStringLiteral(" unbroken"), QString(),
        QStringLiteral("< 1000 ms"), verdict(longVerseMet));
    row(QStringLiteral("64 MB one-line module, read, ms (max)"), QString(),
        fixed(largestModule.max, 1) + QStringLiteral(" (+%1 MiB peak)").arg(fixed(largestModuleGrowth.max / 1024, 1)),
        QString(), QString(), QString());
    const Stats makeModule = stats(makeModuleMs);
    const bool makeModuleMet = !makeModuleMs.isEmpty() && makeModule.max < kMakeModuleTargetMs;
    row(QStringLiteral("verse module from the WEB, ms (max)"), QString(),
        makeModuleMs.isEmpty() ? QStringLiteral("no WEB installed") : fixed(makeModule.max, 1)
                                                                        + QStringLiteral(" (median %1)").arg(fixed(makeModule.median, 1)),
        QString(), QStringLiteral("< 2000 ms"), makeModuleMs.isEmpty() ? QString() : verdict(makeModuleMet));
    row(QStringLiteral("journal window on 10 years, ms (max)"), QString(),
        journalOpen.min < 0 ? QStringLiteral("FAILED") : fixed(journalOpen.max, 1), QString(),
        QStringLiteral("< %1 ms").arg(kJournalTargetMs), verdict(journalOpen.min >= 0 && journalOpen.max < kJournalTargetMs));
    row(QStringLiteral("journal month change, ms (max)"), QString(), fixed(journalMonth.max, 1), QString(),
        QStringLiteral("< %1 ms").arg(kJournalTargetMs), verdict(!journalMonthMs.isEmpty() && journalMonth.max < kJournalTargetMs));
    row(QStringLiteral("journal file, 10 years daily, MiB"), QString(), fixed(journalFile.max / (1024 * 1024), 2), QString(),
        QStringLiteral("< %1 MiB").arg(kJournalFileTargetMiB), verdict(journalFile.max / (1024 * 1024) < kJournalFileTargetMiB));
    std::printf("\nfirst painted windows: %s, %s; a press is timed as the median of the recitations, the\n"
                "whole window repainted; the press ratio column is in 60 Hz frames (16.7 ms);\n"
                "memory ratios are against the bare program at its first paint\n",
                qPrintable(firstWindow[0]), qPrintable(firstWindow[1]));

    QJsonObject results;
    results[QStringLiteral("when")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    results[QStringLiteral("platform")] = platform;
    results[QStringLiteral("display")] = displayNote;
    results[QStringLiteral("commit")] = qEnvironmentVariable("BENCH_COMMIT");
    results[QStringLiteral("loadAverageBefore")] = loadBefore;
    results[QStringLiteral("loadAverageAfter")] = loadAfter;
    results[QStringLiteral("runs")] = runs;
    results[QStringLiteral("sessions")] = sessions;
    QJsonObject startJson;
    startJson[QStringLiteral("bareMs")] = toJson(start[0], startMs[0]);
    startJson[QStringLiteral("beadmereMs")] = toJson(start[1], startMs[1]);
    startJson[QStringLiteral("ratioOfMedians")] = startRatio;
    startJson[QStringLiteral("firstWindows")] = QJsonArray{firstWindow[0], firstWindow[1]};
    results[QStringLiteral("start")] = startJson;
    QJsonObject memoryJson;
    memoryJson[QStringLiteral("bareKb")] = toJson(memory[0], peakKb[0]);
    memoryJson[QStringLiteral("beadmereKb")] = toJson(memory[1], peakKb[1]);
    memoryJson[QStringLiteral("ratioOfMedians")] = memoryRatio;
    memoryJson[QStringLiteral("beadmereSessionKb")] = toJson(sessionMemory, sessionPeak);
    memoryJson[QStringLiteral("sessionRatio")] = sessionMemoryRatio;
    memoryJson[QStringLiteral("beadmereRecitationKb")] = toJson(recitationMemory, recitationPeak);
    memoryJson[QStringLiteral("recitationRatio")] = recitationMemoryRatio;
    results[QStringLiteral("peakResident")] = memoryJson;
    QJsonObject pressJson = toJson(press, pressMs);
    pressJson[QStringLiteral("slowestPress")] = slowestPress;
    QJsonArray medians;
    for (double m : pressMedians)
        medians.append(m);
    pressJson[QStringLiteral("medianOfEachPress")] = medians;
    pressJson[QStringLiteral("slowestTypicalMs")] = slowestTypicalMs;
    pressJson[QStringLiteral("slowestTypicalPress")] = slowestTypicalPress;
    pressJson[QStringLiteral("atOrOver4ms")] = pressesOver;
    pressJson[QStringLiteral("exitedAt75")] = allExitedAt75;
    results[QStringLiteral("pressMs")] = pressJson;
    QJsonArray spokenJson;
    for (double m : spokenMedians)
        spokenJson.append(m);
    results[QStringLiteral("readAloudPressMedianMs")] = spokenJson;
    results[QStringLiteral("slideSmallMs")] = toJson(small, smallMs);
    results[QStringLiteral("slideExpandedMs")] = toJson(expanded, expandedMs);
    results[QStringLiteral("printAllPrayersFirstMs")] = toJson(cold, printCold);
    results[QStringLiteral("printAllPrayersLaterMs")] = toJson(warm, printWarm);
    results[QStringLiteral("printLongVerseMs")] = toJson(longVerse, longVerseMs);
    results[QStringLiteral("printLongWordMs")] = toJson(longWord, longWordMs);
    results[QStringLiteral("largestModuleMs")] = toJson(largestModule, largestModuleMs);
    results[QStringLiteral("largestModulePeakGrowthKb")] = toJson(largestModuleGrowth, largestModuleGrowthKb);
    results[QStringLiteral("makeModuleFromWebMs")] = toJson(makeModule, makeModuleMs);
    results[QStringLiteral("journalOpenMs")] = toJson(journalOpen, journalOpenMs);
    results[QStringLiteral("journalMonthChangeMs")] = toJson(journalMonth, journalMonthMs);
    results[QStringLiteral("journalFileBytes")] = toJson(journalFile, journalFileBytes);
    results[QStringLiteral("sessionsRaw")] = sessionResults;
    QJsonObject targets;
    targets[QStringLiteral("start")] = startMet;
    targets[QStringLiteral("memory")] = memoryMet;
    targets[QStringLiteral("memoryAfterRecitation")] = recitationMemoryMet;
    targets[QStringLiteral("memoryAfterPrinting")] = printingMemoryMet;
    targets[QStringLiteral("press")] = pressMet;
    targets[QStringLiteral("makeModule")] = makeModuleMet;
    targets[QStringLiteral("pressWithReadAloud")] = spokenMet;
    targets[QStringLiteral("slides")] = slidesMet;
    targets[QStringLiteral("printLongVerse")] = longVerseMet;
    targets[QStringLiteral("journal")] = journalMet;
    results[QStringLiteral("targetsMet")] = targets;

    QFile::remove(scratch);
    QFile file(out.filePath(QStringLiteral("results.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(QJsonDocument(results).toJson()) <= 0) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    // Every run is kept, one line each, so that a change can be held against
    // the runs before it.
    QFile history(out.filePath(QStringLiteral("history.jsonl")));
    if (!history.open(QIODevice::WriteOnly | QIODevice::Append)
        || history.write(QJsonDocument(results).toJson(QJsonDocument::Compact) + '\n') <= 0) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(history.fileName()));
        return 1;
    }
    std::printf("figures written to %s, and added to %s\n",
                qPrintable(QDir::current().relativeFilePath(file.fileName())),
                qPrintable(QDir::current().relativeFilePath(history.fileName())));
    return 0;
}
