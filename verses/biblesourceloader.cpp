// SPDX-License-Identifier: GPL-3.0-or-later
#include "biblesourceloader.h"

#include "moduleloader.h"

QStringList BibleSourceLoader::moduleCandidates()
{
    return ModuleLoader::candidates(QStringLiteral("beadmere_sword"),
                                    QStringLiteral(BEADMERE_SWORD_MODULE_FROM_BINDIR));
}

std::unique_ptr<BibleSource> BibleSourceLoader::load(const QString &modulePath, QString *error)
{
    QString reason;
    auto *factory = ModuleLoader::load<BibleSourceFactory>(
        modulePath.isEmpty() ? moduleCandidates() : QStringList{modulePath}, &reason);
    if (factory)
        return std::unique_ptr<BibleSource>(factory->createBibleSource());
    if (error)
        *error = tr("the SWORD module could not be loaded (%1)").arg(reason);
    return nullptr;
}
