#pragma once
// The regularized incomplete gamma function and its inverse, the kernel of the Poisson
// distribution (and of the gamma and chi-square distributions):
//
//   P(a, x) = gamma(a, x) / Gamma(a),   Q(a, x) = Gamma(a, x) / Gamma(a) = 1 - P(a, x),
//
// for real a from 1e-300 to 1e4000 and every x >= 0 of the extended range. Each tail is computed
// as a tail: the smaller one directly, the larger one as 1 minus it, so both keep their relative
// precision. Relative error at most 1e-15 wherever the true value is a normal extended number:
// IncompleteGamma within about 4e-16 (its exponential, and near the transition for large a its
// normal Mills ratio, are the double ones wherever the tail is a normal double),
// IncompleteGammaFine within a few 1e-19 for callers that take differences of tails. One caveat, as
// for every probability that is exp of a large exponent: below about 1e-2000 the exponent (in the
// thousands) carries its own rounding, which can reach about 2e-15 relative at 1e-4900.
//
// The method is chosen by region, as Temme and Gautschi do, so that the cost does not grow with
// a or x:
//   a >= 20 and |eta| <= 1 (x / a within [0.19, 2.5])   Temme's uniform asymptotic expansion
//   a whole number up to 64, x <= 11000                   the finite Poisson sum for Q, or
//                                                         where Q > 3/4 the power series of P
//   a > alpha(x)                                          the power series of P
//   a <= alpha(x), x <= 1.5                               the series of Q for small a
//   a <= alpha(x), x > 1.5                                Legendre's continued fraction for Q
// with alpha(x) = x for x >= 1/2 and log(1/2) / log(x / 2) below, which keeps the tail computed
// directly at most about 3/4.

#include "VKMExtended.h"

// P(a, x) and Q(a, x) together.
struct TGammaTails {
    Extended Lower; // P(a, x)
    Extended Upper; // Q(a, x)
};

// Both tails for a > 0, x >= 0 (x may be infinite). a <= 0 or a NaN argument gives NaN in both.
TGammaTails IncompleteGamma(Extended a, Extended x);
// The same to the extended type's own precision, at about 1.3 times the cost.
TGammaTails IncompleteGammaFine(Extended a, Extended x);

// x^a exp(-x) / Gamma(a + 1) for a, x >= 0: the factor in front of the kernel's series, and for a
// whole a the Poisson probability of a at mean x. For a >= 10 it is the saddle-point form
// exp(-(deviance + Stirling's error)) / sqrt(2 pi a); within 2e-16 relative, with the same caveat
// below 1e-2000 as the tails.
Extended GammaPrefactor(Extended a, Extended x);

// P(a, x).
Extended GammaP(Extended a, Extended x);
// Q(a, x).
Extended GammaQ(Extended a, Extended x);

// The x >= 0 with P(a, x) = p, for a > 0 and 0 <= p <= 1 (0 for p = 0, infinity for p = 1).
// The answer is the true inverse of the given p to 1e-15 relative where x is well conditioned;
// where it is not (d log x / d log p = P / (x dP/dx) large, as for tiny a, where x is about
// p^(1/a)), the rounding of p itself moves x by that factor times 5e-20.
Extended GammaPInverse(Extended a, Extended p);
// The x >= 0 with Q(a, x) = q, for a > 0 and 0 <= q <= 1 (infinity for q = 0, 0 for q = 1).
Extended GammaQInverse(Extended a, Extended q);
