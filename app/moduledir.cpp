#include "moduledir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool holdsDefaultModule(const QString &dir)
{
    return QFileInfo(QDir(dir).filePath(QStringLiteral("default.bsm"))).isFile();
}

} // namespace

QString verseModuleDir(const QString &exeDir)
{
    if (holdsDefaultModule(exeDir))
        return exeDir;
    const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/beadmere"));
    if (holdsDefaultModule(shared))
        return shared;
    return exeDir;
}

QString verseModuleDir()
{
    return verseModuleDir(QCoreApplication::applicationDirPath());
}
