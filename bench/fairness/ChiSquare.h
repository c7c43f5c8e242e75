#pragma once
// Chi-square tests of counted draws. Each returns the statistic, its degrees
// of freedom and its p-value. Numbers drawn without replacement and pairs of
// them are not independent cells, so their statistics are scaled by the
// covariance that drawing k different numbers from N gives them; without
// that the plain statistic would sit well below its degrees of freedom and
// hide a real bias.

#include <cstdint>
#include <span>
#include <vector>

namespace tumblepick::fairness {

struct ChiSquareResult
{
    double statistic = 0;
    double df = 0;
    double p = 1;
};

// Counts of equally likely outcomes (a multinomial sample).
ChiSquareResult UniformChiSquare(std::span<const std::uint64_t> counts);

// How often each of the numbers 1..N (index 0..N-1) came up in `sets` sets
// of k different numbers. Each count is binomial(sets, k/N), and the counts
// are negatively correlated; the statistic is the plain one times
// (N - 1) / (N - k), which makes it chi-square with N - 1 degrees of freedom.
ChiSquareResult NumberChiSquare(std::span<const std::uint64_t> counts, std::uint64_t sets, int k);

// The parts of the pairs' spread in a sample of sets of k different numbers
// from N. The deviations of the pair counts from their mean split into a
// part that the single numbers' counts explain (N - 1 dimensions) and the
// rest (N(N - 3)/2 dimensions); each part, divided by the covariance of a
// set's pair indicators on it, is chi-square with that many degrees of
// freedom.
struct PairSpread
{
    double numbersPart = 0;   // squared length of the deviations the numbers explain
    double pairsPart = 0;     // squared length of the rest
    double numbersLambda = 0; // covariance of one set's pair indicators on each part
    double pairsLambda = 0;
};

// pairCounts is N x N, row-major; cell (a, b) with a < b holds how many sets
// held both a + 1 and b + 1. Other cells are ignored.
PairSpread SpreadOfPairs(std::span<const std::uint64_t> pairCounts, std::uint64_t sets, int n,
                         int k);

// Pairs beyond what the single numbers' counts explain.
ChiSquareResult PairChiSquare(std::span<const std::uint64_t> pairCounts, std::uint64_t sets, int n,
                              int k);

// Observed counts of outcomes with the given probabilities. Neighbouring
// outcomes are pooled in order until each cell expects at least five, as the
// chi-square approximation needs; a short tail left over joins the last cell.
ChiSquareResult GoodnessOfFit(std::span<const std::uint64_t> observed,
                              std::span<const double> probabilities);

// The probabilities of sharing 0..k numbers between two independent sets of
// k different numbers from N (hypergeometric), and of matching in 0..k
// places between two independent strings of k digits (binomial, 1/10).
std::vector<double> SharedNumberProbabilities(int n, int k);
std::vector<double> MatchingDigitProbabilities(int k);

} // namespace tumblepick::fairness
