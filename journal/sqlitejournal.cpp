// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitejournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SQLite's primary result codes, as the driver reports them.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, IoError = 10, Corrupt = 11, Full = 13, CantOpen = 14, NotADatabase = 26 };

constexpr const char *EntryColumns =
    "id, started, ended, devotion, mystery_set, language, presses, finished, "
    "intention, intention1, intention2, intention3, intention4, intention5, revision";

// Less than this left on the disk, and SQLite's "disk I/O error" is a full disk.
constexpr qint64 FullDiskBytes = 1024 * 1024;

// The first moment of a local day, in the stored milliseconds: the calendar
// and the month both follow the time zone the journal is read in.
qint64 dayStart(QDate day)
{
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

qint64 toStored(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QDateTime fromStored(qint64 ms)
{
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms) : QDateTime();
}

} // namespace

const QList<QStringList> &SqliteJournal::schemaSteps()
{
    // Never change a step once it has shipped: add another.
    static const QList<QStringList> steps{
        {QStringLiteral("CREATE TABLE recitation ("
                        " id INTEGER PRIMARY KEY,"
                        " started INTEGER NOT NULL,"
                        " ended INTEGER NOT NULL,"
                        // The local day it began on, as a Julian day, for the calendar.
                        " day INTEGER NOT NULL,"
                        " devotion TEXT NOT NULL,"
                        " mystery_set INTEGER NOT NULL,"
                        " language INTEGER NOT NULL,"
                        " presses INTEGER NOT NULL,"
                        " finished INTEGER NOT NULL,"
                        " intention TEXT, intention1 TEXT, intention2 TEXT, intention3 TEXT,"
                        " intention4 TEXT, intention5 TEXT)"),
         QStringLiteral("CREATE INDEX recitation_day ON recitation (day)")},
        {QStringLiteral("CREATE TABLE kept_intention (slot INTEGER PRIMARY KEY, text TEXT NOT NULL)")},
        // Which of two writes of an entry is the later; days found by the
        // moment an entry began, in the zone it is read in.
        {QStringLiteral("ALTER TABLE recitation ADD COLUMN revision INTEGER NOT NULL DEFAULT 0"),
         QStringLiteral("CREATE INDEX recitation_started ON recitation (started)")},
    };
    return steps;
}

SqliteJournal::SqliteJournal()
{
    static std::atomic<int> count = 0;
    m_connection = QStringLiteral("beadmere-journal-%1").arg(++count);
}

SqliteJournal::~SqliteJournal()
{
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

bool SqliteJournal::refuse(const QString &reason)
{
    m_error = reason;
    return false;
}

bool SqliteJournal::checkFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return refuse(qt_error_string(errno));
        const QString folder = QFileInfo(path).absolutePath();
        const bool madeHere = !QFileInfo::exists(folder);
        if (!QDir().mkpath(folder))
            return refuse(tr("its folder could not be made"));
        if (madeHere)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Made here rather than by SQLite, so that it is the user's alone from
        // the first moment; SQLite gives its companion files the same rights.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return refuse(qt_error_string(errno));
        ::fchmod(fd, 0600);
        ::close(fd);
        return true;
    }
    if (S_ISLNK(info.st_mode))
        return refuse(tr("it is a link, and the journal is never written through a link"));
    if (!S_ISREG(info.st_mode))
        return refuse(tr("it is not a regular file"));
    if (!(info.st_mode & S_IWUSR))
        return refuse(tr("it is read-only"));
    for (const char *companion : {"-wal", "-shm", "-journal"}) {
        struct stat other = {};
        if (::lstat((name + companion).constData(), &other) == 0 && !S_ISREG(other.st_mode))
            return refuse(tr("a file beside it is a link or not a regular file"));
    }
    // A journal left readable by others, by an older version or a copy, is
    // made the user's alone, and its companions with it.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const int fd = ::open((name + suffix).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened = {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && (opened.st_mode & 077))
            ::fchmod(fd, opened.st_mode & 0700);
        ::close(fd);
    }
    return true;
}

