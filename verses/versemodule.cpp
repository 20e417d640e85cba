#include "versemodule.h"

#include <QFileInfo>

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

VerseModule::VerseModule() = default;
VerseModule::~VerseModule() = default;

int VerseModule::setOffset(qint16 set)
{
    switch (set) {
    case 1:
        return 2;
    case 2:
        return 70;
    case 3:
        return 138;
    default:
        return 0;
    }
}

bool VerseModule::OpenVerseModule(const QString &path)
{
    // A typed path is a file on disk and nothing else: a leading colon would
    // otherwise name one of the program's own resources.
    const QString diskPath = path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path;
    if (QFileInfo(diskPath).isDir()) {
        m_error = QStringLiteral("it is a folder, not a file");
        return false;
    }
    auto file = std::make_unique<QFile>(diskPath);
    if (!file->open(QIODevice::ReadOnly)) {
        m_error = file->errorString();
        return false;
    }
    m_file = std::move(file);
    m_path = path;
    m_error.clear();
    m_buffer.clear();
    m_pos = 0;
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
    m_file.reset();
    m_buffer.clear();
    m_pos = 0;
    m_atEnd = true;
    m_pendingLf = false;
}

bool VerseModule::isOpen() const
{
    return m_file != nullptr;
}

QString VerseModule::path() const
{
    return m_path;
}

QString VerseModule::errorString() const
{
    return m_error;
}

bool VerseModule::fillBuffer()
{
    if (m_pos < m_buffer.size())
        return true;
    if (m_atEnd || !m_file)
        return false;
    m_buffer.resize(kChunk);
    const qint64 got = m_file->read(m_buffer.data(), kChunk);
    if (got <= 0) {
        // A read error counts as the end: later verses stay empty.
        m_buffer.clear();
        m_atEnd = true;
        return false;
    }
    m_buffer.resize(got);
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
        if (line)
            line->append(begin, n);
        m_pos += n;
        if (n < left) {
            m_pendingLf = begin[n] == '\r';
            ++m_pos;
            return true;
        }
    }
    return any;
}

void VerseModule::SkipLines(int count)
{
    for (int i = 0; i < count; ++i) {
        if (!readLine(nullptr))
            return;
    }
}

QString VerseModule::ReadNextVerse()
{
    QByteArray line;
    if (!readLine(&line))
        return QString();
    return decode(line);
}

void VerseModule::RepositionVerseModule(qint16 set, int count)
{
    SkipLines(setOffset(set));
    SkipLines(count);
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
