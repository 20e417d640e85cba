#pragma once

class QMenuBar;

// Fills the main window's menu bar with every menu and item, each named as
// the commands address it; the items start with their enabled states.
void buildMainMenu(QMenuBar *menuBar);
