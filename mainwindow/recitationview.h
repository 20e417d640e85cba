// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/recitationdisplay.h"

#include <QHash>
#include <QLoggingCategory>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcDisplay)

class FrameBox;
class QLabel;
class QPushButton;
class PictureWidget;
class ShapeWidget;

// The client area of the main window: every control of the recitation at its
// place, addressed by name, so the recitation can write to it. A name that
// matches no control of the right kind is a fault, told as a warning of the
// category beadmere.display.
class RecitationView : public QWidget, public RecitationDisplay
{
    Q_OBJECT

public:
    explicit RecitationView(QWidget *parent = nullptr);

    void setCaption(const QString &control, const QString &caption) override;
    void setVisible(const QString &control, bool visible) override;
    void setLit(const QString &control, bool lit) override;
    using QWidget::setVisible;

    QWidget *control(const QString &name) const;
    QPushButton *stepButton() const { return m_stepButton; }
    PictureWidget *expandedIcon() const { return m_expandedIcon; }
    PictureWidget *smallIcon() const { return m_smallIcon; }
    FrameBox *introFrame() const { return m_introFrame; }
    FrameBox *decadeFrame() const { return m_decadeFrame; }
    // The bead tracker's frame on top: the introduction's, later the decade's.
    QWidget *beadTracker() const;
    // What a screen reader is shown of the client area, in reading order.
    QList<QWidget *> spokenControls() const;
    // Loads the faces of every caption, shown or not yet, so that the press
    // that first shows one does not wait for its font.
    void prepareFonts() const;

    // The captions and names that are the view's own, in the interface's
    // language of now.
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The current-prayer caption, room made for it in the language of now.
    void fitCaption();
    static void fitButtonCaption(QPushButton *button);
    template<typename T>
    T *add(T *widget, const QString &name);
    // label, when given, is a label of a kind of its own.
    QLabel *addLabel(const QString &name, const QRect &geometry, QWidget *parent, QLabel *label = nullptr);
    ShapeWidget *addShape(const QString &name, int kind, const QRect &geometry, QWidget *parent);
    void addLine(const QString &name, int x1, int y1, int x2, int y2, QWidget *parent);
    PictureWidget *addPicture(const QString &name, const QString &resource, const QRect &geometry);

    void buildDecadeTrackerBottom();
    void buildDrawnControls();
    void buildDecadeFrame();
    void buildIntroFrame();
    void buildWindowedControls();
    void describeForScreenReaders();

    QHash<QString, QWidget *> m_controls;
    QPushButton *m_stepButton = nullptr;
    PictureWidget *m_expandedIcon = nullptr;
    PictureWidget *m_smallIcon = nullptr;
    FrameBox *m_introFrame = nullptr;
    FrameBox *m_decadeFrame = nullptr;
};
