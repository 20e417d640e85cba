#pragma once

#include "mainwindow/mainwindow.h"
#include "mainwindow/viewcommands.h"
#include "verses/versemodule.h"

#include <QDir>
#include <memory>

// A main window as the program makes it: the default module in dir opened
// first and handed over, then the recitation of tag loaded. Its slides take
// no time, unless a test asks for them to.
inline std::unique_ptr<MainWindow> makeMainWindow(PrinterSystem &printers, const QString &dir,
                                                  const QString &tag = QStringLiteral("joyful"))
{
    const QString path = QDir(dir).filePath(QStringLiteral("default.bsm"));
    auto verses = std::make_unique<VerseModule>();
    verses->openVerseModule(path);
    auto window = std::make_unique<MainWindow>(printers, std::move(verses), path);
    window->viewCommands().setSlideDuration(0);
    window->load(tag);
    return window;
}

