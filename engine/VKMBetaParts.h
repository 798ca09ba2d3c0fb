#pragma once
// Small pieces the incomplete beta function (VKMIncBeta) and the binomial routines built on it
// share: the error of Stirling's formula for real arguments, log(1 + u) - u without cancellation,
// and exact products. Internal to the engine.

#include "VKMExtended.h"

namespace BetaParts {

inline constexpr Extended TwoPi = 6.283185307179586476925286766559005768L;
inline constexpr Extended LogSqrtTwoPi = 0.9189385332046727417803297364056176398L;

// theta(z) = log Gamma(z) - ((z - 1/2) log z - z + log(2 pi) / 2) for z > 0: the error of
// Stirling's formula, about 1 / (12 z). Constant time from z = 15 on; below that it climbs to 15
// one step at a time.
Extended StirlingGamma(Extended z);

// u - log(1 + u) >= 0 for u > -1, to full relative precision however small u is.
Extended LogOnePlusComplement(Extended u);

// True for a whole v >= 0. Adding 2^63 rounds any smaller v to a whole number (the significand's
// last bit is then worth 1), and from 2^63 on every extended value is whole: no conversion to an
// integer, which costs a change of the x87 rounding mode.
inline bool IsWhole(Extended v) {
    constexpr Extended shift = 0x1p63L;
    return v >= shift || (v + shift) - shift == v;
}

// a + b as the rounded sum and its rounding error.
struct TTwoPart {
    Extended hi;
    Extended lo;
};
TTwoPart ExactSum(Extended a, Extended b);
// a * b as the rounded product and its rounding error (Dekker's splitting).
TTwoPart ExactProduct(Extended a, Extended b);

} // namespace BetaParts
