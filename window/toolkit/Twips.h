#pragma once
// Twips (1/1440 inch) are the unit of every place and size on the window.
// This file owns the conversion between twips and the screen's pixels, taken
// from the screen's logical dots per inch (15 twips to a pixel at 96 dpi). It
// places nothing itself and keeps no widget.

#include <QRect>
#include <QSizeF>

class QScreen;
class QWidget;

namespace tumblepick {

class TwipScale
{
public:
    // 15 twips per pixel both ways: the scale of a 96-dpi screen.
    TwipScale() = default;
    TwipScale(double twipsPerPixelX, double twipsPerPixelY);

    // The scale of the given screen; of the primary screen when none is given.
    static TwipScale OfScreen(const QScreen* screen = nullptr);

    double PerPixelX() const { return m_x; }
    double PerPixelY() const { return m_y; }

    int ToPixelsX(double twips) const;
    int ToPixelsY(double twips) const;
    double ToTwipsX(double pixels) const { return pixels * m_x; }
    double ToTwipsY(double pixels) const { return pixels * m_y; }

    // A rectangle given in twips, in whole pixels. Each edge is rounded on
    // its own, so that controls which meet in twips also meet on screen.
    QRect ToPixels(int left, int top, int width, int height) const;
    QSizeF ToTwips(const QSize& pixels) const;

private:
    double m_x = 15;
    double m_y = 15;
};

// Places a widget at a rectangle given in twips, relative to its parent.
void PlaceInTwips(QWidget& widget, const TwipScale& scale, int left, int top, int width,
                  int height);

} // namespace tumblepick
