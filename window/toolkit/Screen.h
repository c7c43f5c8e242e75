#pragma once
// The screen's size and a window's outer size and position, all in twips,
// and where a window of a given outer size stands when centred on a screen.
// The outer size is the window with its frame, title bar and menu bar. This
// file measures and moves; when to centre is the window's business.

#include <QPointF>
#include <QSizeF>

class QWidget;

namespace tumblepick {

// The left and top, in twips, at which a window of outer size windowTwips is
// centred on a screen of size screenTwips: each half taken exactly, fractions
// of a twip included. A window larger than the screen gets a negative left
// or top.
QPointF CentredTopLeft(const QSizeF& screenTwips, const QSizeF& windowTwips);

// The size of the screen the window is on.
QSizeF ScreenSizeTwips(const QWidget& window);

// The window's size with its frame as the window system reports it now; the
// frame counts only once the window system has given the window one.
QSizeF OuterSizeTwips(const QWidget& window);

// Puts the outer top left corner of the window at left and top, measured
// from the top left corner of its screen.
void MoveOuterTwips(QWidget& window, const QPointF& leftTop);

} // namespace tumblepick
