#pragma once
// Who the running program is to the desktop: its name, version and
// organisation domain, and the desktop entry it was started from, so that a
// dock or task bar matches the window with its entry and icon. Call it right
// after QApplication is made; it changes nothing else.

namespace tumblepick {

void SetApplicationIdentity();

} // namespace tumblepick
