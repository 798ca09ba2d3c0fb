#include "VKMContinuous.h"

#include "VKMExact.h"
#include "VKMIncBeta.h"
#include "VKMIncGamma.h"

#include <cmath>
#include <limits>

namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended LogSqrtTwoPi = 0.9189385332046727417803297364056176398L;

bool IsProbability(Extended P) {
    return P >= 0 && P <= 1;
}

// log B(a, b).
Extended LogBeta(Extended a, Extended b) {
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

// I_y(a, b) (upper false) or 1 - I_y(a, b) (upper true) where y and its complement yc = 1 - y
// are both known exactly: the kernel is handed the smaller of the two.
Extended BetaOfRatio(Extended a, Extended b, Extended y, Extended yc, bool upper) {
    if (y <= yc)
        return IncompleteBetaForDifference(a, b, y, upper);
    return IncompleteBetaForDifference(b, a, yc, !upper);
}

// The y with I_y(a, b) = P (upper false) or 1 - I_y(a, b) = P (upper true), as y and 1 - y:
// the side of 1/2 it lies on is read from the tail at 1/2, and it is solved on that side only (the
// smaller of y and 1 - y is the one solved for, the other is 1 minus it).
struct TRatio {
    Extended y;
    Extended yc;
};
TRatio InverseRatio(Extended a, Extended b, Extended P, bool upper) {
    const bool aboveHalf =
        upper ? P < IncompleteBetaComplement(a, b, 0.5L) : P > IncompleteBeta(a, b, 0.5L);
    if (!aboveHalf) {
        const Extended y =
            upper ? InverseIncompleteBetaComplement(a, b, P) : InverseIncompleteBeta(a, b, P);
        return {y, 1 - y};
    }
    // 1 - y solves the mirrored problem: I_y(a, b) = 1 - I_(1-y)(b, a).
    const Extended yc =
        upper ? InverseIncompleteBeta(b, a, P) : InverseIncompleteBetaComplement(b, a, P);
    return {1 - yc, yc};
}

} // namespace

// ---- Student t ----------------------------------------------------------------------------------

// P(T > |x|) = I_z(nu / 2, 1 / 2) / 2 with z = nu / (nu + x^2), 1 - z = x^2 / (nu + x^2).
Extended StudentTail(Extended nu, Extended x, bool upper) {
    if (std::isnan(x))
        return NaN;
    if (std::isinf(x))
        return (x > 0) == upper ? 0 : 1;
    const Extended x2 = x * x;
    const Extended sum = nu + x2;
    Extended z = nu / sum;
    Extended zc = x2 / sum;
    if (std::isinf(sum)) { // x^2 beyond the extended range: z from nu / x^2 taken in two steps
        const Extended r = nu / std::fabs(x) / std::fabs(x);
        z = r / (1 + r);
        zc = 1 / (1 + r);
    }
    // The far tail (beyond |x|) is I_z / 2; the near side 1/2 + (1 - I_z) / 2.
    const bool far = (x < 0) != upper;
    if (far)
        return BetaOfRatio(nu / 2, 0.5L, z, zc, false) / 2;
    return 0.5L + BetaOfRatio(nu / 2, 0.5L, z, zc, true) / 2;
}

Extended StudentDensity(Extended nu, Extended x) {
    const Extended logDensity =
        -(nu + 1) / 2 * std::log1p(x * x / nu) - std::log(nu) / 2 - LogBeta(nu / 2, 0.5L);
    return std::exp(logDensity);
}

Extended StudentUpperQuantile(Extended nu, Extended Q) {
    if (!IsProbability(Q))
        return NaN;
    if (Q > 0.5L)
        return -StudentUpperQuantile(nu, 1 - Q);
    if (Q == 0.5L)
        return 0;
    if (Q == 0)
        return Infinity;
    // I_z(nu / 2, 1 / 2) = 2 Q, t = sqrt(nu (1 - z) / z).
    const TRatio r = InverseRatio(nu / 2, 0.5L, 2 * Q, false);
    return std::sqrt(nu * r.yc / r.y);
}

Extended StudentLowerQuantile(Extended nu, Extended P) {
    return -StudentUpperQuantile(nu, P);
}

// ---- F ------------------------------------------------------------------------------------------

// P(X <= x) = I_y(d1 / 2, d2 / 2) with y = d1 x / (d1 x + d2), 1 - y = d2 / (d1 x + d2).
Extended FisherTail(Extended d1, Extended d2, Extended x, bool upper) {
    if (std::isnan(x))
        return NaN;
    if (x <= 0)
        return upper ? 1 : 0;
    if (std::isinf(x))
        return upper ? 0 : 1;
    const Extended u = d1 * x;
    const Extended sum = u + d2;
    if (std::isinf(sum)) { // d1 x beyond the extended range: from d2 / (d1 x) in two steps
        const Extended r = d2 / d1 / x;
        return BetaOfRatio(d1 / 2, d2 / 2, 1 / (1 + r), r / (1 + r), upper);
    }
    return BetaOfRatio(d1 / 2, d2 / 2, u / sum, d2 / sum, upper);
}

Extended FisherDensity(Extended d1, Extended d2, Extended x) {
    if (x < 0)
        return 0;
    const Extended a = d1 / 2;
    const Extended b = d2 / 2;
    const Extended logDensity = a * std::log(d1 / d2) + (a - 1) * std::log(x) -
                                (a + b) * std::log1p(d1 * x / d2) - LogBeta(a, b);
    return std::exp(logDensity);
}

namespace {
Extended FisherFromRatio(Extended d1, Extended d2, const TRatio &r) {
    if (r.yc == 0)
        return Infinity;
    return d2 * r.y / (d1 * r.yc);
}
} // namespace

