// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Sequencer;
class VerseModule;

// Switching the verse module at any point of a recitation (Modules > Open
// and Modules > Default): the new module is opened and skipped to the same
// place, so the next verse comes from it where the old one would have gone
// on. A module that cannot be opened leaves the one in use open, at its place.
class ModuleSwitcher
{
public:
    enum class Outcome { Refused, Switched, Failed };

    ModuleSwitcher(VerseModule &module, Sequencer &sequencer, const QString &defaultPath);

    // The answer of Open's box: refused without a word unless its last three
    // characters are "bsm".
    Outcome openAnswer(const QString &answer);
    Outcome useDefault();
    // The module of a saved place: by the rules of a typed path, as a
    // saved file is no more to be trusted than a typed answer.
    Outcome openSaved(const QString &path);
    // After the place went back: the module in use is read again from its
    // start to the place, as a reader that only goes forward must be. One
    // closed after a read error stays closed; one that cannot be opened
    // again is closed, so no verse comes from a wrong place.
    Outcome reopenAtPlace();

    QString defaultPath() const { return m_defaultPath; }
    // The module in use; empty when none is open.
    QString currentPath() const;
    // After a failure: whether a module was open before it, and why it failed.
    bool hadModule() const { return m_hadModule; }
    QString error() const;

    // A path as it is to be kept: whole, so it names the same file from
    // any folder; a path that names no file on disk is kept as it is.
    static QString absolutePath(const QString &path);

private:
    Outcome switchTo(const QString &path);

    VerseModule &m_module;
    Sequencer &m_sequencer;
    QString m_defaultPath;
    bool m_hadModule = false;
};
