// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

Journal::Journal(const QString &path, const QString &modulePath, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_modulePath(modulePath)
{
}

Journal::~Journal() = default;

Journal &Journal::shared()
{
    static Journal journal(defaultPath(), defaultModuleSetting());
    // Closed with the application, while Qt SQL's connections and its
    // driver are still there; static objects end after them.
    static const bool closesWithTheApplication = [] {
        qAddPostRoutine([] { journal.m_store.reset(); });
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
    }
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

bool Journal::recorded(bool done)
{
    wrote(done);
    if (!done)
        Q_EMIT failed(m_store ? m_store->error() : m_problem);
    return done;
}

qint64 Journal::add(const JournalEntry &entry)
{
    JournalStore *journal = store();
    const qint64 id = journal ? journal->add(entry) : 0;
    recorded(id != 0);
    return id;
}

bool Journal::update(const JournalEntry &entry)
{
    JournalStore *journal = store();
    return recorded(journal && journal->update(entry));
}

bool Journal::remove(qint64 id)
{
    JournalStore *journal = store();
    return journal && wrote(journal->remove(id));
}

bool Journal::removeAll()
{
    JournalStore *journal = store();
    return journal && wrote(journal->removeAll());
}

std::optional<JournalEntry> Journal::entry(qint64 id)
{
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
