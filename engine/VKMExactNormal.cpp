#include "VKMExactParts.h"

#include "VKMSaddlePoint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace ExactParts;

namespace {

#include "VKMExactTables.inc"
#include "VKMNormalTables.inc"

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

// ---- Double-precision paths ------------------------------------------------------------------
//
// The answers promise 1e-15 relative, about nine units of the double's roundoff u = 2^-53. Where
// every value involved is a normal double, the tail and its inverse are evaluated in double from
// fitted polynomials (make_normal_tables.py; each fit within u / 5 of the function), which costs a
// fraction of the extended series. The error budgets are given beside each routine; the reference
// tables (tests/engine/normal_reference.inc) check them.

// The double paths are short enough that a call, and the spills around it, would cost as much as
// their arithmetic: their pieces are always inline.
#if defined(__GNUC__)
#define ZEVIRA_INLINE inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define ZEVIRA_INLINE __forceinline
#else
#define ZEVIRA_INLINE inline
#endif

// Q(37.5) = 4.7e-308 is still a normal double, and so is every product on the way to it.
constexpr Extended FastTailEnd = 37.5L;
// Beyond this 1 - Q(z) rounds to 1 in the extended type: Q(9.25) = 1.1e-20 < 2^-65.
constexpr Extended FastUnityBeyond = 9.25L;
// The smallest tail the double inverse takes: -2 log q then stays inside the last piece.
constexpr Extended FastQuantileSmallest = 0x1p-1020L;

// The piece of a 16-to-an-octave table that holds x > 0: its exponent and top four significand
// bits, counted from 2^firstExponent.
ZEVIRA_INLINE int PieceOf(double x, int firstExponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return static_cast<int>(bits >> (52 - NormalPieceBits)) -
           ((1023 + firstExponent) << NormalPieceBits);
}

// The largest power of two below n, n >= 2, and its base-2 logarithm.
constexpr std::size_t HalfSplit(std::size_t n) {
    std::size_t half = 1;
    while (2 * half < n)
        half *= 2;
    return half;
}
constexpr std::size_t Log2(std::size_t n) {
    return n > 1 ? 1 + Log2(n / 2) : 0;
}

// c[First] + c[First + 1] u + ... (Count terms) by Estrin's scheme, power[k] = u^(2^k): the two
// halves are independent, so the chain of dependent operations is about 2 log2 Count long
// instead of Horner's 2 Count.
template <std::size_t First, std::size_t Count, std::size_t N>
ZEVIRA_INLINE double Estrin(const double (&c)[N], const double (&power)[4]) {
    if constexpr (Count == 1) {
        return c[First];
    } else {
        constexpr std::size_t half = HalfSplit(Count);
        return Estrin<First, half>(c, power) +
               power[Log2(half)] * Estrin<First + half, Count - half>(c, power);
    }
}

// c[0] + c[1] + u (c[2] + c[3] u + ... + c[N - 1] u^(N - 3)). The terms beyond the constant one
// stay below a quarter of it, so the sum carries at most about 1.3 u.
template <std::size_t N>
ZEVIRA_INLINE double Polynomial(const double (&c)[N], double u) {
    static_assert(N - 2 <= 16, "powers up to u^8");
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double power[4] = {u, u2, u4, u4 * u4};
    return (Estrin<2, N - 2>(c, power) * u + c[1]) + c[0];
}

// exp(-x) for 0 <= x <= 708, within about 0.6 u, inline so that no call spills the caller's
// values: x = (32 m + j) ln2 / 32 + r with |r| <= ln2 / 64, exp(-x) = 2^-m 2^(-j/32) exp(-r), the
// 2^(-j/32) as double + double and exp(-r) - 1 by its Taylor series to r^7 (whose remainder is
// below 1e-19). ln2 / 32 is split so that k times its first part is exact for k < 2^15.
ZEVIRA_INLINE double NegativeExp(double x) {
    // Adding and taking away 1.5 2^52 rounds to the nearest integer without a library call.
    constexpr double rounder = 0x1.8p52;
    const double k = (x * ExpPerUnit + rounder) - rounder;
    const double r = (x - k * ExpStepHi) - k * ExpStepLo;
    const auto count = static_cast<int>(k);
    const int j = count & 31;
    const int m = count >> 5;
    // q = exp(-r) - 1 = -r (1 - r / 2 + r^2 / 6 - ...), the bracket by Estrin's scheme.
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double q = -r * (((1 - r * 0.5) + r2 * (1.0 / 6 - r * (1.0 / 24))) +
                           r4 * ((1.0 / 120 - r * (1.0 / 720)) + r2 * (1.0 / 5040)));
    const double scaled = ExpTableHi[j] + (ExpTableHi[j] * q + ExpTableLo[j]);
    const std::uint64_t bits = static_cast<std::uint64_t>(1023 - m) << 52;
    double power = 0;
    std::memcpy(&power, &bits, sizeof power);
    return scaled * power;
}

// Q(w) for |w| <= FastTailEnd. Budget, in u: below |w| = 3/4, Q = 1/2 - w g(w^2) with the central
// part w g at most 1.2 times Q and carrying 2.5 u (the rounding of w to double, the fit, the
// evaluation, the product), so at most 3 u of Q. Beyond, Q = exp(-w^2 / 2) M(w): w^2 / 2 is split
// exactly into a double part, whose exponential NegativeExp gives within about 0.6 u, and a rest
// below 2e-13 taken as 1 - rest; M(w) carries 0.5 u from the rounding of w, 0.2 u of fit and 1.3 u
// of evaluation; three products add 1.5 u: about 4 u (4.4e-16) in all. A negative w gives
// 1 - Q(|w|), no worse.
//
// Every call into the library would spill the values live across it, on the x87 stack and in
// the vector registers alike: the exponential is inline and all the work after the two roundings
// of w to double is done in double.
ZEVIRA_INLINE Extended FastUpper(Extended w) {
    if (std::fabs(w) < NormalCentralEnd) {
        const auto wd = static_cast<double>(w);
        return 0.5L - static_cast<Extended>(wd * Polynomial(NormalCentral, wd * wd));
    }
    if (w < -FastUnityBeyond)
        return 1;
    const bool positive = w > 0;
    const Extended a = std::fabs(w);
    const auto ad = static_cast<double>(a);
    const auto ar = static_cast<double>(a - ad);
    // ad^2 = square + error exactly, by Dekker's split of ad into halves of 26 bits; with the
    // rounding ar of a to double, a^2 / 2 = square / 2 + rest to within 1e-29.
    const double split = 134217729.0 * ad;
    const double high = split - (split - ad);
    const double low = ad - high;
    const double square = ad * ad;
    const double error = ((high * high - square) + 2 * high * low) + low * low;
    const double rest = error / 2 + ad * ar;
    const TNormalPiece<10> &piece = MillsPieces[PieceOf(ad, MillsFirstExponent) - MillsFirstPiece];
    const double tail =
        NegativeExp(square / 2) * ((1 - rest) * Polynomial(piece.c, ad - piece.centre));
    return positive ? static_cast<Extended>(tail) : 1 - static_cast<Extended>(tail);
}

// The z with P(Z <= z) = 1/2 + t, for |t| <= QuantileCentralEnd, t given exactly: z = t h(t^2),
// with 0.5 u from t's rounding, 0.2 u of fit, 1.3 u of evaluation and 0.5 u of the product.
ZEVIRA_INLINE double FastCentralQuantile(Extended t) {
    const auto td = static_cast<double>(t);
    return td * Polynomial(QuantileCentral, td * td);
}

// log q for a normal double 0 < q < 1/16, inline, within 0.5 u of its size plus 2e-16: q = 2^e m,
// 1 <= m < 2, m times the double nearest 1 / c for the centre c of its sixty-fourth of [1, 2)
// is 1 + r with |r| < 1/127 (r rounded once, 1.1e-16 absolute), and log q = e ln2 - log(1/c)
// + log(1 + r), log(1/c) tabulated for the double 1/c itself and log(1 + r) by its series to r^8
// (remainder below 2e-19). ln2 is split so that e times its first part is exact.
ZEVIRA_INLINE double SmallLog(double q) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &q, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1023;
    const auto j = static_cast<int>((bits >> 46) & 63);
    const std::uint64_t mantissaBits =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52);
    double m = 0;
    std::memcpy(&m, &mantissaBits, sizeof m);
    const double r = m * LogTableReciprocal[j] - 1;
    const double r2 = r * r;
    const double r4 = r2 * r2;
    // log(1 + r) = r - r^2 / 2 + ..., the terms from r^2 on by Estrin's scheme.
    const double series = r2 * (((-0.5 + r * (1.0 / 3)) + r2 * (-0.25 + r * 0.2)) +
                                r4 * ((-1.0 / 6 + r * (1.0 / 7)) + r2 * -0.125));
    const double de = e;
    return de * Ln2Hi + (LogTableLog[j] + (de * Ln2Lo + (r + series)));
}

