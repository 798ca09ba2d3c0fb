#include "VKMExactParts.h"

#include "VKMDiscreteQuantile.h"
#include "VKMIncBeta.h"
#include "VKMIncGamma.h"
#include "VKMSaddlePoint.h"
#include "VKMStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace ExactParts;

namespace {

// ---- Discrete ranges --------------------------------------------------------------------------

// Terms summed from one fresh saddle-point value before the next; the ratio chain between them
// cannot gather more rounding than that.
constexpr long long AnchorEvery = 64;

// A discrete distribution as the range code needs it: the two tails, a point, the mode, and the
// ratios of neighbouring terms for walks over runs of counts.
struct TDiscrete {
    virtual ~TDiscrete() = default;
    virtual Extended Prob(long long k) const = 0;
    virtual Extended AtMost(long long k) const = 0;
    virtual Extended AtLeast(long long k) const = 0;
    // The count of the largest term: terms rise up to it and fall after it.
    virtual long long Mode() const = 0;
    // P(X = k + 1) / P(X = k) and P(X = k - 1) / P(X = k).
    virtual Extended RatioUp(long long k) const = 0;
    virtual Extended RatioDown(long long k) const = 0;
    virtual long long Largest() const = 0;
    // The standard deviation.
    virtual Extended Spread() const = 0;
    // The tails as a difference of two of them needs them: a distribution whose tails are cheaper
    // at a little less than full precision gives the full one here.
    virtual Extended AtMostForDifference(long long k) const { return AtMost(k); }
    virtual Extended AtLeastForDifference(long long k) const { return AtLeast(k); }
};

// The sum of P(X = k) for k = from, from + step, ... up to `to` (step +1) or down to it (step
// -1), walking away from the mode so that the terms shrink, and stopping where the rest cannot
// reach the last bit. When the caller takes the sum from 1, the answer is at least `floor`, and
// the sum needs only the last bit of that. A template, so that a walk over a final distribution
// class calls its ratios directly rather than through the table of virtual functions.
template <class TDist>
Extended DirectRun(const TDist &dist, long long from, long long to, int step, Extended floor = 0) {
    Extended total = 0;
    long long k = from;
    const auto inside = [&] { return step > 0 ? k <= to : k >= to; };
    while (inside()) {
        Extended term = dist.Prob(k);
        for (long long j = 0; j < AnchorEvery && inside(); ++j) {
            total += term;
            const Extended ratio = step > 0 ? dist.RatioUp(k) : dist.RatioDown(k);
            term *= ratio;
            k += step;
            // Beyond the mode the ratios only fall, so the rest is at most term / (1 - ratio).
            if (ratio < 1 && term <= (1 - ratio) * std::max(total, floor) * Negligible)
                return total;
        }
    }
    return total;
}

// Runs of fewer than this many counts are summed term by term; longer ones are differences of
// tails. A run of at least L counts takes at least L / (1.25 sd) of either tail beside it, so the
// difference cancels by at most 1 + 1.25 sd / L: with L = sd / 512 that is under 700, which the
// tails' own error (a few 1e-19) keeps below 1e-16. Runs are never cut shorter than 64 counts,
// and the sum of 4096 terms is the most a call spends (beyond sd = 2e6, a mean near 4e12, the
// bound on the cancellation then grows with sd).
long long LongestDirectRun(const TDiscrete &dist) {
    return static_cast<long long>(std::clamp(dist.Spread() / 512, Extended(64), Extended(4096)));
}

// A distribution without chance: X is always `outcome`.
class TCertain final : public TDiscrete {
public:
    explicit TCertain(long long outcome) : m_outcome(outcome) {}
    Extended Prob(long long k) const override { return k == m_outcome ? 1 : 0; }
    Extended AtMost(long long k) const override { return m_outcome <= k ? 1 : 0; }
    Extended AtLeast(long long k) const override { return m_outcome >= k ? 1 : 0; }
    long long Mode() const override { return m_outcome; }
    Extended RatioUp(long long) const override { return 0; }
    Extended RatioDown(long long) const override { return 0; }
    long long Largest() const override { return m_outcome; }
    Extended Spread() const override { return 0; }

private:
    long long m_outcome;
};

// The tails to the extended type's own precision, as the differences of the range code need.
class TPoisson final : public TDiscrete {
public:
    explicit TPoisson(Extended mean) : m_mean(mean) {}
    Extended Prob(long long k) const override { return ExactPoissonProb(k, m_mean); }
    Extended AtMost(long long k) const override {
        return k < 0 ? 0 : IncompleteGammaFine(static_cast<Extended>(k) + 1, m_mean).Upper;
    }
    Extended AtLeast(long long k) const override {
        return k <= 0 ? 1 : IncompleteGammaFine(static_cast<Extended>(k), m_mean).Lower;
    }
    long long Mode() const override {
        return m_mean < 0x1p60L ? static_cast<long long>(std::floor(m_mean)) : Largest();
    }
    Extended RatioUp(long long k) const override { return m_mean / static_cast<Extended>(k + 1); }
    Extended RatioDown(long long k) const override { return static_cast<Extended>(k) / m_mean; }
    long long Largest() const override { return std::numeric_limits<long long>::max() / 2; }
    Extended Spread() const override { return std::sqrt(m_mean); }

private:
    Extended m_mean;
};

// P(lo <= X <= hi).
Extended DiscreteBetween(const TDiscrete &dist, long long lo, long long hi) {
    lo = std::max<long long>(lo, 0);
    hi = std::min(hi, dist.Largest());
    if (hi < lo)
        return 0;
    const long long mode = dist.Mode();
    if (hi - lo < LongestDirectRun(dist)) {
        if (hi <= mode)
            return DirectRun(dist, hi, lo, -1);
        if (lo > mode)
            return DirectRun(dist, lo, hi, +1);
        return DirectRun(dist, mode, lo, -1) + DirectRun(dist, mode + 1, hi, +1);
    }
    if (hi <= mode)
        return dist.AtMostForDifference(hi) - dist.AtMostForDifference(lo - 1);
    if (lo > mode)
        return dist.AtLeastForDifference(lo) - dist.AtLeastForDifference(hi + 1);
    return (1 - dist.AtMostForDifference(lo - 1)) - dist.AtLeastForDifference(hi + 1);
}

Extended DiscreteRange(const TDiscrete &dist, TExactRange range, long long a, long long b) {
    switch (range.Shape) {
    case rsPoint:
        return dist.Prob(a);
    case rsBelow:
        return dist.AtMost(range.IncludeA ? a : a - 1);
    case rsAbove:
        return dist.AtLeast(range.IncludeA ? a : a + 1);
    case rsBetween:
        return DiscreteBetween(dist, range.IncludeA ? a : a + 1, range.IncludeB ? b : b - 1);
    case rsOutside: {
        const long long lo = range.IncludeA ? a : a - 1;
        const long long hi = range.IncludeB ? b : b + 1;
        if (hi <= lo + 1)
            return 1;
        return dist.AtMost(lo) + dist.AtLeast(hi);
    }
    }
    return 0;
}

// P(lo <= X <= hi) for X ~ Poisson(mean) over a run too long to sum term by term: the difference
// of two tails on one side of the mode, or 1 minus the two tails outside a run across it. The
// kernel's quick tails (within 4e-16) serve where the answer is at least 3/4 of the larger tail
// beside it (the two tails' errors then stay below 7e-16 of it); elsewhere the fine ones (a few
// 1e-19) do. A run shorter than a standard deviation nearly always cancels more, so it goes to
// the fine tails at once.
Extended PoissonLongRun(Extended mean, long long lo, long long hi, long long mode) {
    const auto run = [&](bool fine) {
        const auto tails = [&](long long a) {
            return fine ? IncompleteGammaFine(static_cast<Extended>(a), mean)
                        : IncompleteGamma(static_cast<Extended>(a), mean);
        };
        // P(X <= k) = Q(k + 1, mean), P(X >= k) = P(k, mean).
        Extended larger = 0;
        Extended value = 0;
        if (lo > mode) {
            larger = tails(lo).Lower;
            value = larger - tails(hi + 1).Lower;
        } else if (hi <= mode) {
            larger = tails(hi + 1).Upper;
            value = larger - (lo > 0 ? tails(lo).Upper : 0);
        } else {
            larger = 1;
            value = (1 - (lo > 0 ? tails(lo).Upper : 0)) - tails(hi + 1).Lower;
        }
        return std::pair<Extended, bool>{value, value >= 0.75L * larger};
    };
    if (static_cast<Extended>(hi - lo) * static_cast<Extended>(hi - lo) >= mean) {
        const auto [quick, kept] = run(false);
        if (kept)
            return quick;
    }
    return run(true).first;
}

// The binomial tails are the incomplete beta function, P(X <= k) = 1 - I_p(k + 1, n - k) and
// P(X >= k) = I_p(k, n - k + 1), in constant time for any n (a narrow distribution's, the
// engine's short walk); the points are the engine's saddle-point values. Needs 0 < p < 1.
// Below this variance a binomial tail is the engine's walk; from here on the incomplete beta
// function.
constexpr Extended NarrowVariance = 30;

class TBinomialRange final : public TDiscrete {
public:
    TBinomialRange(int n, Extended p) : m_n(n), m_p(p) {}
    Extended Prob(long long k) const override {
        if (k < 0 || k > m_n)
            return 0;
        return BinomialProb(m_n, static_cast<int>(k), m_p);
    }
    Extended AtMost(long long k) const override {
        if (k < 0)
            return 0;
        if (k >= m_n)
            return 1;
        if (Narrow())
            return BinomialBelow(m_n, static_cast<int>(k + 1), m_p);
        return IncompleteBetaComplement(static_cast<Extended>(k + 1),
                                        static_cast<Extended>(m_n - k), m_p);
    }
    Extended AtLeast(long long k) const override {
        if (k <= 0)
            return 1;
        if (k > m_n)
            return 0;
        if (Narrow())
            return BinomialAbove(m_n, static_cast<int>(k - 1), m_p);
        return IncompleteBeta(static_cast<Extended>(k), static_cast<Extended>(m_n - k + 1), m_p);
    }
    Extended AtMostForDifference(long long k) const override {
        if (k < 0)
            return 0;
        if (k >= m_n)
            return 1;
        return IncompleteBetaForDifference(static_cast<Extended>(k + 1),
                                           static_cast<Extended>(m_n - k), m_p, true);
    }
    Extended AtLeastForDifference(long long k) const override {
        if (k <= 0)
            return 1;
        if (k > m_n)
            return 0;
        return IncompleteBetaForDifference(static_cast<Extended>(k),
                                           static_cast<Extended>(m_n - k + 1), m_p, false);
    }
    long long Mode() const override {
        return static_cast<long long>(std::floor((static_cast<Extended>(m_n) + 1) * m_p));
    }
    Extended RatioUp(long long k) const override {
        Ratios();
        return static_cast<Extended>(m_n - k) / static_cast<Extended>(k + 1) * m_ratio;
    }
    Extended RatioDown(long long k) const override {
        Ratios();
        return static_cast<Extended>(k) / static_cast<Extended>(m_n - k + 1) * m_inverseRatio;
    }
    long long Largest() const override { return m_n; }
    Extended Spread() const override { return std::sqrt(m_n * m_p * (1 - m_p)); }

private:
    // A narrow distribution: the engine's walk from the saddle-point value over its few dozen
    // terms is cheaper than the continued fraction, which near the mean of parameters below
    // Temme's range takes about as many steps, each dearer.
    bool Narrow() const { return m_n * m_p * (1 - m_p) < NarrowVariance; }

