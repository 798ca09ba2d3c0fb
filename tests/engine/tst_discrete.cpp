/*
 * Checks the factorial, binomial and Poisson functions against known values, and the binomial ones
 * also against their definition. The Literal functions work that definition out from BinomialCoeff
 * and IntegerPower, so those comparisons are only as good as the coefficients, which have a test
 * of their own. Below and Above are strict: neither counts the bound itself, so Below, Prob and
 * Above for one bound add up to 1. Close allows for rounding, while EXPECT_EQ marks results that
 * must match to the last bit.
 */
#include "VKMStatistics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

// The definition, term by term: every term from its own coefficient and powers, q = 1 - p
// rounded, the sums in ascending order. Valid while no coefficient overflows (n <= 16391).
Extended LiteralProb(int n, int k, Extended p) {
    // Returns before the powers are taken, as k > n would give IntegerPower a negative exponent.
    if (k < 0 || k > n)
        return 0;
    // The large coefficient meets the small p^k first; multiplying the two powers first could
    // underflow to 0 before the coefficient made up for it.
    return (BinomialCoeff(n, k) * IntegerPower(p, k)) * IntegerPower(1 - p, n - k);
}

Extended LiteralSum(int n, int first, int last, Extended p) {
    const Extended q = 1 - p;
    Extended sum = 0;
    // If last is below first the loop does not run and the sum is 0, which is how LiteralBelow
    // answers for a = 0.
    for (int i = first; i <= last; ++i)
        sum = IntegerPower(q, n - i) * (BinomialCoeff(n, i) * IntegerPower(p, i)) + sum;
    return sum;
}

Extended LiteralBelow(int n, int a, Extended p) {
    // Keeps the last count at n, as beyond it the exponent n - i would be negative. For n = 10, a
    // = 50 becomes 11 and the sum covers 0..10.
    if (a > n + 1)
        a = n + 1;
    return LiteralSum(n, 0, a - 1, p);
}

Extended LiteralAbove(int n, int a, Extended p) {
    // Nothing lies above n. Returning here also keeps a + 1 below from overflowing when a is
    // INT_MAX.
    if (n <= a)
        return 0;
    // Counts start at 0, so a = -7 means the same as a = -1: the whole distribution.
    if (a < -1)
        a = -1;
    return LiteralSum(n, a + 1, n, p);
}

// Relative 1e-15 where the value is above 1e-300, absolute 1e-300 below.
::testing::AssertionResult Close(Extended actual, Extended expected) {
    // An expected 2.5e-280 allows a difference of 2.5e-295. A NaN result makes diff NaN, both
    // comparisons false, and so fails.
    const Extended diff = std::fabs(actual - expected);
    const bool ok =
        std::fabs(expected) > 1e-300L ? diff <= 1e-15L * std::fabs(expected) : diff <= 1e-300L;
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << static_cast<double>(actual) << " expected "
                                         << static_cast<double>(expected) << " relative difference "
                                         << static_cast<double>(diff / std::fabs(expected));
}

} // namespace

TEST(Factorial, SmallAndNegativeCounts) {
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(1), 1);
    // A negative count gives the empty product, 1, not an error.
    EXPECT_EQ(Factorial(-5), 1);
    EXPECT_EQ(Factorial(INT_MIN), 1);
    EXPECT_EQ(Factorial(5), 120);
    // 20! is below 2^63, so a 64-bit significand holds it exactly.
    EXPECT_EQ(Factorial(20), 2432902008176640000.0L);
}

TEST(Factorial, OverflowsFrom1755On) {
    EXPECT_TRUE(std::isfinite(Factorial(1754)));
    EXPECT_GT(Factorial(1754), 1e4930L);
    EXPECT_THROW(Factorial(1755), EMathOverflow);
    // Naming the standard type here makes sure that callers who catch std::overflow_error also
    // receive this failure.
    EXPECT_THROW(Factorial(INT_MAX), std::overflow_error);
}

