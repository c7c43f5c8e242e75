// The generator's promises to the drawing: values below 1, a sequence that
// moves on with every call, and re-seeds under one clock reading that carry on
// instead of starting over.

#include "ClockGenerator.h"

#include "DrawSet.h"
#include "FrozenClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tumblepick::test {
namespace {

std::vector<float> ValuesAfterReseed(ClockGenerator& generator, int count)
{
    generator.Reseed();
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator.NextValue());
    }
    return values;
}

TEST(ClockGeneratorTest, ValuesAreWholeMultiplesOfTwoToTheMinus24BelowOne)
{
    ClockGenerator generator(FrozenClock{}.Clock());
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = generator.NextValue();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const double scaled = static_cast<double>(r) * 0x1p24;
        ASSERT_EQ(scaled, std::floor(scaled)) << r;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(ClockGeneratorTest, ConsecutiveValuesDiffer)
{
    ClockGenerator generator(FrozenClock{}.Clock());
    // Two equal neighbours among 2^24 possible values turn up about once in
    // sixteen million pairs.
    int equalNeighbours = 0;
    float previous = generator.NextValue();
    for (int i = 0; i < 100'000; ++i) {
        const float r = generator.NextValue();
        equalNeighbours += r == previous ? 1 : 0;
        previous = r;
    }
    EXPECT_LE(equalNeighbours, 1);
}

TEST(ClockGeneratorTest, ReadsTheClockOncePerReseed)
{
    const FrozenClock clock;
    ClockGenerator generator(clock.Clock());
    const int atStart = *clock.reads;
    generator.Reseed();
    generator.Reseed();
    for (int i = 0; i < 10; ++i) {
        generator.NextValue();
    }
    EXPECT_EQ(*clock.reads - atStart, 2);
}

TEST(ClockGeneratorTest, ReseedUnderTheSameReadingDoesNotRepeatTheSequence)
{
    ClockGenerator generator(FrozenClock{}.Clock());
    const std::vector<float> first = ValuesAfterReseed(generator, 8);
    const std::vector<float> second = ValuesAfterReseed(generator, 8);
    EXPECT_NE(first, second);

    generator.Reseed();
    const Set a = DrawSet(GameKind::Lotto, generator);
    generator.Reseed();
    const Set b = DrawSet(GameKind::Lotto, generator);
    EXPECT_NE(a, b);
}

// Under a frozen clock each re-seed maps the state onto a new one; a short
// cycle of that map would hand out the same sets over and over.
TEST(ClockGeneratorTest, FrozenClockDoesNotCycle)
{
    constexpr int Sets = 100'000;
    ClockGenerator generator(FrozenClock{}.Clock());
    std::vector<Set> sets;
    sets.reserve(Sets);
    for (int i = 0; i < Sets; ++i) {
        generator.Reseed();
        sets.push_back(DrawSet(GameKind::Lotto, generator));
    }
    for (int i = 1; i + 2 < Sets; ++i) {
        ASSERT_FALSE(sets[i] == sets[0] && sets[i + 1] == sets[1] && sets[i + 2] == sets[2])
            << "the opening sets come back at set " << i;
    }
    for (int i = 0; i + 2 < Sets - 2; ++i) {
        ASSERT_FALSE(sets[i] == sets[Sets - 2] && sets[i + 1] == sets[Sets - 1])
            << "the closing sets already came at set " << i;
    }
}

struct ReadingCase
{
    std::string name;
    std::chrono::system_clock::duration later; // how far the second clock is ahead
};

class ClockReadingTest : public testing::TestWithParam<ReadingCase>
{
};

// The seed comes from the clock: the same readings make the same sets, and
// readings that differ in either half of their ticks make different ones.
TEST_P(ClockReadingTest, SetsFollowTheClockReading)
{
    FrozenClock clock;
    FrozenClock same;
    FrozenClock other;
    other.reading += GetParam().later;
    ClockGenerator generator(clock.Clock());
    ClockGenerator twin(same.Clock());
    ClockGenerator apart(other.Clock());

    const std::vector<float> values = ValuesAfterReseed(generator, 8);
    EXPECT_EQ(ValuesAfterReseed(twin, 8), values);
    EXPECT_NE(ValuesAfterReseed(apart, 8), values);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ClockReadingTest,
    testing::Values(ReadingCase{"OneTick", std::chrono::system_clock::duration{1}},
                    ReadingCase{"HighWord", std::chrono::system_clock::duration{1LL << 32}}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

} // namespace
} // namespace tumblepick::test
