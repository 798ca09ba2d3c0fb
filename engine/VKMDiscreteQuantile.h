#pragma once
// Quantiles of a discrete distribution on the counts 0, 1, ..., Largest from its two tail
// functions: the smallest k with P(X <= k) >= P and the largest k with P(X >= k) >= P, in
// O(log n) calls of the tails whatever the distribution's size.
//
// Ties: the tails are exact to about 1e-15 relative, so a P within 1e-15 (relative) of a
// cumulative value counts as reaching it: a P equal to P(X <= k) gives that k even when the
// computed tail is an ulp short, at the price that a P up to 1e-15 above a cumulative value is
// taken as that value. Up to 1/2 P is compared with its own tail; above 1/2, 1 - P (exact there)
// with the other one, P(X <= k) >= P being P(X >= k + 1) <= 1 - P, so that the small side keeps
// its digits.

#include "VKMExtended.h"

// The two tails of a discrete distribution, and where its probability lies.
class TDiscreteTails {
public:
    virtual ~TDiscreteTails() = default;
    virtual Extended AtMost(long long k) const = 0;  // P(X <= k)
    virtual Extended AtLeast(long long k) const = 0; // P(X >= k)
    // The largest count with a probability; Unbounded for a distribution without one.
    virtual long long Largest() const = 0;
    // The smallest count with a probability.
    virtual long long Smallest() const = 0;
    virtual Extended Mean() const = 0;
    virtual Extended Spread() const = 0; // the standard deviation
};

// The relative distance within which a P counts as equal to a cumulative value.
inline constexpr Extended QuantileTieTolerance = 1e-15L;

// Largest() of a distribution without a largest count.
inline constexpr long long Unbounded = 0x3fffffffffffffffLL;

// The first k in (Below, Above] for which Reaches(k) holds, given that it fails at Below and
// holds at Above and from there on: a bisection.
template <class TReaches>
long long FirstReaching(long long Below, long long Above, const TReaches &Reaches) {
    while (Above - Below > 1) {
        const long long middle = Below + (Above - Below) / 2;
        if (Reaches(middle))
            Above = middle;
        else
            Below = middle;
    }
    return Above;
}

// The result of a quantile search: Exists false where no count reaches P (P = 1 for the lower
// quantile, or P = 0 for the upper one, of an unbounded distribution).
struct TCount {
    bool Exists = true;
    long long Value = 0;
};

// P = 1 is met only at the end of the support (for the lower quantile the largest count, for the
// upper one the smallest), not by a tail that rounds to 1 or whose other side underflows to 0.
//
// The smallest k with P(X <= k) >= P, for 0 <= P <= 1.
TCount LowerQuantile(const TDiscreteTails &Dist, Extended P);
// The largest k with P(X >= k) >= P, for 0 <= P <= 1.
TCount UpperQuantile(const TDiscreteTails &Dist, Extended P);
