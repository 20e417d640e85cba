// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSet>
#include <QString>

// The image format plugins this process has loaded, by file name, as
// /proc/self/maps tells; ok is false where there is no /proc to tell.
inline QSet<QString> loadedImagePlugins(bool *ok = nullptr)
{
    QSet<QString> plugins;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (ok)
        *ok = maps.open(QIODevice::ReadOnly);
    else
        maps.open(QIODevice::ReadOnly);
    // Read until a line comes back empty: /proc files have no size, so
    // atEnd() is true from the start.
    for (QByteArray line = maps.readLine(); !line.isEmpty(); line = maps.readLine()) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0)
            plugins.insert(QString::fromLocal8Bit(line.mid(at + 14).trimmed()));
    }
    return plugins;
}

// The shared libraries this process has mapped, by file name.
inline QSet<QString> loadedLibraries()
{
    QSet<QString> libraries;
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    for (QByteArray line = maps.readLine(); !line.isEmpty(); line = maps.readLine()) {
        const qsizetype slash = line.lastIndexOf('/');
        if (slash >= 0 && line.contains(".so"))
            libraries.insert(QString::fromLocal8Bit(line.mid(slash + 1).trimmed()));
    }
    return libraries;
}
