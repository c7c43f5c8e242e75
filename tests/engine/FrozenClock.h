#pragma once
// A clock for the generator tests that always reads the same time and counts
// how often it was read, and entropy sources that fail or always give the
// same words.

#include "ClockGenerator.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <system_error>

namespace tumblepick::test {

struct FrozenClock
{
    std::chrono::system_clock::time_point reading{std::chrono::seconds{1'700'000'000}};
    std::shared_ptr<int> reads = std::make_shared<int>(0);

    ClockGenerator::Clock Clock() const
    {
        return [reading = reading, reads = reads] {
            ++*reads;
            return reading;
        };
    }
};

// Fails the way std::random_device does when the kernel gives nothing.
inline ClockGenerator::Entropy FailingEntropy()
{
    return []() -> std::array<std::uint32_t, 4> {
        throw std::system_error(std::make_error_code(std::errc::function_not_supported),
                                "no entropy");
    };
}

inline ClockGenerator::Entropy FixedEntropy()
{
    return [] { return std::array<std::uint32_t, 4>{0x9e3779b9u, 0x7f4a7c15u, 1u, 2u}; };
}

} // namespace tumblepick::test
