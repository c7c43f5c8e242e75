#pragma once
// A clock for the generator tests that always reads the same time and counts
// how often it was read.

#include "ClockGenerator.h"

#include <chrono>
#include <memory>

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

} // namespace tumblepick::test
