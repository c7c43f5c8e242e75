#pragma once
// The regularised incomplete gamma functions and the tail probabilities built
// on them: the chi-square distribution's and the Poisson distribution's.
// Plain double arithmetic; no statistics library.

namespace tumblepick::fairness {

// P(a, x) = γ(a, x) / Γ(a), for a > 0 and x >= 0. NaN outside that domain.
double GammaP(double a, double x);

// Q(a, x) = 1 - P(a, x), worked out directly so that small upper tails keep
// their precision.
double GammaQ(double a, double x);

// The chance that a chi-square variable with df degrees of freedom reaches
// chiSquare or more: the p-value of a chi-square test.
double ChiSquarePValue(double chiSquare, double df);

// The chance that a Poisson variable with mean mean is at most k, and at
// least k.
double PoissonAtMost(long long k, double mean);
double PoissonAtLeast(long long k, double mean);

} // namespace tumblepick::fairness
