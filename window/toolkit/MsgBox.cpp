// The modal message box over QMessageBox, and its replaceable seam.

#include "MsgBox.h"

#include "LineBreaks.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace tumblepick {

namespace {

QMessageBox::Icon IconOf(int style)
{
    // The icon is one of the values 16, 32, 48, 64 added to the buttons' value.
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ShowQtBox(const QString& text, const QString& title, int style, QWidget* parent)
{
    QMessageBox box(IconOf(style), title, ShownText(text), QMessageBox::Ok,
                    parent != nullptr ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Only an OK button is ever offered, so every way of closing the box is OK.
    return MsgBoxOk;
}

MessageBoxFunction& Current()
{
    static MessageBoxFunction current;
    return current;
}

} // namespace

int MsgBox(const QString& text, const QString& title, int style, QWidget* parent)
{
    if (const MessageBoxFunction& function = Current())
        return function(text, title, style, parent);
    return ShowQtBox(text, title, style, parent);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function)
{
    return std::exchange(Current(), std::move(function));
}

} // namespace tumblepick
