// The incomplete gamma kernel against values computed with mpmath at 50 digits
// (make_incgamma_reference.py), for arguments passed exactly as the generator saw them. The worst
// relative error is reported per region, so that a loss of digits shows long before it reaches
// the limit of 1e-15.
#include "VKMIncGamma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct TGammaCase {
    Extended a, x;
    const char *p, *q;
    const char *region;
};

struct TGammaInverse {
    Extended a, probability;
    bool lower;
    const char *x;
    const char *condition; // P / (x dP/dx), or the same for Q
};

#include "incgamma_reference.inc"

constexpr Extended Limit = 1e-15L;

// Relative error of actual against the reference text; values below the normal range are held
// to a few of the smallest subnormals instead.
Extended RelativeError(Extended actual, const char *expectedText) {
    const Extended expected = std::strtold(expectedText, nullptr);
    const Extended diff = std::fabs(actual - expected);
    if (diff <= 4 * LDBL_TRUE_MIN)
        return 0;
    if (expected == 0)
        return INFINITY;
    return diff / std::fabs(expected);
}

// Below about 1e-2000 the answer is exp of an exponent in the thousands whose own rounding is a
// few units of its last place: allow 4 ulps (2^-62) of |log value| beside the 1e-15.
Extended Allowance(const char *expectedText) {
    const Extended expected = std::strtold(expectedText, nullptr);
    return expected > 0 ? Limit + std::fabs(std::log(expected)) * 0x1p-62L : Limit;
}

// The worst relative error by region, over all answers and over those above 1e-100 (below
// that the rounding of the exponent itself shows).
class TWorstByRegion {
public:
    explicit TWorstByRegion(std::string name) : m_name(std::move(name)) {}
    ~TWorstByRegion() {
        for (const auto &[region, worst] : m_worst)
            std::printf("[ worst    ] %s, %s: %.3g relative, %.3g for answers above 1e-100\n",
                        m_name.c_str(), region.c_str(), static_cast<double>(worst.all),
                        static_cast<double>(worst.above));
    }
    void Note(const std::string &region, Extended error, const char *expectedText) {
        TWorst &worst = m_worst[region];
        worst.all = std::max(worst.all, error);
        if (std::strtold(expectedText, nullptr) >= 1e-100L)
            worst.above = std::max(worst.above, error);
    }

private:
    struct TWorst {
        Extended all = 0;
        Extended above = 0;
    };
    std::string m_name;
    std::map<std::string, TWorst> m_worst;
};

} // namespace

TEST(IncompleteGamma, BothTailsAgainstTheReference) {
    TWorstByRegion worst("incomplete gamma");
    TWorstByRegion worstFine("incomplete gamma, fine");
    for (const TGammaCase &c : GammaCases) {
        SCOPED_TRACE(testing::Message() << "a " << static_cast<double>(c.a) << " x "
                                        << static_cast<double>(c.x) << " (" << c.region << ")");
        for (const bool fine : {false, true}) {
            const TGammaTails tails =
                fine ? IncompleteGammaFine(c.a, c.x) : IncompleteGamma(c.a, c.x);
            const Extended errorP = RelativeError(tails.Lower, c.p);
            const Extended errorQ = RelativeError(tails.Upper, c.q);
            (fine ? worstFine : worst).Note(c.region, errorP, c.p);
            (fine ? worstFine : worst).Note(c.region, errorQ, c.q);
            EXPECT_LE(errorP, Allowance(c.p))
                << "P " << static_cast<double>(tails.Lower) << " expected " << c.p;
            EXPECT_LE(errorQ, Allowance(c.q))
                << "Q " << static_cast<double>(tails.Upper) << " expected " << c.q;
        }
        EXPECT_EQ(GammaP(c.a, c.x), IncompleteGamma(c.a, c.x).Lower);
        EXPECT_EQ(GammaQ(c.a, c.x), IncompleteGamma(c.a, c.x).Upper);
    }
}

TEST(IncompleteGamma, EndsOfTheDomain) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        Extended a, x, p, q;
    } cases[] = {
        {1, 0, 0, 1},
        {1e-300L, 0, 0, 1},
        {5, INFINITY, 1, 0},
        {1e15L, INFINITY, 1, 0},
        {INFINITY, 5, 0, 1},
        // Far beyond the transition the tails are 1 and an underflow, never a NaN.
        {2, 1e4900L, 1, 0},
        {1e15L, 1e3000L, 1, 0},
        {1e4000L, 1, 0, 1},
    };
    for (const auto &c : cases) {
        const TGammaTails tails = IncompleteGamma(c.a, c.x);
        EXPECT_EQ(tails.Lower, c.p) << static_cast<double>(c.a) << " " << static_cast<double>(c.x);
        EXPECT_EQ(tails.Upper, c.q) << static_cast<double>(c.a) << " " << static_cast<double>(c.x);
    }
    for (const auto &[a, x] :
         {std::pair<Extended, Extended>{0, 1}, {-1, 1}, {1, -1}, {nan, 1}, {1, nan}}) {
        EXPECT_TRUE(std::isnan(GammaP(a, x)));
        EXPECT_TRUE(std::isnan(GammaQ(a, x)));
    }
}

