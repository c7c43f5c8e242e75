#pragma once
// A modal message box that offers one thing more beside OK: a text, a title,
// a style value (its icon, as for MsgBox) and the caption of the one extra
// button, such as "&Save as PDF...". OK stays the default button, and Escape
// or closing the box answers OK, so a box that is only dismissed does what a
// box with OK alone would. This file owns showing the box and the seam that
// lets a test take its place; it builds no text and acts on no answer.

#include <QString>
#include <functional>

class QWidget;

namespace tumblepick {

// The answer for the extra button; OK answers MsgBoxOk (MsgBox.h).
inline constexpr int MsgBoxOffered = 2;

// Shows the box modal to parent (the active window when parent is null) and
// returns MsgBoxOk or MsgBoxOffered once it is dismissed. Line breaks in the
// text show as MsgBox shows them.
int OfferBox(const QString& text, const QString& title, int style, const QString& offer,
             QWidget* parent = nullptr);

// What OfferBox calls; a test puts a recorder here that answers at once.
// Returns the one replaced; an empty function puts the real box back.
using OfferBoxFunction = std::function<int(const QString& text, const QString& title, int style,
                                           const QString& offer, QWidget* parent)>;
OfferBoxFunction SetOfferBoxFunction(OfferBoxFunction function);

} // namespace tumblepick
