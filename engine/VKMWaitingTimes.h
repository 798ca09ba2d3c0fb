#pragma once
// The geometric and the negative binomial distributions, the waiting times of Bernoulli trials:
//
//   geometric (p):        X = the number of trials up to and including the first success,
//                         support 1, 2, ...; P(X > k) = (1 - p)^k in closed form
//   negative binomial (r, p): X = the number of failures before the r-th success (r > 0 real),
//                         support 0, 1, ...; P(X <= k) = I_p(r, k + 1) (VKMIncBeta), its point
//                         probabilities in the saddle-point form of the binomial ones
//
// Lower(k) = P(X <= k), Upper(k) = P(X > k), each computed as a tail; the quantiles search the
// two tails (VKMDiscreteQuantile): LowerQuantile the smallest k with P(X <= k) >= P,
// UpperQuantile the largest k with P(X >= k) >= P, NaN where no count reaches P. k is whole.

#include "VKMExtended.h"

Extended GeometricLower(Extended p, Extended k);
Extended GeometricUpper(Extended p, Extended k);
Extended GeometricPoint(Extended p, Extended k);
Extended GeometricLowerQuantile(Extended p, Extended P);
Extended GeometricUpperQuantile(Extended p, Extended P);

Extended NegBinomialLower(Extended r, Extended p, Extended k);
Extended NegBinomialUpper(Extended r, Extended p, Extended k);
Extended NegBinomialPoint(Extended r, Extended p, Extended k);
Extended NegBinomialLowerQuantile(Extended r, Extended p, Extended P);
Extended NegBinomialUpperQuantile(Extended r, Extended p, Extended P);
