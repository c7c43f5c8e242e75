#pragma once
// The random walk itself: actions drawn from a seed and sent to a real window
// one after another (some back to back), the window checked against the model
// after each, a fresh window after every way out; replaying a walk, and
// shrinking a failing one to the shortest sequence that fails the same way.

#include "WalkAction.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace tumblepick::walk {

struct WalkFailure
{
    std::size_t step = 0; // 1-based index of the action after which the window differed
    QString difference;
    Walk walk;                 // the actions up to and including that step
    std::size_t freshFrom = 0; // index of the first action sent to the window that failed
};

struct WalkOutcome
{
    std::size_t steps = 0;   // actions generated or replayed
    std::size_t windows = 0; // windows opened, one more after every way out
    // What the walk went through, to show it was not idle.
    std::size_t runs = 0;   // quick-pick runs
    std::size_t sheets = 0; // sheets handed to the destination
    std::size_t boxes = 0;  // message boxes shown
    std::optional<WalkFailure> failure;
};

// A walk of the given length drawn from the seed, stopping at the first difference.
WalkOutcome RunRandomWalk(std::uint64_t seed, std::size_t steps);
// The same actions again from a fresh window; actions that do not apply in
// the state reached (a scroll-bar key without its focus) are left out.
WalkOutcome Replay(std::uint64_t seed, const Walk& walk);

// What a difference is about: the words before its first colon.
QString Subject(const QString& difference);

// The shortest sequence found for which fails() still holds, by removing ever
// smaller runs of actions; fails(walk) is true for the walk given.
Walk Shrink(const Walk& walk, const std::function<bool(const Walk&)>& fails);

// Shrinks a failure of the seed's walk and says what failed, where, and the
// shortest sequence that fails the same way.
QString Report(std::uint64_t seed, const WalkFailure& failure);

} // namespace tumblepick::walk
