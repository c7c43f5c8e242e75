// The window's default and cancel buttons. Qt gives these roles to dialogs
// only, so the window takes the keys that reach it unhandled: Enter presses
// "Do &Quick Picks" while it is enabled, and Escape presses "E&xit". A
// command button with the focus takes Enter itself (it is auto-default).

#include "frmLotto.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tumblepick {

void frmLotto::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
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
