#pragma once
// What the exact normal routines (VKMExactNormal.cpp) and the exact discrete ones (VKMExact.cpp)
// share. Internal to the engine: nothing outside it includes this.

#include "VKMExact.h"

#include <cmath>

namespace ExactParts {

inline constexpr Extended SqrtTwoPi = 2.506628274631000502415765284811045253L;

// Relative size below which a term of a series no longer changes an extended sum.
inline constexpr Extended Negligible = 0x1p-68L;

// exp(-s) * m for s >= 0 and 0 < m < 2, rounded once even where the answer is subnormal: far out
// the exponential alone would already lose bits to underflow before the product.
inline Extended ScaledExp(Extended s, Extended m) {
    constexpr Extended shift = 64;
    if (s < 11300)
        return std::exp(-s) * m;
    static const Extended unshift = std::exp(-shift);
    return std::exp(shift - s) * m * unshift;
}

// The Mills ratio R(z) = Q(z) / phi(z) of the standard normal distribution for z >= 0, to the
// last bit: the uniform expansion of the Poisson tails is built on it.
Extended MillsRatio(Extended z);

inline TExactAnswer Answer(Extended value) {
    return {xsOk, value};
}

inline TExactAnswer Failure(TExactStatus status) {
    return {status, 0};
}

} // namespace ExactParts
