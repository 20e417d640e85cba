// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewcommands.h"

#include "mainmenu.h"
#include "recitationview.h"
#include "recitation/sequencer.h"
#include "widgets/framebox.h"
#include "widgets/picturewidget.h"
#include "widgets/twips.h"
#include "widgets/windowzoom.h"

#include <QMainWindow>
#include <QVariantAnimation>

namespace {

qint16 toViewHeight(int twips)
{
    return qint16(qBound(-32768, twips, 32767));
}

} // namespace

ViewCommands::ViewCommands(QMainWindow &window, RecitationView &view, const Sequencer &sequencer, MainMenu &menu,
                           WindowZoom &zoom)
    : QObject(&window)
    , m_window(window)
    , m_view(view)
    , m_sequencer(sequencer)
    , m_menu(menu)
    , m_zoom(zoom)
    , m_slide(new QVariantAnimation(this))
{
    m_slide->setDuration(200);
    m_slide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &twips) { setOuterHeightTwips(twips.toInt()); });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        moveTrackerFrames(m_trackerTop);
        Q_EMIT slideFinished();
    });
}

void ViewCommands::showSmallView()
{
    m_expanded = false;
    m_menu.showView(false);
    m_view.setVisible(QStringLiteral("imgGuadalupe"), false);
    m_view.setVisible(QStringLiteral("lblExtra"), false);
    m_view.setVisible(QStringLiteral("lblblock"), true);
    m_view.expandedIcon()->setBorder(PictureWidget::Border::None);
    m_view.smallIcon()->setBorder(PictureWidget::Border::Single);

    // Down in steps of 80 to the first height at or below the stop.
    m_viewHeight = toViewHeight(outerHeightTwips());
    while (m_viewHeight > SmallStop)
        m_viewHeight -= Step;
    slideTo(m_viewHeight, 2640);
}

void ViewCommands::showExpandedView()
{
    m_expanded = true;
    m_menu.showView(true);
    if (m_sequencer.showsStartPicture())
        m_view.setVisible(QStringLiteral("imgGuadalupe"), true);
    m_view.setVisible(QStringLiteral("lblblock"), false);
    m_view.setVisible(QStringLiteral("lblExtra"), true);
    m_view.expandedIcon()->setBorder(PictureWidget::Border::Single);
    m_view.smallIcon()->setBorder(PictureWidget::Border::None);

    m_viewHeight = toViewHeight(outerHeightTwips());
    while (m_viewHeight < ExpandedStop)
        m_viewHeight += Step;
    slideTo(m_viewHeight, 5160);
}

void ViewCommands::showViewAtOnce(bool expanded)
{
    const int duration = m_slide->duration();
    m_slide->setDuration(0);
    if (expanded)
        showExpandedView();
    else
        showSmallView();
    m_slide->setDuration(duration);
}

void ViewCommands::showStartPictureAsView()
{
    m_view.setVisible(QStringLiteral("imgGuadalupe"), m_expanded && m_sequencer.showsStartPicture());
}

void ViewCommands::setSlideDuration(int milliseconds)
{
    m_slide->setDuration(qMax(0, milliseconds));
}

void ViewCommands::slideTo(int endTwips, int trackerTopTwips)
{
    // A slide that is under way gives way to the new one, from where it got to.
    m_slide->stop();
    m_trackerTop = trackerTopTwips;
    const int start = outerHeightTwips();
    if (m_slide->duration() == 0 || start == endTwips) {
        setOuterHeightTwips(endTwips);
        moveTrackerFrames(m_trackerTop);
        Q_EMIT slideFinished();
        return;
    }
    m_slide->setStartValue(start);
    m_slide->setEndValue(endTwips);
    m_slide->start();
}

int ViewCommands::outerHeightTwips() const
{
    const int client = m_view.height();
    if (m_outerTwips >= 0 && clientHeight(m_outerTwips) == client)
        return m_outerTwips;
    return qRound(m_zoom.twipsFromPixels(client)) + NominalDecorationTwips;
}

int ViewCommands::clientHeight(int outerTwips) const
{
    return qMax(0, m_zoom.pixelsFromTwips(outerTwips - NominalDecorationTwips));
}

void ViewCommands::setOuterHeightTwips(int twips)
{
    const int client = clientHeight(twips);
    m_outerTwips = twips;
    m_window.resize(m_window.width(), m_window.height() - m_view.height() + client);
    m_view.resize(m_view.width(), client);
}

void ViewCommands::moveTrackerFrames(int topTwips)
{
    for (FrameBox *frame : {m_view.introFrame(), m_view.decadeFrame()}) {
        QRect place = m_zoom.designGeometry(frame);
        place.moveTop(Twips::toPixels(topTwips));
        m_zoom.setGeometry(frame, place);
    }
}