    // p / q and q / p with q = 1 - p carried in double length, worked out on the first walk only:
    // a tail alone needs neither.
    void Ratios() const {
        if (m_haveRatios)
            return;
        const TExtendedPair q = TwoSum(1, -m_p);
        m_ratio = m_p / q.hi * (1 - q.lo / q.hi);
        m_inverseRatio = q.hi / m_p * (1 + q.lo / q.hi);
        m_haveRatios = true;
    }

    int m_n;
    Extended m_p;
    mutable bool m_haveRatios = false;
    mutable Extended m_ratio = 0;        // p / q
    mutable Extended m_inverseRatio = 0; // q / p
};

// A distribution as the quantile search sees it.
class TQuantileTails final : public TDiscreteTails {
public:
    TQuantileTails(const TDiscrete &dist, Extended mean) : m_dist(dist), m_mean(mean) {}
    Extended AtMost(long long k) const override { return m_dist.AtMost(k); }
    Extended AtLeast(long long k) const override { return m_dist.AtLeast(k); }
    long long Largest() const override { return m_dist.Largest(); }
    // Only a distribution without chance starts anywhere but 0.
    long long Smallest() const override { return m_dist.Spread() > 0 ? 0 : m_dist.Largest(); }
    Extended Mean() const override { return m_mean; }
    Extended Spread() const override { return m_dist.Spread(); }

private:
    const TDiscrete &m_dist;
    Extended m_mean;
};

TExactCount Quantile(const TDiscrete &dist, Extended mean, bool upperTail, Extended prob) {
    const TQuantileTails tails(dist, mean);
    const TCount count = upperTail ? UpperQuantile(tails, prob) : LowerQuantile(tails, prob);
    return {xsOk, count.Exists, count.Value};
}

} // namespace

