// The count's scroll bar: its range, its two events, and a step of one for
// every arrow or page key.

#include "ScrollBar.h"

#include <QKeyEvent>

namespace tumblepick {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    // An arrow click and a click in the trough both move the value by one.
    setSingleStep(1);
    setPageStep(1);
    // The value follows the thumb while it is dragged, so each step is read
    // as it happens and not only when the thumb is let go.
    setTracking(true);
    m_reported = value();
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::OnValueChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::OnSliderReleased);
}

void ScrollBar::SetMaximum(std::int16_t maximum)
{
    // QAbstractSlider pulls the value into the new range itself and reports
    // it through valueChanged, which becomes a Change here.
    setMaximum(maximum);
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // QScrollBar inverts its keys for the sake of vertical bars: on a
    // horizontal one Right and Up would lower the value.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        triggerAction(SliderSingleStepAdd);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        triggerAction(SliderSingleStepSub);
        event->accept();
        return;
    default:
        QScrollBar::keyPressEvent(event);
    }
}

void ScrollBar::OnValueChanged()
{
    if (isSliderDown()) {
        Q_EMIT Scroll();
        return;
    }
    m_reported = value();
    Q_EMIT Change();
}

void ScrollBar::OnSliderReleased()
{
    if (value() == m_reported)
        return;
    m_reported = value();
    Q_EMIT Change();
}

} // namespace tumblepick
