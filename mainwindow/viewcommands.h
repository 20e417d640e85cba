#pragma once

#include <QObject>

class MainWindow;

// The Expanded and the Small view: the window slides to its new height in
// steps of 80 twips, one drawn resize per step.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    explicit ViewCommands(MainWindow &window);

    void ShowSmallView();
    void ShowExpandedView();

    // Heights at which the slides stop.
    static constexpr int SmallStop = 4115;
    static constexpr int ExpandedStop = 6540;
    static constexpr int Step = 80;

private:
    void moveTrackerFrames(int topTwips);
    void setOuterHeightAndDraw(qint16 heightTwips);

    MainWindow &m_window;
};
