// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <memory>

// One verse module, read strictly from the start towards the end, one line
// at a time. A line ends at CR LF, a lone CR or a lone LF; the end is not
// part of the line and nothing is trimmed. Lines are Windows-1252, unless
// the file starts with a UTF-8 byte-order mark.
//
// Only regular files are modules, and the work spent on one is bounded: a
// file larger than MaxModuleBytes is refused, no more than that is ever read
// from one, and a line keeps only its first MaxVerseBytes bytes.
class VerseModule : public QObject
{
    Q_OBJECT

public:
    // Far above any real module (the shipped ones are about 40 KB, their
    // longest line under 300 bytes), far below what would freeze the window.
    static constexpr qint64 MaxModuleBytes = 64 * 1024 * 1024;
    static constexpr qsizetype MaxVerseBytes = 16 * 1024;

    explicit VerseModule(QObject *parent = nullptr);
    ~VerseModule() override;

    // Opens path for reading, positioned before line 1. Never waits for a
    // writer or a device: anything but a regular file is refused. The module
    // that was open stays open, at its place, unless the new file opened.
    bool openVerseModule(const QString &path);
    // The same over an open device, named path; for devices that are not files.
    bool openDevice(std::unique_ptr<QIODevice> device, const QString &path);
    void close();
    bool isOpen() const;

    // Reads and drops count lines, each in full.
    void skipLines(int count);
    // The next line, or the empty text once the module has no line left
    // (or none is open).
    QString readNextVerse();
    // Back to before line 1 of the open module, by opening its file again; if
    // that fails, reading stops as when a read fails.
    bool rewind();
    // Skips a set's offset, the lines before its first verse, and then count
    // lines, so that the next readNextVerse gives verse count + 1 of the set.
    void repositionVerseModule(int setOffset, int count);

    QString path() const;
    // Why the last openVerseModule failed, or why reading stopped.
    QString errorString() const;

Q_SIGNALS:
    // Reading the open module failed; it is closed, and every later verse
    // is empty. Sent once per failure.
    void readFailed(const QString &reason);

private:
    enum class Encoding { Windows1252, Utf8 };

    bool fillBuffer();
    // Reads one line; up to MaxVerseBytes + 1 of its bytes go into line
    // unless it is null.
    bool readLine(QByteArray *line);
    QString decode(const QByteArray &bytes) const;
    void fail(const QString &reason);

    std::unique_ptr<QIODevice> m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_bytesRead = 0;
    bool m_atEnd = true;
    bool m_pendingLf = false;
    Encoding m_encoding = Encoding::Windows1252;
    QString m_path;
    QString m_error;
};
