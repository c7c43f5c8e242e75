#pragma once
// The desktop's widget style as the program uses it: the same style, with
// one picture read differently. Every menu bar builds the arrow it shows
// when its menus do not fit across the window; Qt's style reads that arrow's
// PNGs guessing their format, which asks every installed image plugin (gif,
// ico, jpeg, ...) and loads them all, with the libraries they need, during
// the window's start. Here the arrow is read as the PNG it is. And Alt
// alone lights the menu bar's first menu, so that the keyboard's way into
// the menus shows. The style owns nothing else and changes no other look.

namespace tumblepick {

// Sets the program's style on the application, over the style Qt chose for
// it (the desktop's, or the one -style or QT_STYLE_OVERRIDE names); call
// once, before the window.
void UseProgramStyle();

} // namespace tumblepick
