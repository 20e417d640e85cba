// SPDX-License-Identifier: GPL-3.0-or-later
#include "moduleloader.h"

#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>

QStringList ModuleLoader::candidates(const QString &name, const QString &installedFromProgram)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(name), QDir::cleanPath(programDir.filePath(installedFromProgram))};
}

QObject *ModuleLoader::loadOffering(const QStringList &candidates, const char *iid, QString *error)
{
    QString reason;
    for (const QString &candidate : candidates) {
        QPluginLoader module(candidate);
        // Read from the file without running any of its code.
        const QString offered = module.metaData().value(QLatin1String("IID")).toString();
        if (offered.isEmpty()) {
            if (reason.isEmpty())
                reason = module.errorString();
            continue;
        }
        if (offered != QLatin1String(iid)) {
            // Of all reasons the one most worth telling: the file is there.
            reason = tr("%1 is of another version of Beadmere (%2, where %3 is wanted)")
                         .arg(QDir::toNativeSeparators(module.fileName()), offered, QLatin1String(iid));
            continue;
        }
        if (QObject *instance = module.instance())
            return instance;
        reason = module.errorString();
    }
    if (error)
        *error = reason;
    return nullptr;
}
