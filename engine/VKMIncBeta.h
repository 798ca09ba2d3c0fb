#pragma once
// The regularized incomplete beta function I_x(a, b) = B_x(a, b) / B(a, b), its complement
// 1 - I_x(a, b) = I_(1-x)(b, a), and their inverses, for real a, b > 0 and 0 <= x <= 1. Each tail
// is computed as a tail, never as 1 minus the other where that other is close to 1, and the cost
// does not grow with a, b or x.
//
//   I_x(a, b) = x^a (1 - x)^b / (a B(a, b)) / (1 + d1 / (1 + d2 / (1 + ...)))
//
// (the continued fraction of the hypergeometric series) serves wherever it converges in a few
// dozen steps; around the mean of large a and b, where it would take about sqrt(min(a, b))
// steps, Temme's uniform asymptotic expansion takes over,
//
//   1 - I_x(a, b) = exp(-D) / sqrt(2 pi) (R(z) + exp(t) sum of H_k(zeta) / m^(k + 1/2)),
//
// with D the deviance a log(x0 / x) + b log(y0 / y), x0 = a / (a + b), z = sqrt(2 D) with the
// sign of x - x0, m = min(a, b), zeta = z / sqrt(m), R the normal Mills ratio and t the Stirling
// corrections; the coefficients H_k come from the power series of the map between x and zeta,
// worked out for the call's x0 (see VKMIncBeta.cpp). x is the exact value: its complement 1 - x
// is formed inside and is exact whenever x >= 1/2, and where x is small every quantity that
// needs 1 - x takes it from x (log1p, (a + b) x - a as an exact product) so that no rounding of
// 1 - x enters.
//
// Accuracy: relative error below 1e-15 wherever the true value is a normal extended number and
// both parameters are at least 1, with one limit: a value far below 1e-2000 is exp of an
// exponent in the thousands whose own rounding can reach about 2.5e-15 relative near 1e-4900.
// With a parameter below 1 the error stays below 2e-14 (the fraction's terms then change sign),
// except where the tail on that
// parameter's side of the mean comes so close to 1 that the other tail is below 1e-2 of it: that
// other tail (formed as 1 minus the first) and a fraction that does not settle give NaN, never a
// wrong number. (A parameter near 1e-300 and x on its own side, or x within about 1e-10 of the
// end, are such cases.)
//
// Arguments outside the domain (a or b not above 0, x outside [0, 1], a NaN anywhere) give NaN.

#include "VKMExtended.h"

// I_x(a, b).
Extended IncompleteBeta(Extended a, Extended b, Extended x);
// 1 - I_x(a, b).
Extended IncompleteBetaComplement(Extended a, Extended b, Extended x);

// I_x(a, b) (upper false) or 1 - I_x(a, b) (upper true) with every exponential in extended
// precision, about 1e-18 relative with parameters above 1, for callers that take differences of
// two tails (which may cancel by a factor of some hundreds); a little slower.
Extended IncompleteBetaForDifference(Extended a, Extended b, Extended x, bool upper);

// The x in [0, 1] with I_x(a, b) = P, for 0 <= P <= 1 (NaN outside). Solved on the smaller side
// (1 - P, exact above 1/2, against the complement), by Newton's method on the logarithm of that
// tail inside a bracket that bisection keeps; exact to the tails' own precision times the
// problem's condition P / (x I'(x)), as far as x can be held, and NaN where the tails give none.
Extended InverseIncompleteBeta(Extended a, Extended b, Extended P);
// The x in [0, 1] with 1 - I_x(a, b) = Q, for 0 <= Q <= 1 (NaN outside).
Extended InverseIncompleteBetaComplement(Extended a, Extended b, Extended Q);
