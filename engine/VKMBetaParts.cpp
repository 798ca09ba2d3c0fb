#include "VKMBetaParts.h"

#include "VKMSaddlePoint.h"

#include <cmath>
#include <limits>

namespace BetaParts {

Extended StirlingGamma(Extended z) {
    // theta(k) for a whole k is the error of Stirling's formula for log((k - 1)!) shifted by
    // log k, which is exactly the tabulated StirlingError(k).
    if (z <= 40 && z >= 1 && IsWhole(z))
        return StirlingError(static_cast<int>(static_cast<double>(z)));
    // Far out two terms reach 1e-25 absolute.
    if (z >= 1e5L) {
        const Extended r = 1 / z;
        return r * (1.0L / 12 - r * r * (1.0L / 360));
    }
    // Below 15 the asymptotic series cannot reach 1e-20 absolute; climb with
    // theta(z) = theta(z + 1) + (z + 1/2) log(1 + 1/z) - 1.
    Extended shift = 0;
    while (z < 15) {
        shift += (z + 0.5L) * std::log1p(1 / z) - 1;
        z += 1;
    }
    // B(2j) / (2j (2j - 1)) for j = 1 .. 8; from 15 on the ninth term is below 1e-21.
    const Extended inverse = 1 / z;
    const Extended r = inverse * inverse;
    const Extended s =
        1.0L / 12 -
        r * (1.0L / 360 -
             r * (1.0L / 1260 -
                  r * (1.0L / 1680 -
                       r * (1.0L / 1188 -
                            r * (691.0L / 360360 - r * (1.0L / 156 - r * (3617.0L / 122400)))))));
    return shift + s * inverse;
}

Extended LogOnePlusComplement(Extended u) {
    // With v = u / (2 + u): log(1 + u) = 2 atanh v and u - 2 v = u v, so
    // u - log(1 + u) = u v - 2 (v^3 / 3 + v^5 / 5 + ...), every term far smaller than the first
    // and, for u < 0, of its sign. Up to |v| = 1/2 (u from -2/3 to 2) the series keeps the last
    // bits that u - log1p(u) would lose to cancellation: a caller that multiplies the result by
    // a large weight (an exponent in the thousands) needs them.
    const Extended v = u / (2 + u);
    if (std::fabs(v) > 0.5L)
        return u - std::log1p(u);
    constexpr int most = 36;
    struct TReciprocals {
        Extended values[most] = {};
        constexpr TReciprocals() {
            for (int j = 0; j < most; ++j)
                values[j] = 1.0L / (2 * j + 3);
        }
    };
    static constexpr TReciprocals reciprocal{};
    const Extended v2 = v * v;
    // The terms fall by v^2 <= 1/4 each: as many as bring the last below 2^-70 of the first.
    int terms = 1;
    for (Extended rest = v2; rest > 0x1p-70L && terms < most; rest *= v2)
        ++terms;
    Extended sum = 0;
    for (int j = terms - 1; j >= 0; --j)
        sum = sum * v2 + reciprocal.values[j];
    return u * v - 2 * v * v2 * sum;
}

TTwoPart ExactSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

TTwoPart ExactProduct(Extended a, Extended b) {
    constexpr int halfBits = (std::numeric_limits<Extended>::digits + 1) / 2;
    static const Extended splitter = std::ldexp(Extended(1), halfBits) + 1;
    const auto split = [](Extended v, Extended &hi, Extended &lo) {
        const Extended c = splitter * v;
        hi = c - (c - v);
        lo = v - hi;
    };
    Extended aHi, aLo, bHi, bLo;
    split(a, aHi, aLo);
    split(b, bHi, bLo);
    const Extended p = a * b;
    const Extended err = ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo;
    return {p, err};
}

} // namespace BetaParts
