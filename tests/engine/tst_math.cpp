#include "VKMMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(VKMMath, FloatIsZeroUsesTheDoubleTolerance) {
    const struct {
        Extended x;
        bool zero;
    } cases[] = {
        {0.0L, true},
        {0.0000099L, true},
        {-0.0000099L, true},
        {0.0000101L, false},
        {-0.0000101L, false},
        // The double nearest 1E-5 lies above it, the extended value nearest 1E-5 below it.
        {0.00001L, true},
        {static_cast<Extended>(0.00001), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatIsZero(c.x), c.zero) << static_cast<double>(c.x);
}

TEST(VKMMath, MaxFloat) {
    EXPECT_EQ(MaxFloat(1, 2), 2);
    EXPECT_EQ(MaxFloat(2, 1), 2);
    EXPECT_EQ(MaxFloat(-3, -3), -3);
}

TEST(VKMMath, IntegerPowerByRepeatedSquaring) {
    EXPECT_EQ(IntegerPower(0, 0), 1);
    EXPECT_EQ(IntegerPower(-7.5L, 0), 1);
    EXPECT_EQ(IntegerPower(2, 10), 1024);
    EXPECT_EQ(IntegerPower(-2, 3), -8);
    EXPECT_EQ(IntegerPower(2, -2), 0.25L);
    EXPECT_EQ(IntegerPower(0, 5), 0);
    EXPECT_EQ(IntegerPower(1, INT_MIN), 1);
    // Small bases underflow silently.
    EXPECT_EQ(IntegerPower(0.5L, INT_MAX), 0);
    // 2^16383 is the largest power of two in range; the squaring must not overflow before it.
    EXPECT_EQ(IntegerPower(2, 16383), std::ldexp(Extended(1), 16383));
}

TEST(VKMMath, IntegerPowerOverflowIsAnOverflowError) {
    EXPECT_THROW(IntegerPower(2, 16384), EMathOverflow);
    EXPECT_THROW(IntegerPower(10, 5000), std::overflow_error);
    EXPECT_THROW(IntegerPower(0, -1), EMathOverflow);
    try {
        IntegerPower(1e1000L, 5);
        FAIL() << "no overflow reported";
    } catch (const std::overflow_error &e) {
        EXPECT_NE(std::string(e.what()).find("overflow"), std::string::npos);
    }
}