// The z >= 0 with Q(z) = q for FastQuantileSmallest <= q < 0.4. From 1/16 on a piece in q itself:
// the rounding of q to double reaches z as at most 0.5 u (dz/dq q / z stays below 1 there), the
// fit adds 0.2 u and the evaluation 1.3 u. Below, a piece in y = -2 log q: the rounding of q moves
// y by at most 2^-53 absolute, 0.2 u of y > 5.5, and the log adds about 0.6 u; z grows like
// sqrt(y), so these reach z halved, and the piece adds 0.2 u of fit and 1.3 u of evaluation.
ZEVIRA_INLINE double FastUpperQuantile(double q) {
    if (q >= QuantileMiddleStart) {
        const TNormalPiece<10> &piece =
            QuantileMiddlePieces[PieceOf(q, QuantileMiddleFirstExponent)];
        return Polynomial(piece.c, q - piece.centre);
    }
    const double y = -2 * SmallLog(q);
    const TNormalPiece<9> &piece = QuantilePieces[PieceOf(y, 0) - QuantileFirstPiece];
    return Polynomial(piece.c, y - piece.centre);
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
//
// Near the end of the range x - mean, or the split of the product in TwoProduct, would overflow
// though the quotient does not: there all three are scaled by 2^-256 first, which changes no
// quotient (a tiny one among them may lose digits that cannot matter beside the others).
TStandard Standardise(const Extended &x, const Extended &mean, const Extended &sd) {
    const TExtendedPair d = TwoSum(x, -mean);
    constexpr Extended huge = std::numeric_limits<Extended>::max() / 0x1p40L;
    if ((!std::isfinite(d.hi) || sd >= huge) && std::isfinite(x) && std::isfinite(mean)) {
        constexpr Extended scale = 0x1p-256L;
        return Standardise(x * scale, mean * scale, sd * scale);
    }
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
// an empty range at a point of a distribution with sd = 0. Next to the end of the range the
// difference, or only its rounding error (s - b for a = the largest value), can overflow: then
// both ends are halved.
Extended Width(Extended a, Extended b, Extended sd) {
    TExtendedPair d = TwoSum(b, -a);
    if (!std::isfinite(d.hi + d.lo) && std::isfinite(a) && std::isfinite(b) && sd > 0) {
        d = TwoSum(b / 2, -a / 2);
        sd /= 2;
    }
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

namespace {

// One Halley step on Q(x) = tail from x: t = (Q(x) - tail) / phi(x), taken as
// (m - tail exp(s)) exp(g) sqrt(2 pi) so that nothing underflows in the far tail.
Extended HalleyStep(Extended x, Extended tail, Extended logTail) {
    Extended t = 0;
    if (x < 1) {
        const Extended q = x >= 0 ? UpperFromZero(x, 0) : 0.5L + Central(-x);
        t = (q - tail) * SqrtTwoPi * std::exp(x * x / 2);
    } else {
        const TTailParts parts = TailParts(x, 0);
        t = (parts.m - std::exp(logTail + parts.s)) * std::exp(parts.g) * SqrtTwoPi;
    }
    return t / (1 - x * t / 2);
}

// Where |P(0 < Z < z)| is below this, z is solved from that central probability: the tail
// 1/2 - c would already have lost the digits of a small z.
constexpr Extended CentralSolveEnd = QuantileCentralEnd;

// The z with P(0 < Z < z) = c (z of the sign of c), |c| <= CentralSolveEnd: one Newton step from
// the double start, whose error of about 1e-16 the step squares.
Extended CentralQuantile(Extended c) {
    const Extended z = FastCentralQuantile(c);
    const Extended signedCentral = z >= 0 ? Central(z) : -Central(-z);
    return z - (signedCentral - c) * SqrtTwoPi * std::exp(z * z / 2);
}

} // namespace

Extended ExactNormalUpperQuantile(Extended Tail) {
    if (0.5L - Tail <= CentralSolveEnd)
        return CentralQuantile(0.5L - Tail);
    const Extended logTail = std::log(Tail);
    Extended x = Tail >= FastQuantileSmallest ? FastUpperQuantile(static_cast<double>(Tail))
                                              : QuantileStart(Tail);
    // Halley's iteration is cubic: from the double start one step settles it; from the coarser
    // one (about 1e-9) of the far tail a second step confirms.
    for (int step = 0; step < 8; ++step) {
        const Extended delta = HalleyStep(x, Tail, logTail);
        x += delta;
        if (std::fabs(delta) <= 1e-8L * std::max(std::fabs(x), Extended(1)))
            break;
    }
    return x;
}

namespace {

// The extended paths stay out of line, so that a call answered in double precision pays for no
// stack frame of theirs.
#if defined(__GNUC__)
#define ZEVIRA_OUT_OF_LINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define ZEVIRA_OUT_OF_LINE __declspec(noinline)
#else
#define ZEVIRA_OUT_OF_LINE
#endif

ZEVIRA_OUT_OF_LINE TExactAnswer ExtendedNormalRange(const Extended &Mean, const Extended &StdDev,
                                                    TExactRange Range, const Extended &A,
                                                    const Extended &B) {
    if (!(StdDev >= 0))
        return Failure(xsNegativeDeviation);
    const TStandard a = Standardise(A, Mean, StdDev);
    if (Range.Shape != rsBetween && Range.Shape != rsOutside)
        return Answer(StandardRange(Range.Shape, a, a, 0));
    const TStandard b = Standardise(B, Mean, StdDev);
    return Answer(StandardRange(Range.Shape, a, b, Width(A, B, StdDev)));
}

} // namespace

TExactAnswer ExactNormalRange(const Extended &Mean, const Extended &StdDev, TExactRange Range,
                              const Extended &A, const Extended &B) {
    if (Range.Shape == rsBelow || Range.Shape == rsAbove) {
        // Up to |z| = 37.5 the two roundings of z (2^-64 each) change the tail by at most
        // (z^2 + 1) 2^-63 = 1.5e-16 relative: the plain quotient serves the double path. A zero,
        // negative or NaN deviation fails the test and takes the extended path.
        const Extended z = (A - Mean) / StdDev;
        if (StdDev > 0 && std::fabs(z) <= FastTailEnd)
            return Answer(FastUpper(Range.Shape == rsAbove ? z : -z));
    }
    return ExtendedNormalRange(Mean, StdDev, Range, A, B);
}

namespace {

// The probability below the z sought, above it, and their difference from 1/2, each formed from
// quantities that keep their digits, so that whichever is small is known to full relative
// precision: lower + upper = 1 and centre = lower - 1/2 = 1/2 - upper = P(0 < Z < z), signed.
struct TSplit {
    Extended lower;
    Extended upper;
    Extended centre;
};

// The z of the split, solved on the smallest of its three parts.
Extended SplitQuantile(const TSplit &split) {
    if (std::fabs(split.centre) <= CentralSolveEnd)
        return CentralQuantile(split.centre);
    if (split.lower <= split.upper)
        return -ExactNormalUpperQuantile(split.lower);
    return ExactNormalUpperQuantile(split.upper);
}

// P(0 < Z < f) for any f, of the sign of f.
Extended SignedCentral(TStandard f) {
    return f.hi >= 0 ? Central(f.hi) : -Central(-f.hi);
}

// Solves P(f <= Z <= x) = p (between) or P(Z <= f) + P(Z > x) = p (outside) for x >= f. The tail
// left for x is a difference; its terms are tails and central parts, each to full relative
// precision, and 1 - p, exact for p >= 1/2 (and then the only form in which p enters a small
// difference). False where no x reaches p.
bool SolveFromLowerEnd(TRangeShape shape, TStandard f, Extended p, TSplit &split) {
    if (shape == rsBetween) {
        // upper = Q(f) - p, lower = P(Z <= f) + p, centre = p + P(0 < Z < f).
        if (f.hi >= 0)
            split.upper = Upper(f) - p;
        else if (p >= 0.5L)
            split.upper = (1 - p) - Upper(Negated(f));
        else
            split.upper = (0.5L - p) + Central(-f.hi);
        split.lower = Upper(Negated(f)) + p;
        split.centre = p + SignedCentral(f);
    } else {
        // upper = p - P(Z <= f), lower = (1 - p) + P(Z <= f), centre = (1 - p) + P(0 < Z < f).
        if (f.hi <= 0)
            split.upper = p - Upper(Negated(f));
        else if (p >= 0.5L)
            split.upper = Upper(f) - (1 - p);
        else
            return false; // P(Z <= f) > 1/2 > p
        split.lower = (1 - p) + Upper(Negated(f));
        split.centre = (1 - p) + SignedCentral(f);
    }
    return split.upper > 0;
}

// mean + sd z without the overflow of sd z alone where the sum itself is representable: both
// terms halved, summed and doubled are the same roundings. An infinity means the bound itself is
// beyond the extended range.
Extended Bound(Extended mean, Extended sd, Extended z) {
    const Extended x = mean + sd * z;
    if (std::isfinite(x))
        return x;
    return 2 * (mean / 2 + sd * (z / 2));
}

// The arguments stay references, so that a caller that has computed a double answer in vain
// keeps no extended value alive for this call.
ZEVIRA_OUT_OF_LINE TExactAnswer ExtendedInverseNormalRange(const Extended &Mean,
                                                           const Extended &StdDev,
                                                           TRangeShape Shape, TFixedEnd Fixed,
                                                           const Extended &P, const Extended &F) {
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
        split = {P, 1 - P, P - 0.5L};
        break;
    case rsAbove:
        split = {1 - P, P, 0.5L - P};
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
    const Extended bound = Bound(Mean, StdDev, mirrored ? -z : z);
    if (!std::isfinite(bound))
        return Failure(xsOverflow);
    return Answer(bound);
}

} // namespace

TExactAnswer ExactInverseNormalRange(const Extended &Mean, const Extended &StdDev,
                                     TRangeShape Shape, TFixedEnd Fixed, const Extended &P,
                                     const Extended &F) {
    // A one-bound range whose tail is a normal double, with a mean and deviation inside the
    // double's range (so that the bound, within 38 deviations of the mean, cannot overflow), is
    // solved in double precision. P - 1/2 is exact from P = 1/4 on, 1 - P from 1/2 on. Mean and
    // StdDev are first read after the logarithm: an extended value loaded before it would have
    // to be spilled and reloaded around the call.
    if ((Shape == rsBelow || Shape == rsAbove) && P > 0 && P < 1) {
        const Extended t = P - 0.5L;
        const bool lowerHalf = t < 0;
        const Extended tail = lowerHalf ? P : 1 - P;
        double z = 0;
        bool solved = true;
        if (std::fabs(t) <= QuantileCentralEnd)
            z = FastCentralQuantile(t);
        else if (tail >= FastQuantileSmallest)
            z = lowerHalf ? -FastUpperQuantile(static_cast<double>(tail))
                          : FastUpperQuantile(static_cast<double>(tail));
        else
            solved = false;
        constexpr Extended largest = std::numeric_limits<double>::max();
        if (solved && StdDev >= 0 && StdDev <= largest && std::fabs(Mean) <= largest) {
            const Extended bound = Mean + StdDev * static_cast<Extended>(Shape == rsAbove ? -z : z);
            // The double z carries up to 5e-16 of itself, StdDev |z| 5e-16 in the bound: within
            // 1e-15 of max(|bound|, StdDev) up to |z| = 2, and beyond unless the mean cancels
            // more than half of StdDev z. There the extended z serves.
            if (std::fabs(z) <= 2 || 2 * std::fabs(bound) >= std::fabs(z) * StdDev)
                return Answer(bound);
        }
    }
    return ExtendedInverseNormalRange(Mean, StdDev, Shape, Fixed, P, F);
}
