/*
 * Evaluates the waiting-time distributions directly and inverts them by searching over whole
 * counts. Each tail and point function first settles counts below the support and the certain case
 * p = 1, and only then uses logarithms or the incomplete beta function. Two adapter classes offer
 * the same tail functions to the shared quantile search, so a quantile agrees with the tails
 * reported for it. The quantile functions return NaN both for a P outside [0, 1] and for a search
 * that finds no count. Neither p nor r is checked here: p must lie in (0, 1] and r must be
 * positive.
 */
#include "VKMWaitingTimes.h"

#include "VKMBetaParts.h"
#include "VKMDiscreteQuantile.h"
#include "VKMIncBeta.h"

#include <cmath>
#include <limits>

namespace {

constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

Extended Found(const TCount &count) {
    return count.Exists ? Extended(count.Value) : NaN;
}

// A NaN fails the comparison too, so it never reaches the search.
bool IsProbability(Extended P) {
    return P >= 0 && P <= 1;
}

class TGeometricTails : public TDiscreteTails {
public:
    explicit TGeometricTails(Extended p) : m_p(p) {}
    Extended AtMost(long long k) const override { return GeometricLower(m_p, Extended(k)); }
    // X is whole, so P(X >= k) is P(X > k - 1): at k = 1 the upper tail is taken at 0 and gives 1.
    Extended AtLeast(long long k) const override { return GeometricUpper(m_p, Extended(k - 1)); }
    // With p = 1 the first trial succeeds, which leaves 1 as the whole support and gives the
    // search a finite end.
    long long Largest() const override { return m_p == 1 ? 1 : Unbounded; }
    long long Smallest() const override { return 1; }
    Extended Mean() const override { return 1 / m_p; }
    Extended Spread() const override { return std::sqrt(1 - m_p) / m_p; }

private:
    Extended m_p;
};

class TNegBinomialTails : public TDiscreteTails {
public:
    TNegBinomialTails(Extended r, Extended p) : m_r(r), m_p(p) {}
    Extended AtMost(long long k) const override { return NegBinomialLower(m_r, m_p, Extended(k)); }
    Extended AtLeast(long long k) const override {
        return NegBinomialUpper(m_r, m_p, Extended(k - 1));
    }
    long long Largest() const override { return m_p == 1 ? 0 : Unbounded; }
    long long Smallest() const override { return 0; }
    Extended Mean() const override { return m_r * (1 - m_p) / m_p; }
    Extended Spread() const override { return std::sqrt(m_r * (1 - m_p)) / m_p; }

private:
    Extended m_r;
    Extended m_p;
};

} // namespace

// ---- Geometric ----------------------------------------------------------------------------------

Extended GeometricUpper(Extended p, Extended k) {
    if (k < 1)
        return 1;
    if (p == 1)
        return 0;
    // log1p keeps the digits of a small p that forming 1 - p would round away: for p = 1e-25 that
    // difference is exactly 1, and the tail would stay 1 for every k.
    return std::exp(k * std::log1p(-p));
}

Extended GeometricLower(Extended p, Extended k) {
    if (k < 1)
        return 0;
    if (p == 1)
        return 1;
    // expm1 does the same for a small result: p = 1e-25 and k = 1 give 1e-25, where 1 minus the
    // upper tail gives 0.
    return -std::expm1(k * std::log1p(-p));
}

Extended GeometricPoint(Extended p, Extended k) {
    if (k < 1)
        return 0;
    // At k = 1 the formula below would multiply 0 by minus infinity and give NaN.
    if (p == 1)
        return k == 1 ? 1 : 0;
    return p * std::exp((k - 1) * std::log1p(-p));
}

Extended GeometricLowerQuantile(Extended p, Extended P) {
    return IsProbability(P) ? Found(LowerQuantile(TGeometricTails(p), P)) : NaN;
}

Extended GeometricUpperQuantile(Extended p, Extended P) {
    return IsProbability(P) ? Found(UpperQuantile(TGeometricTails(p), P)) : NaN;
}

// ---- Negative binomial --------------------------------------------------------------------------

Extended NegBinomialLower(Extended r, Extended p, Extended k) {
    if (k < 0)
        return 0;
    if (p == 1)
        return 1;
    return IncompleteBeta(r, k + 1, p);
}

Extended NegBinomialUpper(Extended r, Extended p, Extended k) {
    if (k < 0)
        return 1;
    if (p == 1)
        return 0;
    return IncompleteBetaComplement(r, k + 1, p);
}

// P(X = k) = r / (r + k) times the binomial probability of r successes in n = r + k trials,
// written (Loader's saddle-point form) as
//   sqrt(n / (2 pi r k)) exp(theta(n) - theta(r) - theta(k) - D(r, n p) - D(k, n q)),
// theta the error of Stirling's formula and D(x, m) = x log(x / m) + m - x, which is
// x (u - log(1 + u)) with u = (m - x) / x and keeps its digits however close x is to m.
Extended NegBinomialPoint(Extended r, Extended p, Extended k) {
    if (k < 0)
        return 0;
    if (p == 1)
        return k == 0 ? 1 : 0;
    // The deviance divides by k, so no failures at all is answered apart, as p^r.
    if (k == 0)
        return std::exp(r * std::log(p));
    const Extended n = r + k;
    const Extended q = 1 - p;
    const auto deviance = [](Extended x, Extended m) {
        return x * BetaParts::LogOnePlusComplement((m - x) / x);
    };
    const Extended exponent = BetaParts::StirlingGamma(r) + BetaParts::StirlingGamma(k) -
                              BetaParts::StirlingGamma(n) + deviance(r, n * p) + deviance(k, n * q);
    // The factor r / n keeps only the orders that end in a success. For r = k = 1 and p = 1/2 the
    // binomial probability is 1/2, halved here to 1/4: one failure, then one success.
    return r / n * std::sqrt(n / (BetaParts::TwoPi * r * k)) * std::exp(-exponent);
}

Extended NegBinomialLowerQuantile(Extended r, Extended p, Extended P) {
    return IsProbability(P) ? Found(LowerQuantile(TNegBinomialTails(r, p), P)) : NaN;
}

Extended NegBinomialUpperQuantile(Extended r, Extended p, Extended P) {
    return IsProbability(P) ? Found(UpperQuantile(TNegBinomialTails(r, p), P)) : NaN;
}
