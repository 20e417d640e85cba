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

// The zoom of the windows in percent, one of WindowZoom's steps; 100 by
// default and for anything saved that is not a step.
int zoomPercent();
void setZoomPercent(int percent);

// Whether each prayer is read aloud after its press; off by default.
bool readAloud();
void setReadAloud(bool on);

} // namespace Preferences
