#include "VKMIncGamma.h"

#include "VKMExactParts.h"

#include <algorithm>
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

struct TDoubleReciprocals {
    double values[64] = {};
    constexpr TDoubleReciprocals() {
        for (int n = 1; n < 64; ++n)
            values[n] = 1.0 / n;
    }
};
constexpr TDoubleReciprocals DoubleReciprocal{};

// exp(-s) * m for m > 0, rounded once even where the answer is subnormal. Unless `fine`, and
// where the answer is a normal double, the exponential is the double one of the leading half of
// s, exp(-hi) (1 - lo): within 0.502 units of the double's last place (1.1e-16 relative), at a
// fifth of the cost of the extended one.
Extended ExpTimes(Extended s, Extended m, bool fine) {
    if (!fine && s < 700) {
        const double hi = static_cast<double>(s);
        return static_cast<Extended>(std::exp(-hi)) * (m - m * (s - hi));
    }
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

// The whole number a, or 0 when a is not a whole number from 1 to largest. Through double, so
// that neither floor nor the conversion switches the x87 rounding mode (slow on every core).
int WholeNumber(Extended a, int largest) {
    const double d = static_cast<double>(a);
    if (!(d >= 1 && d <= largest))
        return 0;
    const int n = static_cast<int>(d);
    return static_cast<Extended>(n) == a ? n : 0;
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
// asymptotic series, whose twelfth term is below 1e-21 there; larger a need fewer terms.
Extended StirlingError(Extended a) {
    static constexpr Extended c[] = {
        1.0L / 12,         -1.0L / 360,         1.0L / 1260,     -1.0L / 1680,
        1.0L / 1188,       -691.0L / 360360,    1.0L / 156,      -3617.0L / 122400,
        43867.0L / 244188, -174611.0L / 125400, 77683.0L / 5796,
    };
    const int size = a >= 1e7L ? 1 : a >= 1e4L ? 2 : a >= 100 ? 5 : sizeof(c) / sizeof(c[0]);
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
    const int n = WholeNumber(a, LargestPoissonSum);
    if (n > 0 && x >= 1e-60L && x <= LargestPoissonX)
        return {x, WholePower(x, n) * InverseFactorial[n]};
    return {x - a * std::log(x) + std::lgamma(a + 1), 1};
}

// P(a, x) = D(a, x) (1 + x / (a + 1) + x^2 / ((a + 1)(a + 2)) + ...), for a > x: the terms fall
// from the first, and the rest after a term is below term x / (a + n + 1 - x).
Extended LowerSeries(Extended a, Extended x, bool fine) {
    const int first = WholeNumber(a, 128);
    const bool whole = first > 0;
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
    return ExpTimes(d.s, d.m * sum, fine);
}

// Q(n, x) = exp(-x) (1 + x + x^2 / 2! + ... + x^(n-1) / (n-1)!) for a whole n >= 1: positive
// terms, summed by Horner's rule from the last.
Extended UpperPoissonSum(int n, Extended x, bool fine) {
    Extended s = 1;
    for (int j = n - 1; j >= 1; --j)
        s = 1 + s * x * Reciprocal.values[j];
    return ExpTimes(x, s, fine);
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
Extended UpperFraction(Extended a, Extended x, bool fine) {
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
    return ExpTimes(pre.s, pre.m * a * f, fine);
}

// The normal Mills ratio R(z) for 0 <= z <= 20 in double, within 1.2 units of its last place: the
// tabulated R(z0) at the nearest z0 = j / 32 and the Taylor series about it, whose terms
// t_n = R^(n)(z0) h^n / n! follow from R' = z R - 1:
//   t_(n+1) = (z0 h t_n + h^2 t_(n-1)) / (n + 1),  |z0 h| <= 5/16,
// so the sum is R(z0) plus corrections that settle in under twenty terms.
double DoubleMills(double z) {
    const int j = static_cast<int>(z * MillsPerUnit + 0.5);
    const double z0 = static_cast<double>(j) / MillsPerUnit;
    const double h = z - z0;
    const double zh = z0 * h;
    const double hh = h * h;
    // The corrections are summed apart and added last, so that only that addition and the
    // table's own rounding (half a unit each) reach the answer at full weight.
    const double r0 = MillsTable[j];
    double previous = r0;
    double current = (z0 * previous - 1) * h;
    double sum = current;
    for (int n = 1; n < 40; ++n) {
        const double next = (zh * current + hh * previous) * DoubleReciprocal.values[n + 1];
        sum += next;
        previous = current;
        current = next;
        if (std::fabs(current) + std::fabs(previous) <= 0x1p-56 * r0)
            break;
    }
    return r0 + sum;
}

// The tail found directly: the upper one Q, or the lower one P.
struct TTail {
    Extended value;
    bool upper;
};

constexpr int TemmeC0Size = sizeof(TemmeC0) / sizeof(TemmeC0[0]);

// TemmeC0 in double, for the quick tails.
struct TDoubleC0 {
    double values[TemmeC0Size] = {};
    constexpr TDoubleC0() {
        for (int i = 0; i < TemmeC0Size; ++i)
            values[i] = static_cast<double>(TemmeC0[i]);
    }
};
constexpr TDoubleC0 DoubleC0{};

// Temme's expansion, for a >= TemmeSmallestA and eta^2 = 2 deviance / a <= TemmeLargestEta^2:
//   Q = exp(-d) / sqrt(2 pi) (R(z) + S / sqrt(a)),  P = exp(-d) / sqrt(2 pi) (R(z) - S / sqrt(a)),
// with d the deviance, z = sqrt(2 d), R the normal Mills ratio and S = sum of C_k(eta) / a^k; Q
// when x >= a, P below. Unless `fine`, R and the exponential come in double, each within two
// units of the double's last place. S / sqrt(a) is at most about a third of R(z), and the terms
// after C_0 at most a thousandth of S, so those are summed in double. Each series is cut where the
// bound on its remaining terms falls below what the sum needs beside R(z).
TTail Temme(Extended a, Extended x, Extended deviance, bool fine) {
    constexpr Extended inverseSqrtTwoPi = 1 / ExactParts::SqrtTwoPi;
    constexpr Extended inverseRadius = 1 / TemmeRadius;
    const bool upper = x >= a;
    const Extended z = std::sqrt(2 * deviance);
    const Extended rootA = std::sqrt(a);
    const Extended inverseRootA = 1 / rootA;
    const Extended eta = (upper ? z : -z) * inverseRootA;
    const Extended mills =
        fine || z > 20 ? ExactParts::MillsRatio(z) : DoubleMills(static_cast<double>(z));
    // The quick tails are good to 4e-16 whatever follows 2^-60 of the sum.
    const Extended tolerance = (fine ? Epsilon : 0x1p-60L) * mills * rootA;
    const Extended ratio = std::fabs(eta) * inverseRadius;
    // C_0(eta) = 1 / (lambda - 1) - 1 / eta = (a z - (x - a) sqrt(a)) / ((x - a) z) loses at
    // most 3 / |eta| ulps: a few dozen from |eta| = 1/8 on, which the fine tails allow, or 200
    // from 1/64 on (1e-17, of a term at most a third of the sum); nearer the centre its Taylor
    // series is short.
    Extended c0 = 0;
    if (std::fabs(eta) >= (fine ? 0.125L : 0.015625L)) {
        const Extended diff = x - a;
        c0 = (a * (upper ? z : -z) - diff * rootA) / (diff * (upper ? z : -z));
    } else {
        int degree = 0;
        for (Extended bound = TemmeC0Bound; degree + 1 < TemmeC0Size && bound > tolerance;
             bound *= ratio)
            ++degree;
        if (fine) {
            c0 = TemmeC0[degree];
            for (int i = degree - 1; i >= 0; --i)
                c0 = c0 * eta + TemmeC0[i];
        } else {
            // C_0 is at most a third of the sum beside R(z): double keeps the quick tails.
            const double etaD = static_cast<double>(eta);
            double c = DoubleC0.values[degree];
            for (int i = degree - 1; i >= 0; --i)
                c = c * etaD + DoubleC0.values[i];
            c0 = c;
        }
    }
    const double etaD = static_cast<double>(eta);
    const double ratioD = static_cast<double>(ratio);
    const double toleranceD = static_cast<double>(tolerance);
    const double inverseA = static_cast<double>(inverseRootA * inverseRootA);
    double sum = 0;
    double power = inverseA;
    for (const TTemmeSeries &series : TemmeSeries) {
        if (series.largest * power <= toleranceD)
            break;
        int degree = 0;
        for (double bound = series.bound * power; degree + 1 < series.size && bound > toleranceD;
             bound *= ratioD)
            ++degree;
        double c = series.coefficients[degree];
        for (int i = degree - 1; i >= 0; --i)
            c = c * etaD + series.coefficients[i];
        sum += c * power;
        power *= inverseA;
    }
    const Extended correction = (c0 + sum) * inverseRootA;
    return {ExpTimes(deviance, (upper ? mills + correction : mills - correction) * inverseSqrtTwoPi,
                     fine),
            upper};
}

// The smaller tail (or one at most about 0.7) for finite a, x > 0.
TTail DirectTail(Extended a, Extended x, bool fine) {
    if (a >= TemmeSmallestA && x >= 0.18L * a && x <= 2.6L * a) {
        const Extended deviance = Deviance(a, x);
        if (2 * deviance <= a * TemmeLargestEta * TemmeLargestEta)
            return Temme(a, x, deviance, fine);
    }
    // For a whole a the finite sum is the cheapest; where it is near 1, P from its series.
    const int n = WholeNumber(a, LargestPoissonSum);
    if (n > 0 && x <= LargestPoissonX) {
        const Extended q = UpperPoissonSum(n, x, fine);
        if (q <= 0.75L)
            return {q, true};
        return {LowerSeries(a, x, fine), false};
    }
    const Extended alpha = x >= 0.5L ? x : std::log(0.5L) / std::log(x / 2);
    if (a > alpha)
        return {LowerSeries(a, x, fine), false};
    if (x <= 1.5L)
        return {UpperSmallA(a, x), true};
    return {UpperFraction(a, x, fine), true};
}

} // namespace

namespace {

TGammaTails BothTails(Extended a, Extended x, bool fine) {
    if (!(a > 0) || !(x >= 0))
        return {NaN, NaN};
    if (x == 0 || std::isinf(a))
        return {0, 1};
    if (std::isinf(x))
        return {1, 0};
    const TTail tail = DirectTail(a, x, fine);
    if (tail.upper)
        return {1 - tail.value, tail.value};
    return {tail.value, 1 - tail.value};
}

} // namespace

TGammaTails IncompleteGamma(Extended a, Extended x) {
    return BothTails(a, x, false);
}

TGammaTails IncompleteGammaFine(Extended a, Extended x) {
    return BothTails(a, x, true);
}

Extended GammaPrefactor(Extended a, Extended x) {
    if (!(a >= 0) || !(x >= 0))
        return NaN;
    if (a == 0)
        return std::exp(-x);
    if (x == 0 || std::isinf(x) || std::isinf(a))
        return 0;
    const TScaled d = Prefactor(a, x);
    return ExpTimes(d.s, d.m, false);
}

Extended GammaP(Extended a, Extended x) {
    return IncompleteGamma(a, x).Lower;
}

Extended GammaQ(Extended a, Extended x) {
    return IncompleteGamma(a, x).Upper;
}

namespace {

// The x with P(a, x) = t (lower) or Q(a, x) = t, for 0 < t <= 1/2: Newton's method on
// log T(a, x) - log t in log x, whose slope x T' / T = a D(a, x) / T comes with the tail, kept
// inside a bracket that every step narrows, with a bisection (in log x) wherever a step would
// leave it. The start is Wilson and Hilferty's cube for a >= 1, else the leading term of the
// series of the tail; the last steps are taken in x itself, so that the rounding of log x (up to
// 1e-15 relative out at 1e-4000) does not stay in the answer.
Extended GammaInverse(Extended a, Extended t, bool lower) {
    const Extended logT = std::log(t);
    Extended x = 0;
    if (a >= 1) {
        const Extended z = ExactNormalUpperQuantile(t) * (lower ? -1 : 1);
        const Extended root = 1 - 1 / (9 * a) + z / (3 * std::sqrt(a));
        x = a * root * root * root;
    }
    if (!(x > 0)) {
        if (lower) {
            // P(a, x) is at most x^a / Gamma(a + 1): where that alone underflows, so does x.
            const Extended logX = (logT + std::lgamma(a + 1)) / a;
            if (logX < -11400)
                return 0;
            x = std::exp(logX);
        } else {
            // Q(a, x) is about x^(a - 1) exp(-x) / Gamma(a) far out.
            x = std::max(Extended(1), -logT);
            for (int i = 0; i < 3; ++i)
                x = std::max(Extended(1e-3L), -logT - std::lgamma(a) + (a - 1) * std::log(x));
        }
    }
    constexpr Extended smallest = std::numeric_limits<Extended>::denorm_min();
    constexpr Extended largest = std::numeric_limits<Extended>::max();
    Extended low = smallest;
    Extended high = largest;
    for (int iteration = 0; iteration < 400; ++iteration) {
        const TGammaTails tails = IncompleteGammaFine(a, x);
        const Extended value = lower ? tails.Lower : tails.Upper;
        // The tail grows with x for P and falls for Q.
        const bool above = value > t;
        if (above == lower)
            high = std::min(high, x);
        else
            low = std::max(low, x);
        Extended step = NaN;
        if (value > 0 && value < 1) {
            const TScaled d = Prefactor(a, x);
            const Extended slope = std::exp(std::log(a * d.m) - d.s - std::log(value));
            step = -(std::log(value) - logT) / (lower ? slope : -slope);
        }
        Extended next =
            std::isfinite(step) ? x + x * std::expm1(std::clamp(step, -50.0L, 50.0L)) : NaN;
        if (std::fabs(step) <= 0x1p-62L)
            return std::clamp(next, low, high);
        if (!(next > low && next < high))
            next = std::exp((std::log(low) + std::log(high)) / 2);
        if (next == x)
            return x;
        x = next;
    }
    return x;
}

} // namespace

Extended GammaPInverse(Extended a, Extended p) {
    if (!(a > 0) || !(p >= 0 && p <= 1))
        return NaN;
    if (p == 0)
        return 0;
    if (p == 1)
        return Infinity;
    // 1 - p is exact for p >= 1/2.
    return p <= 0.5L ? GammaInverse(a, p, true) : GammaInverse(a, 1 - p, false);
}

Extended GammaQInverse(Extended a, Extended q) {
    if (!(a > 0) || !(q >= 0 && q <= 1))
        return NaN;
    if (q == 0)
        return Infinity;
    if (q == 1)
        return 0;
    return q <= 0.5L ? GammaInverse(a, q, false) : GammaInverse(a, 1 - q, true);
}
