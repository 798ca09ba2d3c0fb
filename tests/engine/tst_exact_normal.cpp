// The normal distribution and its inverse against values computed with mpmath at 50 digits
// (make_normal_reference.py): the one-bound ranges and quantiles that the double-precision paths
// answer, densely, and the corners of the inverse where a bound near the mean, a small remaining
// tail or a huge mean and deviation used to cost digits. Each test reports its worst error.
#include "VKMExact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct TNormalOneBound {
    Extended mean, sd, a;
    const char *below, *above;
};

struct TLowerQuantile {
    Extended p;
    const char *x; // P(X <= x) = p for X ~ Normal(0, 1)
};

enum TCorner { cnCentre, cnLittleLeft, cnOverflow };

struct TInverseNormalCorner {
    TCorner corner;
    int rangeType; // the sheet's 0 .. 12
    TFixedEnd fixed;
    Extended mean, sd, p, f;
    const char *x;
};

#include "normal_reference.inc"

// The shape of each of the sheet's thirteen range types (VKMExact.h); the strictness of an end
// makes no difference to a continuous distribution.
constexpr TRangeShape ShapeOf[13] = {rsPoint,   rsBelow,   rsBelow,   rsAbove,   rsAbove,
                                     rsBetween, rsBetween, rsBetween, rsBetween, rsOutside,
                                     rsOutside, rsOutside, rsOutside};

constexpr Extended Limit = 1e-15L;

// Keeps the worst of the errors it checks, each relative to its scale, and prints it at the end.
class TWorst {
public:
    explicit TWorst(std::string name) : m_name(std::move(name)) {}
    ~TWorst() {
        std::printf("[ worst    ] %s: %.3g relative\n", m_name.c_str(),
                    static_cast<double>(m_worst));
    }

    ::testing::AssertionResult Check(Extended actual, const char *expectedText, Extended scale) {
        const Extended expected = std::strtold(expectedText, nullptr);
        const Extended error = std::fabs(actual - expected) / scale;
        m_worst = std::max(m_worst, error);
        if (error <= Limit)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "actual " << static_cast<double>(actual) << " expected " << expectedText
               << " relative error " << static_cast<double>(error);
    }

private:
    std::string m_name;
    Extended m_worst = 0;
};

TExactRange OneBound(TRangeShape shape) {
    TExactRange range;
    range.Shape = shape;
    range.IncludeA = true;
    return range;
}

Extended Magnitude(const char *text) {
    return std::fabs(std::strtold(text, nullptr));
}

// The bound of a corner case: relative to itself for one bound (a bound near the mean must keep
// its own digits), relative to the larger of itself and the deviation for two.
void CheckCorners(TCorner corner, const char *name) {
    TWorst worst(name);
    int count = 0;
    for (const TInverseNormalCorner &c : InverseNormalCorners) {
        if (c.corner != corner)
            continue;
        ++count;
        const TRangeShape shape = ShapeOf[c.rangeType];
        const TExactAnswer answer = ExactInverseNormalRange(c.mean, c.sd, shape, c.fixed, c.p, c.f);
        SCOPED_TRACE(testing::Message()
                     << "range type " << c.rangeType << " fixed " << c.fixed << " mean "
                     << static_cast<double>(c.mean) << " sd " << static_cast<double>(c.sd) << " p "
                     << static_cast<double>(c.p) << " f " << static_cast<double>(c.f));
        ASSERT_EQ(answer.Status, xsOk) << ExactStatusText(answer.Status);
        const Extended scale =
            shape == rsBelow || shape == rsAbove ? Magnitude(c.x) : std::max(Magnitude(c.x), c.sd);
        EXPECT_TRUE(worst.Check(answer.Value, c.x, scale));
    }
    EXPECT_GT(count, 0);
}

} // namespace