TEST(IncompleteGamma, TailsAreMonotoneAcrossEverySwitch) {
    // Where the method changes (a = 20, |eta| = 1, x / a = 0.18 and 2.6, x = 1.5, x = alpha(a),
    // whole a up to 64), P must still grow with x and the two tails must make 1.
    for (const Extended a :
         {0.3L, 1.0L, 1.5L, 9.5L, 10.0L, 19.9L, 20.0L, 20.1L, 64.0L, 65.0L, 300.0L, 1e6L}) {
        Extended previous = 0;
        for (Extended x = a / 64; x <= 8 * a + 8; x *= 1.03125L) {
            const TGammaTails tails = IncompleteGamma(a, x);
            SCOPED_TRACE(testing::Message()
                         << "a " << static_cast<double>(a) << " x " << static_cast<double>(x));
            EXPECT_GE(tails.Lower, previous);
            EXPECT_NEAR(static_cast<double>(tails.Lower + tails.Upper), 1.0, 1e-18);
            previous = tails.Lower;
        }
    }
}

TEST(IncompleteGamma, InversesAgainstTheReference) {
    // The answer may move by the condition number times the tails' own error (a few 1e-19).
    TWorstByRegion worst("incomplete gamma inverse");
    for (const TGammaInverse &c : GammaInverses) {
        SCOPED_TRACE(testing::Message()
                     << "a " << static_cast<double>(c.a) << " probability "
                     << static_cast<double>(c.probability) << " lower " << c.lower);
        const Extended x =
            c.lower ? GammaPInverse(c.a, c.probability) : GammaQInverse(c.a, c.probability);
        const Extended condition = std::strtold(c.condition, nullptr);
        const Extended error = RelativeError(x, c.x);
        worst.Note(condition > 1e3L ? "condition above 1e3" : "condition up to 1e3", error, c.x);
        EXPECT_LE(error, Limit + condition * 0x1p-58L)
            << "x " << static_cast<double>(x) << " expected " << c.x;
    }
}

TEST(IncompleteGamma, InversesAtTheEnds) {
    EXPECT_EQ(GammaPInverse(3, 0), 0);
    EXPECT_EQ(GammaPInverse(3, 1), INFINITY);
    EXPECT_EQ(GammaQInverse(3, 0), INFINITY);
    EXPECT_EQ(GammaQInverse(3, 1), 0);
    EXPECT_TRUE(std::isnan(GammaPInverse(3, 1.5L)));
    EXPECT_TRUE(std::isnan(GammaQInverse(-3, 0.5L)));
    // x = p^(1 / a) Gamma(a + 1)^(1 / a) is far below the smallest subnormal.
    EXPECT_EQ(GammaPInverse(1e-5L, 1e-300L), 0);
}

TEST(IncompleteGamma, InversesRoundTrip) {
    // Up to a = 1000, where the spacing of the extended numbers near x moves P by at most a few
    // 1e-17 (for larger a the reference table holds the inverses).
    for (const Extended a : {0.05L, 0.7L, 1.0L, 3.5L, 19.9L, 20.1L, 64.0L, 1e3L}) {
        for (const Extended p : {1e-4000L, 1e-100L, 1e-10L, 0.01L, 0.4L, 0.5L, 0.6L, 0.99L}) {
            SCOPED_TRACE(testing::Message()
                         << "a " << static_cast<double>(a) << " p " << static_cast<double>(p));
            const Extended x = GammaPInverse(a, p);
            if (x > 0 && std::isfinite(x)) {
                EXPECT_NEAR(static_cast<double>(GammaP(a, x) / p), 1.0, 1e-15);
            }
            const Extended y = GammaQInverse(a, p);
            if (y > 0 && std::isfinite(y)) {
                EXPECT_NEAR(static_cast<double>(GammaQ(a, y) / p), 1.0, 1e-15);
            }
        }
    }
}

TEST(IncompleteGamma, PrefactorIsThePoissonTerm) {
    // x^a exp(-x) / Gamma(a + 1) at the ends of its domain and where the methods change (a = 10,
    // whole a up to 64): 2 exp(-2) = P(X = 1) for mean 2, exp(-x) at a = 0.
    EXPECT_NEAR(static_cast<double>(GammaPrefactor(1, 2) / (2 * std::exp(-2.0L))), 1.0, 1e-15);
    EXPECT_EQ(GammaPrefactor(0, 3), std::exp(-3.0L));
    EXPECT_EQ(GammaPrefactor(4, 0), 0);
    EXPECT_EQ(GammaPrefactor(4, INFINITY), 0);
    EXPECT_TRUE(std::isnan(GammaPrefactor(-1, 3)));
    // Each value times x / (a + 1) is the next one.
    for (const Extended x : {0.5L, 9.0L, 40.0L, 300.0L}) {
        for (Extended a = 1; a < 80; ++a) {
            const Extended ratio = GammaPrefactor(a + 1, x) / GammaPrefactor(a, x);
            EXPECT_NEAR(static_cast<double>(ratio / (x / (a + 1))), 1.0, 1e-15)
                << static_cast<double>(a) << " " << static_cast<double>(x);
        }
    }
}
