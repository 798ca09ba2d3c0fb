#pragma once
// The binomial point probabilities and sums for any n up to 2^31 - 1, behind the public
// routines of VKMStatistics (which check their arguments first). Internal to the engine.
//
// Every sum starts from one probability computed by the saddle-point formula and walks the
// ratio of neighbouring terms outward, or, for wide distributions, sums by Euler-Maclaurin from
// the same anchor: see VKMBinomialSums.cpp.

#include "VKMMath.h"

// P(X = k) for 0 <= k <= n and 0 < p < 1.
Extended BinomialPoint(int n, long long k, Extended p);
// P(X <= a) for 0 <= a < n and 0 < p < 1.
Extended BinomialAtMost(int n, long long a, Extended p);
// P(X >= a) for 0 < a <= n and 0 < p < 1.
Extended BinomialAtLeast(int n, long long a, Extended p);