bool SqliteJournal::open(const QString &path)
{
    if (m_open)
        return true;
    m_error.clear();
    if (!checkFile(path))
        return false;
    m_db = QSqlDatabase::contains(m_connection) ? QSqlDatabase::database(m_connection, false)
                                                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid())
        return refuse(tr("the SQLite driver of Qt is not installed"));
    m_path = QFileInfo(path).absoluteFilePath();
    m_db.setDatabaseName(m_path);
    // Another program holding the file is told after a moment, not waited on.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=300"));
    if (!m_db.open()) {
        const QSqlError error = m_db.lastError();
        m_db.close();
        return refuse(error.driverText().isEmpty() ? error.text() : error.driverText());
    }
    // Whatever SQLite opened must still be the file checked: not a link put
    // in its place meanwhile.
    struct stat info = {};
    if (::lstat(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &info) != 0
        || !S_ISREG(info.st_mode)) {
        m_db.close();
        return refuse(tr("it is a link, and the journal is never written through a link"));
    }

    QSqlQuery check(m_db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")) || !check.next()) {
        m_db.close();
        return failed(check);
    }
    if (check.value(0).toString() != QStringLiteral("ok")) {
        m_db.close();
        return refuse(tr("it is damaged"));
    }
    check.finish();
    if (!migrate()) {
        m_db.close();
        return false;
    }
    // What is deleted is overwritten in the file, not left in its free pages.
    if (!exec(QStringLiteral("PRAGMA secure_delete = ON"))) {
        m_db.close();
        return false;
    }
    m_open = true;
    return true;
}

bool SqliteJournal::checkSchema(int version)
{
    // A file with this program's mark and other tables than its own is as
    // damaged as one with broken pages: the tables each version had.
    QList<std::pair<QString, QStringList>> tables;
    if (version >= 1) {
        QStringList columns = QString::fromLatin1(EntryColumns).split(QStringLiteral(", ")) << QStringLiteral("day");
        if (version < 3)
            columns.removeAll(QStringLiteral("revision"));
        tables.append({QStringLiteral("recitation"), columns});
    }
    if (version >= 2)
        tables.append({QStringLiteral("kept_intention"), {QStringLiteral("slot"), QStringLiteral("text")}});
    for (const auto &[table, columns] : std::as_const(tables)) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return failed(query);
        QStringList found;
        while (query.next())
            found << query.value(1).toString();
        if (found.isEmpty())
            return refuse(tr("it is damaged: its table %1 is missing").arg(table));
        for (const QString &column : columns) {
            if (!found.contains(column))
                return refuse(tr("it is damaged: its table %1 has no column %2").arg(table, column));
        }
    }
    return true;
}

bool SqliteJournal::migrate()
{
    const auto pragma = [&](const QString &name) -> std::optional<qint64> {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA ") + name) || !query.next()) {
            failed(query);
            return std::nullopt;
        }
        return query.value(0).toLongLong();
    };
    const std::optional<qint64> application = pragma(QStringLiteral("application_id"));
    const std::optional<qint64> version = pragma(QStringLiteral("user_version"));
    const std::optional<qint64> tables = pragma(QStringLiteral("schema_version"));
    if (!application || !version || !tables)
        return false;
    const bool empty = *application == 0 && *version == 0 && *tables == 0;
    if (!empty && *application != ApplicationId)
        return refuse(tr("it belongs to another program"));
    if (*version > schemaVersion())
        return refuse(tr("a newer Beadmere wrote it"));
    // Checked before anything is written to it.
    if (!empty && !checkSchema(int(*version)))
        return false;

    // Checked before WAL is asked for, which writes to the file.
    if (!exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return false;
    // With write-ahead logging, NORMAL keeps every committed change through
    // a crash of the program; only a power cut may lose the last few.
    if (!exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return false;
    if (*version == schemaVersion())
        return true;
    return inTransaction([&] {
        for (qsizetype step = *version; step < schemaSteps().size(); ++step) {
            for (const QString &statement : schemaSteps().at(step)) {
                if (!exec(statement))
                    return false;
            }
        }
        return exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId))
            && exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion()));
    });
}

template<typename Change>
bool SqliteJournal::inTransaction(Change change)
{
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (change() && exec(QStringLiteral("COMMIT")))
        return true;
    const QString why = m_error;
    QSqlQuery rollback(m_db);
    rollback.exec(QStringLiteral("ROLLBACK"));
    m_error = why;
    return false;
}

bool SqliteJournal::exec(QSqlQuery &query)
{
    return query.exec() || failed(query);
}

bool SqliteJournal::exec(const QString &statement)
{
    QSqlQuery query(m_db);
    return query.exec(statement) || failed(query);
}

