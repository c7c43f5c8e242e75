// Buttons that act on their access key at once and only while enabled.

#include "Buttons.h"

#include "FocusRing.h"
#include "KeptLooks.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace tumblepick {

namespace {

// Handles the button's own access key: a click now, or nothing when the
// button is disabled. An access key shared by two controls is left to Qt,
// which then only moves the focus.
bool PressedByAccessKey(QAbstractButton& button, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (shortcut->isAmbiguous() || shortcut->key() != QKeySequence::mnemonic(button.text()))
        return false;
    if (button.isEnabled()) {
        // An option button takes the focus as it would from a click, so the
        // arrow keys go on from the game just chosen.
        if (button.isCheckable() && (button.focusPolicy() & Qt::ClickFocus))
            button.setFocus(Qt::ShortcutFocusReason);
        button.click();
    }
    return true;
}

// Draws the style's element from the button's style option, as Qt's own
// paint event does, from the picture kept for that option.
void PaintButton(QAbstractButton& button, QStyle::ControlElement element,
                 const QStyleOptionButton& option)
{
    const QString look = LookBase(button, "button") + QStringLiteral("-%1-%2-%3-%4-%5-%6x%7-%8")
                                                          .arg(int(element))
                                                          .arg(int(option.state))
                                                          .arg(int(option.features))
                                                          .arg(int(option.direction))
                                                          .arg(option.icon.cacheKey())
                                                          .arg(option.iconSize.width())
                                                          .arg(option.iconSize.height())
                                                          .arg(option.text);
    PaintKeptLook(button, look, [&button, element, &option](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        button.style()->drawControl(element, &option, &painter, &button);
    });
}

} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
}

bool CommandButton::event(QEvent* event)
{
    return PressedByAccessKey(*this, event) || QPushButton::event(event);
}

void CommandButton::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintButton(*this, QStyle::CE_PushButton, option);
    PaintFocusRing(*this);
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
}

bool OptionButton::event(QEvent* event)
{
    return PressedByAccessKey(*this, event) || QRadioButton::event(event);
}

void OptionButton::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintButton(*this, QStyle::CE_RadioButton, option);
    PaintFocusRing(*this);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    // Qt makes the focused button of an exclusive group its tab stop; Tab
    // is to pass every game button by, so the focus takes no tab stop along.
    QRadioButton::focusInEvent(event);
    setFocusPolicy(Qt::FocusPolicy(focusPolicy() & ~Qt::TabFocus));
}

void OptionButton::nextCheckState()
{
    // A click that arrives after the button was disabled selects nothing.
    if (isEnabled())
        QRadioButton::nextCheckState();
}

} // namespace tumblepick
