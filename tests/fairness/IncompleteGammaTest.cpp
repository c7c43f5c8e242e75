// The regularised incomplete gamma functions against values worked out to 30
// digits with mpmath, on both sides of x = a + 1 where the series hands over
// to the continued fraction, for small, large and tiny shapes and far tails.

#include "IncompleteGamma.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tumblepick::fairness {
namespace {

struct GammaCase
{
    double a;
    double x;
    double p; // P(a, x)
    double q; // Q(a, x)
};

constexpr GammaCase GammaCases[] = {
    {0.5, 0.1, 0.34527915398142298, 0.65472084601857702},
    {0.5, 2.0, 0.95449973610364159, 0.045500263896358414},
    {1, 3, 0.95021293163213606, 0.049787068367863943},
    {3, 0.5, 0.014387677966970687, 0.98561232203302931},
    {3, 10, 0.99723060428448842, 0.0027693957155115759},
    {10, 5, 0.031828057306204812, 0.96817194269379519},
    {10, 20, 0.99500458769169241, 0.0049954123083075872},
    {12.5, 12.5, 0.53762633707338632, 0.46237366292661368},
    {100, 100, 0.51329879827914866, 0.48670120172085134},
    {100, 80, 0.017108313035133114, 0.98289168696486689},
    {100, 130, 0.99724959163269347, 0.0027504083673065263},
    {499.5, 520, 0.82117583456960502, 0.17882416543039498},
    {1539.5, 1500, 0.15698086277255619, 0.84301913722744381},
    {4999.5, 5100, 0.92170710478461843, 0.078292895215381575},
    {1e-3, 1e-3, 0.99368764670886029, 0.0063123532911397099},
};

// Relative precision, which keeps its meaning in the far tails.
void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-10 * std::fabs(expected) + 1e-300) << expected;
}

TEST(IncompleteGammaTest, MatchesKnownValues)
{
    for (const GammaCase& c : GammaCases) {
        SCOPED_TRACE(testing::Message() << "a = " << c.a << ", x = " << c.x);
        ExpectClose(GammaP(c.a, c.x), c.p);
        ExpectClose(GammaQ(c.a, c.x), c.q);
    }
}

TEST(IncompleteGammaTest, FarTailsKeepTheirPrecision)
{
    // P(50, 0.01) is far below the rounding of 1 - Q.
    ExpectClose(GammaP(50, 0.01), 3.2558721772148934e-165);
    // Q(1, x) = e^-x exactly.
    ExpectClose(GammaQ(1, 600), std::exp(-600.0));
    // P(1/2, x) = erf(sqrt x).
    for (const double x : {1e-8, 0.3, 4.0, 30.0}) {
        ExpectClose(GammaP(0.5, x), std::erf(std::sqrt(x)));
        ExpectClose(GammaQ(0.5, x), std::erfc(std::sqrt(x)));
    }
}

TEST(IncompleteGammaTest, EdgesOfTheDomain)
{
    EXPECT_EQ(GammaP(3, 0), 0.0);
    EXPECT_EQ(GammaQ(3, 0), 1.0);
    EXPECT_EQ(GammaP(3, INFINITY), 1.0);
    EXPECT_EQ(GammaQ(3, INFINITY), 0.0);
    EXPECT_TRUE(std::isnan(GammaP(0, 1)));
    EXPECT_TRUE(std::isnan(GammaQ(-1, 1)));
    EXPECT_TRUE(std::isnan(GammaP(2, -1)));
    EXPECT_TRUE(std::isnan(GammaQ(2, NAN)));
}

TEST(ChiSquarePValueTest, MatchesKnownValues)
{
    struct Case
    {
        double chiSquare;
        double df;
        double p;
    };
    constexpr Case cases[] = {
        {3.841458820694124, 1, 0.05},      {18.307038053275146, 10, 0.05},
        {1080, 999, 0.037525256967391258}, {9500, 9999, 0.99983105643440305},
        {3200, 3080, 0.06450825771575918},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chi-square " << c.chiSquare << ", df " << c.df);
        ExpectClose(ChiSquarePValue(c.chiSquare, c.df), c.p);
    }
    EXPECT_EQ(ChiSquarePValue(0, 5), 1.0);
}

TEST(PoissonTest, TailsMatchTheSumOfTheTerms)
{
    for (const double mean : {0.02, 1.7, 12.0, 100.0}) {
        double term = std::exp(-mean);
        double atMost = 0;
        for (long long k = 0; k < 150; ++k) {
            atMost += term;
            SCOPED_TRACE(testing::Message() << "k = " << k << ", mean " << mean);
            ExpectClose(PoissonAtMost(k, mean), atMost);
            // P(X >= k + 1) = 1 - P(X <= k); compared where it is not lost
            // in rounding.
            if (atMost < 0.999) {
                EXPECT_NEAR(PoissonAtLeast(k + 1, mean), 1 - atMost, 1e-12);
            }
            term *= mean / static_cast<double>(k + 1);
        }
    }
    EXPECT_EQ(PoissonAtLeast(0, 3), 1.0);
    EXPECT_EQ(PoissonAtLeast(1, 0), 0.0);
    EXPECT_EQ(PoissonAtMost(0, 0), 1.0);
    EXPECT_EQ(PoissonAtMost(-1, 3), 0.0);
}

} // namespace
} // namespace tumblepick::fairness
