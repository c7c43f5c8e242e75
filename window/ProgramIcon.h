#pragma once
// The window's icon: the flag from the desktop's icon theme, where the
// installed program put it at every size a dock or task bar asks for, and
// the flag built into the program where no theme has it (a program started
// from its build tree). Only PNG images are read, which Qt decodes without
// loading an image plugin.

#include <QIcon>

namespace tumblepick {

QIcon ProgramIcon();

} // namespace tumblepick
