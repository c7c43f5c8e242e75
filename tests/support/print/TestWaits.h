#pragma once
// How long a test waits for what the program does on its own time. The
// bounds come from the program's own limits, so that a test never gives up
// on a hand-over that is still within its time limit, and leave room for a
// loaded machine (ctest runs everything at once). Nothing is timed by them:
// a test that passes does not wait for them to run out.

#include "SheetDestination.h"

#include <chrono>

namespace tumblepick::test {

// A hand-over, from EndDoc to its report: a destination keeps to
// HandOverTimeLimit, and the rest is for rendering and a busy machine.
inline constexpr std::chrono::milliseconds HandOverWait = 3 * HandOverTimeLimit;
inline constexpr int HandOverWaitMs = static_cast<int>(HandOverWait.count());

} // namespace tumblepick::test