const char *ExactStatusText(TExactStatus Status) {
    switch (Status) {
    case xsOk:
        return "";
    case xsProbabilityOutside:
        return "The probability must lie strictly between 0 and 1.";
    case xsUnreachable:
        return "The probability cannot be reached from the fixed end.";
    case xsPointQuantile:
        return "P(X = A) is 0 for every A of a continuous distribution: there is no A to find.";
    case xsNegativeDeviation:
        return "The standard deviation must not be negative.";
    case xsPOutside:
        return "p must be in [0, 1]";
    case xsNegativeTrials:
        return "The number of trials n must not be negative.";
    case xsNegativeMean:
        return "The mean must not be negative.";
    case xsOverflow:
        return "The answer is too large to calculate.";
    }
    return "";
}

Extended ExactPoissonProb(long long K, Extended Mean) {
    if (K < 0)
        return 0;
    if (Mean == 0)
        return K == 0 ? 1 : 0;
    if (K == 0)
        return std::exp(-Mean);
    return GammaPrefactor(static_cast<Extended>(K), Mean);
}

Extended ExactPoissonAtMost(long long K, Extended Mean) {
    if (K < 0)
        return 0;
    if (Mean == 0)
        return 1;
    return GammaQ(static_cast<Extended>(K) + 1, Mean);
}

