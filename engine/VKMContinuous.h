#pragma once
// Continuous distributions beside the normal one, each as its two tails (each computed as a
// tail), its density and its two quantiles:
//
//   Student t (nu), F (d1, d2), beta (alpha, beta)  on the incomplete beta function (VKMIncBeta)
//   gamma (shape, scale), chi-square (k)              on the incomplete gamma function
//                                                     (VKMIncGamma), chi-square as gamma(k/2, 2)
//   exponential (rate), uniform (lower, upper)      closed forms
//   lognormal (meanlog, sdlog)                       on the exact normal distribution (VKMExact)
//
// Tail(x, false) = P(X <= x), Tail(x, true) = P(X > x); LowerQuantile(P) is the x with P(X <= x) =
// P and UpperQuantile(Q) the x with P(X > x) = Q, for P, Q in [0, 1] (the ends of the support for 0
// and 1, NaN outside). Parameters are taken as valid (the callers check the domains).
//
// Where a tail is an incomplete beta function of a ratio such as nu / (nu + x^2), the ratio and
// its complement are both formed from x without subtraction, and the kernel is given the smaller
// of the two, so that neither loses digits to 1 - ratio.

// Accuracy, against 50-digit references (tests/calc): within 1e-15 relative, except that a tail
// taken at a ratio formed from x (nu / (nu + x^2), d1 x / (d1 x + d2), x / scale) inherits that
// ratio's one rounding (2^-64) times the tail's condition |d log P / d log x|: for both degrees
// of freedom of F near 1e8 far out in a tail (condition 1e5) up to about 4e-14. The quantiles
// are the kernels' inverses (VKMIncBeta, VKMIncGamma), with their stated precision.

#include "VKMExtended.h"

// Student t with nu > 0 degrees of freedom.
Extended StudentTail(Extended nu, Extended x, bool upper);
Extended StudentDensity(Extended nu, Extended x);
Extended StudentUpperQuantile(Extended nu, Extended Q);
Extended StudentLowerQuantile(Extended nu, Extended P);

// F with d1, d2 > 0 degrees of freedom.
Extended FisherTail(Extended d1, Extended d2, Extended x, bool upper);
Extended FisherDensity(Extended d1, Extended d2, Extended x);
Extended FisherLowerQuantile(Extended d1, Extended d2, Extended P);
Extended FisherUpperQuantile(Extended d1, Extended d2, Extended Q);

// Beta with alpha, beta > 0 on [0, 1].
Extended BetaTail(Extended alpha, Extended beta, Extended x, bool upper);
Extended BetaDensity(Extended alpha, Extended beta, Extended x);
Extended BetaLowerQuantile(Extended alpha, Extended beta, Extended P);
Extended BetaUpperQuantile(Extended alpha, Extended beta, Extended Q);

// Gamma with shape k > 0 and scale theta > 0; the chi-square with k degrees of freedom is
// GammaTail(k / 2, 2, x, upper) (x / 2 is exact).
Extended GammaTail(Extended shape, Extended scale, Extended x, bool upper);
Extended GammaDensity(Extended shape, Extended scale, Extended x);
Extended GammaLowerQuantile(Extended shape, Extended scale, Extended P);
Extended GammaUpperQuantile(Extended shape, Extended scale, Extended Q);

// Exponential with rate > 0.
Extended ExponentialTail(Extended rate, Extended x, bool upper);
Extended ExponentialDensity(Extended rate, Extended x);
Extended ExponentialLowerQuantile(Extended rate, Extended P);
Extended ExponentialUpperQuantile(Extended rate, Extended Q);

// Uniform on [lower, upper], lower < upper.
Extended UniformTail(Extended lower, Extended upper, Extended x, bool upperTail);
Extended UniformDensity(Extended lower, Extended upper, Extended x);
Extended UniformLowerQuantile(Extended lower, Extended upper, Extended P);
Extended UniformUpperQuantile(Extended lower, Extended upper, Extended Q);

// Lognormal: log X ~ Normal(meanlog, sdlog), sdlog > 0.
Extended LognormalTail(Extended meanlog, Extended sdlog, Extended x, bool upper);
Extended LognormalDensity(Extended meanlog, Extended sdlog, Extended x);
Extended LognormalLowerQuantile(Extended meanlog, Extended sdlog, Extended P);
Extended LognormalUpperQuantile(Extended meanlog, Extended sdlog, Extended Q);
