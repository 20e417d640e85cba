#pragma once

#include <QString>

class Clock;
class PrinterSystem;
class TitleBox;

// Opens the chooser as the first and only window. Its Okay shows the main
// window, whose start takes over the chosen set from appDir's verse module
// and closes the chooser.
TitleBox *startBeadmere(const Clock &clock, PrinterSystem &printers, const QString &appDir);
