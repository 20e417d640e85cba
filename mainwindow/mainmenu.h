// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"

#include <QList>
#include <QObject>

#include <utility>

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

    // Every caption again, in the interface's language of now.
    void retranslate();
    // Marks the language of the prayers as the active choice of its group.
    void showLanguage(PrayerLanguage language);
    // Marks the interface's language (a code, empty for following the
    // system) as the active choice of its group.
    void showInterfaceLanguage(const QString &code);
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
    QAction *fromBible = nullptr;
    // The separator above the modules made from Bibles.
    QAction *madeModules = nullptr;
    QMenu *modules = nullptr;
    QAction *expandedView = nullptr;
    QAction *smallView = nullptr;
    QAction *zoomIn = nullptr;
    QAction *zoomOut = nullptr;
    QAction *actualSize = nullptr;
    QAction *trackerActive = nullptr;
    QAction *trackerInactive = nullptr;
    QAction *readAloud = nullptr;
    QAction *handsFree = nullptr;
    QAction *slower = nullptr;
    QAction *normalRate = nullptr;
    QAction *faster = nullptr;
    QAction *instructions = nullptr;
    QAction *about = nullptr;
    // The language items, one for each prayer language, each carrying its
    // PrayerLanguage as data.
    QActionGroup *languages = nullptr;
    QMenu *options = nullptr;
    QAction *followSystem = nullptr;
    // Follow the System and each translation, carrying its code as data.
    QActionGroup *interfaceLanguages = nullptr;

Q_SIGNALS:
    void languageChosen(PrayerLanguage language);
    void interfaceLanguageChosen(const QString &code);

private:
    // Captions are given untranslated, to be translated again on a change.
    QMenu *addMenu(QMenuBar *bar, QMenu *parent, const char *name, const char *caption);
    QAction *addItem(QMenu *menu, const char *name, const char *caption, bool enabled = true);

    QList<std::pair<QAction *, const char *>> m_captions;
};
