#include "VKMHypergeometric.h"

#include "VKMBetaParts.h"
#include "VKMDiscreteQuantile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
// Relative size below which a term no longer changes an extended sum.
constexpr Extended Negligible = 0x1p-68L;

struct THyper {
    long long N, K, n;
    long long Low() const { return std::max(0LL, n + K - N); }
    long long High() const { return std::min(n, K); }
    long long Mode() const {
        const long long top = (n + 1) * (K + 1); // below 2^62
        return std::clamp<long long>((long long)(top / (N + 2)), Low(), High());
    }
};

// theta(m) - theta(j) - theta(m - j), and log sqrt(m / (2 pi j (m - j))): the parts of a
// binomial probability of j in m other than its deviances; both 0 for j = 0 and j = m.
Extended StirlingPart(long long m, long long j) {
    if (j == 0 || j == m)
        return 0;
    using BetaParts::StirlingGamma;
    const Extended root =
        std::log(Extended(m) / (BetaParts::TwoPi * Extended(j) * Extended(m - j))) / 2;
    return StirlingGamma(Extended(m)) - StirlingGamma(Extended(j)) -
           StirlingGamma(Extended(m - j)) + root;
}

// D(j, m) = j log(j / m) + m - j for the count j and its mean m = mNum / N, with the difference
// m - j = dNum / N: both numerators are exact integers, so neither m nor m - j carries more than
// its one rounding, however close m is to 0 or to j.
Extended Deviance(long long j, long long dNum, long long mNum, long long N) {
    const Extended d = Extended(dNum) / Extended(N);
    if (j == 0)
        return d;
    if (2 * std::fabs(Extended(dNum)) <= Extended(j) * Extended(N))
        return Extended(j) * BetaParts::LogOnePlusComplement(d / Extended(j));
    return Extended(j) * std::log(Extended(j) * Extended(N) / Extended(mNum)) + d;
}

Extended Point(const THyper &h, long long k) {
    if (k < h.Low() || k > h.High())
        return 0;
    if (h.N == 0)
        return 1; // nothing to draw from: X = 0
    const long long N = h.N;
    const long long K = h.K;
    const long long n = h.n;
    const long long delta = K * n - k * N; // N times (the mean - k)
    const long long rest = N - K - n + k;
    const Extended exponent =
        StirlingPart(K, k) + StirlingPart(N - K, n - k) - StirlingPart(N, n) -
        Deviance(k, delta, K * n, N) - Deviance(K - k, -delta, K * (N - n), N) -
        Deviance(n - k, -delta, n * (N - K), N) - Deviance(rest, delta, (N - K) * (N - n), N);
    return std::exp(exponent);
}

// P(X <= k) for k below the mode: the points from k downward.
Extended SumDown(const THyper &h, long long k) {
    Extended term = Point(h, k);
    // Every point beyond one too small for the extended range is smaller still: the tail is
    // below the range too, and summing it would take a step for every count down to the end.
    if (term == 0)
        return 0;
    Extended sum = 0;
    Extended carry = 0; // Kahan's compensation
    for (long long j = k;; --j) {
        const Extended y = term - carry;
        const Extended t = sum + y;
        carry = (t - sum) - y;
        sum = t;
        if (j == h.Low() || term < sum * Negligible)
            break;
        // P(j - 1) / P(j) = j (N - K - n + j) / ((K - j + 1) (n - j + 1))
        term *= Extended(j) * Extended(h.N - h.K - h.n + j) /
                (Extended(h.K - j + 1) * Extended(h.n - j + 1));
    }
    return sum;
}

// P(X > k) for k at the mode or above: the points from k + 1 upward.
Extended SumUp(const THyper &h, long long k) {
    if (k >= h.High())
        return 0;
    Extended term = Point(h, k + 1);
    if (term == 0)
        return 0;
    Extended sum = 0;
    Extended carry = 0;
    for (long long j = k + 1;; ++j) {
        const Extended y = term - carry;
        const Extended t = sum + y;
        carry = (t - sum) - y;
        sum = t;
        if (j == h.High() || term < sum * Negligible)
            break;
        // P(j + 1) / P(j) = (K - j) (n - j) / ((j + 1) (N - K - n + j + 1))
        term *= Extended(h.K - j) * Extended(h.n - j) /
                (Extended(j + 1) * Extended(h.N - h.K - h.n + j + 1));
    }
    return sum;
}

Extended Lower(const THyper &h, long long k) {
    if (k < h.Low())
        return 0;
    if (k >= h.High())
        return 1;
    return k < h.Mode() ? SumDown(h, k) : 1 - SumUp(h, k);
}

Extended Upper(const THyper &h, long long k) {
    if (k < h.Low())
        return 1;
    if (k >= h.High())
        return 0;
    return k < h.Mode() ? 1 - SumDown(h, k) : SumUp(h, k);
}

class THyperTails : public TDiscreteTails {
public:
    explicit THyperTails(const THyper &h) : m_h(h) {}
    Extended AtMost(long long k) const override { return Lower(m_h, k); }
    Extended AtLeast(long long k) const override { return Upper(m_h, k - 1); }
    long long Largest() const override { return m_h.High(); }
    long long Smallest() const override { return m_h.Low(); }
    Extended Mean() const override { return Extended(m_h.n) * m_h.K / m_h.N; }
    Extended Spread() const override {
        if (m_h.N < 2)
            return 0;
        const Extended N = m_h.N;
        return std::sqrt(m_h.n * (m_h.K / N) * ((N - m_h.K) / N) * ((N - m_h.n) / (N - 1)));
    }

private:
    THyper m_h;
};

// A bound as a count: outside the support every bound acts as the nearest end beyond it.
long long CountOf(const THyper &h, Extended k) {
    return (long long)std::clamp<Extended>(k, Extended(h.Low() - 1), Extended(h.High() + 1));
}

bool IsProbability(Extended P) {
    return P >= 0 && P <= 1;
}

Extended Found(const TCount &count) {
    return count.Exists ? Extended(count.Value) : NaN;
}

} // namespace

Extended HypergeometricPoint(long long N, long long K, long long n, Extended k) {
    const THyper h{N, K, n};
    return Point(h, CountOf(h, k));
}

Extended HypergeometricLower(long long N, long long K, long long n, Extended k) {
    const THyper h{N, K, n};
    return Lower(h, CountOf(h, k));
}

Extended HypergeometricUpper(long long N, long long K, long long n, Extended k) {
    const THyper h{N, K, n};
    return Upper(h, CountOf(h, k));
}

Extended HypergeometricLowerQuantile(long long N, long long K, long long n, Extended P) {
    return IsProbability(P) ? Found(LowerQuantile(THyperTails({N, K, n}), P)) : NaN;
}

Extended HypergeometricUpperQuantile(long long N, long long K, long long n, Extended P) {
    return IsProbability(P) ? Found(UpperQuantile(THyperTails({N, K, n}), P)) : NaN;
}
