#include "VKMExactParts.h"

#include "VKMSaddlePoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ExactParts;

namespace {

#include "VKMExactTables.inc"

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

// 1 / n for n = 0 .. 63 (entry 0 unused), so that the series loops multiply instead of divide.
struct TReciprocals {
    Extended values[64] = {};
    constexpr TReciprocals() {
        for (int n = 1; n < 64; ++n)
            values[n] = 1.0L / n;
    }
};
constexpr TReciprocals Reciprocal{};

// ---- Double-length arithmetic -----------------------------------------------------------------

// a * b exactly as hi + lo, by Veltkamp's split into halves of 32 significant bits.
TExtendedPair TwoProduct(Extended a, Extended b) {
    constexpr Extended splitter = 0x1p32L + 1;
    const auto split = [](Extended x, Extended &hi, Extended &lo) {
        const Extended c = splitter * x;
        hi = c - (c - x);
        lo = x - hi;
    };
    Extended aHi = 0;
    Extended aLo = 0;
    Extended bHi = 0;
    Extended bLo = 0;
    split(a, aHi, aLo);
    split(b, bHi, bLo);
    const Extended p = a * b;
    const Extended e = ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo;
    return {p, e};
}

// ---- Standard normal tails --------------------------------------------------------------------
//
// For z >= 0 the upper tail is split as Q(z) = exp(-s) m, with the density
// phi(z) = exp(-s - g) / sqrt(2 pi), s large and exact, g small. Up to z = 20, s = z0^2 / 2 for
// the nearest grid point z0 = j / 32, and m comes from the tabulated Mills ratio R(z0) and the
// Taylor series of the density about z0:
//
//   Q(z0 + h) = phi(z0) (R(z0) - I(h)),  I(h) = integral from 0 to h of exp(-z0 t - t^2 / 2) dt
//             = h sum over n of u_n / (n + 1),  u_0 = 1, u_1 = -h z0,
//   u_(n+1) = (-h z0 u_n - h^2 u_(n-1)) / (n + 1)   (Hermite polynomials of z0 times powers of h).
//
// |h z0| stays below 5/16, so the series settles in under twenty terms without cancellation.
// Beyond 20 the asymptotic series of R(z) converges within 13 terms.

struct TTailParts {
    Extended s; // exp(-s) carries the size
    Extended m; // Q(z) = exp(-s) m
    Extended g; // phi(z) = exp(-s - g) / sqrt(2 pi)
};

// The integral I(h) of the comment above, for any point z0 (not only the grid's).
Extended DensityIntegral(Extended z0, Extended h) {
    const Extended hz = -h * z0;
    const Extended hh = -h * h;
    Extended previous = 1;
    Extended current = hz;
    Extended sum = 1 + current * Reciprocal.values[2];
    for (int n = 1; n < 62; ++n) {
        const Extended next = (hz * current + hh * previous) * Reciprocal.values[n + 1];
        const Extended term = next * Reciprocal.values[n + 2];
        sum += term;
        previous = current;
        current = next;
        if (std::fabs(term) <= Negligible * std::fabs(sum) &&
            std::fabs(previous) <= Negligible * std::fabs(sum))
            break;
    }
    return h * sum;
}

// The Mills ratio R(z) = Q(z) / phi(z) for z > 20, by its asymptotic series
// R(z) ~ (1 / z) sum (-1)^n (2n - 1)!! / z^(2n), which settles within 13 terms there.
Extended FarMills(Extended z) {
    const Extended w = 1 / (z * z);
    Extended term = 1;
    Extended sum = 1;
    for (int n = 1; n < 40; ++n) {
        term *= -(2 * n - 1) * w;
        sum += term;
        if (std::fabs(term) <= Negligible)
            break;
    }
    return sum / z;
}

// Q(z) and phi(z) as exponent and factor, for 0 <= z < 200 given as zHi + zLo.
TTailParts TailParts(Extended zHi, Extended zLo) {
    constexpr Extended tableEnd = 20;
    if (zHi <= tableEnd) {
        const int j = static_cast<int>(zHi * MillsPerUnit + 0.5L);
        const Extended z0 = static_cast<Extended>(j) / MillsPerUnit;
        const Extended h = (zHi - z0) + zLo;
        const Extended m = (MillsTable[j] - DensityIntegral(z0, h)) / SqrtTwoPi;
        return {z0 * z0 / 2, m, h * (z0 + h / 2)};
    }
    const Extended mills = FarMills(zHi) * (1 - zLo / zHi);
    // (zHi + zLo)^2 / 2 = square.hi / 2 + e, with e tiny: exp(-e) is 1 - e.
    const TExtendedPair square = TwoProduct(zHi, zHi);
    const Extended e = square.lo / 2 + zHi * zLo;
    return {square.hi / 2, mills * (1 - e) / SqrtTwoPi, e};
}

// Beyond this the upper tail is below the smallest subnormal: it is 0.
constexpr Extended TailEnd = 160;

// Q(z) for z >= 0 given as zHi + zLo.
Extended UpperFromZero(Extended zHi, Extended zLo) {
    if (!(zHi < TailEnd))
        return 0;
    const TTailParts parts = TailParts(zHi, zLo);
    return ScaledExp(parts.s, parts.m);
}

// P(0 < Z < z) for z >= 0. Near 0 the series phi(z) (z + z^3 / 3 + z^5 / 15 + ...) keeps the
// relative precision that 1/2 - Q(z) would lose.
Extended Central(Extended z) {
    if (z < 1) {
        const Extended zz = z * z;
        Extended term = z;
        Extended sum = z;
        for (int n = 1; n < 31; ++n) {
            term *= zz * Reciprocal.values[2 * n + 1];
            sum += term;
            if (term <= Negligible * sum)
                break;
        }
        return std::exp(-zz / 2) / SqrtTwoPi * sum;
    }
    return 0.5L - UpperFromZero(z, 0);
}

// A standardised bound: z = hi + lo, the exact quotient (x - mean) / sd to double length.
struct TStandard {
    Extended hi;
    Extended lo;
};

TStandard Negated(TStandard z) {
    return {-z.hi, -z.lo};
}

// P(Z > z) for any standardised z.
Extended Upper(TStandard z) {
    if (z.hi >= 0)
        return UpperFromZero(z.hi, z.lo);
    return 0.5L + Central(-z.hi);
}

// (x - mean) / sd as hi + lo; sd = 0 gives the limit sd -> 0+: 0 at the mean, otherwise an
// infinity of the sign of x - mean. The low part matters only in the tails, where the relative
// error of Q(z) is about z times the error of z: below |z| = 4 it cannot reach the last bit.
TStandard Standardise(Extended x, Extended mean, Extended sd) {
    const TExtendedPair d = TwoSum(x, -mean);
    if (d.hi == 0)
        return {0, 0};
    if (sd == 0 || !std::isfinite(d.hi))
        return {d.hi > 0 ? Infinity : -Infinity, 0};
    const Extended hi = d.hi / sd;
    if (std::fabs(hi) < 4 || !(std::fabs(hi) < TailEnd))
        return {hi, 0};
    const TExtendedPair product = TwoProduct(hi, sd);
    const Extended rest = ((d.hi - product.hi) - product.lo) + d.lo;
    return {hi, rest / sd};
}

// (b - a) / sd for the width of a between range: positive, 0, negative or an infinity, NaN for
// an empty range at a point of a distribution with sd = 0.
Extended Width(Extended a, Extended b, Extended sd) {
    const TExtendedPair d = TwoSum(b, -a);
    if (sd == 0)
        return d.hi == 0 ? std::numeric_limits<Extended>::quiet_NaN()
                         : (d.hi > 0 ? Infinity : -Infinity);
    return (d.hi + d.lo) / sd;
}

// P(a < Z < b) for 0 <= a < b, h = b - a: the difference of the two upper tails, or where the
// ends are close (the tails nearly equal) the integral of the density over the range.
Extended BetweenUpper(TStandard a, TStandard b, Extended h) {
    if (!(a.hi < TailEnd))
        return 0;
    if (h * (a.hi + 1) <= 1) {
        const TTailParts parts = TailParts(a.hi, a.lo);
        const Extended integral = DensityIntegral(a.hi + a.lo, h);
        return ScaledExp(parts.s, integral * std::exp(-parts.g) / SqrtTwoPi);
    }
    return Upper(a) - Upper(b);
}

Extended StandardRange(TRangeShape shape, TStandard a, TStandard b, Extended width) {
    switch (shape) {
    case rsPoint:
        return 0;
    case rsBelow:
        return Upper(Negated(a));
    case rsAbove:
        return Upper(a);
    case rsBetween:
        if (!(width > 0))
            return 0;
        if (a.hi >= 0)
            return BetweenUpper(a, b, width);
        if (b.hi <= 0)
            return BetweenUpper(Negated(b), Negated(a), width);
        return Central(-a.hi) + Central(b.hi);
    case rsOutside:
        if (width < 0)
            return 1;
        return Upper(Negated(a)) + Upper(b);
    }
    return 0;
}

// ---- Inverse of the standard normal tail ------------------------------------------------------

// A start within about 1e-9 (relative) of the z with Q(z) = tail, 0 < tail <= 1/2: the rational
// approximations of P. J. Acklam for the lower quantile, mirrored.
Extended QuantileStart(Extended tail) {
    if (tail < 0.02425L) {
        static const Extended c[] = {-7.784894002430293e-03L, -3.223964580411365e-01L,
                                     -2.400758277161838e+00L, -2.549732539343734e+00L,
                                     4.374664141464968e+00L,  2.938163982698783e+00L};
        static const Extended d[] = {7.784695709041462e-03L, 3.224671290700398e-01L,
                                     2.445134137142996e+00L, 3.754408661907416e+00L};
        const Extended q = std::sqrt(-2 * std::log(tail));
        const Extended num = ((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5];
        const Extended den = (((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1;
        return -num / den;
    }
    static const Extended a[] = {-3.969683028665376e+01L, 2.209460984245205e+02L,
                                 -2.759285104469687e+02L, 1.383577518672690e+02L,
                                 -3.066479806614716e+01L, 2.506628277459239e+00L};
    static const Extended b[] = {-5.447609879822406e+01L, 1.615858368580409e+02L,
                                 -1.556989798598866e+02L, 6.680131188771972e+01L,
                                 -1.328068155288572e+01L};
    const Extended q = tail - 0.5L;
    const Extended r = q * q;
    const Extended num = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q;
    const Extended den = ((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1;
    return -num / den;
}

} // namespace

// Without the exponential that Q(z) itself needs. Up to 20 R(z) is the Taylor series about the
// nearest grid point z0: R' = z R - 1 gives R^(n+1) = z R^(n) + n R^(n-1), so the terms t_n =
// R^(n)(z0) h^n / n! follow t_(n+1) = (z0 h t_n + h^2 t_(n-1)) / (n + 1). |z0 h| stays below 5/16,
// so each step shrinks the rounding already made and the sum keeps the precision of the tabulated
// R(z0).
Extended ExactParts::MillsRatio(Extended z) {
    constexpr Extended tableEnd = 20;
    if (z > tableEnd)
        return FarMills(z);
    // Through double: an extended-to-int conversion switches the x87 rounding mode, which costs
    // more than the rest of a short series.
    const int j = static_cast<int>(static_cast<double>(z * MillsPerUnit + 0.5L));
    const Extended z0 = static_cast<Extended>(j) / MillsPerUnit;
    const Extended h = z - z0;
    const Extended zh = z0 * h;
    const Extended hh = h * h;
    Extended previous = MillsTable[j];
    Extended current = (z0 * previous - 1) * h;
    Extended sum = previous + current;
    for (int n = 1; n < 62; ++n) {
        const Extended next = (zh * current + hh * previous) * Reciprocal.values[n + 1];
        sum += next;
        previous = current;
        current = next;
        if (std::fabs(current) <= Negligible * sum && std::fabs(previous) <= Negligible * sum)
            break;
    }
    return sum;
}

Extended ExactNormalUpper(Extended z) {
    return Upper({z, 0});
}

Extended ExactNormalUpperQuantile(Extended Tail) {
    if (Tail == 0.5L)
        return 0;
    const Extended logTail = std::log(Tail);
    Extended x = QuantileStart(Tail);
    // Halley's iteration on Q(x) = Tail, cubic from a start good to 1e-9: one step settles it and
    // a second confirms. t = (Q(x) - Tail) / phi(x), taken as
    // (m - Tail exp(s)) exp(g) sqrt(2 pi) so that nothing underflows in the far tail.
    for (int step = 0; step < 8; ++step) {
        Extended t = 0;
        if (x < 1) {
            const Extended q = x >= 0 ? UpperFromZero(x, 0) : 0.5L + Central(-x);
            t = (q - Tail) * SqrtTwoPi * std::exp(x * x / 2);
        } else {
            const TTailParts parts = TailParts(x, 0);
            t = (parts.m - std::exp(logTail + parts.s)) * std::exp(parts.g) * SqrtTwoPi;
        }
        const Extended delta = t / (1 - x * t / 2);
        x += delta;
        if (std::fabs(delta) <= 1e-8L * std::max(std::fabs(x), Extended(1)))
            break;
    }
    return x;
}

TExactAnswer ExactNormalRange(Extended Mean, Extended StdDev, TExactRange Range, Extended A,
                              Extended B) {
    if (!(StdDev >= 0))
        return Failure(xsNegativeDeviation);
    const TStandard a = Standardise(A, Mean, StdDev);
    if (Range.Shape != rsBetween && Range.Shape != rsOutside)
        return Answer(StandardRange(Range.Shape, a, a, 0));
    const TStandard b = Standardise(B, Mean, StdDev);
    return Answer(StandardRange(Range.Shape, a, b, Width(A, B, StdDev)));
}

namespace {

// A probability given as its two complementary parts, each to full relative precision.
struct TSplit {
    Extended lower; // P(Z <= z) of the z sought
    Extended upper; // P(Z > z)
};

// The z with the lower and upper tails of the split, solved on the smaller of the two.
Extended SplitQuantile(TSplit split) {
    if (split.lower <= split.upper)
        return -ExactNormalUpperQuantile(split.lower);
    return ExactNormalUpperQuantile(split.upper);
}

// Solves P(f <= Z <= x) = p (between) or P(Z <= f) + P(Z > x) = p (outside) for x >= f.
bool SolveFromLowerEnd(TRangeShape shape, TStandard f, Extended p, TSplit &split) {
    if (shape == rsBetween) {
        // lower = P(Z <= f) + p; upper = P(Z > f) - p, written so that whichever is small keeps
        // its digits.
        split.lower = Upper(Negated(f)) + p;
        split.upper = f.hi >= 0 ? Upper(f) - p : (0.5L - p) + Central(-f.hi);
    } else {
        // upper = p - P(Z <= f); lower = (1 - p) + P(Z <= f).
        const Extended below = Upper(Negated(f));
        split.upper = f.hi > 0 ? (p - 0.5L) - Central(f.hi) : p - below;
        split.lower = (1 - p) + below;
    }
    return split.upper > 0;
}

} // namespace

TExactAnswer ExactInverseNormalRange(Extended Mean, Extended StdDev, TRangeShape Shape,
                                     TFixedEnd Fixed, Extended P, Extended F) {
    if (!(StdDev >= 0))
        return Failure(xsNegativeDeviation);
    if (!(P > 0 && P < 1))
        return Failure(xsProbabilityOutside);
    TSplit split{};
    bool mirrored = false;
    switch (Shape) {
    case rsPoint:
        return Failure(xsPointQuantile);
    case rsBelow:
        split = {P, 1 - P};
        break;
    case rsAbove:
        split = {1 - P, P};
        break;
    case rsBetween:
    case rsOutside: {
        // Fix B is Fix A of the mirrored distribution: P(x <= Z <= f) = P(-f <= -Z <= -x).
        mirrored = Fixed == fxB;
        const TStandard f = Standardise(F, Mean, StdDev);
        if (!SolveFromLowerEnd(Shape, mirrored ? Negated(f) : f, P, split))
            return Failure(xsUnreachable);
        break;
    }
    }
    const Extended z = SplitQuantile(split);
    const Extended bound = Mean + StdDev * (mirrored ? -z : z);
    if (!std::isfinite(bound))
        return Failure(xsOverflow);
    return Answer(bound);
}
