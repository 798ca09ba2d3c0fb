#pragma once
// Probability routines: factorials, binomial coefficients, the binomial, Poisson and normal
// distributions. All are stateless functions of their arguments.
//
//   counts (N, K, A)  -> int, any value; out-of-range counts give the neutral answers below
//   reals             -> Extended throughout
//   Below / Above     -> strict sums: P(X < A) and P(X > A); callers build every other range
//   errors            -> EMathOverflow (see VKMMath.h) where a result leaves the extended range;
//                        std::domain_error for a binomial p outside [0, 1]

#include "VKMMath.h"

// N!; 1 for N < 2. Throws EMathOverflow from 1755! on (1754! is the largest that fits).
Extended Factorial(int N);

// C(N, K) rounded to a whole number, 0 for K > N or a negative count, -1 when it overflows the
// extended range. Never throws.
Extended BinomialCoeff(int N, int K);

// P(X = K) for X ~ Binomial(N, P); 0 for K < 0 or K > N.
Extended BinomialProb(int N, int K, Extended P);
// P(X < A) for X ~ Binomial(N, P).
Extended BinomialBelow(int N, int A, Extended P);
// P(X > A) for X ~ Binomial(N, P).
Extended BinomialAbove(int N, int A, Extended P);

// P(X = K) for X ~ Poisson(Mean); 0 for K < 0. Throws EMathOverflow for K >= 1755 or when
// Mean^K leaves the extended range.
Extended PoissonProb(int K, Extended Mean);
// P(X < A), summed term by term from 0.
Extended PoissonBelow(int A, Extended Mean);
// P(X > A) as 1 - P(X < A + 1).
Extended PoissonAbove(int A, Extended Mean);

// P(Y <= X) for Y ~ Normal(Mean, StdDev) by the Abramowitz-Stegun rational approximation
// (absolute error below 7.5E-8), for any StdDev > 0 however small; exactly 0 or 1 far in the
// tails. StdDev = 0 is the limit of a vanishing spread: 0, 1/2 or 1 as X is below, at or above
// the mean.
Extended NormalBelow(Extended Mean, Extended StdDev, Extended X);

// The V with P(Y <= V) = P (LowerTail) or P(Y >= V) = P (upper tail) for Y ~ Normal(Mean,
// StdDev), by the Abramowitz-Stegun rational approximation (absolute error below 4.5E-4 in the
// standard value); 0 when P is not strictly between 0 and 1, the mean when StdDev is 0.
Extended InverseNormal(bool LowerTail, Extended Mean, Extended StdDev, Extended P);
