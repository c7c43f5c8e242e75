#include "ClockGenerator.h"

#include <array>
#include <cstdint>
#include <exception>
#include <random>
#include <utility>

namespace tumblepick {

ClockGenerator::ClockGenerator(Clock clock, Entropy entropy) : m_clock(std::move(clock))
{
    // A clock that does not move (a machine restored from a snapshot, two
    // starts within one reading) would otherwise start every run of the
    // program from PCG's fixed default state and hand out the same sets.
    // Without entropy the program still works, from the clock alone.
    try {
        const std::array<std::uint32_t, 4> words = entropy();
        m_engine.seed((std::uint64_t{words[0]} << 32) | words[1],
                      (std::uint64_t{words[2]} << 32) | words[3]);
        startedFromEntropy_ = true;
    } catch (const std::exception&) {
        startedFromEntropy_ = false;
    }
    Reseed();
}

ClockGenerator::Clock ClockGenerator::SystemClock()
{
    return [] { return std::chrono::system_clock::now(); };
}

ClockGenerator::Entropy ClockGenerator::SystemEntropy()
{
    return [] {
        // The library's default device may be the processor's instruction
        // rather than the kernel's pool; ask for the kernel by name. Both the
        // device and its reads throw when the entropy cannot be had.
        std::random_device device("getentropy");
        std::array<std::uint32_t, 4> words{};
        for (std::uint32_t& word : words) {
            word = device();
        }
        return words;
    };
}

float ClockGenerator::NextValue()
{
    // Twenty-four bits fill a float's significand exactly, so the value is
    // always below 1. A float made from all 32 bits can round up to 1.0, and
    // that would carry a number one past the top of its range.
    return static_cast<float>(m_engine() >> 8) * 0x1p-24f;
}

void ClockGenerator::Reseed()
{
    const auto ticks = static_cast<std::uint64_t>(m_clock().time_since_epoch().count());

    // Four words of state (128 bits) go into the new seed with the reading.
    // Under a frozen clock each re-seed is then a fixed map of the state, and
    // with this many bits carried over it does not come round to an earlier
    // state within any number of sets a user could ask for; carrying only two
    // words would cycle after a few billion sets.
    const auto low = static_cast<std::uint32_t>(ticks);
    const auto high = static_cast<std::uint32_t>(ticks >> 32);
    std::seed_seq mix{low, high, m_engine(), m_engine(), m_engine(), m_engine()};
    std::array<std::uint32_t, 4> words{};
    mix.generate(words.begin(), words.end());

    const std::uint64_t state = (std::uint64_t{words[0]} << 32) | words[1];
    const std::uint64_t stream = (std::uint64_t{words[2]} << 32) | words[3];
    m_engine.seed(state, stream);
}

} // namespace tumblepick
