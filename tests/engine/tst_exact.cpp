// The exact routines against values computed with mpmath at 50 digits (make_exact_reference.py),
// for arguments passed exactly as the generator saw them. Each test reports the worst relative
// error it met, so that a loss of digits shows long before it reaches the limit of 1e-15.
#include "VKMExact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct TNormalTail {
    Extended z;
    const char *upper;
};

struct TNormalRange {
    TRangeShape shape;
    Extended mean, sd, a, b;
    const char *value;
};

struct TNormalQuantile {
    Extended tail;
    const char *z;
};

struct TInverseNormal {
    TRangeShape shape;
    TFixedEnd fixed;
    Extended mean, sd, p, f;
    const char *x;
};

struct TPoissonPoint {
    long long k;
    Extended mean;
    const char *prob, *atMost, *atLeast;
};

struct TPoissonRange {
    Extended mean;
    TRangeShape shape;
    bool includeA, includeB;
    int a, b;
    const char *value;
};

struct TBinomialRange {
    int n;
    Extended p;
    TRangeShape shape;
    bool includeA, includeB;
    int a, b;
    const char *value;
};

#include "exact_reference.inc"

constexpr Extended Limit = 1e-15L;

// Compares answers with their reference values and keeps the worst relative error. A reference
// value too small for a normal extended number may be off by a few of the smallest subnormals.
//
// A discrete probability is exp of an exponent that is itself rounded: the deviance and Stirling
// terms carry a few units in the last place of their own size, so below about 1e-2000 (exponents
// past 4600) the answer may lose that many ulps of its logarithm, up to 2e-15 relative at 1e-4900.
// Those checks allow 4 ulps (2^-62) of |log P| beside the 1e-15.
class TWorst {
public:
    explicit TWorst(std::string name, bool exponentRounding = false)
        : m_name(std::move(name)), m_exponentRounding(exponentRounding) {}
    ~TWorst() {
        std::printf("[ worst    ] %s: %.3g relative, %.3g for answers above 1e-1000\n",
                    m_name.c_str(), static_cast<double>(m_worst),
                    static_cast<double>(m_worstAbove));
    }

    // |actual - expected| against Limit * scale, scale being |expected| unless given.
    ::testing::AssertionResult Check(Extended actual, const char *expectedText,
                                     Extended scale = -1) {
        const Extended expected = std::strtold(expectedText, nullptr);
        if (scale < 0)
            scale = std::fabs(expected);
        const Extended diff = std::fabs(actual - expected);
        const Extended slack = 4 * LDBL_TRUE_MIN;
        if (scale >= LDBL_MIN)
            m_worst = std::max(m_worst, diff / scale);
        if (scale >= 1e-1000L)
            m_worstAbove = std::max(m_worstAbove, diff / scale);
        const Extended allowance =
            m_exponentRounding && expected > 0 ? std::fabs(std::log(expected)) * 0x1p-62L : 0;
        if (diff <= (Limit + allowance) * scale + slack)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "actual " << static_cast<double>(actual) << " expected " << expectedText
               << " relative error " << static_cast<double>(diff / scale);
    }

private:
    std::string m_name;
    bool m_exponentRounding;
    Extended m_worst = 0;
    Extended m_worstAbove = 0;
};

TExactRange Shape(TRangeShape shape, bool includeA = false, bool includeB = false) {
    TExactRange range;
    range.Shape = shape;
    range.IncludeA = includeA;
    range.IncludeB = includeB;
    return range;
}

} // namespace

TEST(ExactNormal, UpperTailToTheEndOfTheRange) {
    TWorst worst("normal upper tail");
    for (const TNormalTail &c : NormalTails)
        EXPECT_TRUE(worst.Check(ExactNormalUpper(c.z), c.upper)) << static_cast<double>(c.z);
}

TEST(ExactNormal, TailsUnderflowOnlyWhereTheTrueValueDoes) {
    EXPECT_EQ(ExactNormalUpper(200), 0);
    EXPECT_EQ(ExactNormalUpper(1e3000L), 0);
    EXPECT_EQ(ExactNormalUpper(-1e3000L), 1);
    EXPECT_EQ(ExactNormalUpper(-INFINITY), 1);
    // About 1e-4945: a subnormal, but not 0.
    EXPECT_GT(ExactNormalUpper(150.7L), 0);
    EXPECT_LT(ExactNormalUpper(150.7L), LDBL_MIN);
}

