#include "VKMDiscreteQuantile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The first k in [0, largest] at which a predicate that holds from some count on first holds,
// from a guess: steps that double from the guess bracket it, a bisection finishes. The caller
// knows that it holds at largest.
template <class TReaches>
long long FirstFrom(long long guess, long long largest, const TReaches &reaches) {
    guess = std::clamp<long long>(guess, 0, largest);
    if (reaches(guess)) {
        long long above = guess;
        long long step = 1;
        while (above > 0) {
            const long long below = std::max<long long>(above - step, 0);
            if (!reaches(below))
                return FirstReaching(below, above, reaches);
            above = below;
            step *= 2;
        }
        return 0;
    }
    long long below = guess;
    long long step = 1;
    while (true) {
        const long long above = below + std::min(step, largest - below);
        if (reaches(above))
            return FirstReaching(below, above, reaches);
        below = above;
        step *= 2;
    }
}

// The count a quantile of P is near: the normal one, mean + z sd, with z from a rational
// approximation of the normal quantile good to a few parts in a thousand (enough for a start).
long long Guess(const TDiscreteTails &dist, Extended lowerP) {
    const double p = std::clamp(static_cast<double>(lowerP), 1e-300, 1 - 1e-16);
    const double q = std::min(p, 1 - p);
    const double t = std::sqrt(-2 * std::log(q));
    double z = t - (2.515517 + t * (0.802853 + t * 0.010328)) /
                       (1 + t * (1.432788 + t * (0.189269 + t * 0.001308)));
    if (p < 0.5)
        z = -z;
    const double k = static_cast<double>(dist.Mean()) + z * static_cast<double>(dist.Spread());
    const double top = static_cast<double>(std::min(dist.Largest(), Unbounded));
    return static_cast<long long>(std::clamp(std::floor(k), 0.0, top));
}

// A count far enough out that P(X <= k) is 1 within every tolerance for an unbounded
// distribution: the search never needs to look beyond it.
long long Ceiling(const TDiscreteTails &dist) {
    if (dist.Largest() < Unbounded)
        return dist.Largest();
    const Extended far = dist.Mean() + 200 * dist.Spread() + 12000;
    return static_cast<long long>(std::min<Extended>(far, Unbounded));
}

// The count up to which a search for the first count where a predicate holds looks: the
// distribution's largest count, or for one without a largest the ceiling, or beyond the ceiling
// up to Unbounded where it does not hold there yet. Nothing where it holds nowhere up to
// Unbounded: the quantile is a count too large to give.
template <class THolds>
std::optional<long long> SearchEnd(const TDiscreteTails &dist, const THolds &holds) {
    if (dist.Largest() < Unbounded)
        return dist.Largest();
    const long long ceiling = Ceiling(dist);
    if (holds(ceiling))
        return ceiling;
    if (ceiling < Unbounded && holds(Unbounded))
        return Unbounded;
    return std::nullopt;
}

} // namespace

TCount LowerQuantile(const TDiscreteTails &Dist, Extended P) {
    const long long largest = Dist.Largest();
    if (P >= 1)
        return {largest < Unbounded, largest < Unbounded ? largest : 0};
    const bool upper = P > 0.5L;
    const Extended need =
        upper ? (1 - P) * (1 + QuantileTieTolerance) : P * (1 - QuantileTieTolerance);
    const auto reaches = [&](long long k) {
        if (k >= largest && largest < Unbounded)
            return true;
        return upper ? Dist.AtLeast(k + 1) <= need : Dist.AtMost(k) >= need;
    };
    const std::optional<long long> end = SearchEnd(Dist, reaches);
    if (!end)
        return {false, 0};
    return {true, FirstFrom(Guess(Dist, P), *end, reaches)};
}

TCount UpperQuantile(const TDiscreteTails &Dist, Extended P) {
    const long long largest = Dist.Largest();
    if (P <= 0)
        return {largest < Unbounded, largest < Unbounded ? largest : 0};
    if (P >= 1)
        return {true, Dist.Smallest()};
    // The largest k with P(X >= k) >= P is one below the first k with P(X >= k + 1) < P, which
    // is the first k with "not reaching" at k + 1; searched as the first count that fails.
    const bool lowerSide = P > 0.5L;
    const Extended need =
        lowerSide ? (1 - P) * (1 + QuantileTieTolerance) : P * (1 - QuantileTieTolerance);
    const auto reaching = [&](long long k) {
        if (k <= 0)
            return true;
        if (k > largest && largest < Unbounded)
            return false;
        return lowerSide ? Dist.AtMost(k - 1) <= need : Dist.AtLeast(k) >= need;
    };
    const auto fails = [&](long long k) { return !reaching(k + 1); };
    const std::optional<long long> end = SearchEnd(Dist, fails);
    if (!end)
        return {false, 0};
    return {true, FirstFrom(Guess(Dist, 1 - P), *end, fails)};
}
