// The focus frame: two bands along the inside of the control's edges.

#include "FocusRing.h"

#include <QPainter>
#include <QWidget>

namespace tumblepick {

namespace {

constexpr int OuterWidth = 2; // white, along the edge
constexpr int InnerWidth = 1; // black, inside the white

void FillBand(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace

void PaintFocusRing(QWidget& widget)
{
    if (!widget.hasFocus())
        return;
    QPainter painter(&widget);
    const QRect edge = widget.rect();
    FillBand(painter, edge, OuterWidth, Qt::white);
    FillBand(painter, edge.adjusted(OuterWidth, OuterWidth, -OuterWidth, -OuterWidth), InnerWidth,
             Qt::black);
}

} // namespace tumblepick
