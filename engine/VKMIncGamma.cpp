#include "VKMIncGamma.h"

#include "VKMExactParts.h"

#include <cmath>
#include <limits>

namespace {

#include "VKMIncGammaTables.inc"

constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

// Relative size below which the rest of a series or a fraction no longer changes the result.
constexpr Extended Epsilon = 0x1p-66L;

// The largest whole a summed as a finite Poisson sum, and the x up to which exp(-x) times the
// sum stays a normal number wherever the answer is one.
constexpr int LargestPoissonSum = 64;
constexpr Extended LargestPoissonX = 11000;

// 1 / n for n = 0 .. 255 (entry 0 unused), so that the series of whole a multiply.
struct TReciprocals {
    Extended values[256] = {};
    constexpr TReciprocals() {
        for (int n = 1; n < 256; ++n)
            values[n] = 1.0L / n;
    }
};
constexpr TReciprocals Reciprocal{};

// exp(-s) * m for m > 0, rounded once even where the answer is subnormal.
Extended ExpTimes(Extended s, Extended m) {
    constexpr Extended shift = 64;
    if (s < 11300)
        return std::exp(-s) * m;
    static const Extended unshift = std::exp(-shift);
    return std::exp(shift - s) * m * unshift;
}

// A positive value held as exp(-s) * m, so that a factor can join m before the one rounding.
struct TScaled {
    Extended s;
    Extended m;
};

bool IsWhole(Extended a, int largest) {
    return a <= largest && a == std::floor(a);
}

// x^n for n >= 1 by repeated squaring.
Extended WholePower(Extended x, int n) {
    Extended result = 1;
    for (;;) {
        if (n & 1)
            result *= x;
        n >>= 1;
        if (n == 0)
            return result;
        x *= x;
    }
}

// log Gamma(a + 1) - ((a + 1/2) log a - a + log(2 pi) / 2), Stirling's error, for a >= 10: its
// asymptotic series, whose twelfth term is below 1e-21 there.
Extended StirlingError(Extended a) {
    static constexpr Extended c[] = {
        1.0L / 12,         -1.0L / 360,        1.0L / 1260,    -1.0L / 1680,
        1.0L / 1188,       -691.0L / 360360,   1.0L / 156,     -3617.0L / 122400,
        43867.0L / 244188, -174611.0L / 125400, 77683.0L / 5796,
    };
    constexpr int size = sizeof(c) / sizeof(c[0]);
    const Extended r = 1 / a;
    const Extended r2 = r * r;
    Extended s = c[size - 1];
    for (int i = size - 2; i >= 0; --i)
        s = s * r2 + c[i];
    return s * r;
}

// a log(a / x) + x - a >= 0 to full relative precision, for x > 0. Near x = a it is the series
// in v = (a - x) / (a + x),
//   (a - x) v + 2 a v^3 (1/3 + v^2 / 5 + v^4 / 7 + ...),
// whose first term dominates the rest (they carry v^2 more), so nothing cancels.
Extended Deviance(Extended a, Extended x) {
    const Extended diff = a - x;
    const Extended v = diff / (a + x);
    if (std::fabs(v) <= 0.25L) {
        const Extended v2 = v * v;
        int degree = 1;
        for (Extended power = v2; power > Epsilon && degree < 40; power *= v2)
            ++degree;
        Extended s = Reciprocal.values[2 * degree + 1];
        for (int j = degree - 1; j >= 1; --j)
            s = s * v2 + Reciprocal.values[2 * j + 1];
        return diff * v + 2 * a * v * v2 * s;
    }
    // Outside, the deviance is at least a / 12, so the rounding of the logarithm stays small.
    return a * std::log(a / x) + (x - a);
}

// D(a, x) = x^a exp(-x) / Gamma(a + 1), the factor in front of the series and the fraction.
TScaled Prefactor(Extended a, Extended x) {
    if (a >= 10) {
        constexpr Extended twoPi = 6.283185307179586476925286766559005768L;
        return {Deviance(a, x) + StirlingError(a), 1 / std::sqrt(twoPi * a)};
    }
    if (IsWhole(a, LargestPoissonSum) && x >= 1e-60L && x <= LargestPoissonX) {
        const int n = static_cast<int>(a);
        return {x, WholePower(x, n) * InverseFactorial[n]};
    }
    return {x - a * std::log(x) + std::lgamma(a + 1), 1};
}

// P(a, x) = D(a, x) (1 + x / (a + 1) + x^2 / ((a + 1)(a + 2)) + ...), for a > x: the terms fall
// from the first, and the rest after a term is below term x / (a + n + 1 - x).
Extended LowerSeries(Extended a, Extended x) {
    const bool whole = IsWhole(a, 128);
    const int first = whole ? static_cast<int>(a) : 0;
    Extended sum = 1;
    Extended term = 1;
    for (int n = 1; n < 10000; ++n) {
        const Extended next = a + n;
        term *= whole && first + n < 256 ? x * Reciprocal.values[first + n] : x / next;
        sum += term;
        if (term * x <= Epsilon * sum * (next + 1 - x))
            break;
    }
    const TScaled d = Prefactor(a, x);
    return ExpTimes(d.s, d.m * sum);
}

// Q(n, x) = exp(-x) (1 + x + x^2 / 2! + ... + x^(n-1) / (n-1)!) for a whole n >= 1: positive
// terms, summed by Horner's rule from the last.
Extended UpperPoissonSum(int n, Extended x) {
    Extended s = 1;
    for (int j = n - 1; j >= 1; --j)
        s = 1 + s * x * Reciprocal.values[j];
    return std::exp(-x) * s;
}

// Q(a, x) for small a and x <= 1.5, from the series of P written so that its leading 1 cancels
// exactly:
//   P(a, x) = x^a / Gamma(1 + a) (1 + a S),  S = sum over n >= 1 of (-x)^n / (n! (a + n)),
//   Q(a, x) = -expm1(a log x) - x^a h - x^a (1 + h) a S,  h = 1 / Gamma(1 + a) - 1,
// with h from its Taylor series (lowest term a c_1), so nothing is lost for tiny a.
Extended UpperSmallA(Extended a, Extended x) {
    constexpr int size = sizeof(ReciprocalGammaSeries) / sizeof(ReciprocalGammaSeries[0]);
    Extended h = ReciprocalGammaSeries[size - 1];
    for (int i = size - 2; i >= 1; --i)
        h = h * a + ReciprocalGammaSeries[i];
    h *= a;
    Extended sum = 0;
    Extended term = 1;
    for (int n = 1; n < 256; ++n) {
        term *= -x * Reciprocal.values[n];
        const Extended part = term / (a + n);
        sum += part;
        if (std::fabs(part) <= Epsilon * std::fabs(sum))
            break;
    }
    const Extended u = a * std::log(x);
    const Extended power = std::exp(u);
    return -std::expm1(u) - power * h - power * (1 + h) * a * sum;
}

// Q(a, x) = a D(a, x) / (x + 1 - a - 1 (1 - a) / (x + 3 - a - 2 (2 - a) / (x + 5 - a - ...))),
// Legendre's continued fraction, by the modified Lentz method, for x > 1.5 and x above about a.
// For a whole a it ends after a steps.
Extended UpperFraction(Extended a, Extended x) {
    constexpr Extended tiny = 0x1p-8000L;
    Extended b = x + 1 - a;
    Extended c = 1 / tiny;
    Extended d = 1 / b;
    Extended f = d;
    for (int n = 1; n < 10000; ++n) {
        const Extended an = -n * (n - a);
        b += 2;
        d = an * d + b;
        if (d == 0)
            d = tiny;
        c = b + an / c;
        if (c == 0)
            c = tiny;
        d = 1 / d;
        const Extended delta = d * c;
        f *= delta;
        if (std::fabs(delta - 1) <= Epsilon)
            break;
    }
    const TScaled pre = Prefactor(a, x);
    return ExpTimes(pre.s, pre.m * a * f);
}

// The tail found directly: the upper one Q, or the lower one P.
struct TTail {
    Extended value;
    bool upper;
};

// Temme's expansion, for a >= TemmeSmallestA and eta^2 = 2 deviance / a <= TemmeLargestEta^2:
//   Q = exp(-d) / sqrt(2 pi) (R(z) + S / sqrt(a)),  P = exp(-d) / sqrt(2 pi) (R(z) - S / sqrt(a)),
// with d the deviance, z = sqrt(2 d), R the normal Mills ratio and S = sum of C_k(eta) / a^k; Q
// when x >= a, P below. Each series is cut where the bound on its remaining terms falls below
// what the sum needs beside R(z).
TTail Temme(Extended a, Extended x, Extended deviance) {
    const bool upper = x >= a;
    const Extended eta = (upper ? 1 : -1) * std::sqrt(2 * deviance / a);
    const Extended z = std::sqrt(2 * deviance);
    const Extended mills = ExactParts::MillsRatio(z);
    const Extended rootA = std::sqrt(a);
    const Extended tolerance = Epsilon * mills * rootA;
    const Extended ratio = std::fabs(eta) / TemmeRadius;
    const Extended inverseA = 1 / a;
    Extended sum = 0;
    Extended power = 1;
    for (const TTemmeSeries &series : TemmeSeries) {
        if (series.largest * power <= tolerance)
            break;
        int degree = 0;
        Extended bound = series.bound * power;
        while (degree + 1 < series.size && bound > tolerance) {
            bound *= ratio;
            ++degree;
        }
        Extended c = series.coefficients[degree];
        for (int i = degree - 1; i >= 0; --i)
            c = c * eta + series.coefficients[i];
        sum += c * power;
        power *= inverseA;
    }
    const Extended correction = sum / rootA;
    return {ExpTimes(deviance, (upper ? mills + correction : mills - correction) /
                                   ExactParts::SqrtTwoPi),
            upper};
}

// The smaller tail (or one at most about 0.7) for finite a, x > 0.
TTail DirectTail(Extended a, Extended x) {
    if (a >= TemmeSmallestA && x >= 0.18L * a && x <= 2.6L * a) {
        const Extended deviance = Deviance(a, x);
        if (2 * deviance <= a * TemmeLargestEta * TemmeLargestEta)
            return Temme(a, x, deviance);
    }
    const Extended alpha = x >= 0.5L ? x : std::log(0.5L) / std::log(x / 2);
    if (a > alpha)
        return {LowerSeries(a, x), false};
    if (IsWhole(a, LargestPoissonSum) && x <= LargestPoissonX)
        return {UpperPoissonSum(static_cast<int>(a), x), true};
    if (x <= 1.5L)
        return {UpperSmallA(a, x), true};
    return {UpperFraction(a, x), true};
}

} // namespace

TGammaTails IncompleteGamma(Extended a, Extended x) {
    if (!(a > 0) || !(x >= 0))
        return {NaN, NaN};
    if (x == 0 || std::isinf(a))
        return {0, 1};
    if (std::isinf(x))
        return {1, 0};
    const TTail tail = DirectTail(a, x);
    if (tail.upper)
        return {1 - tail.value, tail.value};
    return {tail.value, 1 - tail.value};
}

Extended GammaP(Extended a, Extended x) {
    return IncompleteGamma(a, x).Lower;
}

Extended GammaQ(Extended a, Extended x) {
    return IncompleteGamma(a, x).Upper;
}
