#pragma once
// Whether the window can reach a display, asked while QApplication starts.
// Qt aborts (and dumps core) when its platform plugin cannot be loaded or
// cannot connect, and waits for ever on an X server that accepts a
// connection but never answers; this check turns each of them into one line
// on standard error and exit status 1.
//
// The question goes to the display on a thread of its own, beside Qt's own
// connection, as waiting for its answer before starting Qt held the start up
// by about 1.5 ms. Until the display has answered, Qt's messages wait for the
// answer, so that a display that fails is reported by the one line and not by
// Qt's warnings and abort: the check ends the process itself, from its thread,
// once the display has failed or let the time run out. Until the application
// has started, Qt's messages are kept back: Qt's abort on a platform that
// would not start is replaced by the one line, and its warnings before it go
// unsaid; on a start that succeeds they follow as they came.
//
// The window is an X11 window: it places itself on the screen, which a
// Wayland client cannot. On a Wayland desktop it runs through XWayland, so
// with no platform chosen it asks for Qt's xcb platform. A platform chosen by
// QT_QPA_PLATFORM or -platform (the tests' offscreen one) needs no display
// of ours to be asked for.

namespace tumblepick {

// Exit status when no display can be opened or the platform will not start.
inline constexpr int NoDisplayStatus = 1;

// How long an X server has to answer the connection before it counts as gone.
inline constexpr int DisplayAnswerSeconds = 10;

// Chooses the platform and, for X11, starts asking the display; returns at
// once. Returns false after printing why on standard error when no display is
// named at all. Call it once, before QApplication.
bool StartDisplayCheck(int argc, char* argv[]);

// The application has started: Qt's messages kept back go out, and the
// ones after them as they come. Call it once, right after QApplication.
void EndDisplayCheck();

} // namespace tumblepick
