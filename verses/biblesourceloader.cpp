// SPDX-License-Identifier: GPL-3.0-or-later
#include "biblesourceloader.h"

#include <QDir>
#include <QLibrary>

QStringList BibleSourceLoader::moduleCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral("beadmere_sword")),
            QDir::cleanPath(programDir.filePath(QStringLiteral(BEADMERE_SWORD_MODULE_FROM_BINDIR)))};
}

std::unique_ptr<BibleSource> BibleSourceLoader::load(const QString &modulePath, QString *error)
{
    const QStringList candidates = modulePath.isEmpty() ? moduleCandidates() : QStringList{modulePath};
    QString firstError;
    for (const QString &candidate : candidates) {
        // Never unloaded: the source's code runs until the process ends.
        QLibrary module(candidate);
        auto create = reinterpret_cast<CreateBibleSource>(module.resolve(CreateBibleSourceName));
        if (create)
            return std::unique_ptr<BibleSource>(create());
        if (firstError.isEmpty())
            firstError = module.errorString();
    }
    if (error)
        *error = tr("the SWORD module could not be loaded (%1)").arg(firstError);
    return nullptr;
}
