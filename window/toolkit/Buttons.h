#pragma once
// The window's command buttons and option buttons. Qt presses a button on
// its access key only a tenth of a second later, whatever has happened in
// between: keys that follow at once are handled first, and the press lands
// even on a button disabled meanwhile. These buttons act on their access key
// at once, as Enter does, and only while enabled. An option button also
// never changes the selection while disabled, however late a click on it
// comes (a screen reader's press is still delivered late by Qt), and never
// becomes a tab stop. What a press does is the window's business.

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
};

class OptionButton final : public QRadioButton
{
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void nextCheckState() override;
};

} // namespace tumblepick
