#pragma once
// The desktop's widget style as the program uses it: the same style, where
// Alt alone lights the menu bar's first menu, so that the keyboard's way
// into the menus shows. The style owns nothing else and changes no other
// look.

namespace tumblepick {

// Sets the program's style on the application, over the style Qt chose for
// it (the desktop's, or the one -style or QT_STYLE_OVERRIDE names); call
// once, before the window.
void UseProgramStyle();

} // namespace tumblepick
