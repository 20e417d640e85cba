// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/devotion.h"
#include "storage/settingsfile.h"

// The user's choices that last from one run to the next, in the settings
// file, read once at the first use and kept in memory; each change is
// written back off the window's thread. Nothing is written until a choice is
// made; with nothing saved, and for anything saved that is not a clear
// value, every choice has its default. Keys and defaults are here only.
namespace Preferences {

// The one copy of the settings for this run.
SettingsFile &settings();

// Whether the chooser offers the Luminous Mysteries; off by default.
bool luminousIncluded();
void setLuminousIncluded(bool included);

// The devotion the chooser offers to pray; the rosary by default.
Devotion devotion();
void setDevotion(Devotion devotion);

// The zoom of the windows in percent, one of WindowZoom's steps; 100 by
// default and for anything saved that is not a step.
int zoomPercent();
void setZoomPercent(int percent);

// Whether each prayer is read aloud after its press; off by default.
bool readAloud();
void setReadAloud(bool on);

enum class SpeakingRate { Slower, Normal, Faster };
// How fast Read Aloud speaks; Normal, the voice's own pace, by default.
SpeakingRate speakingRate();
void setSpeakingRate(SpeakingRate rate);

// The language of the windows: a translation's code ("es", "pt", ...), "en"
// for English, or empty (the default, and for anything saved that is none of
// these) to follow the system's languages.
QString interfaceLanguage();
void setInterfaceLanguage(const QString &code);

} // namespace Preferences
