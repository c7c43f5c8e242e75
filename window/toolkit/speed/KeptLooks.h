#pragma once
// Draws a control from a picture of the look it has now, kept in Qt's
// pixmap cache under a name that says everything the look depends on. A
// control whose state changes back and forth (enabled by "&Clear", disabled
// by a run) is drawn by its style once for each look it takes after its
// first paint, into the kept picture; after that its paint is one copy of
// the picture. Which looks a control has, and what names them, is the
// control's business.
// Saves about an eighth of a twenty-set run's time.

#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace tumblepick {

// Paints control with the picture kept as look. A look not kept yet is drawn
// by draw, which paints as the control's own paint event would on a painter
// set up as Qt sets up the control's (its font, its text colour as pen, its
// background brush): at the control's first paint straight onto the
// control, later onto a transparent picture of the control's size, pixel
// ratio and dots per inch, which is then kept and shown. What Qt paints
// before the paint event (a filled background) is not in the picture.
void PaintKeptLook(QWidget& control, const QString& look,
                   const std::function<void(QPainter&)>& draw);

// The parts of a look's name every control shares: its style, size, pixel
// ratio, dots per inch, palette and font.
QString LookBase(const QWidget& control, const char* kind);

} // namespace tumblepick
