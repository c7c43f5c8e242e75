#include "ChiSquare.h"

#include "IncompleteGamma.h"

#include <cmath>
#include <numeric>

namespace tumblepick::fairness {

namespace {

ChiSquareResult Result(double statistic, double df)
{
    return {statistic, df, ChiSquarePValue(statistic, df)};
}

double Choose(int n, int k)
{
    if (k < 0 || k > n) {
        return 0;
    }
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

} // namespace

ChiSquareResult UniformChiSquare(std::span<const std::uint64_t> counts)
{
    const double total =
        static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}));
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0;
    for (const std::uint64_t count : counts) {
        const double deviation = static_cast<double>(count) - expected;
        statistic += deviation * deviation / expected;
    }
    return Result(statistic, static_cast<double>(counts.size()) - 1);
}

ChiSquareResult NumberChiSquare(std::span<const std::uint64_t> counts, std::uint64_t sets, int k)
{
    const double n = static_cast<double>(counts.size());
    const double expected = static_cast<double>(sets) * k / n;
    double plain = 0;
    for (const std::uint64_t count : counts) {
        const double deviation = static_cast<double>(count) - expected;
        plain += deviation * deviation / expected;
    }
    return Result(plain * (n - 1) / (n - k), n - 1);
}

PairSpread SpreadOfPairs(std::span<const std::uint64_t> pairCounts, std::uint64_t sets, int n,
                         int k)
{
    const double N = n;
    // Chances that a set holds two, three or four given numbers.
    const double p2 = k * (k - 1.0) / (N * (N - 1));
    const double p3 = p2 * (k - 2.0) / (N - 2);
    const double p4 = p3 * (k - 3.0) / (N - 3);
    // Covariance of two pair indicators: the same pair, pairs sharing one
    // number, pairs sharing none.
    const double same = p2 - p2 * p2;
    const double touching = (k >= 3 ? p3 : 0.0) - p2 * p2;
    const double apart = (k >= 4 ? p4 : 0.0) - p2 * p2;

    PairSpread spread;
    // The covariance matrix is same + touching * A1 + apart * A2 with A1 the
    // adjacency of the pairs that share a number; A1's eigenvalues on the two
    // parts are N - 4 and -2, A2's are 3 - N and 1.
    spread.numbersLambda = same + touching * (N - 4) + apart * (3 - N);
    spread.pairsLambda = same - 2 * touching + apart;

    const double mean = static_cast<double>(sets) * p2;
    auto deviation = [&](int a, int b) {
        const int low = a < b ? a : b;
        const int high = a < b ? b : a;
        return static_cast<double>(pairCounts[static_cast<std::size_t>(low * n + high)]) - mean;
    };
    // Every set holds exactly k(k - 1)/2 pairs, so the deviations sum to
    // nothing; the part the numbers explain is (r_a + r_b) / (N - 2), with
    // r_a the sum of the deviations of the pairs holding a.
    std::vector<double> rowSums(static_cast<std::size_t>(n), 0.0);
    double total = 0;
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            if (a != b) {
                rowSums[static_cast<std::size_t>(a)] += deviation(a, b);
            }
        }
    }
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            const double d = deviation(a, b);
            const double explained =
                (rowSums[static_cast<std::size_t>(a)] + rowSums[static_cast<std::size_t>(b)]) /
                (N - 2);
            total += d * d;
            spread.numbersPart += explained * explained;
        }
    }
    spread.pairsPart = total - spread.numbersPart;
    return spread;
}

ChiSquareResult PairChiSquare(std::span<const std::uint64_t> pairCounts, std::uint64_t sets, int n,
                              int k)
{
    const PairSpread spread = SpreadOfPairs(pairCounts, sets, n, k);
    return Result(spread.pairsPart / (static_cast<double>(sets) * spread.pairsLambda),
                  n * (n - 3.0) / 2);
}

ChiSquareResult GoodnessOfFit(std::span<const std::uint64_t> observed,
                              std::span<const double> probabilities)
{
    const double total =
        static_cast<double>(std::accumulate(observed.begin(), observed.end(), std::uint64_t{0}));
    // Pool in order of the outcomes, so that only neighbours share a cell.
    std::vector<double> cellsObserved;
    std::vector<double> cellsExpected;
    double pooledObserved = 0;
    double pooledExpected = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        pooledObserved += static_cast<double>(observed[i]);
        pooledExpected += total * probabilities[i];
        if (pooledExpected >= 5) {
            cellsObserved.push_back(pooledObserved);
            cellsExpected.push_back(pooledExpected);
            pooledObserved = 0;
            pooledExpected = 0;
        }
    }
    // A short tail left over joins the last full cell.
    if (!cellsExpected.empty()) {
        cellsObserved.back() += pooledObserved;
        cellsExpected.back() += pooledExpected;
    }
    double statistic = 0;
    for (std::size_t i = 0; i < cellsExpected.size(); ++i) {
        const double deviation = cellsObserved[i] - cellsExpected[i];
        statistic += deviation * deviation / cellsExpected[i];
    }
    return Result(statistic, static_cast<double>(cellsExpected.size()) - 1);
}

std::vector<double> SharedNumberProbabilities(int n, int k)
{
    std::vector<double> probabilities;
    for (int shared = 0; shared <= k; ++shared) {
        probabilities.push_back(Choose(k, shared) * Choose(n - k, k - shared) / Choose(n, k));
    }
    return probabilities;
}

std::vector<double> MatchingDigitProbabilities(int k)
{
    std::vector<double> probabilities;
    for (int matching = 0; matching <= k; ++matching) {
        probabilities.push_back(Choose(k, matching) * std::pow(0.1, matching) *
                                std::pow(0.9, k - matching));
    }
    return probabilities;
}

} // namespace tumblepick::fairness
