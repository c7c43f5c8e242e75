#pragma once
// The program's generator: PCG32, re-seeded from the time of day before every
// set. Its state lives as long as the object, so the window keeps one for the
// life of the program. It only yields values; turning them into numbers is
// DrawSet's job.

#include "Generator.h"

#include <chrono>
#include <functional>
#include <pcg_random.hpp>

namespace tumblepick {

class ClockGenerator final : public Generator
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Reads the system clock unless given another clock (a test freezes it).
    // The first state already comes from a clock reading.
    explicit ClockGenerator(Clock clock = SystemClock());

    // A multiple of 2^-24 from 0 up to 1 - 2^-24.
    float NextValue() override;

    // Mixes the clock reading with four words drawn from the current state,
    // so that a re-seed under an unchanged reading carries on from where the
    // sequence was instead of starting it again.
    void Reseed() override;

    static Clock SystemClock();

private:
    Clock clock_;
    pcg32 engine_;
};

} // namespace tumblepick
