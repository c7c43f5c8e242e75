#include "IncompleteGamma.h"

#include <cmath>
#include <limits>

namespace tumblepick::fairness {

namespace {

constexpr double Epsilon = 1e-16;
constexpr int MostTerms = 1'000'000;
constexpr double Tiny = std::numeric_limits<double>::min() / Epsilon;

// x^a e^-x / Γ(a), the factor both expansions share; in logarithms, since
// each part alone overflows long before the product does.
double Prefactor(double a, double x)
{
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// P(a, x) by its power series, which converges quickly for x < a + 1:
// P = x^a e^-x / Γ(a + 1) * sum over n of x^n / ((a + 1) ... (a + n)).
double LowerBySeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < MostTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * Epsilon) {
            break;
        }
    }
    return sum * Prefactor(a, x);
}

// Q(a, x) by Legendre's continued fraction, which converges quickly for
// x >= a + 1, evaluated with the modified Lentz method.
double UpperByContinuedFraction(double a, double x)
{
    double b = x + 1.0 - a;
    double c = 1.0 / Tiny;
    double d = 1.0 / b;
    double h = d;
    for (int n = 1; n < MostTerms; ++n) {
        const double an = -n * (n - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < Tiny) {
            d = Tiny;
        }
        c = b + an / c;
        if (std::fabs(c) < Tiny) {
            c = Tiny;
        }
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < Epsilon) {
            break;
        }
    }
    return h * Prefactor(a, x);
}

bool InDomain(double a, double x)
{
    return a > 0 && x >= 0 && std::isfinite(a) && !std::isnan(x);
}

} // namespace

double GammaP(double a, double x)
{
    if (!InDomain(a, x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 0) {
        return 0.0;
    }
    if (std::isinf(x)) {
        return 1.0;
    }
    return x < a + 1 ? LowerBySeries(a, x) : 1.0 - UpperByContinuedFraction(a, x);
}

double GammaQ(double a, double x)
{
    if (!InDomain(a, x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 0) {
        return 1.0;
    }
    if (std::isinf(x)) {
        return 0.0;
    }
    return x < a + 1 ? 1.0 - LowerBySeries(a, x) : UpperByContinuedFraction(a, x);
}

double ChiSquarePValue(double chiSquare, double df)
{
    return GammaQ(df / 2, chiSquare < 0 ? 0.0 : chiSquare / 2);
}

// For Poisson X with mean m: P(X <= k) = Q(k + 1, m), P(X >= k) = P(k, m).
double PoissonAtMost(long long k, double mean)
{
    if (k < 0) {
        return 0.0;
    }
    if (mean == 0) {
        return 1.0;
    }
    return GammaQ(static_cast<double>(k) + 1, mean);
}

double PoissonAtLeast(long long k, double mean)
{
    if (k <= 0) {
        return 1.0;
    }
    if (mean == 0) {
        return 0.0;
    }
    return GammaP(static_cast<double>(k), mean);
}

} // namespace tumblepick::fairness