TEST(ExactNormal, EveryRangeShape) {
    TWorst worst("normal ranges");
    for (const TNormalRange &c : NormalRanges) {
        for (const bool includeA : {false, true}) {
            const TExactAnswer answer =
                ExactNormalRange(c.mean, c.sd, Shape(c.shape, includeA, !includeA), c.a, c.b);
            ASSERT_EQ(answer.Status, xsOk);
            EXPECT_TRUE(worst.Check(answer.Value, c.value))
                << "shape " << c.shape << " mean " << static_cast<double>(c.mean) << " sd "
                << static_cast<double>(c.sd) << " a " << static_cast<double>(c.a) << " b "
                << static_cast<double>(c.b);
        }
    }
}

TEST(ExactNormal, OutsideRangeWithTheLargestBoundAboveTheOtherIsCertain) {
    // B below A = LDBL_MAX: the two parts cover every outcome. B - A rounds so that the error
    // term of the difference overflowed, and the width came out NaN; the sum of the two tails
    // was then 1.25 and 1.012.
    const Extended top = LDBL_MAX;
    const TExactAnswer wide =
        ExactNormalRange(top / 4, top / 2, Shape(rsOutside), top, 5.79759196876410601796e+4931L);
    const TExactAnswer narrow =
        ExactNormalRange(0, top / 8, Shape(rsOutside, true), top, 3.35203397333088885335e+4931L);
    ASSERT_EQ(wide.Status, xsOk);
    ASSERT_EQ(narrow.Status, xsOk);
    EXPECT_EQ(wide.Value, 1);
    EXPECT_EQ(narrow.Value, 1);
}

TEST(ExactNormal, NegativeDeviationIsAnError) {
    const TExactAnswer answer = ExactNormalRange(0, -1, Shape(rsBelow), 0, 0);
    EXPECT_EQ(answer.Status, xsNegativeDeviation);
    EXPECT_STRNE(ExactStatusText(answer.Status), "");
}

TEST(ExactInverseNormal, UpperQuantileOfEveryTail) {
    TWorst worst("normal upper quantile");
    for (const TNormalQuantile &c : NormalQuantiles) {
        const Extended expected = std::strtold(c.z, nullptr);
        EXPECT_TRUE(worst.Check(ExactNormalUpperQuantile(c.tail), c.z,
                                std::max(std::fabs(expected), Extended(1))))
            << static_cast<double>(c.tail);
    }
}

TEST(ExactInverseNormal, EveryShapeAndFixedEnd) {
    TWorst worst("inverse normal ranges");
    for (const TInverseNormal &c : InverseNormals) {
        const TExactAnswer answer =
            ExactInverseNormalRange(c.mean, c.sd, c.shape, c.fixed, c.p, c.f);
        ASSERT_EQ(answer.Status, xsOk) << static_cast<double>(c.p);
        const Extended expected = std::strtold(c.x, nullptr);
        EXPECT_TRUE(worst.Check(answer.Value, c.x, std::max(std::fabs(expected), c.sd)))
            << "shape " << c.shape << " fixed " << c.fixed << " p " << static_cast<double>(c.p)
            << " f " << static_cast<double>(c.f);
    }
}

