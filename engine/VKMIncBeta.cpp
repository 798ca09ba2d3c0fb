#include "VKMIncBeta.h"

#include "VKMBetaParts.h"
#include "VKMExact.h"
#include "VKMExactParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace BetaParts;

namespace {

constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

// Below this smaller parameter the prefactor is taken from log-gamma values; from here on from
// the deviance and the Stirling corrections, which keep their digits for any size.
constexpr Extended DevianceFormFrom = 15;
// The uniform expansion serves from this smaller parameter on, within this |zeta| (about a
// quarter of the radius of convergence of its coefficients' power series, 3.5).
constexpr Extended TemmeFrom = 100;
constexpr double TemmeLargestZeta = 1;
// The smallest answer formed as 1 minus the other tail (only parameters below 1 get there).
constexpr Extended SmallestDifference = 1e-2L;

// One call's arguments: x + y = 1, and the smaller of the two is exact.
struct TArgs {
    Extended a, b, x, y;
};

TArgs Swapped(const TArgs &s) {
    return {s.b, s.a, s.y, s.x};
}

Extended LogX(const TArgs &s) {
    return s.x <= s.y ? std::log(s.x) : std::log1p(-s.y);
}
Extended LogY(const TArgs &s) {
    return s.y <= s.x ? std::log(s.y) : std::log1p(-s.x);
}

// (a + b) x - a = b - (a + b) y, from whichever of x and y is exact.
Extended Offset(const TArgs &s) {
    const TTwoPart mu = ExactSum(s.a, s.b);
    if (s.x <= s.y) {
        const TTwoPart p = ExactProduct(mu.hi, s.x);
        return (p.hi - s.a) + (p.lo + mu.lo * s.x);
    }
    const TTwoPart p = ExactProduct(mu.hi, s.y);
    return (s.b - p.hi) - (p.lo + mu.lo * s.y);
}

// a log(x0 / x) + b log(y0 / y) = a d(x / x0 - 1) + b d(y / y0 - 1) with d(u) = u - log(1 + u),
// from the offset (a + b) x - a: x / x0 - 1 = offset / a and y / y0 - 1 = -offset / b. Far below
// a mean, where u is close to -1 and 1 + u would lose its digits (from u = -2/3 down, where the
// series of LogOnePlusComplement ends), log(x / x0) is taken as the log of x (a + b) / a, rounded
// twice; x is the exact one of the pair there (it is below x0 / 3).
Extended Deviance(const TArgs &s, Extended offset) {
    const Extended mu = s.a + s.b;
    const auto part = [&](Extended weight, Extended u, Extended value) {
        if (u > -2.0L / 3)
            return weight * LogOnePlusComplement(u);
        return weight * (u - std::log(value * mu / weight));
    };
    return part(s.a, offset / s.a, s.x) + part(s.b, -offset / s.b, s.y);
}

// m exp(-e) for m > 0, rounded about once, for any e that leaves the answer in range. Near the
// middle of the range the exponential is taken in double on the rounded e and mended by the
// rounding's first-order term (its second is below 1e-26): the double exponential is correctly
// rounded but for rare cases, and five times as fast as the extended one.
Extended ScaledExp(Extended e, Extended m) {
    if (std::fabs(e) < 700) {
        const double high = static_cast<double>(e);
        const Extended low = e - high;
        return m * static_cast<Extended>(std::exp(-high)) * (1 - low);
    }
    constexpr Extended shift = 64;
    if (e < 11300)
        return std::exp(-e) * m;
    static const Extended unshift = std::exp(-shift);
    return std::exp(shift - e) * m * unshift;
}

// x^a y^b / B(a, b) = m exp(-e).
struct TScaled {
    Extended m;
    Extended e;
};

TScaled Prefactor(const TArgs &s, Extended offset) {
    // Whole parameters have their Stirling corrections tabulated: the deviance form serves them
    // from 1 on, without a log-gamma value.
    const Extended smaller = std::min(s.a, s.b);
    if (smaller >= DevianceFormFrom || (smaller >= 1 && IsWhole(s.a) && IsWhole(s.b))) {
        // x0^a y0^b / B(a, b) = sqrt(a b / (2 pi (a + b))) exp(theta(a + b) - theta(a) - theta(b)).
        const Extended mu = s.a + s.b;
        const Extended theta = StirlingGamma(mu) - StirlingGamma(s.a) - StirlingGamma(s.b);
        // exp(theta) for |theta| < 0.09 by its series: ten terms reach 1e-21.
        static constexpr Extended inverse[] = {1,        1.0L / 2, 1.0L / 3, 1.0L / 4, 1.0L / 5,
                                               1.0L / 6, 1.0L / 7, 1.0L / 8, 1.0L / 9, 1.0L / 10};
        Extended expTheta = 1;
        for (int j = 9; j >= 0; --j)
            expTheta = 1 + expTheta * theta * inverse[j];
        const Extended m = std::sqrt(s.a / mu * s.b / TwoPi) * expTheta;
        return {m, Deviance(s, offset)};
    }
    // p the smaller parameter, q the other.
    const bool aSmaller = s.a <= s.b;
    const Extended p = aSmaller ? s.a : s.b;
    const Extended q = aSmaller ? s.b : s.a;
    const Extended logP = aSmaller ? LogX(s) : LogY(s);
    const Extended logQ = aSmaller ? LogY(s) : LogX(s);
    Extended log = q * logQ - std::lgamma(p);
    // log Gamma(p + q) - log Gamma(q) for a large q: its large parts cancel in closed form.
    if (q >= DevianceFormFrom)
        log += p * (logP + std::log(p + q)) - p + (q - 0.5L) * std::log1p(p / q) +
               StirlingGamma(p + q) - StirlingGamma(q);
    else
        log += p * logP + std::lgamma(p + q) - std::lgamma(q);
    return {1, -log};
}

// I_x(a, b) for x at or below the mean, lambda = a - (a + b) x >= 0, by the continued fraction
//   I_x(a, b) = x^a y^b / B(a, b) / (a (1 + lambda) / (a + 1) + alpha1 / (beta1 + alpha2 / ...)),
//   alpha(n) = (a + n - 1)(a + b + n - 1) n (b - n) x^2 / (a + 2n - 1)^2,
//   beta(n) = n + n (b - n) x / (a + 2n - 1) + (a + n)(lambda + 1 + n (1 + y)) / (a + 2n + 1),
// the even part of the hypergeometric series' fraction written with lambda, as DiDonato and
// Morris do. Every part is a sum of terms of one sign for n < b, so a rounding of x or y (1 - x
// close to 1 is rounded) stays a relative error of each coefficient, and lambda is exact: the
// fraction keeps its digits on either side, with y close to 1 as well as with x small.
//
// Scaled by c(n) = (a + 2n - 1)(a + 2n + 1) (beta(n) -> c(n) beta(n), alpha(n) ->
// c(n - 1) c(n) alpha(n)) its terms need no division, and the convergents A / B come from the
// three-term recurrences forward; they grow fast, so they are scaled down by a power of two now
// and then. It settles in a few steps away from the mean of large parameters.
Extended ContinuedFraction(const TArgs &s, Extended lambda, bool precise) {
    constexpr Extended tolerance = 0x1p-66L;
    constexpr Extended large = 0x1p4000L;
    const Extended a = s.a;
    const Extended b = s.b;
    const Extended x = s.x;
    const Extended ab = a + b;
    const Extended onePlusY = 1 + s.y;
    const Extended xx = x * x;
    const Extended lambda1 = lambda + 1;
    // Convergents: f = A / B; the first is a (1 + lambda) / (a + 1) = A0 / B0.
    Extended aPrev = 1;
    Extended bPrev = 0;
    Extended aCur = a * lambda1;
    Extended bCur = a + 1;
    bool settled = false;
    for (int n = 1; n < 100000 && !settled; ++n) {
        const Extended fn = static_cast<Extended>(n);
        const Extended below = a + 2 * fn - 1;
        const Extended above = a + 2 * fn + 1;
        const Extended common = fn * (b - fn);
        // alpha and beta of step n times c(n - 1) c(n) and c(n); c(0) is a + 1 (it is the first
        // convergent's denominator), which cancels alpha(1)'s denominator with c(1).
        const Extended previousScale = n == 1 ? 1 : below - 2;
        const Extended alpha = previousScale * above * (a + fn - 1) * (ab + fn - 1) * common * xx;
        const Extended beta =
            fn * below * above + common * x * above + (a + fn) * (lambda1 + fn * onePlusY) * below;
        const Extended aNext = beta * aCur + alpha * aPrev;
        const Extended bNext = beta * bCur + alpha * bPrev;
        // |A_n B_(n-1) - A_(n-1) B_n| against |A_n B_(n-1)|: the convergents agree.
        settled = std::fabs(aNext * bCur - aCur * bNext) <= tolerance * std::fabs(aNext * bCur);
        aPrev = aCur;
        bPrev = bCur;
        aCur = aNext;
        bCur = bNext;
        if (std::fabs(bCur) > large || std::fabs(aCur) > large) {
            aPrev = std::ldexp(aPrev, -4000);
            bPrev = std::ldexp(bPrev, -4000);
            aCur = std::ldexp(aCur, -4000);
            bCur = std::ldexp(bCur, -4000);
        }
    }
    // It settles in far fewer steps everywhere but with a parameter close to 0 and x on its own
    // side of the mean; there it is no answer.
    if (!settled)
        return NaN;
    const TScaled pre = Prefactor(s, -lambda);
    const Extended m = pre.m * bCur / aCur;
    return precise ? ExactParts::ScaledExp(pre.e, m) : ScaledExp(pre.e, m);
}

// Temme's expansion for the tail on the far side of x from the mean: I_x(a, b) when x < x0,
// 1 - I_x(a, b) when x > x0. `deviance` is a log(x0 / x) + b log(y0 / y), `upper` whether x lies
// above the mean.
//
// With t - x0 = s(eta), eta^2 / 2 the deviance over a + b, and g(eta) = sqrt(x0 y0) eta / s(eta),
// the tail is an integral of exp(-(a + b) eta^2 / 2) g(eta). Integrating by parts again and again
// (h_0 = (g - 1) / eta, g_(k+1) = h_k', h_k = (g_k - g_k(0)) / eta) gives
//   tail = exp(-D) / sqrt(2 pi) (R(|z|) +- exp(theta) sum of h_k(eta) (a + b)^-(k + 1/2)),
// the sign that of x - x0; the sum over g_k(0) that multiplies R is exactly cancelled by the
// Stirling corrections, because the whole integral is 1. In zeta = eta / rho, rho^2 = min(x0, y0),
// the power series of s satisfies s s' = eta (x0 + s)(y0 - s), a recurrence for its coefficients
// in which every number is of order one whatever x0 is; h_k(eta) = rho^-(2k + 1) H_k(zeta), and the
// powers of rho make the sum's variable m = min(a, b).
// The sum of c[i] c[total - i] for i from first to total - first, by its symmetry in i.
double SymmetricSum(const double *c, int first, int total) {
    double sum = 0;
    int i = first;
    for (; 2 * i < total; ++i)
        sum += c[i] * c[total - i];
    sum *= 2;
    if (2 * i == total)
        sum += c[i] * c[i];
    return sum;
}

double TemmeSeries(double x0, double zeta, double m) {
    constexpr int most = 64;
    const double y0 = 1 - x0;
    const double rho2 = std::min(x0, y0);
    const double kappa = 1 / std::sqrt(std::max(x0, y0));
    // Terms of the asymptotic sum: H_k is of order 1e-3 for every k below 10, so the sum stops at
    // the K with m^-(K + 3/2) below 3e-15 (the next term below 1e-17 of the answer, which is at
    // least of the order of R(z), above 0.2 wherever the expansion serves). log10 m is taken
    // from the binary exponent, a little low, which errs on the side of more terms.
    const double log10M = std::ilogb(m) * 0.30103;
    const int orders = std::clamp(static_cast<int>(std::ceil(14.5 / log10M - 1.5)), 0, 12);
    // Degree of each H_k: its coefficients fall like 3.6^-j from about 0.3, and the sum carries
    // H_k over m^(k + 1/2), so 17 - (k + 1/2) log10 m digits of it suffice, two terms to spare.
    const double az = std::fabs(zeta);
    const double fall = az < 1e-12 ? 40 : std::ilogb(3.6 / az) * 0.30103;
    int degree[13];
    int n = 0;
    for (int k = 0; k <= orders; ++k) {
        degree[k] = std::max(1, static_cast<int>((17 - log10M * (k + 0.5)) / fall) + 2);
        n = std::min(std::max(n, degree[k] + 2 * k + 1), most - 1);
    }
    // b[j]: coefficients of s / (s'(0) rho) in powers of zeta, b[1] = 1; from s s' =
    // eta (x0 + s)(y0 - s), with the two convolutions summed by their symmetry.
    double bc[most + 2] = {0, 1};
    for (int j = 2; j <= n + 1; ++j) {
        const double square = j >= 3 ? SymmetricSum(bc, 1, j - 1) : 0;
        const double cross = j >= 3 ? SymmetricSum(bc, 2, j + 1) : 0;
        bc[j] = (kappa * (y0 - x0) * bc[j - 1] - rho2 * square) / (j + 1) - cross / 2;
    }
    // G = g as a series in zeta: the reciprocal of sum of b[j + 1] zeta^j.
    double g[most + 2] = {1};
    for (int j = 1; j <= n; ++j) {
        double sum = 0;
        for (int i = 1; i <= j; ++i)
            sum -= bc[i + 1] * g[j - i];
        g[j] = sum;
    }
    // H_k(zeta) = sum of G_k[j + 1] zeta^j; G_(k+1)[j] = (j + 1) G_k[j + 2].
    const double inverseM = 1 / m;
    double total = 0;
    double power = 1 / std::sqrt(m);
    int length = n;
    for (int k = 0; k <= orders; ++k) {
        const int top = std::min(degree[k], length - 1);
        double h = 0;
        for (int j = top; j >= 0; --j)
            h = h * zeta + g[j + 1];
        total += h * power;
        power *= inverseM;
        for (int j = 0; j + 2 <= length; ++j)
            g[j] = (j + 1) * g[j + 2];
        length -= 2;
    }
    return total;
}

Extended TemmeTail(const TArgs &s, Extended deviance, bool upper, bool precise) {
    const Extended mu = s.a + s.b;
    const Extended m = std::min(s.a, s.b);
    const Extended z = std::sqrt(2 * deviance);
    const double zeta = static_cast<double>(upper ? z : -z) / std::sqrt(static_cast<double>(m));
    const double x0 = static_cast<double>(s.a / mu);
    const double theta =
        static_cast<double>(StirlingGamma(mu) - StirlingGamma(s.a) - StirlingGamma(s.b));
    const double series = TemmeSeries(x0, zeta, static_cast<double>(m)) * std::exp(theta);
    const Extended mills = ExactParts::MillsRatio(z);
    const Extended m2 = (upper ? mills + series : mills - series) / ExactParts::SqrtTwoPi;
    return precise ? ExactParts::ScaledExp(deviance, m2) : ScaledExp(deviance, m2);
}

// I_x(a, b) (upper false) or 1 - I_x(a, b) (upper true) for 0 < x < 1; precise takes every
// exponential in extended precision.
Extended Tail(const TArgs &s, bool upper, bool precise) {
    const Extended offset = Offset(s);
    if (std::min(s.a, s.b) >= TemmeFrom) {
        const Extended deviance = Deviance(s, offset);
        const Extended m = std::min(s.a, s.b);
        if (2 * deviance <= TemmeLargestZeta * TemmeLargestZeta * m) {
            const bool above = offset > 0;
            const Extended tail = TemmeTail(s, deviance, above, precise);
            return above == upper ? tail : 1 - tail;
        }
    }
    const bool direct = (offset <= 0) != upper;
    const TArgs side = offset <= 0 ? s : Swapped(s);
    const Extended lambda = std::fabs(offset);
    if (direct)
        return ContinuedFraction(side, lambda, precise);
    // The other side, then 1 minus it. With both parameters above 1 the side the fraction gives
    // is below about 0.7 and the difference loses at most a bit (so the double exponential will
    // do); with a parameter below 1 it is taken in extended precision, and close to 0 it can be
    // close to 1, and the difference keeps 19 - log10(other / answer) digits: far from 1e-15 of
    // the answer once that is below 1e-2, where it is no answer.
    const Extended other = ContinuedFraction(side, lambda, precise || std::min(s.a, s.b) < 1);
    if (other > 1 - SmallestDifference)
        return NaN;
    return 1 - other;
}

bool Valid(Extended a, Extended b, Extended x) {
    return a > 0 && b > 0 && x >= 0 && x <= 1;
}

// The logarithm of half the least extended value, 2^-16446: an end nearer than that is the end.
constexpr Extended LogBelowLeast = -16446 * 0.693147180559945309417232121458176568L;

// The x with the lower tail (upper false) or the upper tail equal to target, 0 < target <= 1/2.
Extended Inverse(Extended a, Extended b, Extended target, bool upper) {
    const Extended logTarget = std::log(target);
    const Extended mu = a + b;
    const Extended x0 = a / mu;
    // A start: the normal one around the mean for large parameters; near an end the leading
    // term of the series, I_x(a, b) ~ x^a / (a B(a, b)) (and its mirror).
    const Extended logBeta = std::lgamma(a) + std::lgamma(b) - std::lgamma(mu);
    Extended x = 0;
    if (std::min(a, b) >= 10) {
        const Extended z = ExactNormalUpperQuantile(target);
        const Extended sd = std::sqrt(x0 * (1 - x0) / (mu + 1));
        x = upper ? x0 + z * sd : x0 - z * sd;
    } else {
        // Where the leading term puts the end below the least extended value, the series is
        // that term alone and the quantile is the end itself: the search would halve its way
        // down to where it stops, far from the answer.
        const Extended logEnd = upper ? (logTarget + std::log(b) + logBeta) / b
                                      : (logTarget + std::log(a) + logBeta) / a;
        if (logEnd < LogBelowLeast)
            return upper ? 1 : 0;
        x = upper ? 1 - std::exp(logEnd) : std::exp(logEnd);
    }
    Extended lo = 0;
    Extended hi = 1;
    if (!(x > lo && x < hi))
        x = x0;
    for (int step = 0; step < 400; ++step) {
        const TArgs s{a, b, x, 1 - x};
        const Extended tail = Tail(s, upper, false);
        if (std::isnan(tail))
            return NaN;
        // The tail rises with x on the lower side and falls on the upper one.
        const bool beyond = upper ? tail < target : tail > target;
        (beyond ? hi : lo) = x;
        if (tail == target)
            return x;
        // Newton's step on log(tail): the density over the tail, from the prefactor
        // x^a y^b / B(a, b) over x y.
        const TScaled pre = Prefactor(s, Offset(s));
        const Extended density = ScaledExp(pre.e, pre.m) / (x * (1 - x));
        const Extended slope = (upper ? -density : density) / tail;
        Extended next = x - (std::log(tail) - logTarget) / slope;
        if (!(next > lo && next < hi)) {
            // Bisection, geometric where the bracket spans decades next to 0 or 1.
            if (lo > 0 && hi / lo > 1e3L)
                next = std::sqrt(lo * hi);
            else if (hi < 1 && lo < 1 && (1 - lo) / (1 - hi) > 1e3L)
                next = 1 - std::sqrt((1 - lo) * (1 - hi));
            else
                next = lo + (hi - lo) / 2;
        }
        if (next == x || std::fabs(next - x) <= 0x1p-66L * std::min(x, 1 - x) || next <= lo ||
            next >= hi)
            return next > lo && next < hi ? next : x;
        x = next;
    }
    return x;
}

Extended InverseTail(Extended a, Extended b, Extended p, bool upper) {
    if (!(a > 0 && b > 0 && p >= 0 && p <= 1))
        return NaN;
    if (p == 0)
        return upper ? 1 : 0;
    if (p == 1)
        return upper ? 0 : 1;
    // Above 1/2 the other tail, 1 - p, is exact.
    if (p > 0.5L)
        return Inverse(a, b, 1 - p, !upper);
    return Inverse(a, b, p, upper);
}

} // namespace

Extended IncompleteBeta(Extended a, Extended b, Extended x) {
    if (!Valid(a, b, x))
        return NaN;
    if (x == 0 || x == 1)
        return x;
    return Tail({a, b, x, 1 - x}, false, false);
}

Extended IncompleteBetaComplement(Extended a, Extended b, Extended x) {
    if (!Valid(a, b, x))
        return NaN;
    if (x == 0 || x == 1)
        return 1 - x;
    return Tail({a, b, x, 1 - x}, true, false);
}

Extended IncompleteBetaForDifference(Extended a, Extended b, Extended x, bool upper) {
    if (!Valid(a, b, x))
        return NaN;
    if (x == 0 || x == 1)
        return upper ? 1 - x : x;
    return Tail({a, b, x, 1 - x}, upper, true);
}

Extended InverseIncompleteBeta(Extended a, Extended b, Extended P) {
    return InverseTail(a, b, P, false);
}

Extended InverseIncompleteBetaComplement(Extended a, Extended b, Extended Q) {
    return InverseTail(a, b, Q, true);
}
