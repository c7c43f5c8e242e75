#pragma once
// Whether the window can reach a display, asked before QApplication starts.
// Qt aborts (and dumps core) when its platform plugin cannot connect, and
// waits for ever on an X server that accepts a connection but never answers;
// this check turns both into one line on standard error and exit status 1.
//
// The window is an X11 window: it places itself on the screen, which a
// Wayland client cannot. On a Wayland desktop it runs through XWayland, so
// with no platform chosen it asks for Qt's xcb platform. A platform chosen by
// QT_QPA_PLATFORM or -platform (the tests' offscreen one) is left alone and
// not checked.

namespace tumblepick {

// Exit status when no display can be opened.
inline constexpr int NoDisplayStatus = 1;

// How long an X server has to answer the connection before it counts as gone.
inline constexpr int DisplayAnswerSeconds = 10;

// Chooses the platform and, for X11, opens and closes a connection to the
// display. Returns false after printing why on standard error.
bool DisplayCanBeOpened(int argc, char* argv[]);

} // namespace tumblepick
