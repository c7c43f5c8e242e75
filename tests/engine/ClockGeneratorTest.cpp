// The generator's promises to the drawing: values below 1, a sequence that
// moves on with every call, re-seeds under one clock reading that carry on
// instead of starting over, and starts of the program that differ even when
// the clock does not move. The promises hold whether or not the system's
// entropy could be read.

#include "ClockGenerator.h"

#include "DrawSet.h"
#include "FrozenClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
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

// The first set a newly started program makes: the run re-seeds before it.
Set FirstSet(ClockGenerator& generator, GameKind game)
{
    generator.Reseed();
    return DrawSet(game, generator);
}

struct EntropyCase
{
    std::string name;
    ClockGenerator::Entropy (*make)();
};

const EntropyCase SystemEntropyCase{"SystemEntropy", &ClockGenerator::SystemEntropy};
const EntropyCase FailingEntropyCase{"FailingEntropy", &FailingEntropy};
const EntropyCase FixedEntropyCase{"FixedEntropy", &FixedEntropy};

class GeneratorPropertyTest : public testing::TestWithParam<EntropyCase>
{
protected:
    ClockGenerator Make(const FrozenClock& clock) const
    {
        return ClockGenerator(clock.Clock(), GetParam().make());
    }
};

TEST_P(GeneratorPropertyTest, ValuesAreWholeMultiplesOfTwoToTheMinus24BelowOne)
{
    ClockGenerator generator = Make(FrozenClock{});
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

TEST_P(GeneratorPropertyTest, ConsecutiveValuesDiffer)
{
    ClockGenerator generator = Make(FrozenClock{});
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

TEST_P(GeneratorPropertyTest, ReadsTheClockOncePerReseed)
{
    const FrozenClock clock;
    ClockGenerator generator = Make(clock);
    const int atStart = *clock.reads;
    generator.Reseed();
    generator.Reseed();
    for (int i = 0; i < 10; ++i) {
        generator.NextValue();
    }
    EXPECT_EQ(*clock.reads - atStart, 2);
}

TEST_P(GeneratorPropertyTest, ReseedUnderTheSameReadingDoesNotRepeatTheSequence)
{
    ClockGenerator generator = Make(FrozenClock{});
    const std::vector<float> first = ValuesAfterReseed(generator, 8);
    const std::vector<float> second = ValuesAfterReseed(generator, 8);
    EXPECT_NE(first, second);

    const Set a = FirstSet(generator, GameKind::Lotto);
    const Set b = FirstSet(generator, GameKind::Lotto);
    EXPECT_NE(a, b);
}

// Under a frozen clock each re-seed maps the state onto a new one; a short
// cycle of that map would hand out the same sets over and over.
TEST_P(GeneratorPropertyTest, FrozenClockDoesNotCycle)
{
    constexpr int Sets = 100'000;
    ClockGenerator generator = Make(FrozenClock{});
    std::vector<Set> sets;
    sets.reserve(Sets);
    for (int i = 0; i < Sets; ++i) {
        sets.push_back(FirstSet(generator, GameKind::Lotto));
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

INSTANTIATE_TEST_SUITE_P(Entropy, GeneratorPropertyTest,
                         testing::Values(SystemEntropyCase, FailingEntropyCase),
                         [](const testing::TestParamInfo<EntropyCase>& info) {
                             return info.param.name;
                         });

// Two starts of the program under one clock reading (a clock that does not
// move, a machine restored from a snapshot) make different sets, because the
// first state takes in the system's entropy.
TEST(ClockGeneratorStartTest, StartsUnderOneClockReadingMakeDifferentFirstSets)
{
    const FrozenClock clock;
    for (const GameKind game : {GameKind::Lotto, GameKind::Keno}) {
        ClockGenerator first(clock.Clock());
        ClockGenerator second(clock.Clock());
        ASSERT_TRUE(first.StartedFromEntropy());
        ASSERT_TRUE(second.StartedFromEntropy());
        EXPECT_NE(FirstSet(first, game), FirstSet(second, game));
    }
}

// When the entropy cannot be read the program carries on from the clock
// alone, as it did before the entropy was there: same reading, same sets.
TEST(ClockGeneratorStartTest, FailingEntropyFallsBackToTheClock)
{
    const FrozenClock clock;
    ClockGenerator first(clock.Clock(), FailingEntropy());
    ClockGenerator second(clock.Clock(), FailingEntropy());
    ClockGenerator missing(clock.Clock(), ClockGenerator::Entropy{});
    EXPECT_FALSE(first.StartedFromEntropy());
    EXPECT_FALSE(missing.StartedFromEntropy());
    const Set set = FirstSet(first, GameKind::Keno);
    EXPECT_EQ(FirstSet(second, GameKind::Keno), set);
    EXPECT_EQ(FirstSet(missing, GameKind::Keno), set);
}

struct ReadingCase
{
    std::string name;
    std::chrono::system_clock::duration later; // how far the second clock is ahead
};

class ClockReadingTest : public testing::TestWithParam<std::tuple<ReadingCase, EntropyCase>>
{
};

// The seed comes from the clock: the same readings (and entropy) make the
// same sets, and readings that differ in either half of their ticks make
// different ones.
TEST_P(ClockReadingTest, SetsFollowTheClockReading)
{
    const auto& [reading, entropy] = GetParam();
    FrozenClock clock;
    FrozenClock same;
    FrozenClock other;
    other.reading += reading.later;
    ClockGenerator generator(clock.Clock(), entropy.make());
    ClockGenerator twin(same.Clock(), entropy.make());
    ClockGenerator apart(other.Clock(), entropy.make());

    const std::vector<float> values = ValuesAfterReseed(generator, 8);
    EXPECT_EQ(ValuesAfterReseed(twin, 8), values);
    EXPECT_NE(ValuesAfterReseed(apart, 8), values);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ClockReadingTest,
    testing::Combine(testing::Values(ReadingCase{"OneTick", std::chrono::system_clock::duration{1}},
                                     ReadingCase{"HighWord",
                                                 std::chrono::system_clock::duration{1LL << 32}}),
                     testing::Values(FixedEntropyCase, FailingEntropyCase)),
    [](const testing::TestParamInfo<std::tuple<ReadingCase, EntropyCase>>& info) {
        return std::get<0>(info.param).name + std::get<1>(info.param).name;
    });

} // namespace
} // namespace tumblepick::test
