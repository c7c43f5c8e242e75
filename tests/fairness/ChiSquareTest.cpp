// The corrections for drawing without replacement, checked where they can be
// exactly: averaged over every possible set of k numbers from N, a statistic
// must come out at its degrees of freedom. Then the tests must see a bias
// planted in the drawing, and the 24-bit mapping's bias must be the one
// 2^24 = qN + r gives.

#include "ChiSquare.h"

#include "DrawSet.h"
#include "MappingBias.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace tumblepick::fairness {
namespace {

// Calls visit with every k-subset of 0..n-1, as a list of indexes.
template <typename Visit> void EverySubset(int n, int k, Visit visit)
{
    std::vector<int> subset(static_cast<std::size_t>(k));
    std::iota(subset.begin(), subset.end(), 0);
    for (;;) {
        visit(subset);
        int i = k - 1;
        while (i >= 0 && subset[static_cast<std::size_t>(i)] == n - k + i) {
            --i;
        }
        if (i < 0) {
            return;
        }
        ++subset[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) {
            subset[static_cast<std::size_t>(j)] = subset[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
}

struct Shape
{
    int n;
    int k;
};

class ExactMeanTest : public testing::TestWithParam<Shape>
{
};

// One set alone is the sample: the mean of the statistic over every set it
// could be is exactly what the chi-square distribution's mean, its degrees
// of freedom, says. The plain statistic would average N - k.
TEST_P(ExactMeanTest, StatisticsAverageTheirDegreesOfFreedom)
{
    const auto [n, k] = GetParam();
    double numbers = 0;
    double pairsNumbersPart = 0;
    double pairsPart = 0;
    double pairsStatistic = 0;
    int subsets = 0;
    PairSpread spread;
    EverySubset(n, k, [&](const std::vector<int>& subset) {
        std::vector<std::uint64_t> counts(static_cast<std::size_t>(n), 0);
        std::vector<std::uint64_t> pairs(static_cast<std::size_t>(n * n), 0);
        for (const int a : subset) {
            ++counts[static_cast<std::size_t>(a)];
            for (const int b : subset) {
                if (a < b) {
                    ++pairs[static_cast<std::size_t>(a * n + b)];
                }
            }
        }
        numbers += NumberChiSquare(counts, 1, k).statistic;
        spread = SpreadOfPairs(pairs, 1, n, k);
        pairsNumbersPart += spread.numbersPart;
        pairsPart += spread.pairsPart;
        pairsStatistic += PairChiSquare(pairs, 1, n, k).statistic;
        ++subsets;
    });
    EXPECT_NEAR(numbers / subsets, n - 1, 1e-9);
    EXPECT_NEAR(pairsNumbersPart / subsets / spread.numbersLambda, n - 1, 1e-9);
    EXPECT_NEAR(pairsPart / subsets / spread.pairsLambda, n * (n - 3) / 2.0, 1e-9);
    EXPECT_NEAR(pairsStatistic / subsets, n * (n - 3) / 2.0, 1e-9);
    EXPECT_EQ(
        PairChiSquare(std::vector<std::uint64_t>(static_cast<std::size_t>(n * n)), 1, n, k).df,
        n * (n - 3) / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExactMeanTest,
                         testing::Values(Shape{6, 2}, Shape{7, 3}, Shape{9, 4}, Shape{12, 5},
                                         Shape{11, 8}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.k) + "Of" +
                                    std::to_string(info.param.n);
                         });

TEST(GoodnessOfFitTest, PoolsRareOutcomesWithTheirNeighbours)
{
    // Expected 2, 4, 44, 40, 6, 3, 1 of 100: the first two share a cell, and
    // the last two, short of five together, join the 6 before them.
    const std::vector<double> probabilities{0.02, 0.04, 0.44, 0.40, 0.06, 0.03, 0.01};
    const std::vector<std::uint64_t> observed{1, 5, 49, 35, 6, 3, 1};
    const ChiSquareResult result = GoodnessOfFit(observed, probabilities);
    // Cells: observed 6, 49, 35, 10 against 6, 44, 40, 10.
    EXPECT_DOUBLE_EQ(result.df, 3);
    EXPECT_NEAR(result.statistic, 25.0 / 44 + 25.0 / 40, 1e-12);
}

TEST(GoodnessOfFitTest, OverlapProbabilities)
{
    // Two of four against two of four: share none 1/6, one 4/6, both 1/6.
    const std::vector<double> shared = SharedNumberProbabilities(4, 2);
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_NEAR(shared[0], 1.0 / 6, 1e-12);
    EXPECT_NEAR(shared[1], 4.0 / 6, 1e-12);
    EXPECT_NEAR(shared[2], 1.0 / 6, 1e-12);
    const std::vector<double> keno = SharedNumberProbabilities(80, 22);
    EXPECT_NEAR(std::accumulate(keno.begin(), keno.end(), 0.0), 1.0, 1e-12);
    const std::vector<double> digits = MatchingDigitProbabilities(3);
    EXPECT_NEAR(digits[0], 0.729, 1e-12);
    EXPECT_NEAR(digits[3], 0.001, 1e-12);
}

// Values from a seeded engine, except that every so often one is pushed to
// the bottom of the range, which favours the number 1.
class SkewedSource final : public ValueSource
{
public:
    explicit SkewedSource(double skew) : m_skew(skew) {}
    float NextValue() override
    {
        const float value = static_cast<float>(m_engine() >> 8) * 0x1p-24f;
        return m_coin(m_engine) < m_skew ? value / 49 : value;
    }

private:
    double m_skew;
    std::mt19937 m_engine{20240601};
    std::uniform_real_distribution<double> m_coin{0.0, 1.0};
};

struct LottoSample
{
    std::vector<std::uint64_t> numbers = std::vector<std::uint64_t>(49, 0);
    std::vector<std::uint64_t> pairs = std::vector<std::uint64_t>(49 * 49, 0);
};

LottoSample DrawLotto(ValueSource& source, int sets)
{
    LottoSample sample;
    for (int s = 0; s < sets; ++s) {
        const Set set = DrawSet(GameKind::Lotto, source);
        for (const std::int16_t a : set) {
            ++sample.numbers[static_cast<std::size_t>(a - 1)];
            for (const std::int16_t b : set) {
                if (a < b) {
                    ++sample.pairs[static_cast<std::size_t>((a - 1) * 49 + (b - 1))];
                }
            }
        }
    }
    return sample;
}

TEST(PlantedBiasTest, NumbersTestSeesAOnePercentSkewAndPassesAFairSource)
{
    constexpr int Sets = 200'000;
    SkewedSource fair(0.0);
    SkewedSource skewed(0.01);
    const LottoSample fairSample = DrawLotto(fair, Sets);
    const LottoSample skewedSample = DrawLotto(skewed, Sets);
    EXPECT_GT(NumberChiSquare(fairSample.numbers, Sets, 6).p, 0.001);
    EXPECT_LT(NumberChiSquare(skewedSample.numbers, Sets, 6).p, 1e-9);
    EXPECT_GT(PairChiSquare(fairSample.pairs, Sets, 49, 6).p, 0.001);
}

TEST(MappingBiasTest, FollowsFromTwoToThe24EqualsQNPlusR)
{
    const MappingBias keno = BiasOf(80, false);
    EXPECT_EQ(keno.q, 209'715u);
    EXPECT_EQ(keno.r, 16u);
    EXPECT_NEAR(keno.ratio, 1.0 / 209'715, 1e-15);
    EXPECT_NEAR(keno.likelierExcess, 64.0 / 16'777'216, 1e-15);
    EXPECT_TRUE(keno.matchesTheMapping);

    const MappingBias cash5 = BiasOf(39, false);
    EXPECT_EQ(cash5.r, 1u);
    EXPECT_TRUE(cash5.matchesTheMapping);

    const MappingBias digits = BiasOf(10, true);
    EXPECT_EQ(digits.q, 1'677'721u);
    EXPECT_EQ(digits.r, 6u);
    EXPECT_TRUE(digits.matchesTheMapping);
}

} // namespace
} // namespace tumblepick::fairness
