// The count's scroll bar: its range, its two events, and a step of one for
// every click in the trough and every arrow or page key.

#include "ScrollBar.h"

#include "FocusRing.h"
#include "KeptLooks.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace tumblepick {

namespace {

// The platform's look, without the hints that make a middle click (or, on
// some platforms, a left click) in the trough jump the thumb to the pointer.
class StepByOneStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_ScrollBar_MiddleClickAbsolutePosition ||
            hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    // The count goes one at a time whichever part of the bar is clicked.
    setSingleStep(1);
    setPageStep(1);
    auto* style = new StepByOneStyle;
    style->setParent(this);
    setStyle(style);
    setContextMenuPolicy(Qt::PreventContextMenu);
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
    // QScrollBar takes Right to lower a horizontal bar's value. Right and
    // Left here follow the arrows; Up, Page Up and Down, Page Down go as the
    // wheel turned up and down does on this bar: Up lowers, Down raises.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        triggerAction(SliderSingleStepAdd);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        triggerAction(SliderSingleStepSub);
        event->accept();
        return;
    default:
        QScrollBar::keyPressEvent(event);
    }
}

bool ScrollBar::InTrough(QPoint at) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle::SubControl part =
        style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, this);
    return part == QStyle::SC_ScrollBarAddPage || part == QStyle::SC_ScrollBarSubPage;
}

void ScrollBar::AsPlainLeftButton(QMouseEvent* event)
{
    // The second press of a double click comes as a double-click event,
    // which QWidget hands to mousePressEvent: it is a press like the first.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const QEvent::Type type = press ? QEvent::MouseButtonPress : event->type();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent plain(type, event->position(), event->scenePosition(), event->globalPosition(),
                      button, held, Qt::NoModifier, event->pointingDevice());
    switch (type) {
    case QEvent::MouseButtonPress:
        QScrollBar::mousePressEvent(&plain);
        break;
    case QEvent::MouseMove:
        QScrollBar::mouseMoveEvent(&plain);
        break;
    default:
        QScrollBar::mouseReleaseEvent(&plain);
        break;
    }
    event->setAccepted(plain.isAccepted());
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    // Under the pointer or pressed, a part of the bar may be lit or sunken,
    // which only Qt's own paint knows; the bar is then drawn as Qt draws it.
    if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        PaintFocusRing(*this);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const QString look =
        LookBase(*this, "scrollbar") + QStringLiteral("-%1-%2-%3-%4-%5-%6-%7-%8-%9-%10")
                                           .arg(int(option.state))
                                           .arg(int(option.direction))
                                           .arg(int(option.orientation))
                                           .arg(option.minimum)
                                           .arg(option.maximum)
                                           .arg(option.sliderPosition)
                                           .arg(option.sliderValue)
                                           .arg(option.pageStep)
                                           .arg(option.singleStep)
                                           .arg(int(option.upsideDown));
    PaintKeptLook(*this, look, [this, &option](QPainter& painter) {
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    });
    PaintFocusRing(*this);
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    // A press with a second button held is left alone, as Qt leaves it. A
    // press with no other button held starts afresh, also when the release
    // of an earlier one never came (the bar was disabled meanwhile).
    if (event->buttons() == event->button() && InTrough(event->position().toPoint())) {
        m_troughButton = event->button();
        AsPlainLeftButton(event);
        return;
    }
    if (!(event->buttons() & m_troughButton))
        m_troughButton = Qt::NoButton;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & m_troughButton) {
        AsPlainLeftButton(event);
        return;
    }
    m_troughButton = Qt::NoButton;
    QScrollBar::mouseMoveEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_troughButton != Qt::NoButton && event->button() == m_troughButton) {
        m_troughButton = Qt::NoButton;
        AsPlainLeftButton(event);
        return;
    }
    QScrollBar::mouseReleaseEvent(event);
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
