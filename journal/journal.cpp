// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.h"

#include "storage/durablefile.h"
#include "storage/latestwriter.h"
#include "verses/moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString &defaultPathSetting()
{
    static QString path;
    return path;
}

QString &defaultModuleSetting()
{
    static QString path;
    return path;
}

QStringList moduleCandidates()
{
    return ModuleLoader::candidates(QStringLiteral("beadmere_journal"),
                                    QStringLiteral(BEADMERE_JOURNAL_MODULE_FROM_BINDIR));
}

QJsonObject toJson(const JournalEntry &entry)
{
    QJsonArray intentions{entry.intentions.whole};
    for (const QString &decade : entry.intentions.decades)
        intentions.append(decade);
    QJsonObject json{{QStringLiteral("id"), double(entry.id)},
                     {QStringLiteral("started"), double(entry.started.toMSecsSinceEpoch())},
                     {QStringLiteral("ended"), entry.ended.isValid() ? double(entry.ended.toMSecsSinceEpoch()) : 0.0},
                     {QStringLiteral("devotion"), entry.devotion},
                     {QStringLiteral("set"), int(entry.set)},
                     {QStringLiteral("language"), int(entry.language)},
                     {QStringLiteral("presses"), entry.presses},
                     {QStringLiteral("finished"), entry.finished},
                     {QStringLiteral("revision"), double(entry.revision)},
                     {QStringLiteral("intentions"), intentions}};
    if (entry.partial)
        json.insert(QStringLiteral("partial"), true);
    return json;
}

std::optional<JournalEntry> fromJson(const QJsonObject &json)
{
    const QJsonArray intentions = json.value(QStringLiteral("intentions")).toArray();
    const double id = json.value(QStringLiteral("id")).toDouble();
    const double started = json.value(QStringLiteral("started")).toDouble();
    const int set = json.value(QStringLiteral("set")).toInt(-1);
    // A language of a later version is kept as it is, not lost with its entry.
    const int language = json.value(QStringLiteral("language")).toInt(-1);
    if (!(id >= 1 && id < 9e15) || !(started >= 1 && started < 9e15) || set < int(MysterySet::None)
        || set > int(MysterySet::Luminous) || language < 1 || intentions.size() != 1 + Intentions::Decades)
        return std::nullopt;
    JournalEntry entry;
    entry.id = qint64(id);
    entry.started = QDateTime::fromMSecsSinceEpoch(qint64(started));
    const double ended = json.value(QStringLiteral("ended")).toDouble();
    if (ended >= 1 && ended < 9e15)
        entry.ended = QDateTime::fromMSecsSinceEpoch(qint64(ended));
    entry.devotion = json.value(QStringLiteral("devotion")).toString(entry.devotion);
    entry.set = MysterySet(set);
    entry.language = PrayerLanguage(language);
    // Well above the longest devotion, All the Mysteries with the Luminous.
    constexpr int MostPresses = 1000;
    entry.presses = qBound(0, json.value(QStringLiteral("presses")).toInt(), MostPresses);
    entry.finished = json.value(QStringLiteral("finished")).toBool();
    const double revision = json.value(QStringLiteral("revision")).toDouble();
    entry.revision = revision >= 0 && revision < 9e15 ? qint64(revision) : 0;
    entry.partial = json.value(QStringLiteral("partial")).toBool();
    entry.intentions.whole = intentions.at(0).toString();
    for (int d = 0; d < Intentions::Decades; ++d)
        entry.intentions.decades[size_t(d)] = intentions.at(1 + d).toString();
    return entry;
}

// The later write of an entry wins; an earlier one fills what a partial later one lacks.
void mergeInto(QHash<qint64, JournalEntry> &entries, const JournalEntry &entry)
{
    const auto found = entries.find(entry.id);
    if (found == entries.end())
        entries.insert(entry.id, entry);
    else if (found->revision <= entry.revision)
        *found = entry.over(*found);
    else
        *found = found->over(entry);
}

struct PendingFile
{
    QHash<qint64, JournalEntry> entries;
    bool readable = true;
    QString error;
};

