// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QScrollBar;

// The label of the scripture verse. A verse of a made module may be longer
// than the label holds (other Bibles say more than the shipped ones); then,
// and only then, a scroll bar at its right edge brings the rest into view,
// so that the label keeps its place and size and the verse is readable whole
// at every zoom. Screen readers and Read Aloud have the whole text anyway.
class VerseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VerseLabel(QWidget *parent = nullptr);

    // After setText: shows the scroll bar when the text needs it, at its top.
    void fitText();

    QScrollBar *scrollBar() const { return m_bar; }
    // The height the whole text needs at the width it is laid out in.
    int textHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void retranslate();
    QRect textRect() const;
    int heightAt(int width) const;

    QScrollBar *m_bar;
};
