// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

// The main window's menu bar: every menu and item, made here once, each
// named as the layout names it and starting with its enabled state. A group
// marks its active choice by disabling that item and enabling the others.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMenuBar *bar);

    // Marks the language of the prayers as the active choice of its group.
    void showLanguage(PrayerLanguage language);
    void showDecadeTracker(bool active);
    void showView(bool expanded);
    // Zoom In stops at the largest step that fits the screen, Zoom Out and
    // Actual Size at 100 %.
    void showZoom(int percent, int largest);

    QAction *back = nullptr;
    QAction *intentions = nullptr;
    QAction *journal = nullptr;
    QAction *printCurrentPrayer = nullptr;
    QAction *printAllPrayers = nullptr;
    QAction *printCurrentVerse = nullptr;
    QAction *exit = nullptr;
    QAction *openModule = nullptr;
    QAction *defaultModule = nullptr;
    QAction *expandedView = nullptr;
    QAction *smallView = nullptr;
    QAction *zoomIn = nullptr;
    QAction *zoomOut = nullptr;
    QAction *actualSize = nullptr;
    QAction *english = nullptr;
    QAction *latin = nullptr;
    QAction *spanish = nullptr;
    QAction *trackerActive = nullptr;
    QAction *trackerInactive = nullptr;
    QAction *readAloud = nullptr;
    QAction *handsFree = nullptr;
    QAction *slower = nullptr;
    QAction *normalRate = nullptr;
    QAction *faster = nullptr;
    QAction *instructions = nullptr;
    QAction *about = nullptr;
    // The three language items; each carries its PrayerLanguage as data.
    QActionGroup *languages = nullptr;
    QMenu *options = nullptr;

Q_SIGNALS:
    void languageChosen(PrayerLanguage language);

private:
    QMenu *addMenu(QMenuBar *bar, QMenu *parent, const char *name, const QString &caption);
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, bool enabled = true);
};
