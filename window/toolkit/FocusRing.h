#pragma once
// The frame that shows which control has the keyboard focus. The styles draw
// theirs in tints of the control's own colours: on the flag's blue a game
// button's frame is a blue a shade darker, the scroll bar shows none, and a
// command button's thin outline is lost against the blue. This one is white
// along the control's edge, where it meets the blue, and black inside that,
// where it meets the control's light face, so one of the two stands out
// against whatever lies next to it. It paints nothing while the control does
// not have the focus; the control's own look is not its business.

class QWidget;

namespace tumblepick {

// Call at the end of the widget's paintEvent.
void PaintFocusRing(QWidget& widget);

} // namespace tumblepick
