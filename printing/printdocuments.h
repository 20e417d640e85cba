#pragma once

#include "recitation/catalogue.h"

#include <QString>

class PrintDevice;

// The printed documents of the print commands, each ended with endDocument;
// they return what endDocument returned.

// The prayer on show in all three languages: shownPrayer is matched exactly
// against the loaded prayers, and the one it equals is printed.
bool printCurrentPrayerDocument(PrintDevice &device, const QString &shownPrayer, const PrayerTexts &loaded);
bool printAllPrayersDocument(PrintDevice &device, const PrayerTexts &prayers);
bool printVerseDocument(PrintDevice &device, const QString &verse);
bool printHelpDocument(PrintDevice &device, const QString &helpText);
