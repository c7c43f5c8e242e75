// Drawing with scripted values: the two mappings, the redraw of a clashing
// candidate, the B number and the digits.

#include "DrawSet.h"

#include "ScriptedValues.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace tumblepick::test {
namespace {

const float LargestBelowOne = std::nextafter(1.0f, 0.0f);

// The value that falls in the middle of number's slot among 1..top.
float ValueFor(int number, int top)
{
    return (static_cast<float>(number) - 0.5f) / static_cast<float>(top);
}

struct MappingCase
{
    std::string name;
    std::int16_t top;
    float r;
    std::int16_t expected;
};

class LotteryNumberTest : public testing::TestWithParam<MappingCase>
{
};

TEST_P(LotteryNumberTest, GivesTheWholePartOfTopTimesValuePlusOne)
{
    const MappingCase& c = GetParam();
    EXPECT_EQ(LotteryNumber(c.top, c.r), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LotteryNumberTest,
    testing::Values(
        MappingCase{"Cash5Half", 39, 0.5f, 20}, MappingCase{"Cash5Quarter", 39, 0.25f, 10},
        MappingCase{"Cash5NineTenths", 39, 0.9f, 36},
        MappingCase{"Cash5ThreeQuarters", 39, 0.75f, 30},
        MappingCase{"ExactSlotEdgeGoesUp", 10, 0.5f, 6}, MappingCase{"KenoHalf", 80, 0.5f, 41},
        MappingCase{"ZeroBigGame", 50, 0.0f, 1}, MappingCase{"ZeroLotto", 49, 0.0f, 1},
        MappingCase{"ZeroCash5", 39, 0.0f, 1}, MappingCase{"ZeroKeno", 80, 0.0f, 1},
        MappingCase{"ZeroB", 25, 0.0f, 1}, MappingCase{"TopBigGame", 50, LargestBelowOne, 50},
        MappingCase{"TopLotto", 49, LargestBelowOne, 49},
        MappingCase{"TopCash5", 39, LargestBelowOne, 39},
        MappingCase{"TopKeno", 80, LargestBelowOne, 80},
        MappingCase{"TopB", 25, LargestBelowOne, 25},
        // A source that breaks its promise still lands on the ticket.
        MappingCase{"OneStaysAtTop", 49, 1.0f, 49},
        MappingCase{"NegativeStaysAtOne", 49, -0.25f, 1},
        MappingCase{"NotANumberGivesOne", 49, std::numeric_limits<float>::quiet_NaN(), 1}),
    [](const testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

class DigitTest : public testing::TestWithParam<MappingCase>
{
};

TEST_P(DigitTest, GivesTheWholePartOfTenTimesValue)
{
    const MappingCase& c = GetParam();
    EXPECT_EQ(Digit(c.r), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DigitTest,
    testing::Values(MappingCase{"Zero", 0, 0.0f, 0}, MappingCase{"Half", 0, 0.5f, 5},
                    // 0.1f lies just above a tenth, so it is already digit 1.
                    MappingCase{"JustAboveATenth", 0, 0.1f, 1},
                    MappingCase{"JustBelowATenth", 0, std::nextafter(0.1f, 0.0f), 0},
                    MappingCase{"LargestBelowOne", 0, LargestBelowOne, 9},
                    MappingCase{"OneStaysAtNine", 0, 1.0f, 9},
                    MappingCase{"NegativeStaysAtZero", 0, -0.5f, 0}),
    [](const testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

struct DrawCase
{
    std::string name;
    GameKind game;
    std::vector<float> values; // every value the draw must use, in order
    Set expected;
};

class ScriptedDrawTest : public testing::TestWithParam<DrawCase>
{
};

// The set must come out exactly as listed, in draw order, and use every
// scripted value and no more: one per number plus one per rejected candidate.
TEST_P(ScriptedDrawTest, DrawsTheListedSetFromExactlyTheScriptedValues)
{
    const DrawCase& c = GetParam();
    ScriptedValues source(c.values);
    EXPECT_EQ(DrawSet(c.game, source), c.expected);
    EXPECT_EQ(source.Remaining(), 0u);
}

std::vector<float> KenoValuesWithClashes()
{
    // Twenty-two numbers counting down from 80 to 59, with candidates that
    // repeat the first, the latest and a middle accepted number in between.
    std::vector<float> values;
    for (int number = 80; number >= 59; --number) {
        if (number == 70) {
            values.push_back(ValueFor(80, 80));
            values.push_back(ValueFor(71, 80));
            values.push_back(ValueFor(75, 80));
        }
        values.push_back(ValueFor(number, 80));
    }
    values.front() = LargestBelowOne;
    return values;
}

Set KenoCountdown()
{
    Set set;
    for (std::int16_t number = 80; number >= 59; --number) {
        set.push_back(number);
    }
    return set;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ScriptedDrawTest,
    testing::Values(
        // The second 0.5 gives 20 again, so only that candidate is drawn anew.
        DrawCase{"Cash5SecondCandidateRedrawn",
                 GameKind::Cash5,
                 {0.5f, 0.5f, 0.25f, 0.9f, 0.0f, 0.75f},
                 {20, 10, 36, 1, 30}},
        // One place redrawn twice, once against the latest number and once
        // against the first; the numbers stay in draw order.
        DrawCase{"LottoRedrawsOnlyTheCurrentPlace",
                 GameKind::Lotto,
                 {0.5f, 0.5f, 0.0f, 0.0f, 0.5f, LargestBelowOne, 0.25f, 0.75f, 0.1f},
                 {25, 1, 49, 13, 37, 5}},
        DrawCase{"KenoKeepsAcceptedNumbersInPlace", GameKind::Keno, KenoValuesWithClashes(),
                 KenoCountdown()},
        // The B number 3 equals the second main number and is kept.
        DrawCase{"BigGameBNumberMayEqualAMainNumber",
                 GameKind::BigGame,
                 {ValueFor(10, 50), ValueFor(3, 50), ValueFor(50, 50), ValueFor(1, 50),
                  ValueFor(25, 50), ValueFor(3, 25)},
                 {10, 3, 50, 1, 25, 3}},
        DrawCase{"BigGameTopsOfBothRanges",
                 GameKind::BigGame,
                 {LargestBelowOne, 0.0f, 0.5f, 0.25f, 0.75f, LargestBelowOne},
                 {50, 1, 26, 13, 38, 25}},
        DrawCase{"Pick3AllZero", GameKind::Pick3, {0.0f, 0.0f, 0.0f}, {0, 0, 0}},
        DrawCase{"Pick4AllNine",
                 GameKind::Pick4,
                 {LargestBelowOne, LargestBelowOne, LargestBelowOne, LargestBelowOne},
                 {9, 9, 9, 9}},
        DrawCase{
            "Pick4RepeatsUnsorted", GameKind::Pick4, {0.95f, 0.05f, 0.5f, 0.05f}, {9, 0, 5, 0}}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

} // namespace
} // namespace tumblepick::test
