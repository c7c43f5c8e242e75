#pragma once
// The exact bias of turning one of the generator's 2^24 equally likely values
// into a number from 1 to N (or a digit): with 2^24 = q N + r, r numbers get
// q + 1 of the values and the other N - r get q. This is the only bias the
// drawing has when the generator's values are uniform.

#include <cstdint>

namespace tumblepick::fairness {

struct MappingBias
{
    int range = 0;             // N
    std::uint32_t q = 0;       // 2^24 / N
    std::uint32_t r = 0;       // 2^24 mod N
    double likelier = 0;       // (q + 1) / 2^24, the chance of each of the r numbers
    double rarer = 0;          // q / 2^24, the chance of each other number
    double likelierExcess = 0; // likelier N - 1: how far above 1/N, relatively
    double rarerShortfall = 0; // 1 - rarer N: how far below 1/N, relatively
    double ratio = 0;          // likelier / rarer - 1 = 1 / q (0 when r is 0)
    // Whether passing all 2^24 values through the program's own mapping gives
    // exactly r numbers q + 1 values and the rest q.
    bool matchesTheMapping = false;
};

// For the numbers 1..range drawn by LotteryNumber, or the digits by Digit
// when digits is set (range is then 10).
MappingBias BiasOf(int range, bool digits);

} // namespace tumblepick::fairness