PendingFile readPending(const QString &path)
{
    PendingFile file;
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno != ENOENT) {
            file.readable = false;
            file.error = qt_error_string(errno);
        }
        return file;
    }
    const std::optional<QByteArray> bytes = DurableFile::read(path, Journal::PendingMaxBytes, &file.error);
    if (!bytes) {
        file.readable = false;
        return file;
    }
    // An entry that cannot be read is no recitation at all.
    const QJsonArray entries = QJsonDocument::fromJson(*bytes).object().value(QStringLiteral("entries")).toArray();
    for (const QJsonValue &value : entries) {
        if (const std::optional<JournalEntry> entry = fromJson(value.toObject()))
            mergeInto(file.entries, *entry);
    }
    return file;
}

QByteArray pendingBytes(const QHash<qint64, JournalEntry> &entries)
{
    QJsonArray array;
    for (const JournalEntry &entry : entries)
        array.append(toJson(entry));
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("entries"), array}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Every program that records beside the journal takes this lock to read the
// file, merge its own entries in and write it back, so that none writes over
// what another kept.
class Journal::PendingLock
{
public:
    explicit PendingLock(const QString &pendingPath)
    {
        DurableFile::makeFolder(QFileInfo(pendingPath).absolutePath());
        m_fd = ::open(QFile::encodeName(pendingPath + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        // Without a lock file (a read-only folder) the write that follows fails and says why.
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~PendingLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PendingLock(const PendingLock &) = delete;
    PendingLock &operator=(const PendingLock &) = delete;

private:
    int m_fd = -1;
};

Journal::Journal(const QString &path, const QString &modulePath, QObject *parent)
    : QObject(parent)
    , m_pendingWriter(new LatestWriter([this](const LatestWriter::Content &, QString *) { return writePending(); }, this))
    , m_path(path)
    , m_modulePath(modulePath)
{
}

Journal::~Journal()
{
    waitForRecorded();
    delete m_pendingWriter;
}

QString Journal::pendingPath() const
{
    return QFileInfo(m_path).dir().filePath(QStringLiteral("journal-pending.json"));
}

void Journal::waitForRecorded()
{
    m_pendingWriter->waitForDone();
}

QHash<qint64, JournalEntry> &Journal::pending()
{
    if (!m_pendingRead) {
        m_pendingRead = true;
        m_pending = readPending(pendingPath()).entries;
    }
    return m_pending;
}

qint64 Journal::nextRevision()
{
    m_lastRevision = qMax(QDateTime::currentMSecsSinceEpoch(), m_lastRevision + 1);
    return m_lastRevision;
}

void Journal::queuePending(const PendingChange &change)
{
    {
        const std::lock_guard lock(m_changesMutex);
        m_changes.append(change);
    }
    m_pendingWriter->write(QByteArray());
}

bool Journal::writePending()
{
    QList<PendingChange> changes;
    {
        const std::lock_guard lock(m_changesMutex);
        changes.swap(m_changes);
    }
    if (changes.isEmpty())
        return true;
    PendingOutcome outcome;
    {
        const PendingLock lock(pendingPath());
        PendingFile file = readPending(pendingPath());
        if (!file.readable) {
            // Never written over: it may hold what another run left waiting.
            outcome.written = false;
            outcome.error = tr("the file where rosaries wait for the journal cannot be read (%1)").arg(file.error);
        } else {
            for (const PendingChange &change : std::as_const(changes)) {
                if (change.kind == PendingChange::Kind::Put) {
                    mergeInto(file.entries, change.entry);
                } else if (const auto found = file.entries.find(change.entry.id);
                           found != file.entries.end() && found->revision <= change.entry.revision) {
                    file.entries.erase(found);
                }
            }
            if (file.entries.isEmpty()) {
                outcome.written = DurableFile::remove(pendingPath(), &outcome.error);
            } else if (const QByteArray bytes = pendingBytes(file.entries); bytes.size() > PendingMaxBytes) {
                outcome.written = false;
                outcome.tooLarge = true;
                outcome.error = tr("too many rosaries are waiting beside the journal");
            } else {
                outcome.written = DurableFile::replace(pendingPath(), bytes, &outcome.error);
            }
        }
    }
    QMetaObject::invokeMethod(this, [this, outcome] { pendingWritten(outcome); }, Qt::QueuedConnection);
    return outcome.written;
}

void Journal::pendingWritten(const PendingOutcome &outcome)
{
    const QString storeFailure = std::exchange(m_storeFailure, QString());
    if (outcome.written) {
        if (storeFailure.isEmpty())
            return;
        const QString message = m_storeFailureWasKept
            ? tr("The latest progress of a rosary could not be written in the prayer journal: %1. It is kept "
                 "beside the journal, which takes it in when it is next opened.")
            : tr("A rosary could not be written in the prayer journal: %1. It is kept beside the journal, which "
                 "takes it in when it is next opened.");
        Q_EMIT failed(message.arg(storeFailure), m_path);
        return;
    }
    // Rather than lose one, the journal takes in all that wait.
    if (outcome.tooLarge && !m_storeOpen && store()) {
        qWarning("The rosaries waiting beside the prayer journal filled their file; the journal was opened to take them in.");
        return;
    }
    const QString message = storeFailure.isEmpty()
        ? tr("A rosary could not be kept beside the prayer journal until it is next opened: %1.").arg(outcome.error)
        : tr("A rosary could not be written in the prayer journal (%1), nor kept beside it (%2).")
              .arg(storeFailure, outcome.error);
    Q_EMIT failed(message, pendingPath());
}

bool Journal::storeEntries(QList<JournalEntry> entries)
{
    for (JournalEntry &entry : entries) {
        if (entry.partial) {
            if (const std::optional<JournalEntry> kept = m_store->entry(entry.id))
                entry = entry.over(*kept);
        }
    }
    return m_store->put(entries);
}

Journal::PendingLock Journal::holdPending()
{
    waitForRecorded();
    {
        // What the changes not yet written carried is in memory too.
        const std::lock_guard changesLock(m_changesMutex);
        m_changes.clear();
    }
    return PendingLock(pendingPath());
}

void Journal::takeInPending()
{
    const PendingLock lock = holdPending();
    const PendingFile file = readPending(pendingPath());
    QHash<qint64, JournalEntry> all = file.entries;
    for (const JournalEntry &entry : std::as_const(m_pending))
        mergeInto(all, entry);
    m_pendingRead = true;
    if (!all.isEmpty() && !storeEntries(all.values())) {
        // Kept for the next time the journal is opened.
        m_pending = all;
        return;
    }
    m_pending.clear();
    if (file.readable)
        DurableFile::remove(pendingPath());
    else
        qWarning("The rosaries waiting beside the prayer journal in %s could not be read: %s", qUtf8Printable(pendingPath()),
                 qUtf8Printable(file.error));
}

Journal &Journal::shared()
{
    static Journal journal(defaultPath(), defaultModuleSetting());
    // Closed with the application, while Qt SQL's connections and its
    // driver are still there; static objects end after them.
    static const bool closesWithTheApplication = [] {
        qAddPostRoutine([] {
            journal.waitForRecorded();
            journal.m_storeOpen = false;
            journal.m_store.reset();
        });
        return true;
    }();
    Q_UNUSED(closesWithTheApplication);
    return journal;
}

QString Journal::defaultPath()
{
    if (!defaultPathSetting().isEmpty())
        return defaultPathSetting();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("journal.sqlite"));
}

void Journal::setDefaultPath(const QString &path)
{
    defaultPathSetting() = path;
}

void Journal::setDefaultModulePath(const QString &path)
{
    defaultModuleSetting() = path;
}

JournalStore *Journal::store()
{
    if (m_storeOpen)
        return m_store.get();
    m_opened = true;
    return open() ? m_store.get() : nullptr;
}

bool Journal::open()
{
    if (!m_store) {
        QString loadError;
        if (auto *factory = ModuleLoader::load<JournalStoreFactory>(
                m_modulePath.isEmpty() ? moduleCandidates() : QStringList{m_modulePath}, &loadError))
            m_store.reset(factory->createJournalStore());
        if (!m_store) {
            m_problem = tr("the journal module could not be loaded (%1)").arg(loadError);
            return false;
        }
    }
    // A lock or a full disk may be gone by the next time the journal is needed.
    if (!m_store->open(m_path)) {
        m_problem = m_store->error();
        return false;
    }
    m_storeOpen = true;
    m_problem.clear();
    takeInPending();
    return true;
}

QString Journal::problem()
{
    store();
    return m_problem;
}

void Journal::prepareToRecord()
{
    if (m_storeOpen)
        return;
    pending();
    DurableFile::removeLeftovers(pendingPath());
    m_pendingWriter->start();
}

qint64 Journal::record(JournalEntry entry)
{
    if (entry.id == 0)
        entry.id = entry.started.toMSecsSinceEpoch();
    entry.revision = nextRevision();
    if (m_storeOpen) {
        if (storeEntries({entry})) {
            // An older copy left waiting must not come back over this one.
            if (m_pending.remove(entry.id))
                queuePending({PendingChange::Kind::Drop, entry});
            Q_EMIT changed();
            return entry.id;
        }
        m_storeFailure = m_store->error();
        m_storeFailureWasKept = m_store->entry(entry.id).has_value();
    } else if (m_opened) {
        // Asked for before and not opened: kept beside it until it can be.
        m_storeFailure = m_problem;
        m_storeFailureWasKept = false;
    }
    mergeInto(pending(), entry);
    queuePending({PendingChange::Kind::Put, entry});
    return entry.id;
}

bool Journal::remove(qint64 id)
{
    JournalStore *journal = store();
    if (!journal || !journal->remove(id))
        return false;
    // Nor may a copy waiting beside the journal bring it back.
    pending().remove(id);
    JournalEntry gone;
    gone.id = id;
    gone.revision = LLONG_MAX;
    queuePending({PendingChange::Kind::Drop, gone});
    Q_EMIT changed();
    Q_EMIT forgotten(id);
    return true;
}

bool Journal::removeAll()
{
    JournalStore *journal = store();
    if (!journal || !journal->removeAll())
        return false;
    // Nor is anything left waiting beside it, nor a half-written copy of it.
    bool removed = false;
    {
        const PendingLock lock = holdPending();
        m_pending.clear();
        m_pendingRead = true;
        removed = DurableFile::remove(pendingPath());
        DurableFile::removeLeftovers(pendingPath(), DurableFile::Leftovers::All);
    }
    Q_EMIT changed();
    Q_EMIT forgotten(0);
    return removed;
}

Journal::Lookup Journal::lookUp(qint64 id)
{
    // One still waiting is found without opening the journal.
    if (!m_storeOpen) {
        if (std::optional<JournalEntry> found = waiting(id))
            return {found, true};
    }
    JournalStore *journal = store();
    if (!journal)
        return {std::nullopt, false};
    std::optional<JournalEntry> found = journal->entry(id);
    const bool known = found.has_value() || journal->error().isEmpty();
    return {std::move(found), known};
}

std::optional<JournalEntry> Journal::entry(qint64 id)
{
    return lookUp(id).entry;
}

std::optional<JournalEntry> Journal::waiting(qint64 id)
{
    const QHash<qint64, JournalEntry> &entries = pending();
    const auto found = entries.constFind(id);
    return found == entries.cend() ? std::nullopt : std::optional<JournalEntry>(*found);
}

QList<JournalEntry> Journal::allWaiting()
{
    QList<JournalEntry> entries = pending().values();
    std::sort(entries.begin(), entries.end(),
              [](const JournalEntry &a, const JournalEntry &b) { return a.started < b.started; });
    return entries;
}

std::optional<QList<JournalEntry>> Journal::entries(QDate first, QDate last)
{
    JournalStore *journal = store();
    return journal ? journal->entries(first, last) : std::nullopt;
}

Intentions Journal::keptIntentions()
{
    JournalStore *journal = store();
    return journal ? journal->keptIntentions().value_or(Intentions()) : Intentions();
}

bool Journal::keepIntentions(const Intentions &intentions)
{
    JournalStore *journal = store();
    return journal && journal->keepIntentions(intentions);
}
