// Random and corner cases of the exact range entry points (make_hostile_reference.py): the
// normal distribution and its inverse, the binomial ranges and quantiles, over every range type
// and both fixed ends, with parameters and bounds at and beyond the ends of their domains. Every
// answer within its tolerance of the true one, inside [0, 1], and the right status where none
// exists.
#include "HostileCheck.h"

#include <gtest/gtest.h>

namespace {

const THostileCase HostileCases[] = {
#include "hostile_reference.inc"
};

TEST(ExactHostile, EveryCaseWithinItsTolerance) {
    for (const THostileCase &c : HostileCases) {
        const THostileVerdict verdict = CheckHostileCase(c);
        EXPECT_TRUE(verdict.ok) << verdict.message;
    }
}

} // namespace
