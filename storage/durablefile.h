// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The small files the program keeps between runs (the place, the settings)
// are read and written only by these rules. Reading takes a regular file and
// nothing else, without waiting on a pipe and never more than a bound.
// Writing puts the new bytes in a file of their own beside the old one,
// checks them through to the disk, and only then renames it over the old
// one: a full disk, a power cut or a crash leaves the old file as it was.
// A link at the path is itself replaced, never written through.
namespace DurableFile {

// The whole file, or nothing with why in error: a missing file, one that is
// not a regular file, or one larger than maxBytes.
std::optional<QByteArray> read(const QString &path, qint64 maxBytes, QString *error = nullptr);

// Replaces the file at path with bytes, making its folder if needed.
bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Removes the file at path (a link itself, not its target); a file that is
// not there is no failure.
bool remove(const QString &path, QString *error = nullptr);

// Files that a write interrupted by a crash left beside path, older than a
// write can take; or all of them, for a caller who knows its writer ended.
enum class Leftovers { Old, All };
void removeLeftovers(const QString &path, Leftovers which = Leftovers::Old);

// Makes the folder, readable by its owner alone where it is made here.
bool makeFolder(const QString &folder);

// Tests slow every write's sync down by this much, to stop a program between
// two writes as a slow disk would.
void setSyncDelay(int milliseconds);

} // namespace DurableFile