TEST(BinomialCoeff, Values) {
    const struct {
        int n, k;
        Extended c;
    } cases[] = {
        {0, 0, 1},
        {0, 3, 0},
        {5, 0, 1},
        {5, 5, 1},
        {5, 6, 0},
        {4, 2, 6},
        {5, 3, 10},
        {52, 5, 2598960},
        {5, -1, 0},
        {-5, 2, 0},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, 1},
        {20000, 10000, -1},
        {16392, 8196, -1},
        {60, 30, 118264581564861424.0L},
    };
    // A coefficient too large for Extended is reported as -1, not thrown as Factorial does, and so
    // stays distinct from the 0 given for k outside 0..n.
    for (const auto &c : cases)
        EXPECT_EQ(BinomialCoeff(c.n, c.k), c.c) << c.n << " " << c.k;
    // Beyond the exact range of the significand the interleaved product rounds a little.
    EXPECT_NEAR(static_cast<double>(BinomialCoeff(66, 33) / 7219428434016265740.0L), 1.0, 1e-17);
    // Together with the -1 for (16392, 8196) above, this fixes the edge: the largest coefficient
    // of n = 16391 still fits.
    const Extended largest = BinomialCoeff(16391, 8195);
    EXPECT_TRUE(std::isfinite(largest));
    EXPECT_GT(largest, 1e4930L);
}

TEST(Binomial, DegenerateDistributionsAreCertain) {
    // No trials, or p = 0: X is 0. p = 1: X is n.
    EXPECT_EQ(BinomialProb(0, 0, 0.5L), 1);
    EXPECT_EQ(BinomialProb(0, 1, 0.5L), 0);
    EXPECT_EQ(BinomialProb(10, 0, 0), 1);
    EXPECT_EQ(BinomialProb(10, 3, 0), 0);
    EXPECT_EQ(BinomialProb(10, 10, 1), 1);
    EXPECT_EQ(BinomialProb(10, 9, 1), 0);
    EXPECT_EQ(BinomialBelow(0, 1, 0.5L), 1);
    EXPECT_EQ(BinomialBelow(0, 0, 0.5L), 0);
    EXPECT_EQ(BinomialBelow(10, 3, 0), 1);
    // X is certainly 10 here. The strict bound leaves it out at a = 10 and takes it in at a = 11,
    // so the answer jumps from 0 to 1.
    EXPECT_EQ(BinomialBelow(10, 10, 1), 0);
    EXPECT_EQ(BinomialBelow(10, 11, 1), 1);
    EXPECT_EQ(BinomialAbove(0, -1, 0.5L), 1);
    EXPECT_EQ(BinomialAbove(10, -1, 0), 1);
    EXPECT_EQ(BinomialAbove(10, 0, 0), 0);
    EXPECT_EQ(BinomialAbove(10, 9, 1), 1);
    EXPECT_EQ(BinomialAbove(INT_MAX, INT_MAX - 1, 1), 1);
    EXPECT_EQ(BinomialBelow(INT_MAX, INT_MAX, 1), 0);
}

TEST(Binomial, CountsOutsideTheRange) {
    EXPECT_EQ(BinomialProb(10, 11, 0.5L), 0);
    EXPECT_EQ(BinomialProb(10, -1, 0.5L), 0);
    // A negative number of trials gives 0 and no exception, unlike a p outside [0, 1].
    EXPECT_EQ(BinomialProb(-3, 0, 0.5L), 0);
    EXPECT_EQ(BinomialBelow(10, 0, 0.5L), 0);
    EXPECT_EQ(BinomialBelow(10, INT_MIN, 0.5L), 0);
    EXPECT_EQ(BinomialBelow(10, 50, 0.5L), BinomialBelow(10, 11, 0.5L));
    // Only P(X = n) = 2^-2147483647 is left out, far too little to change 1.
    EXPECT_EQ(BinomialBelow(INT_MAX, INT_MAX, 0.5L), 1);
    EXPECT_EQ(BinomialAbove(10, 10, 0.5L), 0);
    EXPECT_EQ(BinomialAbove(10, -7, 0.5L), BinomialAbove(10, -1, 0.5L));
    EXPECT_EQ(BinomialAbove(10, INT_MAX, 0.5L), 0);
    EXPECT_EQ(BinomialBelow(-4, 2, 0.5L), 0);
    EXPECT_EQ(BinomialAbove(-4, -9, 0.5L), 0);
    // These cover the whole distribution, but a sum of rounded terms may miss 1 in the last
    // digits, hence Close.
    EXPECT_TRUE(Close(BinomialBelow(10, 11, 0.5L), 1));
    EXPECT_TRUE(Close(BinomialAbove(10, -1, 0.5L), 1));
}

