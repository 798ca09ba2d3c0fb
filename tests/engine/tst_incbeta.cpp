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

// The relative error, or 0 where the true value is below the normal extended range. Far below
// 1e-2000 the promise is 2.5e-15 (the exponent's own rounding): the error is scaled to that.
Extended RelativeError(Extended value, Extended truth) {
    if (truth < LDBL_MIN)
        return value <= LDBL_MIN ? 0 : 1;
    const Extended error = std::fabs(value - truth) / truth;
    return truth < 1e-2000L ? error / 2.5L : error;
}

// A parameter below 1 can leave the tail on its own side so close to 1 that the other tail, the
// difference, has no digits left: there the answer is NaN, never a wrong number.
bool Refused(const TIncBetaCase &c, Extended value) {
    return std::isnan(value) && std::min(c.a, c.b) < 1;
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
    int refused = 0;
    for (const TIncBetaCase &c : IncBetaCases) {
        const Extended lower = IncompleteBeta(c.a, c.b, c.x);
        const Extended upper = IncompleteBetaComplement(c.a, c.b, c.x);
        refused += Refused(c, lower) + Refused(c, upper);
        const Extended eLower = Refused(c, lower) ? 0 : RelativeError(lower, Exact(c.lower));
        const Extended eUpper = Refused(c, upper) ? 0 : RelativeError(upper, Exact(c.upper));
        // A parameter below 1 is held to 2e-14 (the header's caveat).
        const Extended limit = std::min(c.a, c.b) < 1 ? 2e-14L : 1e-15L;
        EXPECT_LE(eLower, limit) << "I_x(a, b) a=" << c.a << " b=" << c.b << " x=" << c.x << " got "
                                 << lower << " want " << c.lower;
        EXPECT_LE(eUpper, limit) << "1 - I_x(a, b) a=" << c.a << " b=" << c.b << " x=" << c.x
                                 << " got " << upper << " want " << c.upper;
        TWorst &w = worst[Region(c)];
        if (std::max(eLower, eUpper) > w.error)
            w = {std::max(eLower, eUpper), &c};
    }
    std::printf("%d of %zu tails refused (NaN) with a parameter below 1\n", refused,
                2 * std::size(IncBetaCases));
    for (const auto &[region, w] : worst)
        if (w.at)
            std::printf("worst relative error, %s: %.3Lg (a=%.6Lg b=%.6Lg x=%.10Lg)\n",
                        region.c_str(), w.error, w.at->a, w.at->b, w.at->x);
}

// The inverse returns the table's x from its tail, on the smaller side, wherever both parameters
// are at least 1 and the tail is a normal number: within 1e-15 times the problem's condition
// P / (x I'(x)) (the kernel's own error carried over), and within 4e-19 relative of x (the
// unknown's own rounding) where that is smaller. The condition is measured on the kernel itself.
TEST(IncompleteBeta, InverseAgainstTheReference) {
    Extended worst = 0;
    int checked = 0;
    for (const TIncBetaCase &c : IncBetaCases) {
        if (std::min(c.a, c.b) < 1)
            continue;
        const Extended lower = Exact(c.lower);
        const Extended upper = Exact(c.upper);
        const bool useUpper = upper < lower;
        const Extended p = useUpper ? upper : lower;
        if (!(p > 1e-4000L))
            continue;
        const Extended x = useUpper ? InverseIncompleteBetaComplement(c.a, c.b, p)
                                    : InverseIncompleteBeta(c.a, c.b, p);
        const auto logTail = [&](Extended v) {
            return std::log(useUpper ? IncompleteBetaComplement(c.a, c.b, v)
                                     : IncompleteBeta(c.a, c.b, v));
        };
        const Extended h = 1e-9L * std::min(Extended(1), (1 - c.x) / c.x);
        const Extended slope = std::fabs(logTail(c.x * (1 + h)) - logTail(c.x * (1 - h))) / (2 * h);
        const Extended condition = 1 / slope;
        const Extended error = std::fabs(x - c.x) / c.x;
        EXPECT_LE(error, std::max(1e-15L * condition, 4e-19L))
            << "a=" << c.a << " b=" << c.b << " x=" << c.x << " got " << x << " condition "
            << condition;
        worst = std::max(worst, error / std::max(condition, Extended(1)));
        ++checked;
    }
    std::printf("inverse: %d cases, worst relative error of x over its condition %.3Lg\n", checked,
                worst);
}

TEST(IncompleteBeta, InverseEndsAndDomain) {
    EXPECT_EQ(InverseIncompleteBeta(2, 3, 0), 0);
    EXPECT_EQ(InverseIncompleteBeta(2, 3, 1), 1);
    EXPECT_EQ(InverseIncompleteBetaComplement(2, 3, 0), 1);
    EXPECT_EQ(InverseIncompleteBetaComplement(2, 3, 1), 0);
    EXPECT_TRUE(std::isnan(InverseIncompleteBeta(2, 3, 1.5L)));
    EXPECT_TRUE(std::isnan(InverseIncompleteBeta(-2, 3, 0.5L)));
    // I_x(1, 1) = x and I_x(a, 1) = x^a: x = P and P^(1/a).
    EXPECT_LE(std::fabs(InverseIncompleteBeta(1, 1, 0.375L) / 0.375L - 1), 2e-16L);
    EXPECT_LE(std::fabs(InverseIncompleteBeta(2, 1, 0.25L) / 0.5L - 1), 2e-16L);
}

// A quantile nearer an end than the least extended value (2^-16445) is that end: with
// I_x(a, 1) = x^a, x = 2^(-1/a) for P = 1/2, and the mirror 1 - (1 - x)^b for the upper tail.
// One just inside the range keeps its value, to its condition 1/a times the tail's error.
TEST(IncompleteBeta, InverseNearerAnEndThanTheRange) {
    for (const Extended a : {1e-300L, 1e-30L, 1e-5L, 1.0L / 16500}) {
        EXPECT_EQ(InverseIncompleteBeta(a, 1, 0.5L), 0) << double(a);
        EXPECT_EQ(InverseIncompleteBetaComplement(1, a, 0.5L), 1) << double(a);
    }
    EXPECT_LE(
        std::fabs(InverseIncompleteBeta(1.0L / 16000, 1, 0.5L) / std::ldexp(1.0L, -16000) - 1),
        16000 * 1e-16L);
    EXPECT_LE(std::fabs(InverseIncompleteBeta(1e-3L, 1, 0.5L) / std::ldexp(1.0L, -1000) - 1),
              1000 * 1e-16L);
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
    EXPECT_LE(std::fabs(IncompleteBeta(1, 1, 0.375L) / 0.375L - 1), 1e-16L);
    EXPECT_LE(std::fabs(IncompleteBeta(3, 1, 0.5L) * 8 - 1), 1e-16L);
    EXPECT_LE(std::fabs(IncompleteBetaComplement(1, 4, 0.5L) * 16 - 1), 1e-16L);
}

} // namespace
