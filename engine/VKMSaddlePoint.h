#pragma once
// Building blocks of the saddle-point form of discrete probabilities, shared by the classic
// binomial routines (VKMStatistics) and the exact routines (VKMExact):
//
//   P(X = k) = exp(-StirlingError terms - Deviance terms) / sqrt(2 pi k ...)
//
// Each piece keeps its full relative precision, so the exponent never suffers the cancellation
// of log-gamma differences.

#include "VKMMath.h"

// A value carried in double length: hi + lo, |lo| below half an ulp of hi.
struct TExtendedPair {
    Extended hi;
    Extended lo;
};

// a + b exactly, as the rounded sum and its rounding error.
TExtendedPair TwoSum(Extended a, Extended b);

// log(k!) - ((k + 1/2) log k - k + log(2 pi) / 2), the error of Stirling's formula; k >= 0.
Extended StirlingError(long long k);

// The deviance term x log(x / m) + m - x, with m = m.hi + m.lo, for a count x >= 0.
Extended Deviance(long long xCount, TExtendedPair m);
