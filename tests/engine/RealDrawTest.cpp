// Many sets of every game drawn from the real generator the way the run does
// it, one re-seed before each set: the rules hold for all of them, and over
// so many sets every number of the range turns up.

#include "ClockGenerator.h"
#include "DrawSet.h"
#include "RecordingHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tumblepick::test {
namespace {

// With 3000 sets a number that can come up is all but certain to do so: five of fifty give each
// number about 300 appearances, and a B number out of 25 about 120.
constexpr int SetsDrawn = 3000;

class RealDrawTest : public testing::TestWithParam<GameKind>
{
};

TEST_P(RealDrawTest, EverySetKeepsTheRulesOfItsGame)
{
    const GameKind game = GetParam();
    const GameRule rule = RuleOf(game);
    // Digit games run from 0 to 9 whatever rule.top says; the others start at 1.
    const int low = rule.digits ? 0 : 1;
    const int high = rule.digits ? 9 : rule.top;

    ClockGenerator generator;
    std::set<int> seen;
    std::set<int> seenB;
    int setsInRisingOrder = 0;
    int setsWithARepeat = 0;
    int bNumbersEqualToAMainNumber = 0;

    for (int i = 0; i < SetsDrawn; ++i) {
        generator.Reseed();
        const Set set = DrawSet(game, generator);
        ASSERT_EQ(set.size(), static_cast<std::size_t>(SetSize(game)));

        // The B number, where a game has one, sits last, so mainEnd keeps it out of the range,
        // order and repeat checks on the main numbers.
        const auto mainEnd = set.begin() + rule.count;
        for (auto it = set.begin(); it != mainEnd; ++it) {
            ASSERT_GE(*it, low);
            ASSERT_LE(*it, high);
            seen.insert(*it);
        }
        const std::set<std::int16_t> distinct(set.begin(), mainEnd);
        if (!rule.digits) {
            ASSERT_EQ(distinct.size(), static_cast<std::size_t>(rule.count));
        } else if (distinct.size() < static_cast<std::size_t>(rule.count)) {
            ++setsWithARepeat;
        }
        // Equal neighbours count as rising, so 3 3 7 passes. Five different numbers rise by chance
        // once in 120 sets, about 25 times here, so only a full count of rising sets is
        // suspicious.
        if (std::is_sorted(set.begin(), mainEnd)) {
            ++setsInRisingOrder;
        }
        if (rule.extraTop > 0) {
            const std::int16_t b = set.back();
            ASSERT_GE(b, 1);
            ASSERT_LE(b, rule.extraTop);
            seenB.insert(b);
            // The B number is drawn independently of the five, so it should equal one of them in
            // about a tenth of the sets.
            if (std::find(set.begin(), mainEnd, b) != mainEnd) {
                ++bNumbersEqualToAMainNumber;
            }
        }
    }

    // The range checks above let nothing outside low to high into seen, so a matching size means
    // that no number is missing.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low + 1)) << "a number never came up";
    EXPECT_LT(setsInRisingOrder, SetsDrawn) << "the sets look sorted";
    if (rule.digits) {
        EXPECT_GT(setsWithARepeat, 0) << "digits never repeat";
    }
    if (rule.extraTop > 0) {
        EXPECT_EQ(seenB.size(), static_cast<std::size_t>(rule.extraTop));
        EXPECT_GT(bNumbersEqualToAMainNumber, 0) << "the B number is kept apart from the five";
    }
}

INSTANTIATE_TEST_SUITE_P(AllGames, RealDrawTest, testing::ValuesIn(AllGames),
                         [](const testing::TestParamInfo<GameKind>& info) {
                             return NameOf(info.param);
                         });

} // namespace
} // namespace tumblepick::test
