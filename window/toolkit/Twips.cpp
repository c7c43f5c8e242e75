// Converts twips to pixels and back by the screen's logical dpi.

#include "Twips.h"

#include "TwipUnit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tumblepick {

namespace {

// A screen that reports no sensible resolution is taken as a 96-dpi one.
double PerPixel(double dotsPerInch)
{
    // At 120 dpi this gives 1440 / 120 = 12 twips per pixel. The test also keeps a zero resolution
    // out of the division.
    return dotsPerInch > 0 ? TwipsPerInch / dotsPerInch : 15.0;
}

} // namespace

TwipScale::TwipScale(double twipsPerPixelX, double twipsPerPixelY)
    : m_x(twipsPerPixelX), m_y(twipsPerPixelY)
{
}

TwipScale TwipScale::OfScreen(const QScreen* screen)
{
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // Still null when there is no primary screen either; the default scale then serves.
    if (screen == nullptr)
        return TwipScale();
    return TwipScale(PerPixel(screen->logicalDotsPerInchX()),
                     PerPixel(screen->logicalDotsPerInchY()));
}

int TwipScale::ToPixelsX(double twips) const
{
    // Halves round away from zero: at 15 twips per pixel, 22.5 twips is 1.5 pixels and becomes 2.
    return static_cast<int>(std::lround(twips / m_x));
}

int TwipScale::ToPixelsY(double twips) const
{
    return static_cast<int>(std::lround(twips / m_y));
}

QRect TwipScale::ToPixels(int left, int top, int width, int height) const
{
    const int x0 = ToPixelsX(left);
    const int y0 = ToPixelsY(top);
    // Added as doubles, so the sum cannot overflow an int. At 15 twips per pixel, left 25 and
    // width 100 give edges 2 and 8, so 6 pixels; the width rounded alone would be 7 and overlap a
    // neighbour starting at 125.
    const int x1 = ToPixelsX(static_cast<double>(left) + width);
    const int y1 = ToPixelsY(static_cast<double>(top) + height);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QSizeF TwipScale::ToTwips(const QSize& pixels) const
{
    return QSizeF(ToTwipsX(pixels.width()), ToTwipsY(pixels.height()));
}

void PlaceInTwips(QWidget& widget, const TwipScale& scale, int left, int top, int width, int height)
{
    widget.setGeometry(scale.ToPixels(left, top, width, height));
}

} // namespace tumblepick
