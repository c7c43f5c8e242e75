// Screen and window measurements in twips.

#include "Screen.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tumblepick {

namespace {

// Can still be null when the application has no screen at all, so callers that read its geometry
// test for that first.
const QScreen* ScreenOf(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QPointF CentredTopLeft(const QSizeF& screenTwips, const QSizeF& windowTwips)
{
    // On a screen 15360 twips high, a window of 6000 gets a top of 7680 - 3000 = 4680.
    const double top = screenTwips.height() / 2 - windowTwips.height() / 2;
    const double left = screenTwips.width() / 2 - windowTwips.width() / 2;
    return QPointF(left, top);
}

QSizeF ScreenSizeTwips(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
        return QSizeF();
    return TwipScale::OfScreen(screen).ToTwips(screen->geometry().size());
}

QSizeF OuterSizeTwips(const QWidget& window)
{
    return TwipScale::OfScreen(ScreenOf(window)).ToTwips(window.frameGeometry().size());
}

void MoveOuterTwips(QWidget& window, const QPointF& leftTop)
{
    const QScreen* screen = ScreenOf(window);
    const TwipScale scale = TwipScale::OfScreen(screen);
    // The origin is already in pixels and is added after the conversion. On a screen that starts
    // at x 1920, a left worth 100 pixels moves the window to 2020; without the origin it would
    // land on another screen.
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    // QWidget::move places a window by its frame's top left corner.
    window.move(origin + QPoint(scale.ToPixelsX(leftTop.x()), scale.ToPixelsY(leftTop.y())));
}

} // namespace tumblepick
