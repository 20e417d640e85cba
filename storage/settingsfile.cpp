// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "durablefile.h"
#include "latestwriter.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Keys outside a group stand in QSettings' own group.
const QString kGeneral = QStringLiteral("General");

QString &chosenDefaultPath()
{
    static QString path;
    return path;
}

} // namespace

SettingsFile::SettingsFile(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_writer(new LatestWriter(path, this))
{
    connect(m_writer, &LatestWriter::failed, this, &SettingsFile::saveFailed);
    DurableFile::removeLeftovers(path);
    if (const std::optional<QByteArray> text = DurableFile::read(path, MaxBytes))
        m_values = parse(*text);
}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::defaultPath()
{
    if (!chosenDefaultPath().isEmpty())
        return chosenDefaultPath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Beadmere/Beadmere.conf"));
}

void SettingsFile::setDefaultPath(const QString &path)
{
    chosenDefaultPath() = path;
}

std::optional<QString> SettingsFile::value(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

std::optional<bool> SettingsFile::boolValue(const QString &key) const
{
    const QString text = value(key).value_or(QString()).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<int> SettingsFile::intValue(const QString &key) const
{
    bool isNumber = false;
    const int number = value(key).value_or(QString()).trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number;
}

void SettingsFile::setValue(const QString &key, const QString &value)
{
    if (m_values.value(key) == value && m_values.contains(key))
        return;
    m_values.insert(key, value);
    save();
}

void SettingsFile::setBool(const QString &key, bool value)
{
    setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void SettingsFile::setInt(const QString &key, int value)
{
    setValue(key, QString::number(value));
}

void SettingsFile::remove(const QString &key)
{
    if (m_values.remove(key) > 0)
        save();
}

void SettingsFile::waitForSaved()
{
    m_writer->waitForDone();
}

void SettingsFile::save()
{
    m_writer->write(format(m_values));
}

QByteArray SettingsFile::format(const QMap<QString, QString> &values)
{
    QMap<QString, QMap<QString, QString>> groups;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? kGeneral : it.key().left(slash);
        groups[group].insert(slash < 0 ? it.key() : it.key().mid(slash + 1), it.value());
    }
    QByteArray text;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + group.key().toUtf8() + "]\n";
        for (auto it = group->cbegin(); it != group->cend(); ++it)
            text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    }
    return text;
}

QMap<QString, QString> SettingsFile::parse(const QByteArray &text)
{
    QMap<QString, QString> values;
    QString group = kGeneral;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // Keys with a slash of their own are kept apart from the grouped ones.
        if (key.contains(QLatin1Char('/')) || key.isEmpty())
            continue;
        values.insert(group == kGeneral ? key : group + QLatin1Char('/') + key, line.mid(equals + 1).trimmed());
    }
    return values;
}
