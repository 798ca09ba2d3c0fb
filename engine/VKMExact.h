#pragma once
// Exact probability routines: every answer within 1e-15 relative of the true value wherever that
// is a normal extended number (most to the last digit the extended type holds), beside the
// classic approximations of VKMStatistics, whose results they leave alone. The binomial tails
// are the incomplete beta kernel's (VKMIncBeta), the Poisson tails the incomplete gamma
// kernel's (VKMIncGamma): P(X <= k) = Q(k + 1, mean), P(X >= k) = P(k, mean), in constant time
// for any mean. Two known limits: a discrete probability below about 1e-2000 is exp of an
// exponent in the thousands whose own rounding can reach about 2e-15 relative at 1e-4900; and a
// Poisson two-bound range of more than 4096 counts near the centre of a mean above about 4e12 is
// a difference of two tails that may lose up to sd / 3000 ulps.
//
//   range           -> TExactRange: the shape and which ends belong to it
//   parameters      -> Extended (means, deviations, p, probabilities), int (n, bounds)
//   answers         -> TExactAnswer: the value, or a status the caller shows as an error
//   errors          -> never thrown: a status instead (an inverse normal bound beyond the
//                      extended range is xsOverflow; no probability overflows)
//
// How the sheet's thirteen range types map onto TExactRange (A and B the two bounds):
//
//   0  X = A              {rsPoint}
//   1  X < A              {rsBelow,   false}
//   2  X <= A             {rsBelow,   true}
//   3  X > A              {rsAbove,   false}
//   4  X >= A             {rsAbove,   true}
//   5  A < X < B          {rsBetween, false, false}
//   6  A < X <= B         {rsBetween, false, true}
//   7  A <= X < B         {rsBetween, true,  false}
//   8  A <= X <= B        {rsBetween, true,  true}
//   9  X < A or X > B     {rsOutside, false, false}
//   10 X < A or X >= B    {rsOutside, false, true}
//   11 X <= A or X > B    {rsOutside, true,  false}
//   12 X <= A or X >= B   {rsOutside, true,  true}
//
// Every range is the probability of its set of outcomes: an empty between range (B below A, or
// no whole number left between the ends) is 0, an outside range whose two parts cover every
// outcome is 1. For the normal distribution the strictness of an end makes no difference.
//
// How the answers avoid cancellation: an upper tail is summed or integrated as a tail, never
// formed as 1 minus a lower one; a between range inside one tail is a difference of two tails of
// that side (or, when its ends are close, one sum or integral over the range); a between range
// across the centre is 1 minus the two small tails outside it, or the sum of the two central
// parts; an outside range is the sum of two tails.

#include "VKMMath.h"

enum TRangeShape { rsPoint, rsBelow, rsAbove, rsBetween, rsOutside };

struct TExactRange {
    TRangeShape Shape = rsPoint;
    bool IncludeA = false; // A itself belongs to the range (rsBelow, rsAbove: the only end)
    bool IncludeB = false; // B itself belongs to the range
};

// Why no answer could be given; ExactStatusText gives the text for the error box.
enum TExactStatus {
    xsOk,
    xsProbabilityOutside, // an inverse normal probability not strictly between 0 and 1
    xsUnreachable,        // the probability cannot be reached from the fixed end
    xsPointQuantile,      // an inverse normal asked for P(X = A): that is 0 for every A
    xsNegativeDeviation,  // a normal standard deviation below 0
    xsPOutside,           // a binomial p outside [0, 1]
    xsNegativeTrials,     // a binomial n below 0
    xsNegativeMean,       // a Poisson mean below 0
    xsOverflow,           // an inverse normal bound beyond the extended range
};

struct TExactAnswer {
    TExactStatus Status = xsOk;
    Extended Value = 0; // the answer when Status is xsOk, 0 otherwise
};

// The text to show for a status other than xsOk.
const char *ExactStatusText(TExactStatus Status);

// The end of a two-bound inverse normal range that the user gives; the other one is solved for.
enum TFixedEnd { fxA, fxB };

