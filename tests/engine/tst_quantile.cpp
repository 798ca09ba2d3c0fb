// The discrete quantiles of the binomial and Poisson distributions against answers worked out
// from exact cumulative values (make_quantile_reference.py): the ties, where P is a cumulative
// value itself, and probabilities 1e-13 either side of each, which must go the other way.
#include "VKMExact.h"
#include "VKMWaitingTimes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

struct TQuantileCase {
    bool binomial;
    int n;
    Extended p;
    Extended mean;
    Extended prob;
    bool lowerExists;
    long long lower;
    bool upperExists;
    long long upper;
};

#include "quantile_reference.inc"

TExactCount Find(const TQuantileCase &c, bool upperTail) {
    return c.binomial ? ExactBinomialQuantile(c.n, c.p, upperTail, c.prob)
                      : ExactPoissonQuantile(c.mean, upperTail, c.prob);
}

TEST(DiscreteQuantile, AgainstExactCumulativeValues) {
    for (const TQuantileCase &c : QuantileCases) {
        const TExactCount lower = Find(c, false);
        const TExactCount upper = Find(c, true);
        const auto where = [&] {
            return testing::Message() << (c.binomial ? "binomial n=" : "Poisson mean=")
                                      << (c.binomial ? static_cast<Extended>(c.n) : c.mean)
                                      << " p=" << c.p << " P=" << static_cast<double>(c.prob);
        };
        EXPECT_EQ(lower.Status, xsOk) << where();
        EXPECT_EQ(lower.Exists, c.lowerExists) << where();
        if (c.lowerExists) {
            EXPECT_EQ(lower.Value, c.lower) << "smallest k with P(X <= k) >= P, " << where();
        }
        EXPECT_EQ(upper.Exists, c.upperExists) << where();
        if (c.upperExists) {
            EXPECT_EQ(upper.Value, c.upper) << "largest k with P(X >= k) >= P, " << where();
        }
    }
}

// The search costs O(log n) tail calls from any start, so the far ends of the largest
// distributions are found too: P = 1e-300 and 1 - 1e-18 at n = 2^31 - 1, and a Poisson mean of
// 1e15.
TEST(DiscreteQuantile, FarEndsOfLargeDistributions) {
    struct TFar {
        bool binomial;
        Extended parameter;
        Extended prob;
    };
    const TFar cases[] = {
        {true, 0.5L, 1e-300L},   {true, 0.5L, 1 - 1e-18L}, {true, 1e-9L, 0.5L},
        {false, 1e15L, 1e-300L}, {false, 1e15L, 0.999L},   {false, 3, 1e-4000L},
    };
    for (const TFar &c : cases) {
        const TExactCount k = c.binomial
                                  ? ExactBinomialQuantile(INT_MAX, c.parameter, false, c.prob)
                                  : ExactPoissonQuantile(c.parameter, false, c.prob);
        ASSERT_EQ(k.Status, xsOk);
        ASSERT_TRUE(k.Exists);
        // The rule: up to 1/2 P(X <= k) against P, above it P(X > k) against 1 - P.
        const auto tail = [&](TRangeShape shape, long long j) {
            const TExactRange range{shape, true, false};
            if (c.binomial)
                return ExactBinomialRange(INT_MAX, c.parameter, range, static_cast<int>(j), 0)
                    .Value;
            return shape == rsBelow ? ExactPoissonAtMost(j, c.parameter)
                                    : ExactPoissonAtLeast(j, c.parameter);
        };
        const bool upperSide = c.prob > 0.5L;
        const auto reaches = [&](long long j) {
            return upperSide ? tail(rsAbove, j + 1) <= (1 - c.prob) * (1 + 1e-15L)
                             : tail(rsBelow, j) >= c.prob * (1 - 1e-15L);
        };
        EXPECT_TRUE(reaches(k.Value)) << static_cast<double>(c.prob);
        if (k.Value > 0) {
            EXPECT_FALSE(reaches(k.Value - 1)) << static_cast<double>(c.prob);
        }
    }
}

TEST(DiscreteQuantile, ParametersOutsideTheirDomain) {
    EXPECT_EQ(ExactBinomialQuantile(10, 1.5L, false, 0.5L).Status, xsPOutside);
    EXPECT_EQ(ExactBinomialQuantile(-1, 0.5L, false, 0.5L).Status, xsNegativeTrials);
    EXPECT_EQ(ExactBinomialQuantile(10, 0.5L, false, 1.5L).Status, xsProbabilityOutside);
    EXPECT_EQ(ExactPoissonQuantile(-2, false, 0.5L).Status, xsNegativeMean);
    EXPECT_EQ(ExactPoissonQuantile(2, true, -0.1L).Status, xsProbabilityOutside);
}

// Distributions without chance: every P leads to the one outcome (or 0 for P = 0 below).
TEST(DiscreteQuantile, CertainOutcomes) {
    EXPECT_EQ(ExactBinomialQuantile(7, 1, false, 0.5L).Value, 7);
    EXPECT_EQ(ExactBinomialQuantile(7, 1, true, 1).Value, 7);
    EXPECT_EQ(ExactBinomialQuantile(7, 0, false, 1).Value, 0);
    EXPECT_EQ(ExactPoissonQuantile(0, false, 1).Value, 0);
    EXPECT_TRUE(ExactPoissonQuantile(0, false, 1).Exists);
    EXPECT_FALSE(ExactPoissonQuantile(4, false, 1).Exists);
}

// A quantile beyond the counts the search takes (2^62) has no count to give, and one beyond the
// first reach of the search is still found. The counts from the closed form (mpmath):
// P(X >= k) = 2^(1 - k) for p = 1/2, and for p = 1e-18 the smallest k with
// 1 - (1 - p)^k >= 1/2 (1 - 1e-15) and the largest with (1 - p)^(k - 1) >= 1/2 (1 - 1e-15).
TEST(DiscreteQuantile, CountsFarOut) {
    EXPECT_TRUE(std::isnan(GeometricLowerQuantile(1e-300L, 0.5L)));
    EXPECT_TRUE(std::isnan(GeometricUpperQuantile(1e-300L, 0.5L)));
    EXPECT_TRUE(std::isnan(NegBinomialLowerQuantile(1e20L, 0.5L, 0.5L)));
    EXPECT_TRUE(std::isnan(NegBinomialUpperQuantile(1e20L, 0.5L, 0.5L)));
    EXPECT_FALSE(ExactPoissonQuantile(1e30L, false, 0.5L).Exists);
    EXPECT_FALSE(ExactPoissonQuantile(1e30L, true, 0.5L).Exists);
    EXPECT_EQ(GeometricUpperQuantile(0.5L, 1e-4000L), 13288);
    EXPECT_EQ(GeometricUpperQuantile(0.5L, 1e-4900L), 16278);
    EXPECT_EQ(GeometricLowerQuantile(1e-18L, 0.5L), 693147180559944310LL);
    EXPECT_EQ(GeometricUpperQuantile(1e-18L, 0.5L), 693147180559946310LL);
}

} // namespace