TEST(ExactInverseNormal, ProbabilitiesThatHaveNoAnswer) {
    const struct {
        TRangeShape shape;
        TFixedEnd fixed;
        Extended p, f;
        TExactStatus status;
    } cases[] = {
        {rsBelow, fxA, 0, 0, xsProbabilityOutside},
        {rsAbove, fxA, 1, 0, xsProbabilityOutside},
        {rsBelow, fxA, -0.5L, 0, xsProbabilityOutside},
        {rsBetween, fxA, 1.5L, 0, xsProbabilityOutside},
        {rsPoint, fxA, 0.5L, 0, xsPointQuantile},
        // From A = 1 at most P(Z > 1) = 0.159 lies above.
        {rsBetween, fxA, 0.5L, 1, xsUnreachable},
        {rsBetween, fxB, 0.5L, -1, xsUnreachable},
        // X <= -1 alone already holds 0.159.
        {rsOutside, fxA, 0.1L, -1, xsUnreachable},
        {rsOutside, fxB, 0.1L, 1, xsUnreachable},
    };
    for (const auto &c : cases) {
        const TExactAnswer answer = ExactInverseNormalRange(0, 1, c.shape, c.fixed, c.p, c.f);
        EXPECT_EQ(answer.Status, c.status) << static_cast<double>(c.p);
        EXPECT_STRNE(ExactStatusText(answer.Status), "");
    }
    EXPECT_EQ(ExactInverseNormalRange(0, -2, rsBelow, fxA, 0.5L, 0).Status, xsNegativeDeviation);
    // A bound beyond the extended range is an error, not an infinity.
    EXPECT_EQ(ExactInverseNormalRange(0, 1e4932L, rsAbove, fxA, 1e-10L, 0).Status, xsOverflow);
}

TEST(ExactInverseNormal, RoundTripsThroughTheDistribution) {
    // Far tails, where a quantile found from 1 - P would have no digits left.
    for (const Extended p : {1e-10L, 1e-100L, 1e-1000L, 1e-4000L, 0.3L, 0.4999L}) {
        const Extended z = ExactNormalUpperQuantile(p);
        EXPECT_NEAR(static_cast<double>(ExactNormalUpper(z) / p), 1.0, 1e-15)
            << static_cast<double>(z);
    }
}

TEST(ExactPoisson, PointsAndBothTails) {
    TWorst prob("poisson probability", true);
    TWorst atMost("poisson at most", true);
    TWorst atLeast("poisson at least", true);
    for (const TPoissonPoint &c : PoissonPoints) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " mean " << static_cast<double>(c.mean));
        EXPECT_TRUE(prob.Check(ExactPoissonProb(c.k, c.mean), c.prob));
        EXPECT_TRUE(atMost.Check(ExactPoissonAtMost(c.k, c.mean), c.atMost));
        EXPECT_TRUE(atLeast.Check(ExactPoissonAtLeast(c.k, c.mean), c.atLeast));
    }
}

TEST(ExactPoisson, EveryRangeShape) {
    TWorst worst("poisson ranges", true);
    for (const TPoissonRange &c : PoissonRanges) {
        const TExactAnswer answer =
            ExactPoissonRange(c.mean, Shape(c.shape, c.includeA, c.includeB), c.a, c.b);
        ASSERT_EQ(answer.Status, xsOk);
        EXPECT_TRUE(worst.Check(answer.Value, c.value))
            << "mean " << static_cast<double>(c.mean) << " shape " << c.shape << " a " << c.a
            << " b " << c.b << " includes " << c.includeA << c.includeB;
    }
}

TEST(ExactPoisson, NeverOverflows) {
    // The largest count and the largest means: no error, the true values.
    EXPECT_EQ(ExactPoissonRange(2, Shape(rsBelow, true), INT_MAX, 0).Value, 1);
    EXPECT_EQ(ExactPoissonRange(2000, Shape(rsAbove, true), INT_MAX, 0).Value, 0);
    EXPECT_EQ(ExactPoissonRange(1e300L, Shape(rsBelow, true), INT_MAX, 0).Value, 0);
    EXPECT_EQ(ExactPoissonRange(1e300L, Shape(rsAbove, false), INT_MIN, 0).Value, 1);
    EXPECT_EQ(ExactPoissonRange(-1, Shape(rsPoint), 0, 0).Status, xsNegativeMean);
}

TEST(ExactBinomial, TwoBoundRanges) {
    TWorst worst("binomial ranges", true);
    for (const TBinomialRange &c : BinomialRanges) {
        const TExactAnswer answer =
            ExactBinomialRange(c.n, c.p, Shape(c.shape, c.includeA, c.includeB), c.a, c.b);
        ASSERT_EQ(answer.Status, xsOk);
        EXPECT_TRUE(worst.Check(answer.Value, c.value))
            << "n " << c.n << " p " << static_cast<double>(c.p) << " shape " << c.shape << " a "
            << c.a << " b " << c.b << " includes " << c.includeA << c.includeB;
    }
}