// ---- Range entry points for the calculate layer ----------------------------------------------

// The normal routines take their extended arguments by reference: an 80-bit value passed by value
// is copied through memory twice, which costs more than a whole double-precision answer.

// P(X in range) for X ~ Normal(Mean, StdDev). StdDev = 0 is the limit StdDev -> 0+: P(X < A) is
// 0, 1/2 or 1 as A lies below, at or above the mean. A one-bound range within 37.5 standard
// deviations of the mean is evaluated in double precision (relative error below 5e-16), every
// other answer in extended precision.
TExactAnswer ExactNormalRange(const Extended &Mean, const Extended &StdDev, TExactRange Range,
                              const Extended &A, const Extended &B);

// The bound that gives the range the probability P, for X ~ Normal(Mean, StdDev). rsBelow and
// rsAbove solve for A; rsBetween and rsOutside take the Fixed end's value F and solve for the
// other end. StdDev = 0 answers the mean wherever the limit StdDev -> 0+ reaches P. The bound's
// error is below 1e-15 of the larger of |bound| and StdDev: a one-bound range whose tail is above
// 2^-1020 is solved in double precision (below 5e-16), every other one in extended precision.
// A bound near the mean is solved from the exact P - 1/2 and keeps its own relative precision.
// For two bounds the tail left beyond the solved end is a difference of P (or 1 - P, exact from
// P = 1/2 on) and the tail beyond the fixed end, itself known to about 2^-63 of its size: where
// little is left that rounding is the problem's own condition, and the bound moves by about
// 2^-63 Q(f) / (phi(z) max(|z|, 1)) of max(|bound|, StdDev), Q(f) the smaller tail at the fixed
// end and z the solved end in standard units.
TExactAnswer ExactInverseNormalRange(const Extended &Mean, const Extended &StdDev,
                                     TRangeShape Shape, TFixedEnd Fixed, const Extended &P,
                                     const Extended &F);

// P(X in range) for X ~ Binomial(N, P), N >= 0, P in [0, 1].
TExactAnswer ExactBinomialRange(int N, Extended P, TExactRange Range, int A, int B);

// P(X in range) for X ~ Poisson(Mean), Mean >= 0 (any finite mean).
TExactAnswer ExactPoissonRange(Extended Mean, TExactRange Range, int A, int B);

// ---- The standard normal distribution ---------------------------------------------------------

// P(Z > z) for Z ~ Normal(0, 1), any z (infinite ones included).
Extended ExactNormalUpper(Extended z);

// The z >= 0 with P(Z > z) = Tail, for 0 < Tail <= 1/2.
Extended ExactNormalUpperQuantile(Extended Tail);

// ---- Poisson distribution, any count and any finite Mean >= 0 ---------------------------------

// P(X = K).
Extended ExactPoissonProb(long long K, Extended Mean);
// P(X <= K).
Extended ExactPoissonAtMost(long long K, Extended Mean);
// P(X >= K).
Extended ExactPoissonAtLeast(long long K, Extended Mean);

// ---- Discrete quantiles -----------------------------------------------------------------------

// The count a probability Prob (0 <= Prob <= 1) leads to: with UpperTail false the smallest k
// with P(X <= k) >= Prob, with it true the largest k with P(X >= k) >= Prob. A Prob within 1e-15
// (relative) of a cumulative value counts as equal to it (VKMDiscreteQuantile.h). Exists is false
// where no count reaches Prob (Prob = 1 below, or 0 above, for a Poisson mean above 0).
struct TExactCount {
    TExactStatus Status = xsOk;
    bool Exists = true;
    long long Value = 0;
};

// For X ~ Binomial(N, P), N >= 0, P in [0, 1].
TExactCount ExactBinomialQuantile(int N, Extended P, bool UpperTail, Extended Prob);
// For X ~ Poisson(Mean), Mean >= 0.
TExactCount ExactPoissonQuantile(Extended Mean, bool UpperTail, Extended Prob);
