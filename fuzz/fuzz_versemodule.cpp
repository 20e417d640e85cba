// Feeds arbitrary files to the verse module reader and compares what it reads
// after a reposition with an independent split of the same bytes.
//
// Input: byte 0 the set (signed), bytes 1-2 the count (signed, low byte
// first), byte 3 flags, the rest the module. Flag 0x01 puts a long first line
// in front, so that the module's own bytes start 0-63 bytes (bits 0x7E)
// before the reader's 64 KiB read boundary; flag 0x80 ends that line with CR,
// so that a CR LF can be cut by the boundary.
#include "verses/versemodule.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr qsizetype kReadBoundary = 64 * 1024;

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        // Qt's own search, so that only the reader's loops carry the fuzzer's probes.
        const qsizetype cr = bytes.indexOf('\r', start);
        const qsizetype lf = bytes.indexOf('\n', start);
        qsizetype end = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
        if (end < 0)
            end = bytes.size();
        lines << bytes.mid(start, end - start);
        if (end == bytes.size())
            break;
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

[[noreturn]] void fail(const char *what, qsizetype index, const QString &got, const QString &expected)
{
    std::fprintf(stderr, "%s at line index %lld:\n  got      '%s'\n  expected '%s'\n", what,
                 static_cast<long long>(index), qPrintable(got.left(200)), qPrintable(expected.left(200)));
    std::abort();
}

const QString &modulePath()
{
    static const QString path = [] {
        std::atexit([] { QFile::remove(modulePath()); });
        return QDir::temp().filePath(QStringLiteral("fuzz_versemodule_%1.bsm").arg(getpid()));
    }();
    return path;
}

bool writeModule(const QByteArray &bytes)
{
    std::FILE *file = std::fopen(QFile::encodeName(modulePath()).constData(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
    return std::fclose(file) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const auto set = qint16(static_cast<int8_t>(data[0]));
    const int count = static_cast<int16_t>(uint16_t(data[1] | (data[2] << 8)));
    const uint8_t flags = data[3];
    QByteArray bytes(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
    if (flags & 0x01) {
        const qsizetype before = (flags >> 1) & 0x3F;
        QByteArray longLine(kReadBoundary - before - 1, 'x');
        longLine += (flags & 0x80) ? '\r' : '\n';
        bytes.prepend(longLine);
    }
    if (!writeModule(bytes))
        return 0;

    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    const QList<QByteArray> lines = splitLines(utf8 ? bytes.mid(3) : bytes);
    // The system's own decoder, not the reader's table.
    static QStringDecoder cp1252("windows-1252");
    auto expectedLine = [&](qsizetype index) {
        if (index >= lines.size())
            return QString();
        if (utf8)
            return QString::fromUtf8(lines[index]);
        cp1252.resetState();
        return QString(cp1252(lines[index]));
    };

    VerseModule module;
    if (!module.OpenVerseModule(modulePath()))
        std::abort();
    // A second open of the same file starts over; a failed one keeps the place.
    const QString firstLine = module.ReadNextVerse();
    if (firstLine != expectedLine(0))
        fail("first line", 0, firstLine, expectedLine(0));
    if (!module.OpenVerseModule(modulePath()))
        std::abort();
    module.RepositionVerseModule(set, count);
    const qsizetype first = qsizetype(VerseModule::setOffset(set)) + std::max(count, 0);
    qsizetype index = first;
    if (module.OpenVerseModule(QDir::temp().filePath(QStringLiteral("fuzz_versemodule_missing/none.bsm"))))
        std::abort();
    const qsizetype last = std::min<qsizetype>(first + 400, std::max<qsizetype>(lines.size(), first) + 3);
    for (; index < last; ++index) {
        const QString got = module.ReadNextVerse();
        const QString expected = expectedLine(index);
        if (got != expected)
            fail("verse differs", index, got, expected);
    }
    return 0;
}
