// The message box with one extra button over QMessageBox, and its seam.

#include "OfferBox.h"

#include "LineBreaks.h"
#include "MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace tumblepick {

namespace {

QMessageBox::Icon IconOf(int style)
{
    // The mask keeps only the bits worth 16, 32 and 64, so a button value below 16 added to the
    // style does not disturb the icon: 49 masks to 48 and shows a warning. A combination without a
    // case, such as 80, shows no icon.
    switch (style & 0x70) {
    case MsgBoxStyle::Critical:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case MsgBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ShowQtBox(const QString& text, const QString& title, int style, const QString& offer,
              QWidget* parent)
{
    QMessageBox box(IconOf(style), title, ShownText(text), QMessageBox::Ok,
                    parent != nullptr ? parent : QApplication::activeWindow());
    // Left to itself, Qt guesses the format and would render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // An action role puts the extra button beside OK; OK stays the default
    // and the one that Escape presses.
    QPushButton* offered = box.addButton(offer, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // The buttons are compared by address while the box, which owns them, still lives; anything
    // but the extra button counts as OK.
    return box.clickedButton() == offered ? MsgBoxOffered : MsgBoxOk;
}

OfferBoxFunction& Current()
{
    static OfferBoxFunction current;
    return current;
}

} // namespace

int OfferBox(const QString& text, const QString& title, int style, const QString& offer,
             QWidget* parent)
{
    // An empty function tests false, so the real box is shown until a replacement is set.
    if (const OfferBoxFunction& function = Current())
        return function(text, title, style, offer, parent);
    return ShowQtBox(text, title, style, offer, parent);
}

OfferBoxFunction SetOfferBoxFunction(OfferBoxFunction function)
{
    return std::exchange(Current(), std::move(function));
}

} // namespace tumblepick
