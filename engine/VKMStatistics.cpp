#include "VKMStatistics.h"

#include "VKMBinomialSums.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

const char *const OverflowText = "Floating point overflow: the result is too large to calculate.";

Extended Checked(Extended value) {
    if (!std::isfinite(value))
        throw EMathOverflow(OverflowText);
    return value;
}

void CheckProbability(Extended P) {
    if (!(P >= 0 && P <= 1))
        throw std::domain_error("p must be in [0, 1]");
}

// The one value X takes when it is not random: 0 without trials or with p = 0, n with p = 1.
bool CertainOutcome(int n, Extended p, long long &outcome) {
    if (n == 0 || p == 0) {
        outcome = 0;
        return true;
    }
    if (p == 1) {
        outcome = n;
        return true;
    }
    return false;
}

} // namespace

Extended Factorial(int N) {
    Extended result = 1;
    for (int i = 2; i <= N; ++i) {
        result = result * static_cast<Extended>(i);
        if (std::isinf(result))
            throw EMathOverflow(
                "Floating point overflow: factorials above 1754! are too large to calculate.");
    }
    return result;
}

Extended BinomialCoeff(int N, int K) {
    if (N < 0 || K < 0 || K > N)
        return 0;
    if (K == 0 || K == N)
        return 1;
    if (K > N / 2)
        K = N - K;
    Extended r = 1;
    int j = 2;
    // Divisions interleaved with the multiplications keep the intermediate values no larger
    // than the coefficient itself, so the loop overflows exactly when the coefficient does.
    for (long long i = static_cast<long long>(N) - K + 1; i <= N; ++i) {
        r = r * static_cast<Extended>(i);
        if (j <= K) {
            r = r / static_cast<Extended>(j);
            ++j;
        }
        if (std::isinf(r))
            return -1;
    }
    return std::trunc(r + 0.5L);
}

Extended BinomialProb(int N, int K, Extended P) {
    CheckProbability(P);
    if (K < 0 || K > N)
        return 0;
    long long outcome = 0;
    if (CertainOutcome(N, P, outcome))
        return K == outcome ? 1 : 0;
    return BinomialPoint(N, K, P);
}

Extended BinomialBelow(int N, int A, Extended P) {
    CheckProbability(P);
    if (N < 0 || A <= 0)
        return 0;
    if (static_cast<long long>(A) > N)
        return 1;
    long long outcome = 0;
    if (CertainOutcome(N, P, outcome))
        return outcome < A ? 1 : 0;
    return BinomialAtMost(N, static_cast<long long>(A) - 1, P);
}

Extended BinomialAbove(int N, int A, Extended P) {
    CheckProbability(P);
    if (N < 0 || N <= A)
        return 0;
    if (A < 0)
        return 1;
    long long outcome = 0;
    if (CertainOutcome(N, P, outcome))
        return outcome > A ? 1 : 0;
    return BinomialAtLeast(N, static_cast<long long>(A) + 1, P);
}

Extended PoissonProb(int K, Extended Mean) {
    if (K < 0)
        return 0;
    const Extended x = IntegerPower(Mean, K);
    const Extended e = Checked(std::exp(Mean * -1));
    return Checked(Checked(e * x) / Factorial(K));
}

Extended PoissonBelow(int A, Extended Mean) {
    Extended sum = 0;
    for (int i = 0; i < A; ++i)
        sum = Checked(PoissonProb(i, Mean) + sum);
    // Every term carries the roundings of its power, exponential and factorial, and every addition
    // one more: summed over all of the mass, the total can land a few units of 2^-64 above 1 (and
    // its complement in PoissonAbove below 0). No probability is shown outside [0, 1].
    return std::clamp<Extended>(sum, 0, 1);
}

Extended PoissonAbove(int A, Extended Mean) {
    // A + 1 is formed in a wider type so the largest count cannot wrap around. Every lower sum
    // beyond 1755 terms overflows the same way, so the largest count stands in for one more.
    const long long below = static_cast<long long>(A) + 1;
    return 1 - PoissonBelow(static_cast<int>(std::min<long long>(below, INT_MAX)), Mean);
}

Extended NormalBelow(Extended Mean, Extended StdDev, Extended X) {
    // No spread at all is the limit of an ever narrower bell: all below X, half, or none.
    if (StdDev == 0)
        return X < Mean ? 0 : X > Mean ? 1 : 0.5L;
    constexpr Extended p = 0.2316419L;
    constexpr Extended b1 = 0.319381530L;
    constexpr Extended b2 = -0.356563782L;
    constexpr Extended b3 = 1.781477937L;
    constexpr Extended b4 = -1.821255978L;
    constexpr Extended b5 = 1.330274429L;
    constexpr Extended twoPi = 6.283185307179586477L;

    // However small the spread, the formula answers. Far in the tails z, or z * z, leaves the
    // range; the density is then 0 and the answer 0 or 1.
    Extended z = (X - Mean) / StdDev;
    const bool negative = z < 0;
    if (negative)
        z = (Mean - X) / StdDev;
    const Extended zz = z * z;
    const Extended d = std::isinf(zz) ? 0 : std::exp(-zz * 0.5L) / std::sqrt(twoPi);
    const Extended t = 1 / (p * z + 1);
    Extended s = (b2 * (t * t) + b1 * t) + b3 * IntegerPower(t, 3);
    s = b4 * IntegerPower(t, 4) + s;
    s = b5 * IntegerPower(t, 5) + s;
    Extended r = 1 - d * s;
    if (negative)
        r = 1 - r;
    return r;
}

Extended InverseNormal(bool LowerTail, Extended Mean, Extended StdDev, Extended P) {
    if (!(P > 0) || !(P < 1))
        return 0;
    // With no spread every probability between 0 and 1 is reached at the mean.
    if (StdDev == 0)
        return Mean;
    constexpr Extended c0 = 2.515517L;
    constexpr Extended c1 = 0.802853L;
    constexpr Extended c2 = 0.010328L;
    constexpr Extended d1 = 1.432788L;
    constexpr Extended d2 = 0.189269L;
    constexpr Extended d3 = 0.001308L;

    Extended q = 0;
    bool flip = false;
    if (LowerTail) {
        q = 1 - P;
        flip = q > 0.5L;
        if (flip)
            q = P;
    } else {
        q = P;
        flip = q > 0.5L;
        if (flip)
            q = 1 - P;
    }
    // For a tail probability so small that its square underflows, ln(1 / q^2) is taken as
    // -2 ln q, its value, instead of dividing by zero.
    const Extended qq = q * q;
    const Extended logTerm =
        qq >= std::numeric_limits<Extended>::min() ? std::log(1 / qq) : -2 * std::log(q);
    const Extended t = std::sqrt(logTerm);
    const Extended den = (d2 * IntegerPower(t, 2) + (d1 * t + 1)) + d3 * IntegerPower(t, 3);
    const Extended num = c2 * IntegerPower(t, 2) + (c1 * t + c0);
    const Extended xp = t - num / den;
    if (flip)
        return Checked(Mean - Checked(StdDev * xp));
    return Checked(Checked(StdDev * xp) + Mean);
}
