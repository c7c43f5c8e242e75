#pragma once
// Drawing one set of numbers for a game from a source of values in [0, 1):
// how a value becomes a lottery number or a digit, and how a candidate that
// clashes with a number already accepted is drawn again. Drawing never
// re-seeds and keeps nothing between sets; where the values come from is the
// caller's business (see Generator.h and ClockGenerator.h).

#include "GameKind.h"
#include "Generator.h"

#include <cstdint>

namespace tumblepick {

// The lottery number from 1 to top for the value r: the whole part of
// top * r + 1, worked out in double precision.
std::int16_t LotteryNumber(std::int16_t top, float r);

// The digit from 0 to 9 for the value r: the whole part of 10 * r.
std::int16_t Digit(float r);

// Draws one set of the game in draw order, never sorted. It asks the source
// for one value per number plus one per rejected candidate.
Set DrawSet(GameKind kind, ValueSource& source);

} // namespace tumblepick