TEST(Binomial, ProbabilityOutsideTheUnitIntervalIsRejected) {
    EXPECT_THROW(BinomialProb(10, 2, -0.1L), std::domain_error);
    EXPECT_THROW(BinomialBelow(10, 2, 1.5L), std::domain_error);
    // NaN is neither below 0 nor above 1, so a plain test of the two limits would let it through.
    EXPECT_THROW(BinomialAbove(10, 2, std::nanl("")), std::domain_error);
}

// Wherever the definition holds, the results are those of the definition.
TEST(Binomial, EqualsTheDefinitionTermByTerm) {
    const std::vector<int> ns = {1, 2, 7, 10, 50, 200, 1000, 5000};
    const std::vector<Extended> ps = {0.5L, 0.3L, 0.01L, 0.999L, 1.0L, 0.0625L, 1e-9L};
    for (int n : ns) {
        for (Extended p : ps) {
            const Extended mean = n * p;
            const Extended sd = std::sqrt(n * p * (1 - p));
            // For small n some of these fall outside 0..n, such as n - 10 = -3 for n = 7, which
            // also compares the handling of out-of-range bounds.
            std::vector<int> as = {-1, 0, 1, 2, n / 10, n / 2, n - 10, n - 2, n - 1, n, n + 1};
            // Adds bounds around the mean and far into the upper tail. For n = 1000 and p = 0.3
            // the mean is 300 and sd about 14.49, so z = -3 gives 257 and z = 9 gives 430.
            for (Extended z : {-3.0L, -1.0L, 0.0L, 1.0L, 3.0L, 9.0L})
                as.push_back(static_cast<int>(std::lround(mean + z * sd)));
            for (int a : as) {
                SCOPED_TRACE(testing::Message()
                             << "n " << n << " a " << a << " p " << static_cast<double>(p));
                EXPECT_TRUE(Close(BinomialProb(n, a, p), LiteralProb(n, a, p)));
                EXPECT_TRUE(Close(BinomialBelow(n, a, p), LiteralBelow(n, a, p)));
                EXPECT_TRUE(Close(BinomialAbove(n, a, p), LiteralAbove(n, a, p)));
            }
        }
    }
}

// Close to the largest n the definition can reach; p = 1/2 keeps its q exact.
TEST(Binomial, EqualsTheDefinitionNearItsLimit) {
    const int n = 16000;
    // The mean is 8000 and sd about 63.2, so 7937 and 8063 lie one sd from the centre, 7800 and
    // 8200 about three, and the rest at the ends.
    for (int a : {0, 5, 7800, 7937, 8000, 8063, 8200, 15990, 16000}) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(Close(BinomialProb(n, a, 0.5L), LiteralProb(n, a, 0.5L)));
        EXPECT_TRUE(Close(BinomialBelow(n, a, 0.5L), LiteralBelow(n, a, 0.5L)));
        EXPECT_TRUE(Close(BinomialAbove(n, a, 0.5L), LiteralAbove(n, a, 0.5L)));
    }
}

