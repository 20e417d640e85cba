#include "viewcommands.h"

#include "framebox.h"
#include "mainwindow.h"
#include "picturewidget.h"
#include "recitationview.h"
#include "twips.h"

#include <QAction>

namespace {

// A window too tall for the 16-bit working height is taken as the tallest
// height it can hold, rather than wrapping round.
qint16 toViewHeight(int twips)
{
    return qint16(qBound(-32768, twips, 32767));
}

} // namespace

ViewCommands::ViewCommands(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
}

void ViewCommands::ShowSmallView()
{
    m_window.menuItem(QStringLiteral("mnuSmall"))->setEnabled(false);
    m_window.menuItem(QStringLiteral("mnuExpanded"))->setEnabled(true);

    RecitationView *view = m_window.view();
    view->setVisible(QStringLiteral("imgGuadalupe"), false);
    view->setVisible(QStringLiteral("lblExtra"), false);
    view->setVisible(QStringLiteral("lblblock"), true);

    view->expandedIcon()->setBorder(PictureWidget::Border::None);
    view->smallIcon()->setBorder(PictureWidget::Border::Single);

    qint16 &height = m_window.sequencer().state().ViewHeight;
    height = toViewHeight(m_window.outerHeightTwips());
    while (height > SmallStop) {
        height -= Step;
        setOuterHeightAndDraw(height);
    }

    moveTrackerFrames(2640);
}

void ViewCommands::ShowExpandedView()
{
    m_window.menuItem(QStringLiteral("mnuExpanded"))->setEnabled(false);
    m_window.menuItem(QStringLiteral("mnuSmall"))->setEnabled(true);

    RecitationView *view = m_window.view();
    if (m_window.sequencer().state().VerseShown == 0)
        view->setVisible(QStringLiteral("imgGuadalupe"), true);
    view->setVisible(QStringLiteral("lblblock"), false);
    view->setVisible(QStringLiteral("lblExtra"), true);

    view->expandedIcon()->setBorder(PictureWidget::Border::Single);
    view->smallIcon()->setBorder(PictureWidget::Border::None);

    qint16 &height = m_window.sequencer().state().ViewHeight;
    height = toViewHeight(m_window.outerHeightTwips());
    while (height < ExpandedStop) {
        height += Step;
        setOuterHeightAndDraw(height);
    }

    moveTrackerFrames(5160);
}

void ViewCommands::setOuterHeightAndDraw(qint16 heightTwips)
{
    m_window.setOuterHeightTwips(heightTwips);
    // Drawn at once, so the window visibly slides rather than jumping.
    m_window.repaint();
}

void ViewCommands::moveTrackerFrames(int topTwips)
{
    for (FrameBox *frame : {m_window.view()->introFrame(), m_window.view()->decadeFrame()})
        frame->move(frame->x(), Twips::toPixels(topTwips));
}
