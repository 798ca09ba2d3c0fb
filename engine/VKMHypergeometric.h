#pragma once
// The hypergeometric distribution: X = the successes among n draws without replacement from a
// population of N holding K successes (whole numbers, 0 <= K <= N, 0 <= n <= N, N up to
// 2^31 - 1); support max(0, n + K - N), ..., min(n, K).
//
// Every product of two counts is below 2^62 and exact in a long long. A point probability is C(K,
// k) C(N - K, n - k) / C(N, n) written as three binomial probabilities at p = n / N, whose powers
// of p and 1 - p cancel, each in the saddle-point form (Stirling's error theta and the deviance
// D(x, m) = x log(x / m) + m - x). Every deviance is x (u - log(1 + u)) of u = delta / x
// (or, where m is far from x, the logarithm itself), with delta = (K n - k N) / N and every m
// formed from an exact integer numerator over N, so no rounding of p enters and
// the point keeps its relative precision however far out it lies (the exponent's own rounding
// aside, about 1e-15 at 1e-4500). A tail is the sum of its points from its inner end outward, each
// from its neighbour by the ratio of the two, until the terms no longer change the sum: about ten
// standard deviations of terms, so the cost grows with the spread (about sqrt(n K (N - K) / N^2)),
// not with N. The tail on the side of the mode that holds the bound is summed; the other is 1 minus
// it (at least about 1/2).
//
// Lower(k) = P(X <= k), Upper(k) = P(X > k); the quantiles search the two tails
// (VKMDiscreteQuantile); NaN where no count reaches P.

#include "VKMExtended.h"

Extended HypergeometricPoint(long long N, long long K, long long n, Extended k);
Extended HypergeometricLower(long long N, long long K, long long n, Extended k);
Extended HypergeometricUpper(long long N, long long K, long long n, Extended k);
Extended HypergeometricLowerQuantile(long long N, long long K, long long n, Extended P);
Extended HypergeometricUpperQuantile(long long N, long long K, long long n, Extended P);
