/*
 * Runs one table case through the matching exact range function and judges the result.
 * CheckHostileCase picks the function by the case's kind and hands its answer to Probability,
 * Bound or Count. The first two let ValueToCompare settle everything a status can decide, and only
 * then parse the true value and tolerance from text and compare. A verdict starts as passed; a
 * failure clears ok and adds a message that repeats the case's inputs.
 */
#include "HostileCheck.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// The sheet's range type as TExactRange (the table in VKMExact.h).
TExactRange RangeOf(int type) {
    // The position in this array is the range number stored in the cases, so entries must not be
    // reordered: 0 is the point, 5 the first rsBetween, 12 the last rsOutside. The number indexes
    // the array directly and must lie in 0..12.
    static const TExactRange ranges[] = {
        {rsPoint, true, false},    {rsBelow, false, false},  {rsBelow, true, false},
        {rsAbove, false, false},   {rsAbove, true, false},   {rsBetween, false, false},
        {rsBetween, false, true},  {rsBetween, true, false}, {rsBetween, true, true},
        {rsOutside, false, false}, {rsOutside, false, true}, {rsOutside, true, false},
        {rsOutside, true, true},
    };
    return ranges[type];
}

const char *StatusName(TExactStatus status) {
    // The names are compared as text with the table's answers and must match them letter for
    // letter. Without a default label, compilers can warn when a new status is not handled here.
    switch (status) {
    case xsOk:
        return "xsOk";
    case xsProbabilityOutside:
        return "xsProbabilityOutside";
    case xsUnreachable:
        return "xsUnreachable";
    case xsPointQuantile:
        return "xsPointQuantile";
    case xsNegativeDeviation:
        return "xsNegativeDeviation";
    case xsPOutside:
        return "xsPOutside";
    case xsNegativeTrials:
        return "xsNegativeTrials";
    case xsNegativeMean:
        return "xsNegativeMean";
    case xsOverflow:
        return "xsOverflow";
    }
    // No expected status equals this text, as those begin with xs, so an unlisted value fails the
    // case.
    return "?";
}

std::string Describe(const THostileCase &c) {
    std::ostringstream s;
    // 21 significant digits are enough to tell any two 80-bit extended values apart, so the
    // printed inputs reproduce the case exactly.
    s.precision(21);
    s << c.kind << " x=" << c.x << " y=" << c.y << " range=" << c.range << " fixed=" << c.fixed
      << " a=" << c.a << " b=" << c.b << " want=" << c.answer;
    return s.str();
}

// A case whose answer is a status ("xs..."), or an answer that came with a status other than
// xsOk, is decided by the status alone; true where the value is left to compare.
bool ValueToCompare(const THostileCase &c, const TExactAnswer &got, THostileVerdict &verdict,
                    std::ostringstream &s) {
    const std::string want = c.answer;
    // rfind with position 0 is a prefix test. Such a case returns false whether or not the status
    // matched, because no number is left to compare.
    if (want.rfind("xs", 0) == 0) {
        if (want != StatusName(got.Status)) {
            verdict.ok = false;
            s << "status " << StatusName(got.Status) << " value " << got.Value;
        }
        return false;
    }
    if (got.Status != xsOk) {
        verdict.ok = false;
        s << "status " << StatusName(got.Status);
        return false;
    }
    return true;
}

