#pragma once
// The screen's size and a window's outer size and position, all in twips,
// and the place that centres a window of a given outer size on a screen.
// The outer size is the window with its frame, title bar and menu bar. This
// file measures and moves; when to centre is the window's business.

#include <QPointF>
#include <QSizeF>

class QWidget;

namespace tumblepick {

// The left and top, in twips, that centre a window of outer size windowTwips
// on a screen of size screenTwips. The halves are not rounded, so an odd
// twip shows as half a twip; a window wider or taller than the screen starts
// off its left or top edge, at a negative place.
QPointF CentredTopLeft(const QSizeF& screenTwips, const QSizeF& windowTwips);

// The size of the screen the window is on.
QSizeF ScreenSizeTwips(const QWidget& window);

// The window's size with its frame as the window system reports it now; the
// frame counts only once the window system has given the window one.
QSizeF OuterSizeTwips(const QWidget& window);

// Moves the window so that its frame's top left corner stands at leftTop,
// counted from the screen's own top left corner.
void MoveOuterTwips(QWidget& window, const QPointF& leftTop);

} // namespace tumblepick
