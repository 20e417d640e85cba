// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// The language of the windows: the program's translations, with Qt's own
// for the standard dialogs' buttons. Installing one sends every window a
// LanguageChange event, which each answers by setting its captions again.
namespace InterfaceLanguage {

struct Translation
{
    // As in the translation's file name, beadmere_<code>.qm.
    QString code;
    // The language's own name for itself.
    QString name;
};

// Every translation, English last, in the order of the menu.
const QList<Translation> &translations();
// A code of translations(), or empty (following the system).
bool isKnown(const QString &code);
// Puts the windows in the language of code, or, for an empty code, in the
// first of the system's languages that has a translation (English when
// none has). Replaces what an earlier call installed.
void apply(const QString &code);
// The language the windows are in now.
QLocale::Language current();

} // namespace InterfaceLanguage
