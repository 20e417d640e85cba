// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.h"

#include "durablefile.h"
#include "latestwriter.h"
#include "prayerlanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QStandardPaths>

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
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral("beadmere_journal")),
            QDir::cleanPath(programDir.filePath(QStringLiteral(BEADMERE_JOURNAL_MODULE_FROM_BINDIR)))};
}

// Far more than years of recitations left waiting.
constexpr qint64 kPendingMaxBytes = 4 * 1024 * 1024;

QJsonObject toJson(const JournalEntry &entry)
{
    QJsonArray intentions{entry.intentions.whole};
    for (const QString &decade : entry.intentions.decades)
        intentions.append(decade);
    return QJsonObject{{QStringLiteral("id"), double(entry.id)},
                       {QStringLiteral("started"), double(entry.started.toMSecsSinceEpoch())},
                       {QStringLiteral("ended"), entry.ended.isValid() ? double(entry.ended.toMSecsSinceEpoch()) : 0.0},
                       {QStringLiteral("devotion"), entry.devotion},
                       {QStringLiteral("set"), int(entry.set)},
                       {QStringLiteral("language"), int(entry.language)},
                       {QStringLiteral("presses"), entry.presses},
                       {QStringLiteral("finished"), entry.finished},
                       {QStringLiteral("intentions"), intentions}};
}

std::optional<JournalEntry> fromJson(const QJsonObject &json)
{
    const QJsonArray intentions = json.value(QStringLiteral("intentions")).toArray();
    const double id = json.value(QStringLiteral("id")).toDouble();
    const double started = json.value(QStringLiteral("started")).toDouble();
    const int set = json.value(QStringLiteral("set")).toInt(-1);
    const int language = json.value(QStringLiteral("language")).toInt(-1);
    if (!(id >= 1 && id < 9e15) || !(started >= 1 && started < 9e15) || set < int(MysterySet::None)
        || set > int(MysterySet::Luminous) || !PrayerLanguages::find(PrayerLanguage(language))
        || intentions.size() != 1 + Intentions::Decades)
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
    entry.intentions.whole = intentions.at(0).toString();
    for (int d = 0; d < Intentions::Decades; ++d)
        entry.intentions.decades[size_t(d)] = intentions.at(1 + d).toString();
    return entry;
}

} // namespace

Journal::Journal(const QString &path, const QString &modulePath, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_modulePath(modulePath)
{
}

Journal::~Journal()
{
    waitForRecorded();
}

QString Journal::pendingPath() const
{
    return QFileInfo(m_path).dir().filePath(QStringLiteral("journal-pending.json"));
}

void Journal::waitForRecorded()
{
    if (m_pendingWriter)
        m_pendingWriter->waitForDone();
}

QHash<qint64, JournalEntry> &Journal::pending()
{
    if (m_pendingRead)
        return m_pending;
    m_pendingRead = true;
    // Recitations left waiting by an earlier run; one that cannot be read
    // is no recitation at all.
    if (const std::optional<QByteArray> bytes = DurableFile::read(pendingPath(), kPendingMaxBytes)) {
        const QJsonArray entries = QJsonDocument::fromJson(*bytes).object().value(QStringLiteral("entries")).toArray();
        for (const QJsonValue &value : entries) {
            if (const std::optional<JournalEntry> entry = fromJson(value.toObject()); entry && !m_pending.contains(entry->id))
                m_pending.insert(entry->id, *entry);
        }
    }
    return m_pending;
}

void Journal::takeInPending()
{
    waitForRecorded();
    const QList<JournalEntry> waiting = pending().values();
    if (!waiting.isEmpty() && m_store->put(waiting))
        forgetPending();
}

bool Journal::forgetPending()
{
    pending().clear();
    // Through the writer, so that no write of it still to come brings the file back.
    if (m_pendingWriter) {
        m_pendingWriter->remove();
        m_pendingWriter->waitForDone();
    }
    return DurableFile::remove(pendingPath());
}

Journal &Journal::shared()
{
    static Journal journal(defaultPath(), defaultModuleSetting());
    // Closed with the application, while Qt SQL's connections and its
    // driver are still there; static objects end after them.
    static const bool closesWithTheApplication = [] {
        qAddPostRoutine([] {
            journal.waitForRecorded();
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
    if (m_opened)
        return m_store.get();
    m_opened = true;
    const QStringList candidates = m_modulePath.isEmpty() ? moduleCandidates() : QStringList{m_modulePath};
    QString loadError;
    for (const QString &candidate : candidates) {
        // Never unloaded: the store's code runs until the program ends.
        QLibrary module(candidate);
        auto create = reinterpret_cast<CreateJournalStore>(module.resolve(CreateJournalStoreName));
        if (!create) {
            if (loadError.isEmpty())
                loadError = module.errorString();
            continue;
        }
        m_store.reset(create());
        break;
    }
    if (!m_store) {
        m_problem = tr("the journal module could not be loaded (%1)").arg(loadError);
        return nullptr;
    }
    if (!m_store->open(m_path)) {
        m_problem = m_store->error();
        m_store.reset();
        return nullptr;
    }
    takeInPending();
    return m_store.get();
}

QString Journal::problem()
{
    store();
    return m_problem;
}

bool Journal::wrote(bool done)
{
    if (done)
        Q_EMIT changed();
    return done;
}

LatestWriter &Journal::pendingWriter()
{
    if (!m_pendingWriter) {
        m_pendingWriter = new LatestWriter(pendingPath(), this);
        connect(m_pendingWriter, &LatestWriter::failed, this, &Journal::failed, Qt::QueuedConnection);
    }
    return *m_pendingWriter;
}

void Journal::prepareToRecord()
{
    if (m_opened)
        return;
    pending();
    pendingWriter().start();
}

qint64 Journal::record(JournalEntry entry)
{
    if (entry.id == 0)
        entry.id = entry.started.toMSecsSinceEpoch();
    if (m_opened) {
        if (m_store && m_store->put({entry})) {
            Q_EMIT changed();
            return entry.id;
        }
        // A journal that cannot be written keeps the recitation beside it.
        Q_EMIT failed(m_store ? m_store->error() : m_problem);
    }
    pending().insert(entry.id, entry);
    QJsonArray entries;
    for (const JournalEntry &waiting : std::as_const(m_pending))
        entries.append(toJson(waiting));
    pendingWriter().write(QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("entries"), entries}})
                               .toJson(QJsonDocument::Compact));
    return entry.id;
}

bool Journal::remove(qint64 id)
{
    JournalStore *journal = store();
    return journal && wrote(journal->remove(id));
}

bool Journal::removeAll()
{
    JournalStore *journal = store();
    if (!journal || !wrote(journal->removeAll()))
        return false;
    // Nor is anything left waiting beside it.
    return forgetPending();
}

std::optional<JournalEntry> Journal::entry(qint64 id)
{
    // One still waiting is found without opening the journal.
    if (!m_opened && pending().contains(id))
        return m_pending.value(id);
    JournalStore *journal = store();
    return journal ? journal->entry(id) : std::nullopt;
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
