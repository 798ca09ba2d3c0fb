#pragma once
// The classic formulas of the normal, binomial and Poisson distributions (VKMStatistics) as the
// rows of the table of distributions take them: the range types numbered as on the sheet (0 to 12),
// the answers as the sheet's calculate command forms them (an inverted normal interval is empty,
// the discrete ranges from the strict sums P(X < a) and P(X > a)).

#include "VKMDistributions.h"

TExactAnswer ClassicNormalRange(const TParams &v, int rangeType, Extended A, Extended B);
// The inverse normal: a probability outside (0, 1), one the fixed end cannot reach and the point
// range are refused with the exact routines' statuses, never answered with a bound.
TExactAnswer ClassicNormalBound(const TParams &v, int rangeType, TFixedEnd fixed, Extended P,
                                Extended F);
TExactAnswer ClassicBinomialRange(const TParams &v, int rangeType, Extended A, Extended B);
TExactAnswer ClassicPoissonRange(const TParams &v, int rangeType, Extended A, Extended B);
