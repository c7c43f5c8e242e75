// Every value the generator can yield is a multiple of 2^-24 below 1. Passing
// all 2^24 of them through the mappings shows that each number of a range
// gets an equal share, to within one value, and that none falls outside.

#include "DrawSet.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tumblepick::test {
namespace {

constexpr std::uint32_t ValueCount = 1u << 24;

float EveryValue(std::uint32_t i)
{
    return static_cast<float>(i) * 0x1p-24f;
}

// Outcomes counted by their value; outside holds every outcome off the range.
struct Tally
{
    std::vector<std::uint32_t> counts;
    std::uint32_t outside = 0;
};

template <typename Mapping> Tally TallyAllValues(int low, int high, Mapping mapping)
{
    Tally tally;
    tally.counts.assign(static_cast<std::size_t>(high + 1), 0);
    for (std::uint32_t i = 0; i < ValueCount; ++i) {
        const int outcome = mapping(EveryValue(i));
        if (outcome < low || outcome > high) {
            ++tally.outside;
        } else {
            ++tally.counts[static_cast<std::size_t>(outcome)];
        }
    }
    return tally;
}

void ExpectEvenShares(const Tally& tally, int low, int high)
{
    const std::uint32_t outcomes = static_cast<std::uint32_t>(high - low + 1);
    const std::uint32_t fewest = ValueCount / outcomes;
    const std::uint32_t most = fewest + (ValueCount % outcomes == 0 ? 0 : 1);
    EXPECT_EQ(tally.outside, 0u);
    for (int outcome = low; outcome <= high; ++outcome) {
        const std::uint32_t count = tally.counts[static_cast<std::size_t>(outcome)];
        EXPECT_GE(count, fewest) << "outcome " << outcome;
        EXPECT_LE(count, most) << "outcome " << outcome;
    }
}

class LotteryNumberFairness : public testing::TestWithParam<std::int16_t>
{
};

TEST_P(LotteryNumberFairness, EveryNumberGetsAnEqualShareOfAllValues)
{
    const std::int16_t top = GetParam();
    const Tally tally = TallyAllValues(1, top, [top](float r) { return LotteryNumber(top, r); });
    ExpectEvenShares(tally, 1, top);
}

INSTANTIATE_TEST_SUITE_P(Ranges, LotteryNumberFairness,
                         testing::Values<std::int16_t>(10, 25, 39, 49, 50, 80),
                         [](const testing::TestParamInfo<std::int16_t>& info) {
                             return "OneTo" + std::to_string(info.param);
                         });

TEST(DigitFairness, EveryDigitGetsAnEqualShareOfAllValues)
{
    const Tally tally = TallyAllValues(0, 9, [](float r) { return Digit(r); });
    ExpectEvenShares(tally, 0, 9);
}

} // namespace
} // namespace tumblepick::test