Extended FisherLowerQuantile(Extended d1, Extended d2, Extended P) {
    if (!IsProbability(P))
        return NaN;
    return FisherFromRatio(d1, d2, InverseRatio(d1 / 2, d2 / 2, P, false));
}

Extended FisherUpperQuantile(Extended d1, Extended d2, Extended Q) {
    if (!IsProbability(Q))
        return NaN;
    return FisherFromRatio(d1, d2, InverseRatio(d1 / 2, d2 / 2, Q, true));
}

// ---- Beta ---------------------------------------------------------------------------------------

Extended BetaTail(Extended alpha, Extended beta, Extended x, bool upper) {
    if (std::isnan(x))
        return NaN;
    if (x <= 0)
        return upper ? 1 : 0;
    if (x >= 1)
        return upper ? 0 : 1;
    return upper ? IncompleteBetaComplement(alpha, beta, x) : IncompleteBeta(alpha, beta, x);
}

Extended BetaDensity(Extended alpha, Extended beta, Extended x) {
    if (x < 0 || x > 1)
        return 0;
    return std::exp((alpha - 1) * std::log(x) + (beta - 1) * std::log1p(-x) - LogBeta(alpha, beta));
}

Extended BetaLowerQuantile(Extended alpha, Extended beta, Extended P) {
    return InverseIncompleteBeta(alpha, beta, P);
}

Extended BetaUpperQuantile(Extended alpha, Extended beta, Extended Q) {
    return InverseIncompleteBetaComplement(alpha, beta, Q);
}

// ---- Gamma --------------------------------------------------------------------------------------

Extended GammaTail(Extended shape, Extended scale, Extended x, bool upper) {
    if (std::isnan(x))
        return NaN;
    if (x <= 0)
        return upper ? 1 : 0;
    const Extended y = x / scale;
    return upper ? GammaQ(shape, y) : GammaP(shape, y);
}

Extended GammaDensity(Extended shape, Extended scale, Extended x) {
    if (x < 0)
        return 0;
    const Extended y = x / scale;
    return std::exp((shape - 1) * std::log(y) - y - std::lgamma(shape)) / scale;
}

Extended GammaLowerQuantile(Extended shape, Extended scale, Extended P) {
    return IsProbability(P) ? scale * GammaPInverse(shape, P) : NaN;
}

Extended GammaUpperQuantile(Extended shape, Extended scale, Extended Q) {
    return IsProbability(Q) ? scale * GammaQInverse(shape, Q) : NaN;
}

// ---- Exponential --------------------------------------------------------------------------------

Extended ExponentialTail(Extended rate, Extended x, bool upper) {
    if (std::isnan(x))
        return NaN;
    if (x <= 0)
        return upper ? 1 : 0;
    return upper ? std::exp(-rate * x) : -std::expm1(-rate * x);
}

Extended ExponentialDensity(Extended rate, Extended x) {
    return x < 0 ? 0 : rate * std::exp(-rate * x);
}

Extended ExponentialLowerQuantile(Extended rate, Extended P) {
    return IsProbability(P) ? -std::log1p(-P) / rate : NaN;
}

Extended ExponentialUpperQuantile(Extended rate, Extended Q) {
    return IsProbability(Q) ? -std::log(Q) / rate : NaN;
}

// ---- Uniform ------------------------------------------------------------------------------------

Extended UniformTail(Extended lower, Extended upper, Extended x, bool upperTail) {
    if (std::isnan(x))
        return NaN;
    if (x <= lower)
        return upperTail ? 1 : 0;
    if (x >= upper)
        return upperTail ? 0 : 1;
    return (upperTail ? upper - x : x - lower) / (upper - lower);
}

Extended UniformDensity(Extended lower, Extended upper, Extended x) {
    return x < lower || x > upper ? 0 : 1 / (upper - lower);
}

Extended UniformLowerQuantile(Extended lower, Extended upper, Extended P) {
    return IsProbability(P) ? lower + P * (upper - lower) : NaN;
}

Extended UniformUpperQuantile(Extended lower, Extended upper, Extended Q) {
    return IsProbability(Q) ? upper - Q * (upper - lower) : NaN;
}

// ---- Lognormal ----------------------------------------------------------------------------------

Extended LognormalTail(Extended meanlog, Extended sdlog, Extended x, bool upper) {
    if (std::isnan(x))
        return NaN;
    if (x <= 0)
        return upper ? 1 : 0;
    const Extended y = std::log(x);
    const TExactRange range =
        upper ? TExactRange{rsAbove, false, false} : TExactRange{rsBelow, true, false};
    return ExactNormalRange(meanlog, sdlog, range, y, y).Value;
}

Extended LognormalDensity(Extended meanlog, Extended sdlog, Extended x) {
    if (x <= 0)
        return 0;
    const Extended z = (std::log(x) - meanlog) / sdlog;
    return std::exp(-z * z / 2 - LogSqrtTwoPi) / (x * sdlog);
}

namespace {
Extended LognormalQuantile(Extended meanlog, Extended sdlog, Extended P, TRangeShape shape) {
    if (!IsProbability(P))
        return NaN;
    if (P == 0)
        return shape == rsBelow ? 0 : Infinity;
    if (P == 1)
        return shape == rsBelow ? Infinity : 0;
    const TExactAnswer y = ExactInverseNormalRange(meanlog, sdlog, shape, fxA, P, 0);
    return y.Status == xsOk ? std::exp(y.Value) : NaN;
}
} // namespace

Extended LognormalLowerQuantile(Extended meanlog, Extended sdlog, Extended P) {
    return LognormalQuantile(meanlog, sdlog, P, rsBelow);
}

Extended LognormalUpperQuantile(Extended meanlog, Extended sdlog, Extended Q) {
    return LognormalQuantile(meanlog, sdlog, Q, rsAbove);
}
