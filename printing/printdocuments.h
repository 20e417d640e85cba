#pragma once

#include "recitation/catalogue.h"

#include <QString>

class PrintDevice;

// The printed documents of the print commands, each ended with endDocument;
// they return what endDocument returned.

// shownPrayer is matched exactly against the loaded prayers; the prayer slots go
// through all three languages while printing and hold restoreLanguage
// afterwards.
bool PrintCurrentPrayerDocument(PrintDevice &device, const QString &shownPrayer, PrayerTexts &prayers,
                                qint16 restoreLanguage);
bool PrintAllPrayersDocument(PrintDevice &device, const PrayerTexts &prayers);
bool PrintVerseDocument(PrintDevice &device, const QString &verse);
bool PrintHelpDocument(PrintDevice &device, const QString &helpText);
