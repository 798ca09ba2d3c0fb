#include "VKMClassic.h"

#include "VKMStatistics.h"

#include <algorithm>
#include <climits>

namespace {

TExactAnswer Answer(Extended value) {
    return {xsOk, value};
}

bool TwoBounds(int rangeType) {
    return rangeType >= 5;
}

// The thirteen ranges of a discrete distribution from Prob(k) = P(X = k), Below(a) = P(X < a)
// and Above(a) = P(X > a); inverted or empty intervals give their fixed answer first.
template <typename TProb, typename TBelow, typename TAbove>
Extended DiscreteAnswer(TProb prob, TBelow below, TAbove above, int range, int a, int b) {
    const auto atMost = [&](int k) -> Extended {
        if (k < INT_MAX)
            return below(k + 1);
        const Extended part = below(k);
        return prob(k) + part;
    };
    const auto atLeast = [&](int k) -> Extended {
        if (k > INT_MIN)
            return above(k - 1);
        const Extended part = above(k);
        return prob(k) + part;
    };
    Extended first = 0;
    switch (range) {
    case 0:
        return prob(a);
    case 1:
        return below(a);
    case 2:
        return atMost(a);
    case 3:
        return above(a);
    case 4:
        return atLeast(a);
    case 5:
        if (b <= a)
            return 0;
        first = below(b);
        return first - atMost(a);
    case 6:
        if (b <= a)
            return 0;
        first = atMost(b);
        return first - atMost(a);
    case 7:
        if (b <= a)
            return 0;
        first = below(b);
        return first - below(a);
    case 8:
        if (b < a)
            return 0;
        first = atMost(b);
        return first - below(a);
    case 9:
        if (b < a)
            return 1;
        first = below(a);
        return first + above(b);
    case 10:
        if (b < a)
            return 1;
        first = below(a);
        return first + atLeast(b);
    case 11:
        if (b < a)
            return 1;
        first = atMost(a);
        return first + above(b);
    default:
        if (b <= a)
            return 1;
        first = atMost(a);
        return first + atLeast(b);
    }
}

int WholeBound(Extended x) {
    return int(std::clamp<Extended>(x, INT_MIN, INT_MAX));
}

} // namespace

TExactAnswer ClassicNormalRange(const TParams &v, int rangeType, Extended A, Extended B) {
    const Extended pa = NormalBelow(v[0], v[1], A);
    Extended pb = 0;
    if (TwoBounds(rangeType))
        pb = NormalBelow(v[0], v[1], std::max(A, B)); // an inverted interval is empty
    if (rangeType == 0)
        return Answer(0);
    if (rangeType <= 2)
        return Answer(pa);
    if (rangeType <= 4)
        return Answer(1 - pa);
    if (rangeType <= 8)
        return Answer(pb - pa);
    return Answer(pa + (1 - pb));
}

TExactAnswer ClassicNormalBound(const TParams &v, int rangeType, TFixedEnd fixed, Extended P,
                                Extended F) {
    const Extended mean = v[0];
    const Extended sd = v[1];
    // A single value has probability 0 whatever it is: there is no bound to find.
    if (rangeType == 0)
        return {xsPointQuantile, 0};
    // The classic routine answers 0 for a probability outside (0, 1); that 0 would read as a
    // bound, so such a question is refused as the exact routines refuse it.
    if (!(P > 0 && P < 1))
        return {xsProbabilityOutside, 0};
    if (rangeType <= 2)
        return Answer(InverseNormal(true, mean, sd, P));
    if (rangeType <= 4)
        return Answer(InverseNormal(false, mean, sd, P));
    const Extended belowFixed = NormalBelow(mean, sd, F);
    // The tail the other end must cut off; outside (0, 1) the probability cannot be reached from
    // the fixed end.
    bool lower = true;
    Extended tail = 0;
    if (rangeType <= 8) {
        lower = fixed == fxA;
        tail = lower ? belowFixed + P : (1 - belowFixed) + P;
    } else {
        lower = fixed != fxA;
        tail = lower ? P - (1 - belowFixed) : P - belowFixed;
    }
    if (!(tail > 0 && tail < 1))
        return {xsUnreachable, 0};
    return Answer(InverseNormal(lower, mean, sd, tail));
}

TExactAnswer ClassicBinomialRange(const TParams &v, int rangeType, Extended A, Extended B) {
    const int n = int(v[0]);
    const Extended p = v[1];
    return Answer(DiscreteAnswer(
        [&](int k) { return BinomialProb(n, k, p); }, [&](int a) { return BinomialBelow(n, a, p); },
        [&](int a) { return BinomialAbove(n, a, p); }, rangeType, WholeBound(A), WholeBound(B)));
}

TExactAnswer ClassicPoissonRange(const TParams &v, int rangeType, Extended A, Extended B) {
    const Extended m = v[0];
    return Answer(DiscreteAnswer(
        [&](int k) { return PoissonProb(k, m); }, [&](int a) { return PoissonBelow(a, m); },
        [&](int a) { return PoissonAbove(a, m); }, rangeType, WholeBound(A), WholeBound(B)));
}
