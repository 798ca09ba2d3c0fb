#include "VKMStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The program shows answers with 7 decimals.
Extended Shown(Extended x) {
    return std::round(x * 1e7L) / 1e7L;
}
} // namespace

TEST(NormalBelow, PublishedApproximation) {
    const struct {
        Extended mean, sd, x, shown;
    } cases[] = {
        {0, 1, 0, 0.5L},
        {0, 1, 1.96L, 0.9750022L},
        {0, 1, -1.96L, 0.0249978L},
        {10, 2, 13, 0.9331928L},
        {5, 0.0000101L, 5.0000101L, 0.8413447L},
        {0, 1, 40, 1},
        {0, 1, -40, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shown(NormalBelow(c.mean, c.sd, c.x)), c.shown) << static_cast<double>(c.x);
    // The formula's own value at the mean, not exactly one half.
    EXPECT_NEAR(static_cast<double>(NormalBelow(0, 1, 0)), 0.5000000005, 1e-10);
}

TEST(NormalBelow, AnyPositiveDeviationIsComputed) {
    // mu 0.00002, sigma 0.000005: X = 0.00003 lies two deviations above the mean.
    EXPECT_EQ(Shown(NormalBelow(0.00002L, 0.000005L, 0.00003L)), 0.9772499L);
    EXPECT_EQ(Shown(NormalBelow(0, 1e-300L, 1e-300L)), 0.8413447L);
    EXPECT_EQ(Shown(NormalBelow(0, 1e-4900L, -1e-4900L)), 0.1586553L);
}

TEST(NormalBelow, ZeroDeviationIsTheLimitOfANarrowingBell) {
    const struct {
        Extended x, below;
    } cases[] = {{4.999L, 0}, {5, 0.5L}, {5.001L, 1}, {-1e4000L, 0}, {1e4000L, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(NormalBelow(5, 0, c.x), c.below) << static_cast<double>(c.x);
}

TEST(NormalBelow, FarTailsAreExactlyZeroOrOne) {
    const struct {
        Extended mean, sd, x, below;
    } cases[] = {
        {0, 1, 1e3000L, 1},        // z * z leaves the extended range: the density is 0
        {0, 1, -1e3000L, 0},       //
        {-1e4932L, 1, 1e4932L, 1}, // X - Mean leaves the range
        {1e4932L, 1, -1e4932L, 0}, //
        {0, 1e-4900L, 1e100L, 1},  // z leaves the range
        {0, 1e-4900L, -1e100L, 0}, //
        {0.00002L, 1e-20L, 0.00003L, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalBelow(c.mean, c.sd, c.x), c.below) << static_cast<double>(c.x);
}

TEST(InverseNormal, PublishedApproximation) {
    const struct {
        bool lower;
        Extended mean, sd, p, shown;
    } cases[] = {
        {true, 0, 1, 0.975L, 1.9603949L},    {false, 0, 1, 0.025L, 1.9603949L},
        {true, 0, 1, 0.025L, -1.9603949L},   {false, 0, 1, 0.975L, -1.9603949L},
        {true, 0, 1, 0.5L, -0.0000001L},     {false, 0, 1, 0.5L, -0.0000001L},
        {true, 100, 15, 0.9L, 119.2259313L}, {false, 100, 15, 0.1L, 119.2259313L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shown(InverseNormal(c.lower, c.mean, c.sd, c.p)), c.shown)
            << c.lower << " " << static_cast<double>(c.p);
}

TEST(InverseNormal, OutsideTheOpenIntervalGivesZero) {
    for (bool lower : {true, false}) {
        EXPECT_EQ(InverseNormal(lower, 3, 2, 0), 0);
        EXPECT_EQ(InverseNormal(lower, 3, 2, 1), 0);
        EXPECT_EQ(InverseNormal(lower, 3, 2, -0.5L), 0);
        EXPECT_EQ(InverseNormal(lower, 3, 2, 1.5L), 0);
        EXPECT_EQ(InverseNormal(lower, 3, 0, 0), 0);
        EXPECT_EQ(InverseNormal(lower, 3, 0, 1), 0);
    }
}

TEST(InverseNormal, ZeroDeviationAnswersTheMean) {
    for (bool lower : {true, false})
        for (Extended p : {1e-4000L, 0.3L, 0.5L, 0.999L})
            EXPECT_EQ(InverseNormal(lower, 3, 0, p), 3) << lower << " " << static_cast<double>(p);
    // A tiny deviation is a deviation: the answer moves off the mean by it.
    EXPECT_EQ(Shown(InverseNormal(true, 3, 0.00001L, 0.975L)), 3.0000196L);
}

TEST(InverseNormal, ProbabilityWhoseSquareUnderflows) {
    // q * q underflows; the answer stays finite and far in the tail.
    const Extended v = InverseNormal(true, 0, 1, 1e-3000L);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_LT(v, -100);
    EXPECT_NEAR(static_cast<double>(InverseNormal(false, 0, 1, 1e-3000L)), static_cast<double>(-v),
                1e-9);
    // Its neighbour with a representable square continues smoothly.
    EXPECT_NEAR(static_cast<double>(InverseNormal(true, 0, 1, 1e-2400L)), static_cast<double>(v),
                20);
}
