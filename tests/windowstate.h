// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "widgets/framebox.h"
#include "widgets/shapewidget.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

// Everything the client area shows, and tells a screen reader, one line per
// control, sorted.
inline QStringList windowState(MainWindow &window)
{
    QStringList state;
    const QList<QWidget *> spoken = window.view()->spokenControls();
    for (QWidget *control : window.view()->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty())
            continue;
        QString line = control->objectName() + (control->isHidden() ? QStringLiteral(" hidden") : QString());
        if (auto *label = qobject_cast<QLabel *>(control))
            line += QStringLiteral(" text=") + label->text();
        else if (auto *button = qobject_cast<QPushButton *>(control))
            line += QStringLiteral(" text=") + button->text();
        else if (auto *frame = qobject_cast<FrameBox *>(control))
            line += QStringLiteral(" title=") + frame->title();
        else if (auto *shape = qobject_cast<ShapeWidget *>(control))
            line += shape->isLit() ? QStringLiteral(" lit") : QString();
        if (spoken.contains(control)) {
            line += QStringLiteral(" name=") + control->accessibleName() + QStringLiteral(" told=")
                    + control->accessibleDescription();
        }
        state << line;
    }
    for (const char *item : {"mnuBack", "mnuEnglish", "mnuLatin", "mnuSpanish", "mnuExpanded", "mnuSmall", "mnudscript"})
        state << QLatin1String(item) + (window.menuItem(QLatin1String(item))->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    state.sort();
    return state;
}

