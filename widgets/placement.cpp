// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QEvent>
#include <QMargins>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// What a window manager's title bar and borders take, until the real frame
// of a shown window is known.
const QMargins kLikelyFrame(4, 30, 4, 4);

// On Wayland the desktop places every window, below and above its panels,
// and the free area Qt is told is the whole screen: a window keeps a tenth
// of the height spare for them.
constexpr int kUntoldPanelsDivisor = 10;

bool desktopPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The window's size with its frame, the likely one until it is shown.
QSize outerSize(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    if (window->isVisible() && frame != window->geometry())
        return frame.size();
    return window->size().grownBy(kLikelyFrame);
}

QRect availableAround(QPoint design)
{
    const QScreen *screen = QGuiApplication::screenAt(design);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int fittedAxis(int wanted, int length, int start, int room)
{
    // Too long for the screen: its start stays on it.
    if (length >= room)
        return start;
    return qBound(start, wanted, start + room - length);
}

// Places the window once more when it is first shown, with its real frame.
class PlaceWhenShown : public QObject
{
public:
    PlaceWhenShown(QWidget *window, QPoint design)
        : QObject(window)
        , m_design(design)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            const QPoint design = m_design;
            QTimer::singleShot(0, window, [window, design] {
                const QPoint at = Placement::fitted(design, outerSize(window), availableAround(design));
                if (at != window->pos())
                    window->move(at);
            });
            deleteLater();
        }
        return false;
    }

private:
    QPoint m_design;
};

} // namespace

namespace Placement {

QPoint fitted(QPoint design, QSize outer, const QRect &available)
{
    if (available.isEmpty() || available.contains(QRect(design, outer)))
        return design;
    return QPoint(fittedAxis(design.x(), outer.width(), available.left(), available.width()),
                  fittedAxis(design.y(), outer.height(), available.top(), available.height()));
}

void place(QWidget *window, QPoint design)
{
    window->move(fitted(design, outerSize(window), availableAround(design)));
    new PlaceWhenShown(window, design);
}

bool fitsOnScreen(const QWidget *window, QSize client)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return true;
    const QRect available = screen->availableGeometry();
    const QSize outer = client + outerSize(window) - window->size();
    const int spare = desktopPlacesWindows() ? available.height() / kUntoldPanelsDivisor : 0;
    return outer.width() <= available.width() && outer.height() <= available.height() - spare;
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    const QRect available = screen ? screen->availableGeometry() : availableAround(window->pos());
    const QPoint at = fitted(window->pos(), outerSize(window), available);
    if (at != window->pos())
        window->move(at);
}

} // namespace Placement
