// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// One language the prayers can be said in. Its texts live in the program's
// resources (:/prayers/<code>.json, each text with its source) and are read
// the first time they are wanted.
struct PrayerLanguageInfo
{
    PrayerLanguage language;
    // The name of its texts' file.
    QString code;
    // How a saved place names it.
    QString placeWord;
    QLocale::Language locale;
    // Options > Prayer Language; translated in the "PrayerLanguages" context.
    const char *menuCaption;
    QString menuObjectName;
    // Voices known to read it well, best first; the speech engine takes the
    // best of the others when none of these is installed.
    QStringList voices;
    // Print Current Prayer prints the prayer in every such language, and in
    // the language it is shown in.
    bool printedWithEveryPrayer;
    // The language's name as the journal lists it; translated in the
    // "PrayerLanguages" context, as a word among others rather than a caption.
    const char *nameSource;

    QString caption() const;
    QString name() const;
};

namespace PrayerLanguages {

// Every language, in the order of the menu.
const QList<PrayerLanguageInfo> &all();
// Null for a value that names no language.
const PrayerLanguageInfo *find(PrayerLanguage language);
const PrayerLanguageInfo *findByPlaceWord(const QString &word);
// The table's row for a language of the speech engine; null when none.
const PrayerLanguageInfo *findByLocale(QLocale::Language locale);

// The texts of a language, read from its file on first use. A language the
// table lacks gives English.
const PrayerTexts &texts(PrayerLanguage language);
// Where the text of one prayer comes from, as its file says.
QString source(PrayerLanguage language, PrayerSlot slot);
// The language the text of one prayer is in: the file's own, or the one its
// entry names ("in") where the file gives a text of another language.
PrayerLanguage textLanguage(PrayerLanguage language, PrayerSlot slot);

} // namespace PrayerLanguages
