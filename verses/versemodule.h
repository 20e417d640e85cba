#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <memory>

// One verse module, read strictly from the start towards the end, one line
// at a time. A line ends at CR LF, a lone CR or a lone LF; the end is not
// part of the line and nothing is trimmed. Lines are Windows-1252, unless
// the file starts with a UTF-8 byte-order mark.
class VerseModule
{
public:
    VerseModule();
    ~VerseModule();
    VerseModule(const VerseModule &) = delete;
    VerseModule &operator=(const VerseModule &) = delete;

    // Lines skipped before the first verse of a set (sets 1 to 3; 0 otherwise).
    static int setOffset(qint16 set);

    // Opens path for reading, positioned before line 1. The module that was
    // open stays open, at its place, unless the new file opened.
    bool OpenVerseModule(const QString &path);
    void close();
    bool isOpen() const;

    // Reads and drops count lines, each in full.
    void SkipLines(int count);
    // The next line, or the empty text once the module has no line left
    // (or none is open).
    QString ReadNextVerse();
    // Skips the set offset of set and then count lines, so that the next
    // ReadNextVerse gives verse count + 1 of the set.
    void RepositionVerseModule(qint16 set, int count);

    QString path() const;
    // Why the last OpenVerseModule failed.
    QString errorString() const;

private:
    enum class Encoding { Windows1252, Utf8 };

    bool fillBuffer();
    // Reads one line; its bytes go into line unless it is null.
    bool readLine(QByteArray *line);
    QString decode(const QByteArray &bytes) const;

    std::unique_ptr<QFile> m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_atEnd = true;
    bool m_pendingLf = false;
    Encoding m_encoding = Encoding::Windows1252;
    QString m_path;
    QString m_error;
};
