#pragma once

#include <QString>

// The folder to read the verse modules from. A build tree keeps them beside
// the program; an installed program finds them in ../share/beadmere. When
// neither holds default.bsm the program's own folder is returned, so the
// message about the missing module names the place a user would look first.
QString verseModuleDir(const QString &exeDir);

// The same for the running program.
QString verseModuleDir();
