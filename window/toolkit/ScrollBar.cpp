// The count's scroll bar: its range and its two events.

#include "ScrollBar.h"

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