TEST(ExactNormalDouble, OneBoundRangesWithinThirtySevenDeviations) {
    TWorst below("normal P(X <= a), |z| <= 37.5");
    TWorst above("normal P(X > a), |z| <= 37.5");
    for (const TNormalOneBound &c : NormalOneBound) {
        SCOPED_TRACE(testing::Message()
                     << "mean " << static_cast<double>(c.mean) << " sd "
                     << static_cast<double>(c.sd) << " a " << static_cast<double>(c.a));
        const TExactAnswer lower = ExactNormalRange(c.mean, c.sd, OneBound(rsBelow), c.a, 0);
        const TExactAnswer upper = ExactNormalRange(c.mean, c.sd, OneBound(rsAbove), c.a, 0);
        ASSERT_EQ(lower.Status, xsOk);
        ASSERT_EQ(upper.Status, xsOk);
        EXPECT_TRUE(below.Check(lower.Value, c.below, Magnitude(c.below)));
        EXPECT_TRUE(above.Check(upper.Value, c.above, Magnitude(c.above)));
    }
}

TEST(ExactNormalDouble, QuantilesOfBothTailsAndTheCentre) {
    TWorst lower("normal quantile P(X <= x) = p");
    TWorst upper("normal quantile P(X > x) = p");
    TWorst standard("ExactNormalUpperQuantile");
    for (const TLowerQuantile &c : LowerQuantiles) {
        SCOPED_TRACE(testing::Message() << "p " << static_cast<double>(c.p) << " 1/2 - p "
                                        << static_cast<double>(0.5L - c.p));
        // The bound at p = 1/2 is 0 exactly.
        const Extended scale = std::max(Magnitude(c.x), LDBL_MIN);
        const TExactAnswer below = ExactInverseNormalRange(0, 1, rsBelow, fxA, c.p, 0);
        ASSERT_EQ(below.Status, xsOk);
        EXPECT_TRUE(lower.Check(below.Value, c.x, scale));
        // P(X > -x) = p.
        const TExactAnswer above = ExactInverseNormalRange(0, 1, rsAbove, fxA, c.p, 0);
        ASSERT_EQ(above.Status, xsOk);
        EXPECT_TRUE(upper.Check(-above.Value, c.x, scale));
        if (c.p <= 0.5L) {
            EXPECT_TRUE(standard.Check(-ExactNormalUpperQuantile(c.p), c.x, scale));
        }
    }
}

TEST(ExactInverseNormal, BoundNearTheMeanKeepsItsDigits) {
    CheckCorners(cnCentre, "inverse normal, bound near the mean");
}

TEST(ExactInverseNormal, LittleProbabilityLeftForTheSolvedEnd) {
    CheckCorners(cnLittleLeft, "inverse normal, little left for the solved end");
}

TEST(ExactInverseNormal, BoundRepresentableThoughDeviationTimesZIsNot) {
    CheckCorners(cnOverflow, "inverse normal, huge mean and deviation");
}

TEST(ExactInverseNormal, ExampleOfAnOutsideRangeNearlyCertain) {
    // P(X <= 6 or X > B) = 0.9999999999: B is the z with Q(z) = Q(6) - 1e-10 (mpmath).
    const TExactAnswer b = ExactInverseNormalRange(0, 1, rsOutside, fxA, 0.9999999999L, 6);
    ASSERT_EQ(b.Status, xsOk);
    const Extended expected = std::strtold("6.017329855396463853065637", nullptr);
    EXPECT_LE(std::fabs(b.Value - expected), 1e-15L * expected) << static_cast<double>(b.Value);
}

TEST(ExactInverseNormal, BoundNearZeroFromAMeanFarFromIt) {
    // P(X <= A) = Q(29.9) for X ~ Normal(30, 1), and its mirror P(X > A) for Normal(-30, 1): A is
    // 30 - 29.9 = 0.1 (mpmath, for P as given), where the mean cancels most of sd z, so z itself
    // must be known to far better than 1e-15.
    const Extended p = 0x75acf93dc0ab43dfp-714L;
    const Extended expected = std::strtold("0.100000000000000000000794", nullptr);
    const TExactAnswer below = ExactInverseNormalRange(30, 1, rsBelow, fxA, p, 0);
    const TExactAnswer above = ExactInverseNormalRange(-30, 1, rsAbove, fxA, p, 0);
    ASSERT_EQ(below.Status, xsOk);
    ASSERT_EQ(above.Status, xsOk);
    EXPECT_LE(std::fabs(below.Value - expected), 1e-15L * expected)
        << static_cast<double>(below.Value);
    EXPECT_LE(std::fabs(above.Value + expected), 1e-15L * expected)
        << static_cast<double>(above.Value);
}
