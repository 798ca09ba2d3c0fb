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
    } cases[] = {{16392, 0.5L},    {999983, 0.37L},      {INT_MAX, 0.5L},
                 {INT_MAX, 1e-9L}, {INT_MAX, 0.999999L}, {100000000, 1e-7L}};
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
