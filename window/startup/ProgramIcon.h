#pragma once
// The window's icon: the flag built into the program, which the window
// starts with, and the flag from the desktop's icon theme, where the
// installed program put it at every size a dock or task bar asks for.

#include <QIcon>

namespace tumblepick {

// The built-in icon alone, read in well under a millisecond.
QIcon BuiltInProgramIcon();

// The icon theme's flag, or fallback where no theme has it (a program
// started from its build tree). Reading the theme takes a few milliseconds,
// so the window asks for it once it is shown and has the focus.
QIcon ThemeProgramIcon(const QIcon& fallback);

} // namespace tumblepick
