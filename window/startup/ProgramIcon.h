#pragma once
// The window's icon: the flag from the desktop's icon theme, where the
// installed program put it at every size a dock or task bar asks for, and
// the flag built into the program where no theme has it (a program started
// from its build tree). Both are read without loading an image plugin
// (ImageOfFormat.h); the theme's files are found by IconThemeLookup.h rather
// than Qt's icon loader, which keeps the theme's whole index in memory.

#include <QIcon>

namespace tumblepick {

// The theme's icon, or a null icon where no theme has it. Reading the theme
// costs a few milliseconds: its index is read and every directory it lists
// is looked at (650 in hicolor).
QIcon ThemeProgramIcon();

// The built-in icon alone, read in well under a millisecond: the window
// starts with it and takes the theme's once its first picture is shown.
QIcon BuiltInProgramIcon();

} // namespace tumblepick
