// The modal message box over QMessageBox, and its replaceable seam.

#include "MsgBox.h"

#include "LineBreaks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>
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

// QMessageBox fits its width to its text and leaves its title to the window
// manager, which cuts a title longer than the frame; a long title such as the
// About box's needs room of its own. The manager draws it in a bold face of
// about the desktop's size, beside the frame's icon and up to three buttons.
void MakeRoomForTitle(QMessageBox& box, const QString& title)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    QFont boxFont = box.font();
    boxFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics boxMetrics(boxFont);
    const int titleWidth =
        std::max(titleMetrics.horizontalAdvance(title), boxMetrics.horizontalAdvance(title));
    const int buttonWidth = 2 * std::max(titleMetrics.height(), boxMetrics.height());
    const int frameParts = 4; // the icon and three buttons
    const QMargins margins = box.layout()->contentsMargins();
    const int width = titleWidth + frameParts * buttonWidth - margins.left() - margins.right();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// The layout puts the text against the box's right edge but for its margin;
// as much again keeps the longest line clear of the edge.
void GiveTextAMargin(QMessageBox& box)
{
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setContentsMargins(0, 0, box.layout()->contentsMargins().right(), 0);
}

int ShowQtBox(const QString& text, const QString& title, int style, QWidget* parent)
{
    QMessageBox box(IconOf(style), title, ShownText(text), QMessageBox::Ok,
                    parent != nullptr ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    MakeRoomForTitle(box, title);
    GiveTextAMargin(box);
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
