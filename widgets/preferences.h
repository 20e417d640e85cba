#pragma once

#include <QSettings>

// The user's choices that last from one run to the next, kept with QSettings
// under the organisation and application "Beadmere". Nothing is written
// until a choice is made; with nothing saved every choice has its default.
namespace Preferences {

QSettings settings();

// Whether the chooser offers the Luminous Mysteries; off by default.
bool luminousIncluded();
void setLuminousIncluded(bool included);

// The window's zoom, 100 to 200 percent; 100 until one is chosen.
int zoomPercent();

} // namespace Preferences
