// The window's default and cancel buttons. Qt gives these roles to dialogs
// only, so the window takes the keys that reach it unhandled: Enter presses
// "Do &Quick Picks" while it is enabled, and Escape presses "E&xit". A
// command button with the focus takes Enter itself (it is auto-default).
//
// The count is no tab stop, so + and - (the main keys and the keypad's) move
// it from anywhere in the window, one step as an arrow click does, while it
// is enabled; no control here takes either key for itself.

#include "ScrollBar.h"
#include "frmLotto.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tumblepick {

void frmLotto::keyPressEvent(QKeyEvent* event)
{
    // + is a shifted key on many layouts, so Shift may come with either.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus) &&
        (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        if (TakesInput(*m_hsbHowMany))
            m_hsbHowMany->triggerAction(event->key() == Qt::Key_Plus
                                            ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_cmdDoQuickPick->isEnabled())
            m_cmdDoQuickPick->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        if (m_cmdExit->isEnabled())
            m_cmdExit->click();
        event->accept();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

} // namespace tumblepick
