#include "ClockGenerator.h"

#include <array>
#include <cstdint>
#include <random>
#include <utility>

namespace tumblepick {

ClockGenerator::ClockGenerator(Clock clock) : clock_(std::move(clock))
{
    Reseed();
}

ClockGenerator::Clock ClockGenerator::SystemClock()
{
    return [] { return std::chrono::system_clock::now(); };
}

float ClockGenerator::NextValue()
{
    // Twenty-four bits fill a float's significand exactly, so the value is
    // always below 1. A float made from all 32 bits can round up to 1.0, and
    // that would carry a number one past the top of its range.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

void ClockGenerator::Reseed()
{
    const auto ticks = static_cast<std::uint64_t>(clock_().time_since_epoch().count());

    // Four words of state (128 bits) go into the new seed with the reading.
    // Under a frozen clock each re-seed is then a fixed map of the state, and
    // with this many bits carried over it does not come round to an earlier
    // state within any number of sets a user could ask for; carrying only two
    // words would cycle after a few billion sets.
    const auto low = static_cast<std::uint32_t>(ticks);
    const auto high = static_cast<std::uint32_t>(ticks >> 32);
    std::seed_seq mix{low, high, engine_(), engine_(), engine_(), engine_()};
    std::array<std::uint32_t, 4> words{};
    mix.generate(words.begin(), words.end());

    const std::uint64_t state = (std::uint64_t{words[0]} << 32) | words[1];
    const std::uint64_t stream = (std::uint64_t{words[2]} << 32) | words[3];
    engine_.seed(state, stream);
}

} // namespace tumblepick
