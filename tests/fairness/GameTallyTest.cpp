// What the tally counts from sets fed in by hand: numbers, places, pairs,
// whole outcomes, the B number, and the comparison with the set before, where
// a lottery ticket is the same in any order but a Pick ticket is not.

#include "GameTally.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tumblepick::fairness {
namespace {

TEST(GameTallyTest, CountsNumbersPlacesPairsAndTheBNumber)
{
    GameTally tally(GameKind::BigGame);
    tally.Add({1, 2, 3, 4, 5, 3});
    tally.Add({5, 4, 3, 2, 1, 3});
    tally.Add({50, 49, 48, 47, 46, 25});
    EXPECT_EQ(tally.Sets(), 3u);
    EXPECT_EQ(tally.Numbers()[0], 2u);
    EXPECT_EQ(tally.Numbers()[49], 1u);
    EXPECT_EQ(tally.Places()[0 * 50 + 0], 1u);  // 1 first once
    EXPECT_EQ(tally.Places()[4 * 50 + 0], 1u);  // 1 fifth once
    EXPECT_EQ(tally.Places()[0 * 50 + 49], 1u); // 50 first once
    EXPECT_EQ(tally.Pairs()[0 * 50 + 4], 2u);   // 1 with 5, whatever the order
    EXPECT_EQ(tally.Pairs()[4 * 50 + 0], 0u);
    EXPECT_EQ(tally.Extras()[2], 2u);
    EXPECT_EQ(tally.ExtraEqualsMain(), 2u);
    EXPECT_EQ(tally.SameAsBefore(), 1u);
    EXPECT_EQ(tally.SharedWithBefore()[5], 1u);
    EXPECT_EQ(tally.SharedWithBefore()[0], 1u);
}

TEST(GameTallyTest, ABigGameTicketDiffersWhenOnlyTheBNumberDoes)
{
    GameTally tally(GameKind::BigGame);
    tally.Add({1, 2, 3, 4, 5, 3});
    tally.Add({1, 2, 3, 4, 5, 4});
    EXPECT_EQ(tally.SameAsBefore(), 0u);
    EXPECT_EQ(tally.SharedWithBefore()[5], 1u);
}

TEST(GameTallyTest, PickTicketsMatchPlaceByPlace)
{
    GameTally tally(GameKind::Pick3);
    tally.Add({1, 2, 3});
    tally.Add({1, 2, 3});
    tally.Add({3, 2, 1});
    tally.Add({0, 0, 0});
    EXPECT_EQ(tally.Outcomes()[123], 2u);
    EXPECT_EQ(tally.Outcomes()[321], 1u);
    EXPECT_EQ(tally.Outcomes()[0], 1u);
    EXPECT_EQ(tally.Numbers()[0], 3u);
    EXPECT_EQ(tally.SameAsBefore(), 1u);
    EXPECT_EQ(tally.SharedWithBefore()[3], 1u); // 123 after 123
    EXPECT_EQ(tally.SharedWithBefore()[1], 1u); // 321 after 123: the 2
    EXPECT_EQ(tally.SharedWithBefore()[0], 1u); // 000 after 321
    EXPECT_TRUE(tally.Pairs().empty());
}

TEST(GameTallyTest, RefusesSetsOffTheTicket)
{
    GameTally lotto(GameKind::Lotto);
    EXPECT_THROW(lotto.Add({0, 2, 3, 4, 5, 6}), std::out_of_range);
    EXPECT_THROW(lotto.Add({1, 2, 3, 4, 5, 50}), std::out_of_range);
    EXPECT_THROW(lotto.Add({1, 2, 3, 4, 5}), std::length_error);
    GameTally big(GameKind::BigGame);
    EXPECT_THROW(big.Add({1, 2, 3, 4, 5, 26}), std::out_of_range);
    EXPECT_EQ(lotto.Sets(), 0u);
}

} // namespace
} // namespace tumblepick::fairness