TEST(Binomial, TinyTailsKeepTheirRelativePrecision) {
    // P(X > 990) for n = 1000, p = 1/2 is (C(1000,991) + ... + C(1000,1000)) / 2^1000.
    const Extended exact = 2.5033196038827969825006536731e-280L;
    // With p = 1/2, X and n - X are distributed alike, so P(X > 990) equals P(X < 10). Taking
    // either as 1 minus the rest would give 0 or rounding noise, since 1e-280 is far below the
    // last digit of 1.
    EXPECT_TRUE(Close(BinomialAbove(1000, 990, 0.5L), exact));
    EXPECT_TRUE(Close(BinomialBelow(1000, 10, 0.5L), exact));
}

TEST(Poisson, Values) {
    EXPECT_EQ(PoissonProb(0, 0), 1);
    EXPECT_EQ(PoissonProb(3, 0), 0);
    EXPECT_EQ(PoissonProb(-1, 2), 0);
    // The term is 2^2 / 2! * e^-2 = 2 e^-2.
    EXPECT_TRUE(Close(PoissonProb(2, 2), 2 * std::exp(-2.0L)));
    for (Extended m : {0.0L, 0.5L, 2.0L, 30.0L}) {
        EXPECT_EQ(PoissonBelow(0, m), 0);
        EXPECT_EQ(PoissonBelow(-3, m), 0);
        // P(X < 1) is the single term for 0, so no sum can round and exact equality is asked.
        EXPECT_EQ(PoissonBelow(1, m), std::exp(-m));
        EXPECT_EQ(PoissonAbove(-1, m), 1);
        EXPECT_EQ(PoissonAbove(INT_MIN, m), 1);
        // Exact equality holds when the upper tail is taken as 1 minus the lower part; summing the
        // tail's own terms could differ in the last bit.
        EXPECT_EQ(PoissonAbove(0, m), 1 - std::exp(-m));
    }
    // P(X < 3) for mean 2: e^-2 (1 + 2 + 2).
    EXPECT_TRUE(Close(PoissonBelow(3, 2), 5 * std::exp(-2.0L)));
}

TEST(Poisson, SumsStayWithinZeroAndOne) {
    // Summed over all of the mass the terms' roundings put P(X < 1700) a unit or two of 2^-64
    // above 1 for these means, and its complement P(X > 1699) below 0.
    for (const Extended m : {5.0L, 7.5L, 8.0L, 14.0L, 32.5L}) {
        SCOPED_TRACE(static_cast<double>(m));
        // For these means the mass from 1700 on is too small to change 1, so exactly 1 and 0 are
        // the rounded true values.
        EXPECT_EQ(PoissonBelow(1700, m), 1);
        EXPECT_EQ(PoissonAbove(1699, m), 0);
        // At 60 the larger means still leave a small real tail, so only the limits are checked.
        EXPECT_GE(PoissonAbove(60, m), 0);
        EXPECT_LE(PoissonBelow(60, m), 1);
    }
}

TEST(Poisson, OverflowsReachTheCaller) {
    // 1755! is the first factorial that overflows, even though the probability itself is tiny.
    EXPECT_THROW(PoissonProb(1755, 1), EMathOverflow);
    // Here the power overflows: (1e500)^10 is 1e5000, beyond the extended range of about 1e4932.
    // In the next line it is e^20000, from the negated negative mean.
    EXPECT_THROW(PoissonProb(10, 1e500L), EMathOverflow);
    EXPECT_THROW(PoissonProb(0, -20000), EMathOverflow);
    EXPECT_THROW(PoissonBelow(1800, 3), EMathOverflow);
    // The bound is strict, so the last term is for 1754, whose factorial still fits; a bound of
    // 1800 needs 1755! and throws.
    EXPECT_NO_THROW(PoissonBelow(1755, 3));
    // The largest count: A + 1 must not wrap around to a negative count.
    EXPECT_THROW(PoissonAbove(INT_MAX, 3), EMathOverflow);
    EXPECT_THROW(PoissonBelow(INT_MAX, 3), std::overflow_error);
}
