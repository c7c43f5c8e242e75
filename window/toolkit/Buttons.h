#pragma once
// The window's command buttons and option buttons. Qt presses a button on
// its access key only a tenth of a second later, whatever has happened in
// between: keys that follow at once are handled first, and the press lands
// even on a button disabled meanwhile. These buttons act on their access key
// at once, as Enter does, and only while enabled. An option button also
// never changes the selection while disabled, however late a click on it
// comes (a screen reader's press is still delivered late by Qt), and never
// becomes a tab stop. What a press does is the window's business.
//
// Both draw themselves from a picture of each look they have had (enabled or
// not, selected, focused, pressed, under the mouse), kept in Qt's pixmap
// cache: a run disables seven of them and "&Clear" enables them again, and
// laying out their captions anew each time cost more than all the rest.

#include <QPushButton>
#include <QRadioButton>

namespace tumblepick {

class CommandButton final : public QPushButton
{
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class OptionButton final : public QRadioButton
{
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void nextCheckState() override;
};

} // namespace tumblepick