bool SqliteJournal::failed(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    const QString detail = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case Busy:
    case Locked:
        return refuse(tr("another program is using it"));
    case ReadOnly:
        return refuse(tr("it is read-only"));
    case Corrupt:
    case NotADatabase:
        return refuse(tr("it is damaged"));
    case Full:
        return refuse(tr("the disk is full"));
    case IoError:
        // SQLite tells some writes to a full disk as an I/O error.
        if (!m_path.isEmpty() && QStorageInfo(QFileInfo(m_path).absolutePath()).bytesAvailable() < FullDiskBytes)
            return refuse(tr("the disk is full"));
        return refuse(tr("the disk could not read or write it (%1)").arg(detail));
    case CantOpen:
        return refuse(tr("it could not be opened (%1)").arg(detail));
    default:
        return refuse(detail.isEmpty() ? error.text() : detail);
    }
}

void SqliteJournal::bindEntry(QSqlQuery &query, const JournalEntry &entry)
{
    const QDateTime started = entry.started.isValid() ? entry.started : QDateTime::currentDateTime();
    query.bindValue(QStringLiteral(":started"), toStored(started));
    query.bindValue(QStringLiteral(":ended"), toStored(entry.ended));
    query.bindValue(QStringLiteral(":day"), started.toLocalTime().date().toJulianDay());
    query.bindValue(QStringLiteral(":devotion"), entry.devotion);
    query.bindValue(QStringLiteral(":mystery_set"), int(entry.set));
    query.bindValue(QStringLiteral(":language"), int(entry.language));
    query.bindValue(QStringLiteral(":presses"), entry.presses);
    query.bindValue(QStringLiteral(":finished"), entry.finished ? 1 : 0);
    query.bindValue(QStringLiteral(":revision"), entry.revision);
    query.bindValue(QStringLiteral(":intention"), textOrNull(entry.intentions.whole));
    for (int d = 0; d < Intentions::Decades; ++d)
        query.bindValue(QStringLiteral(":intention%1").arg(d + 1), textOrNull(entry.intentions.decades[size_t(d)]));
}

JournalEntry SqliteJournal::fromRow(const QSqlQuery &query)
{
    JournalEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.started = fromStored(query.value(1).toLongLong());
    entry.ended = fromStored(query.value(2).toLongLong());
    entry.devotion = query.value(3).toString();
    const int set = query.value(4).toInt();
    entry.set = set >= int(MysterySet::Joyful) && set <= int(MysterySet::Luminous) ? MysterySet(set) : MysterySet::None;
    // Kept as stored, even one this version does not know: the journal's
    // words say which it is.
    entry.language = PrayerLanguage(query.value(5).toInt());
    entry.presses = query.value(6).toInt();
    entry.finished = query.value(7).toInt() != 0;
    entry.intentions.whole = query.value(8).toString();
    for (int d = 0; d < Intentions::Decades; ++d)
        entry.intentions.decades[size_t(d)] = query.value(9 + d).toString();
    entry.revision = query.value(14).toLongLong();
    return entry;
}

qint64 SqliteJournal::add(const JournalEntry &entry)
{
    if (!m_open)
        return 0;
    qint64 id = 0;
    const bool added = inTransaction([&] {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("INSERT INTO recitation (started, ended, day, devotion, mystery_set, language, "
                                     "presses, finished, intention, intention1, intention2, intention3, intention4, "
                                     "intention5, revision) VALUES (:started, :ended, :day, :devotion, :mystery_set, "
                                     ":language, :presses, :finished, :intention, :intention1, :intention2, "
                                     ":intention3, :intention4, :intention5, :revision)"));
        bindEntry(query, entry);
        if (!exec(query))
            return false;
        id = query.lastInsertId().toLongLong();
        return true;
    });
    return added ? id : 0;
}

bool SqliteJournal::update(const JournalEntry &entry)
{
    if (!m_open)
        return false;
    return inTransaction([&] {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("UPDATE recitation SET started = :started, ended = :ended, day = :day, "
                                     "devotion = :devotion, mystery_set = :mystery_set, language = :language, "
                                     "presses = :presses, finished = :finished, intention = :intention, "
                                     "intention1 = :intention1, intention2 = :intention2, intention3 = :intention3, "
                                     "intention4 = :intention4, intention5 = :intention5, revision = :revision "
                                     "WHERE id = :id"));
        bindEntry(query, entry);
        query.bindValue(QStringLiteral(":id"), entry.id);
        return exec(query);
    });
}

