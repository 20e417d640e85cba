// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Windows open where the layout puts them, as long as they fit on the screen
// there; otherwise they are moved, never resized, until they lie wholly on
// it, whatever the screen's size and scale.
namespace Placement {

// Where a window of the given outer size, frame included, goes when its top
// left is wanted at design, on a screen whose free area is available.
QPoint fitted(QPoint design, QSize outer, const QRect &available);

// Moves window (its frame's top left, as QWidget::move does) to its design
// position, or as near as fits; once it is shown and its real frame is
// known, again if that frame does not fit.
void place(QWidget *window, QPoint design);

// Whether the window, its client area made this size, would lie wholly on
// the screen it is on, frame included; on Wayland, where the desktop places
// it, with room to spare for the desktop's panels.
bool fitsOnScreen(const QWidget *window, QSize client);

// Moves a window that has grown, as little as it needs, back onto the
// screen it is on.
void keepOnScreen(QWidget *window);

} // namespace Placement
