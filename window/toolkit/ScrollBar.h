#pragma once
// A horizontal scroll bar whose value never leaves its minimum to maximum,
// reporting two events: Change, when its value has changed (by a click, a key, the end
// of a thumb drag, or the bar itself when a lowered maximum pulls the value
// down), and Scroll, at every step while the thumb is dragged. Each movement
// is reported once: a drag step is a Scroll, not also a Change; the drag's end
// is one Change. What the window does on these events is not its business.
//
// A press in the trough, with any button and any key held, is one step
// toward the pointer, and so is the second press of a double click (the
// style's jump to the pointer and the "Scroll here" menu are turned off); a
// press held there repeats the step. A drag of the thumb, Home and End move
// it further. Right, Down and Page Down raise the value one step, Left, Up
// and Page Up lower it, as the wheel turned down and up does.
//
// While neither the pointer nor a pressed button is on it, it is drawn from
// a kept picture of each look it has had (KeptLooks): a run disables it and
// "&Clear" enables it again, at the same value.

#include <QScrollBar>
#include <cstdint>

namespace tumblepick {

class ScrollBar final : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    std::int16_t Value() const { return static_cast<std::int16_t>(value()); }
    std::int16_t Maximum() const { return static_cast<std::int16_t>(maximum()); }
    // A maximum below the value brings the value down to it, and Change follows.
    void SetMaximum(std::int16_t maximum);

Q_SIGNALS:
    void Change();
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool InTrough(QPoint at) const;
    // Hands the event on as a press, move or release of the left button
    // alone, with no keys held: Qt's plain trough click.
    void AsPlainLeftButton(QMouseEvent* event);

    void OnValueChanged();
    void OnSliderReleased();

    // The value the last Change reported, so that the end of a drag reports
    // only a value that has not been reported as a change yet.
    int m_reported = 0;
    // The button that pressed the trough, until it is let go.
    Qt::MouseButton m_troughButton = Qt::NoButton;
};

} // namespace tumblepick