bool SqliteJournal::put(const QList<JournalEntry> &entries)
{
    if (!m_open)
        return false;
    return inTransaction([&] {
        QSqlQuery query(m_db);
        // An older write of an entry never replaces a newer one.
        query.prepare(QStringLiteral("INSERT INTO recitation (id, started, ended, day, devotion, mystery_set, "
                                     "language, presses, finished, intention, intention1, intention2, intention3, "
                                     "intention4, intention5, revision) VALUES (:id, :started, :ended, :day, "
                                     ":devotion, :mystery_set, :language, :presses, :finished, :intention, "
                                     ":intention1, :intention2, :intention3, :intention4, :intention5, :revision) "
                                     "ON CONFLICT (id) DO UPDATE SET started = excluded.started, ended = excluded.ended, "
                                     "day = excluded.day, devotion = excluded.devotion, "
                                     "mystery_set = excluded.mystery_set, language = excluded.language, "
                                     "presses = excluded.presses, finished = excluded.finished, "
                                     "intention = excluded.intention, intention1 = excluded.intention1, "
                                     "intention2 = excluded.intention2, intention3 = excluded.intention3, "
                                     "intention4 = excluded.intention4, intention5 = excluded.intention5, "
                                     "revision = excluded.revision WHERE excluded.revision >= recitation.revision"));
        for (const JournalEntry &entry : entries) {
            bindEntry(query, entry);
            query.bindValue(QStringLiteral(":id"), entry.id);
            if (!exec(query))
                return false;
        }
        return true;
    });
}

bool SqliteJournal::remove(qint64 id)
{
    if (!m_open)
        return false;
    const bool removed = inTransaction([&] {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("DELETE FROM recitation WHERE id = :id"));
        query.bindValue(QStringLiteral(":id"), id);
        return exec(query);
    });
    // Gone from the log too, not only from the file, when this returns.
    if (removed)
        exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return removed;
}

bool SqliteJournal::removeAll()
{
    if (!m_open)
        return false;
    const bool removed = inTransaction([&] {
        return exec(QStringLiteral("DELETE FROM recitation")) && exec(QStringLiteral("DELETE FROM kept_intention"));
    });
    // What was deleted leaves no trace in the file's free pages or its log.
    if (removed) {
        exec(QStringLiteral("VACUUM"));
        exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    return removed;
}

std::optional<JournalEntry> SqliteJournal::entry(qint64 id)
{
    if (!m_open)
        return std::nullopt;
    m_error.clear();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM recitation WHERE id = :id").arg(QLatin1String(EntryColumns)));
    query.bindValue(QStringLiteral(":id"), id);
    if (!exec(query) || !query.next())
        return std::nullopt;
    return fromRow(query);
}

std::optional<QList<JournalEntry>> SqliteJournal::entries(QDate first, QDate last)
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM recitation WHERE started >= :first AND started < :after "
                                 "ORDER BY started, id")
                      .arg(QLatin1String(EntryColumns)));
    query.bindValue(QStringLiteral(":first"), dayStart(first));
    query.bindValue(QStringLiteral(":after"), dayStart(last.addDays(1)));
    if (!exec(query))
        return std::nullopt;
    QList<JournalEntry> found;
    while (query.next())
        found.append(fromRow(query));
    return found;
}

std::optional<Intentions> SqliteJournal::keptIntentions()
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT slot, text FROM kept_intention"))) {
        failed(query);
        return std::nullopt;
    }
    Intentions kept;
    while (query.next()) {
        const int slot = query.value(0).toInt();
        if (slot == 0)
            kept.whole = query.value(1).toString();
        else if (slot >= 1 && slot <= Intentions::Decades)
            kept.decades[size_t(slot - 1)] = query.value(1).toString();
    }
    return kept;
}

bool SqliteJournal::keepIntentions(const Intentions &intentions)
{
    if (!m_open)
        return false;
    return inTransaction([&] {
        if (!exec(QStringLiteral("DELETE FROM kept_intention")))
            return false;
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("INSERT INTO kept_intention (slot, text) VALUES (:slot, :text)"));
        for (int slot = 0; slot <= Intentions::Decades; ++slot) {
            const QString &text = slot == 0 ? intentions.whole : intentions.decades[size_t(slot - 1)];
            if (text.isEmpty())
                continue;
            query.bindValue(QStringLiteral(":slot"), slot);
            query.bindValue(QStringLiteral(":text"), text);
            if (!exec(query))
                return false;
        }
        return true;
    });
}
