#pragma once
// The modal message box, told its text, its title and by one number its
// buttons and icon (0 an OK button; 16 a critical, 48 a warning, 64 an
// information icon). The box is made wide enough for its title. This file
// owns showing the box and the seam that lets a test take its place, so that
// no test waits on a modal box. It does not build any text itself.

#include <QString>
#include <functional>

class QWidget;

namespace tumblepick {

// The style values, added together: MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation.
struct MsgBoxStyle
{
    static constexpr int OkOnly = 0;
    static constexpr int Critical = 16;
    static constexpr int Exclamation = 48;
    static constexpr int Information = 64;
};

// The answer for the OK button.
inline constexpr int MsgBoxOk = 1;

// Shows the box modal to parent (the active window when parent is null) and
// returns when it is dismissed. A line feed and carriage return in the text
// show as one line break.
int MsgBox(const QString& text, const QString& title, int style, QWidget* parent = nullptr);

// What MsgBox calls; a test puts a recorder here. Returns the one replaced.
// An empty function puts the real box back.
using MessageBoxFunction =
    std::function<int(const QString& text, const QString& title, int style, QWidget* parent)>;
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);

} // namespace tumblepick
