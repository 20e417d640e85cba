// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

// Loads one of the program's own modules (speech, the journal's store, the
// SWORD reader) the first time it is wanted, so that the libraries it maps
// stay out of every start that never needs them. A module is a Qt plugin
// offering one interface whose id carries its version; one of another
// version, left behind by an older or newer install, is refused with a
// message that says so, and never called. Never unloaded: a module's code
// runs until the program ends.
class ModuleLoader
{
    Q_DECLARE_TR_FUNCTIONS(ModuleLoader)

public:
    // The module of that name beside the program (in the build tree), then
    // where the install puts it, given from the program's folder.
    static QStringList candidates(const QString &name, const QString &installedFromProgram);

    // The first candidate's interface, or null with the reason in error.
    template<typename Interface>
    static Interface *load(const QStringList &candidates, QString *error)
    {
        return qobject_cast<Interface *>(loadOffering(candidates, qobject_interface_iid<Interface *>(), error));
    }

    // The instance of the first candidate that offers the interface iid.
    static QObject *loadOffering(const QStringList &candidates, const char *iid, QString *error);
};
