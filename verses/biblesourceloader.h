// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "biblesource.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

// Loads the SWORD module, which alone maps the SWORD library, and makes
// its Bible source. Only the maker of verse modules asks for it, in a
// process of its own (see BibleMaking), so the program's window never maps
// the library, and a damaged Bible cannot take the window down with it.
class BibleSourceLoader
{
    Q_DECLARE_TR_FUNCTIONS(BibleSourceLoader)

public:
    // Beside the program in the build tree, in its library folder once installed.
    static QStringList moduleCandidates();

    // modulePath without its suffix; empty for the module installed with
    // the program. Null, with the reason in error, when none can be loaded.
    static std::unique_ptr<BibleSource> load(const QString &modulePath, QString *error);
};
