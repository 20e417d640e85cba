// SPDX-License-Identifier: GPL-3.0-or-later
#include "durablefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace DurableFile {

namespace {

// Six characters, as mkstemp makes them.
constexpr int kTemporarySuffix = 6;
constexpr qint64 kLeftoverAgeSeconds = 60;

std::atomic<int> syncDelayMs = 0;

QString tr(const char *text)
{
    return QCoreApplication::translate("DurableFile", text);
}

QString systemError(int error)
{
    // Said as the journal and the settings say it, not as the C library does.
    if (error == ENOSPC || error == EDQUOT)
        return tr("the disk is full");
    return qt_error_string(error);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

bool writeAll(int fd, const QByteArray &bytes, QString *error)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            setError(error, systemError(errno));
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void syncFolder(const QByteArray &folder)
{
    // Makes the rename itself lasting; a file system that cannot sync a
    // folder has made it lasting some other way.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<QByteArray> read(const QString &path, qint64 maxBytes, QString *error)
{
    // O_NONBLOCK: a pipe put in the file's place would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        setError(error, systemError(errno));
        return std::nullopt;
    }
    // What was opened, not what the path named a moment before.
    struct stat info = {};
    QString refused;
    if (::fstat(fd, &info) != 0)
        refused = systemError(errno);
    else if (!S_ISREG(info.st_mode))
        refused = tr("it is not a regular file");
    else if (info.st_size > maxBytes)
        refused = tr("it is larger than it can be");
    QByteArray bytes;
    if (refused.isEmpty()) {
        // One more than allowed, to see a file that grew since.
        bytes.resize(qsizetype(maxBytes) + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                refused = systemError(errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        if (refused.isEmpty() && got > maxBytes)
            refused = tr("it is larger than it can be");
    }
    ::close(fd);
    if (!refused.isEmpty()) {
        setError(error, refused);
        return std::nullopt;
    }
    return bytes;
}

bool replace(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    if (!makeFolder(target.absolutePath())) {
        setError(error, tr("its folder could not be made"));
        return false;
    }
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    QByteArray temporary = finalName + '.' + QByteArray(kTemporarySuffix, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        setError(error, systemError(errno));
        return false;
    }
    bool written = writeAll(fd, bytes, error);
    if (written && ::fsync(fd) != 0) {
        setError(error, systemError(errno));
        written = false;
    }
    if (const int delay = syncDelayMs.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (::close(fd) != 0 && written) {
        setError(error, systemError(errno));
        written = false;
    }
    // rename() replaces the name itself, so a link there is replaced and
    // whatever it pointed to is left alone.
    if (written && ::rename(temporary.constData(), finalName.constData()) != 0) {
        setError(error, systemError(errno));
        written = false;
    }
    if (!written) {
        ::unlink(temporary.constData());
        return false;
    }
    syncFolder(QFile::encodeName(target.absolutePath()));
    return true;
}

bool remove(const QString &path, QString *error)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        setError(error, systemError(errno));
        return false;
    }
    return true;
}

void removeLeftovers(const QString &path, Leftovers which)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString prefix = target.fileName() + QLatin1Char('.');
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    // Matched by hand: a name filter would be a wildcard pattern, and compiling
    // it brings the regular expression engine into every start.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : entries) {
        const QString name = candidate.fileName();
        if (name.size() != prefix.size() + kTemporarySuffix || !name.startsWith(prefix))
            continue;
        // Only this program's own names: the file's name, a dot and six
        // letters or digits.
        const QStringView suffix = QStringView(name).mid(prefix.size());
        const bool ours = std::all_of(suffix.cbegin(), suffix.cend(),
                                      [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
        if (ours && !candidate.isSymLink() && (which == Leftovers::All || candidate.lastModified().toUTC() < before))
            QFile::remove(candidate.absoluteFilePath());
    }
}

bool makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    // What the program keeps (the journal, the place, intentions) is no one else's to read.
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void setSyncDelay(int milliseconds)
{
    syncDelayMs = milliseconds;
}

} // namespace DurableFile
