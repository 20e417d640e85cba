// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class LatestWriter;

// The user's settings file, in the INI layout that QSettings gives it
// ("[group]" lines, then "key=value"), so a file from an earlier Beadmere
// reads the same. It is read once, by the rules of DurableFile; the program
// then works on the copy in memory, and each change is written back on the
// writer's thread. A file that cannot be read (missing, not a regular file,
// too large) leaves every setting at its default.
class SettingsFile : public QObject
{
    Q_OBJECT

public:
    // Far above what the program writes.
    static constexpr qint64 MaxBytes = 64 * 1024;

    explicit SettingsFile(const QString &path, QObject *parent = nullptr);
    ~SettingsFile() override;

    // Beadmere.conf in the user's configuration folder, where QSettings
    // keeps it; tests set another before the first use.
    static QString defaultPath();
    static void setDefaultPath(const QString &path);

    QString path() const { return m_path; }

    // The text kept for a key of the form "group/key"; none when absent.
    std::optional<QString> value(const QString &key) const;
    // A clear true or false; anything else is no answer.
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<int> intValue(const QString &key) const;

    void setValue(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, int value);
    void remove(const QString &key);

    // Returns once every change so far is on the disk, or failed.
    void waitForSaved();

    // The file's text for these settings, and the settings of a text.
    static QByteArray format(const QMap<QString, QString> &values);
    static QMap<QString, QString> parse(const QByteArray &text);

Q_SIGNALS:
    // A change could not be written, for the reason given.
    void saveFailed(const QString &reason);

private:
    void save();

    QString m_path;
    QMap<QString, QString> m_values;
    LatestWriter *m_writer;
};
