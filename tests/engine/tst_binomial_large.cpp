// Binomial probabilities far beyond the reach of the term-by-term definition, against values
// computed to 30 digits (make_binomial_reference.py) for p as given and q = 1 - p exactly.
#include "VKMStatistics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

struct TReference {
    int n;
    int a;
    Extended p;
    const char *prob;
    const char *below;
    const char *above;
};

const TReference References[] = {
#include "binomial_reference.inc"
};

::testing::AssertionResult Close(Extended actual, const char *expectedText) {
    const Extended expected = std::strtold(expectedText, nullptr);
    const Extended diff = std::fabs(actual - expected);
    const bool ok = expected > 1e-300L ? diff <= 1e-15L * expected : diff <= 1e-300L;
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "actual " << static_cast<double>(actual) << " expected " << expectedText
           << " relative difference " << static_cast<double>(diff / expected);
}

} // namespace

TEST(BinomialLarge, MatchesTheExactValues) {
    for (const TReference &r : References) {
        SCOPED_TRACE(testing::Message()
                     << "n " << r.n << " a " << r.a << " p " << static_cast<double>(r.p));
        EXPECT_TRUE(Close(BinomialProb(r.n, r.a, r.p), r.prob));
        EXPECT_TRUE(Close(BinomialBelow(r.n, r.a, r.p), r.below));
        EXPECT_TRUE(Close(BinomialAbove(r.n, r.a, r.p), r.above));
    }
}

TEST(BinomialLarge, BeyondTheCoefficientOverflow) {
    // C(20000, 10000) leaves the extended range; the distribution must not care.
    EXPECT_EQ(std::round(BinomialBelow(20000, 10001, 0.5L) * 1e7L) / 1e7L, 0.5028209L);
}

TEST(BinomialLarge, TheThreePartsMakeOne) {
    const struct {
        int n;
        Extended p;
    } cases[] = {{16392, 0.5L},        {999983, 0.37L},    {INT_MAX, 0.5L}, {INT_MAX, 1e-9L},
                 {INT_MAX, 0.999999L}, {100000000, 1e-7L}, {126000, 0.5L},  {5000000, 0.37L},
                 {300000000, 1e-3L},   {INT_MAX, 0.37L}};
    for (const auto &c : cases) {
        const Extended mean = c.n * c.p;
        const Extended sd = std::sqrt(mean * (1 - c.p));
        for (Extended z : {-5.0L, -1.0L, 0.0L, 0.7L, 4.0L}) {
            const Extended at = std::round(mean + z * sd);
            if (at < 0 || at > c.n)
                continue;
            const int a = static_cast<int>(at);
            const Extended prob = BinomialProb(c.n, a, c.p);
            const Extended total = BinomialBelow(c.n, a, c.p) + prob + BinomialAbove(c.n, a, c.p);
            EXPECT_GE(prob, 0);
            EXPECT_NEAR(static_cast<double>(total), 1.0, 2e-16) << c.n << " " << a;
        }
    }
}

TEST(BinomialLarge, NeighbouringBoundsDifferByOneTerm) {
    // P(X < a + 1) = P(X < a) + P(X = a) and P(X > a - 1) = P(X > a) + P(X = a), also where the
    // two bounds are summed in different ways: across the width and the distance from the mean
    // at which the sums stop being walked term by term, and near the centre of wide ones.
    const struct {
        int n;
        Extended p;
        int a;
    } cases[] = {
        {124000, 0.5L, 62000},       {126000, 0.5L, 63000},           {125000, 0.5L, 62500},
        {5000000, 0.37L, 1813862},   {5000000, 0.37L, 1886448},       {5000000, 0.37L, 1850000},
        {300000000, 1e-3L, 291559},  {300000000, 1e-3L, 308743},      {INT_MAX, 0.5L, 1073741823},
        {INT_MAX, 0.37L, 794568942}, {1000000000, 0.999L, 998990000}, {20000000, 0.75L, 14990000},
    };
    for (const auto &c : cases) {
        for (int a = c.a - 2; a <= c.a + 2; ++a) {
            SCOPED_TRACE(testing::Message() << "n " << c.n << " a " << a);
            const Extended prob = BinomialProb(c.n, a, c.p);
            const Extended below = BinomialBelow(c.n, a, c.p);
            const Extended nextBelow = BinomialBelow(c.n, a + 1, c.p);
            EXPECT_LE(std::fabs(nextBelow - (below + prob)), 1e-15L * nextBelow);
            const Extended above = BinomialAbove(c.n, a, c.p);
            const Extended previousAbove = BinomialAbove(c.n, a - 1, c.p);
            EXPECT_LE(std::fabs(previousAbove - (above + prob)), 1e-15L * previousAbove);
        }
    }
}
