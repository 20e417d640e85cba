// SPDX-License-Identifier: GPL-3.0-or-later
#include "versemodule.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// 0x80 to 0x9F of Windows-1252; the five unassigned bytes map to themselves,
// as the system's own decoder does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

VerseModule::VerseModule(QObject *parent)
    : QObject(parent)
{
}

VerseModule::~VerseModule() = default;

bool VerseModule::openVerseModule(const QString &path)
{
    // A typed path is a file on disk and nothing else: a leading colon would
    // otherwise name one of the program's own resources.
    const QString diskPath = path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path;

    // O_NONBLOCK: a named pipe would otherwise wait for a writer in open().
    const int fd = ::open(QFile::encodeName(diskPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    // What was opened, not what the path named a moment before.
    struct stat info = {};
    QString refused;
    if (::fstat(fd, &info) != 0)
        refused = qt_error_string(errno);
    else if (S_ISDIR(info.st_mode))
        refused = tr("it is a folder, not a file");
    else if (S_ISFIFO(info.st_mode))
        refused = tr("it is a pipe, not a file");
    else if (S_ISSOCK(info.st_mode))
        refused = tr("it is a socket, not a file");
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        refused = tr("it is a device, not a file");
    else if (!S_ISREG(info.st_mode))
        refused = tr("it is not a regular file");
    else if (info.st_size > MaxModuleBytes)
        refused = tr("it is %1, more than a verse module can be (%2 at most)")
                      .arg(QLocale().formattedDataSize(info.st_size, 1, QLocale::DataSizeTraditionalFormat),
                           QLocale().formattedDataSize(MaxModuleBytes, 0, QLocale::DataSizeTraditionalFormat));
    if (!refused.isEmpty()) {
        ::close(fd);
        m_error = refused;
        return false;
    }

    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        m_error = file->errorString();
        ::close(fd);
        return false;
    }
    return openDevice(std::move(file), path);
}

bool VerseModule::openDevice(std::unique_ptr<QIODevice> device, const QString &path)
{
    if (!device || !device->isReadable()) {
        m_error = device ? device->errorString() : tr("nothing to read");
        return false;
    }
    m_device = std::move(device);
    m_path = path;
    m_error.clear();
    m_buffer.clear();
    m_pos = 0;
    m_bytesRead = 0;
    m_atEnd = false;
    m_pendingLf = false;
    m_encoding = Encoding::Windows1252;
    if (fillBuffer() && m_buffer.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8;
        m_pos = 3;
    }
    return true;
}

void VerseModule::close()
{
    m_device.reset();
    m_buffer.clear();
    m_pos = 0;
    m_atEnd = true;
    m_pendingLf = false;
}

bool VerseModule::isOpen() const
{
    return m_device != nullptr;
}

QString VerseModule::path() const
{
    return m_path;
}

QString VerseModule::errorString() const
{
    return m_error;
}

bool VerseModule::rewind()
{
    if (!m_device)
        return false;
    if (openVerseModule(m_path))
        return true;
    fail(m_error);
    return false;
}

void VerseModule::fail(const QString &reason)
{
    close();
    m_error = reason;
    Q_EMIT readFailed(reason);
}

bool VerseModule::fillBuffer()
{
    if (m_pos < m_buffer.size())
        return true;
    if (m_atEnd || !m_device)
        return false;
    // A file that grows while it is read, or a device without an end, is
    // read no further than the largest module.
    const qint64 room = MaxModuleBytes - m_bytesRead;
    if (room <= 0) {
        m_buffer.clear();
        m_atEnd = true;
        return false;
    }
    m_buffer.resize(qsizetype(qMin<qint64>(kChunk, room)));
    const qint64 got = m_device->read(m_buffer.data(), m_buffer.size());
    if (got < 0) {
        const QString reason = m_device->errorString();
        fail(reason.isEmpty() ? tr("it could not be read") : reason);
        return false;
    }
    if (got == 0) {
        m_buffer.clear();
        m_atEnd = true;
        return false;
    }
    m_buffer.resize(qsizetype(got));
    m_bytesRead += got;
    m_pos = 0;
    return true;
}

bool VerseModule::readLine(QByteArray *line)
{
    if (line)
        line->clear();
    bool any = false;
    while (fillBuffer()) {
        if (m_pendingLf) {
            m_pendingLf = false;
            if (m_buffer.at(m_pos) == '\n') {
                ++m_pos;
                continue;
            }
        }
        any = true;
        const char *begin = m_buffer.constData() + m_pos;
        const qsizetype left = m_buffer.size() - m_pos;
        qsizetype n = 0;
        while (n < left && begin[n] != '\r' && begin[n] != '\n')
            ++n;
        // Past the kept part the rest of the line is only stepped over; one
        // byte more is kept to tell a cut line from one that just fits.
        if (line && line->size() <= MaxVerseBytes)
            line->append(begin, qMin(n, MaxVerseBytes + 1 - line->size()));
        m_pos += n;
        if (n < left) {
            m_pendingLf = begin[n] == '\r';
            ++m_pos;
            return true;
        }
    }
    return any;
}

void VerseModule::skipLines(int count)
{
    for (int i = 0; i < count; ++i) {
        if (!readLine(nullptr))
            return;
    }
}

QString VerseModule::readNextVerse()
{
    QByteArray line;
    if (!readLine(&line))
        return QString();
    if (line.size() > MaxVerseBytes) {
        line.truncate(MaxVerseBytes);
        // The cut may fall inside a character: a decoder that waits for the
        // rest of it leaves it out whole rather than show half of it.
        if (m_encoding == Encoding::Utf8) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            return decoder(line);
        }
    }
    return decode(line);
}

void VerseModule::repositionVerseModule(int setOffset, int count)
{
    skipLines(setOffset);
    skipLines(count);
}

QString VerseModule::decode(const QByteArray &bytes) const
{
    if (m_encoding == Encoding::Utf8)
        return QString::fromUtf8(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out->unicode() = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : char16_t(b);
        ++out;
    }
    return text;
}