Extended ExactPoissonAtLeast(long long K, Extended Mean) {
    if (K <= 0)
        return 1;
    if (Mean == 0)
        return 0;
    return GammaP(static_cast<Extended>(K), Mean);
}

TExactAnswer ExactBinomialRange(int N, Extended P, TExactRange Range, int A, int B) {
    if (!(P >= 0 && P <= 1))
        return Failure(xsPOutside);
    if (N < 0)
        return Failure(xsNegativeTrials);
    if (N == 0 || P == 0 || P == 1)
        return Answer(DiscreteRange(TCertain(P == 1 ? N : 0), Range, A, B));
    // A sum of nearly every term can round to just above 1 (by an ulp or two); it is 1.
    return Answer(std::min(DiscreteRange(TBinomialRange(N, P), Range, A, B), Extended(1)));
}

TExactAnswer ExactPoissonRange(Extended Mean, TExactRange Range, int A, int B) {
    if (!(Mean >= 0) || std::isinf(Mean))
        return Failure(xsNegativeMean);
    if (Mean == 0)
        return Answer(DiscreteRange(TCertain(0), Range, A, B));
    // One tail or one point straight from the kernel; the two-bound shapes through the range
    // code, whose differences need the finer tails.
    const TPoisson dist(Mean);
    switch (Range.Shape) {
    case rsPoint:
        return Answer(ExactPoissonProb(A, Mean));
    case rsBelow:
        return Answer(ExactPoissonAtMost(Range.IncludeA ? A : A - 1LL, Mean));
    case rsAbove:
        return Answer(ExactPoissonAtLeast(Range.IncludeA ? A : A + 1LL, Mean));
    case rsBetween: {
        const long long lo = std::max(Range.IncludeA ? A : A + 1LL, 0LL);
        const long long hi = Range.IncludeB ? B : B - 1LL;
        if (hi - lo >= LongestDirectRun(dist))
            return Answer(PoissonLongRun(Mean, lo, hi, dist.Mode()));
        break;
    }
    case rsOutside: {
        // Two tails apart: a sum, nothing cancels.
        const long long lo = Range.IncludeA ? A : A - 1LL;
        const long long hi = Range.IncludeB ? B : B + 1LL;
        if (hi <= lo + 1)
            return Answer(1);
        return Answer(ExactPoissonAtMost(lo, Mean) + ExactPoissonAtLeast(hi, Mean));
    }
    }
    return Answer(DiscreteRange(dist, Range, A, B));
}

TExactCount ExactBinomialQuantile(int N, Extended P, bool UpperTail, Extended Prob) {
    if (!(P >= 0 && P <= 1))
        return {xsPOutside, false, 0};
    if (N < 0)
        return {xsNegativeTrials, false, 0};
    if (!(Prob >= 0 && Prob <= 1))
        return {xsProbabilityOutside, false, 0};
    if (N == 0 || P == 0 || P == 1) {
        const long long outcome = P == 1 ? N : 0;
        return Quantile(TCertain(outcome), static_cast<Extended>(outcome), UpperTail, Prob);
    }
    return Quantile(TBinomialRange(N, P), N * P, UpperTail, Prob);
}

TExactCount ExactPoissonQuantile(Extended Mean, bool UpperTail, Extended Prob) {
    if (!(Mean >= 0) || std::isinf(Mean))
        return {xsNegativeMean, false, 0};
    if (!(Prob >= 0 && Prob <= 1))
        return {xsProbabilityOutside, false, 0};
    if (Mean == 0)
        return Quantile(TCertain(0), 0, UpperTail, Prob);
    return Quantile(TPoisson(Mean), Mean, UpperTail, Prob);
}