// The answer of a probability against the true value: relative, and absolute below the least
// normal extended value, where the type itself holds fewer digits.
THostileVerdict Probability(const THostileCase &c, const TExactAnswer &got) {
    THostileVerdict verdict;
    std::ostringstream s;
    s.precision(21);
    if (ValueToCompare(c, got, verdict, s)) {
        // Parsed as long double, since rounding the reference to a double's 53 bits could itself
        // exceed the tolerance.
        const Extended truth = std::strtold(c.answer, nullptr);
        const Extended tolerance = std::strtold(c.tolerance, nullptr);
        const Extended v = got.Value;
        constexpr Extended least = std::numeric_limits<Extended>::min();
        // Also keeps the divisor above zero: for a true value of 0 the scale is least, and the
        // answer may differ from 0 by at most tolerance * least.
        const Extended scale = std::max(truth, least);
        verdict.error = static_cast<double>(std::fabs(v - truth) / scale);
        // NaN needs its own test: every comparison with it is false, so it would otherwise pass.
        if (std::isnan(v) || v < 0 || v > 1 || std::fabs(v - truth) > tolerance * scale) {
            verdict.ok = false;
            s << "value " << v << " relative error " << verdict.error;
        }
    }
    if (!verdict.ok)
        verdict.message = Describe(c) + ": " + s.str();
    return verdict;
}

// The solved bound against the true one, in units of max(|bound|, sd) (of |bound| for a
// one-bound range of a distribution centred on 0).
THostileVerdict Bound(const THostileCase &c, const TExactAnswer &got) {
    THostileVerdict verdict;
    std::ostringstream s;
    s.precision(21);
    if (ValueToCompare(c, got, verdict, s)) {
        const Extended truth = std::strtold(c.answer, nullptr);
        const Extended tolerance = std::strtold(c.tolerance, nullptr);
        const TRangeShape shape = RangeOf(c.range).Shape;
        // A bound near 0 can be the small difference of a mean and a multiple of sd, where
        // relative precision is lost. With mean 5, sd 2 and a true bound of 0.001 the scale is
        // therefore 2, not 0.001.
        const bool oneBound = shape == rsBelow || shape == rsAbove;
        const Extended scale =
            oneBound && c.x == 0 ? std::fabs(truth) : std::max(std::fabs(truth), c.y);
        verdict.error = static_cast<double>(std::fabs(got.Value - truth) / scale);
        if (!std::isfinite(got.Value) || std::fabs(got.Value - truth) > tolerance * scale) {
            verdict.ok = false;
            s << "bound " << got.Value << " error " << verdict.error;
        }
    }
    if (!verdict.ok)
        verdict.message = Describe(c) + ": " + s.str();
    return verdict;
}

// A quantile passes if it lies anywhere from first to last, both included. There is no error
// measure, so error stays 0, and a case of this kind cannot expect a failing status.
THostileVerdict Count(const THostileCase &c, const TExactCount &got) {
    THostileVerdict verdict;
    const long long first = std::atoll(c.answer);
    const long long last = std::atoll(c.tolerance);
    if (got.Status != xsOk || !got.Exists || got.Value < first || got.Value > last) {
        verdict.ok = false;
        std::ostringstream s;
        s << Describe(c) << ".." << c.tolerance << ": status " << StatusName(got.Status)
          << " exists " << got.Exists << " count " << got.Value;
        verdict.message = s.str();
    }
    return verdict;
}

} // namespace

THostileVerdict CheckHostileCase(const THostileCase &c) {
    switch (c.kind) {
    case 'N':
        return Probability(c, ExactNormalRange(c.x, c.y, RangeOf(c.range), c.a, c.b));
    case 'I':
        return Bound(c, ExactInverseNormalRange(c.x, c.y, RangeOf(c.range).Shape,
                                                c.fixed == 0 ? fxA : fxB, c.a, c.b));
    case 'B':
        // Counts are stored as Extended, which holds every int exactly, so these casts lose
        // nothing.
        return Probability(c, ExactBinomialRange(static_cast<int>(c.x), c.y, RangeOf(c.range),
                                                 static_cast<int>(c.a), static_cast<int>(c.b)));
    case 'Q':
        return Count(c, ExactBinomialQuantile(static_cast<int>(c.x), c.y, c.range != 0, c.a));
    default:
        // An unknown kind counts as a failure, so a damaged row cannot pass unnoticed.
        return {false, 0, Describe(c) + ": unknown kind"};
    }
}
