// The incomplete beta function against values computed with mpmath at 50 digits
// (make_incbeta_reference.py), for arguments passed exactly as the generator saw them. Each test
// reports the worst relative error it met by region, so that a loss of digits shows long before
// it reaches the limit of 1e-15.
#include "VKMIncBeta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

namespace {

struct TIncBetaCase {
    Extended a, b, x;
    const char *lower, *upper;
};

#include "incbeta_reference.inc"

Extended Exact(const char *text) {
    return std::strtold(text, nullptr);
}

// The relative error, or 0 where the true value is below the normal extended range.
Extended RelativeError(Extended value, Extended truth) {
    if (truth < LDBL_MIN)
        return value <= LDBL_MIN ? 0 : 1;
    return std::fabs(value - truth) / truth;
}

std::string Region(const TIncBetaCase &c) {
    const Extended m = std::min(c.a, c.b);
    if (m < 1)
        return "min(a, b) < 1";
    if (m < 15)
        return "1 <= min(a, b) < 15";
    if (m < 100)
        return "15 <= min(a, b) < 100";
    return "min(a, b) >= 100";
}

struct TWorst {
    Extended error = 0;
    const TIncBetaCase *at = nullptr;
};

TEST(IncompleteBeta, BothTailsAgainstTheReference) {
    std::map<std::string, TWorst> worst;
    for (const TIncBetaCase &c : IncBetaCases) {
        const Extended lower = IncompleteBeta(c.a, c.b, c.x);
        const Extended upper = IncompleteBetaComplement(c.a, c.b, c.x);
        const Extended eLower = RelativeError(lower, Exact(c.lower));
        const Extended eUpper = RelativeError(upper, Exact(c.upper));
        EXPECT_LE(eLower, 1e-15L) << "I_x(a, b) a=" << c.a << " b=" << c.b << " x=" << c.x
                                  << " got " << lower << " want " << c.lower;
        EXPECT_LE(eUpper, 1e-15L) << "1 - I_x(a, b) a=" << c.a << " b=" << c.b << " x=" << c.x
                                  << " got " << upper << " want " << c.upper;
        TWorst &w = worst[Region(c)];
        if (std::max(eLower, eUpper) > w.error)
            w = {std::max(eLower, eUpper), &c};
    }
    for (const auto &[region, w] : worst)
        if (w.at)
            std::printf("worst relative error, %s: %.3Lg (a=%.6Lg b=%.6Lg x=%.10Lg)\n",
                        region.c_str(), w.error, w.at->a, w.at->b, w.at->x);
}

TEST(IncompleteBeta, EndsAndDomain) {
    EXPECT_EQ(IncompleteBeta(2, 3, 0), 0);
    EXPECT_EQ(IncompleteBeta(2, 3, 1), 1);
    EXPECT_EQ(IncompleteBetaComplement(2, 3, 0), 1);
    EXPECT_EQ(IncompleteBetaComplement(2, 3, 1), 0);
    EXPECT_TRUE(std::isnan(IncompleteBeta(0, 3, 0.5L)));
    EXPECT_TRUE(std::isnan(IncompleteBeta(2, -1, 0.5L)));
    EXPECT_TRUE(std::isnan(IncompleteBetaComplement(2, 3, 1.5L)));
    EXPECT_TRUE(std::isnan(IncompleteBeta(2, 3, std::numeric_limits<Extended>::quiet_NaN())));
}

// Closed forms with exact integer answers: I_x(1, 1) = x, I_x(a, 1) = x^a, I_x(1, b) =
// 1 - (1 - x)^b.
TEST(IncompleteBeta, ClosedForms) {
    EXPECT_EQ(IncompleteBeta(1, 1, 0.375L), 0.375L);
    EXPECT_LE(std::fabs(IncompleteBeta(3, 1, 0.5L) * 8 - 1), 1e-16L);
    EXPECT_LE(std::fabs(IncompleteBetaComplement(1, 4, 0.5L) * 16 - 1), 1e-16L);
}

} // namespace
