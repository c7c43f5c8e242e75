#pragma once
// Whether the window can reach an X display, asked on a thread of its own
// while QApplication starts. A display that refuses or never answers, and a
// platform plugin that will not load or start, end the program with one line
// on standard error and status 1 instead of Qt's abort or endless wait; Qt's
// messages are held back until then. It chooses Qt's xcb platform where none
// is chosen (the window places itself, which Wayland does not allow; XWayland
// serves there). It owns its thread and nothing of Qt's.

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
