#pragma once
// The program's generator: PCG32, started from the system's entropy and the
// time of day, and re-seeded from the time of day before every set. Its state
// lives as long as the object, so the window keeps one for the life of the
// program. It only yields values; turning them into numbers is DrawSet's job.

#include "Generator.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <pcg_random.hpp>

namespace tumblepick {

class ClockGenerator final : public Generator
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // Words of the system's entropy for the first state; throws when the
    // system cannot give them.
    using Entropy = std::function<std::array<std::uint32_t, 4>()>;

    // Reads the system clock and the system's entropy unless given others (a
    // test freezes the clock or makes the entropy fail). The first state
    // comes from the entropy and a clock reading, so two starts under one
    // clock reading still make different sets. Without entropy the first
    // state comes from the clock alone.
    explicit ClockGenerator(Clock clock = SystemClock(), Entropy entropy = SystemEntropy());

    // A multiple of 2^-24 from 0 up to 1 - 2^-24.
    float NextValue() override;

    // Mixes the clock reading with four words drawn from the current state,
    // so that a re-seed under an unchanged reading carries on from where the
    // sequence was instead of starting it again.
    void Reseed() override;

    // Whether the first state took in the system's entropy.
    bool StartedFromEntropy() const { return startedFromEntropy_; }

    static Clock SystemClock();
    // The kernel's random bytes (getentropy, which is getrandom on Linux).
    static Entropy SystemEntropy();

private:
    Clock m_clock;
    pcg32 m_engine;
    bool startedFromEntropy_ = false;
};

} // namespace tumblepick