TEST(ExactBinomial, OneBoundRangesAreTheEngineTails) {
    // n = 10, p = 1/2: P(X = 4) = 210 / 1024, P(X <= 4) = 386 / 1024, P(X > 4) = 638 / 1024.
    EXPECT_EQ(ExactBinomialRange(10, 0.5L, Shape(rsPoint), 4, 0).Value, 210.0L / 1024);
    EXPECT_NEAR(static_cast<double>(ExactBinomialRange(10, 0.5L, Shape(rsBelow, true), 4, 0).Value),
                386.0 / 1024, 1e-18);
    EXPECT_NEAR(static_cast<double>(ExactBinomialRange(10, 0.5L, Shape(rsAbove), 4, 0).Value),
                638.0 / 1024, 1e-18);
    EXPECT_EQ(ExactBinomialRange(10, 0.5L, Shape(rsBelow, true), INT_MAX, 0).Value, 1);
    EXPECT_EQ(ExactBinomialRange(10, 0.5L, Shape(rsAbove, true), INT_MIN, 0).Value, 1);
}

TEST(ExactBinomial, RangesOverTheWholeSupportAreNeverAboveOne) {
    // Sums of every term, which rounded to 1 + 2^-63 or 1 + 2^-62 before.
    const struct {
        int n;
        Extended p;
        int a, b;
    } cases[] = {
        {3, 0xf.f4485eb7b11fp-5L, -262, 9},
        {24, 0xd.30cb992fea928p-5L, -17, 48},
        {90, 0xf.f461fdcd9597544p-4L, 57, 147},
    };
    for (const auto &c : cases) {
        for (const TExactRange range :
             {Shape(rsBetween, false, false), Shape(rsBetween, true, true),
              Shape(rsBetween, true, false)}) {
            const TExactAnswer answer = ExactBinomialRange(c.n, c.p, range, c.a, c.b);
            ASSERT_EQ(answer.Status, xsOk);
            EXPECT_LE(answer.Value, 1) << "n " << c.n << " a " << c.a << " b " << c.b;
            EXPECT_GE(answer.Value, 1 - 1e-18L);
        }
    }
}

TEST(ExactBinomial, ParametersOutsideTheirDomain) {
    EXPECT_EQ(ExactBinomialRange(10, 1.5L, Shape(rsPoint), 4, 0).Status, xsPOutside);
    EXPECT_STREQ(ExactStatusText(xsPOutside), "p must be in [0, 1]");
    EXPECT_EQ(ExactBinomialRange(10, -0.1L, Shape(rsPoint), 4, 0).Status, xsPOutside);
    EXPECT_EQ(ExactBinomialRange(-3, 0.5L, Shape(rsPoint), 4, 0).Status, xsNegativeTrials);
}

TEST(ExactPoisson, MethodsAgreeWhereTheyMeet) {
    // The tails come from the expansion near the centre of wide distributions and from term walks
    // elsewhere. Across every switch (count 100, |eta| = 1/2, x / a = 0.55 and 1.7) the two tails
    // must still make 1, and a lower tail must grow by the next term (to the rounding of the
    // exponents of both, a few 1e-16 out here).
    for (const Extended mean : {50.0L, 99.5L, 100.0L, 101.0L, 250.0L, 1e4L, 1e9L, 1e15L}) {
        const Extended sd = std::sqrt(mean);
        for (Extended z = -40; z <= 40; z += 0.25L) {
            const Extended x = std::floor(mean + z * sd);
            if (x < 1 || x > INT_MAX)
                continue;
            const auto k = static_cast<long long>(x);
            SCOPED_TRACE(testing::Message() << "mean " << static_cast<double>(mean) << " k " << k);
            const Extended atMost = ExactPoissonAtMost(k, mean);
            EXPECT_NEAR(static_cast<double>(atMost + ExactPoissonAtLeast(k + 1, mean)), 1.0, 4e-19);
            if (atMost < 0.5L && atMost > 1e-4000L) {
                const Extended grown = ExactPoissonAtMost(k - 1, mean) + ExactPoissonProb(k, mean);
                EXPECT_LE(std::fabs(grown - atMost), 5e-16L * atMost);
            }
        }
    }
}
