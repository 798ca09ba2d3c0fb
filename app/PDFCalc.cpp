#include "PDFCalc.h"

#include "VKMExact.h"
#include "VKMGuard.h"
#include "VKMStatistics.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace {

TCalcResult Answer(Extended value) {
    return {coAnswer, value, {}};
}

TCalcResult Error(const QString &text) {
    return {coError, 0, text};
}

TCalcResult Error(const char *text) {
    return Error(QString::fromUtf8(text));
}

TCalcResult NoAnswer() {
    return {coNoAnswer, 0, {}};
}

// The engine's three routines for one discrete distribution: Prob(k) = P(X = k), Below(a) =
// P(X < a), Above(a) = P(X > a).
struct TBinomialTerms {
    int m_n;
    Extended m_p;
    Extended Prob(int k) const { return BinomialProb(m_n, k, m_p); }
    Extended Below(int a) const { return BinomialBelow(m_n, a, m_p); }
    Extended Above(int a) const { return BinomialAbove(m_n, a, m_p); }
};

struct TPoissonTerms {
    Extended m_mean;
    Extended Prob(int k) const { return PoissonProb(k, m_mean); }
    Extended Below(int a) const { return PoissonBelow(a, m_mean); }
    Extended Above(int a) const { return PoissonAbove(a, m_mean); }
};

// The thirteen ranges of a discrete distribution built from the strict sums. Inverted or empty
// intervals give their fixed answer before any sum is formed; the terms of a difference or sum
// are computed in the order written.
template <typename TTerms>
Extended DiscreteAnswer(const TTerms &d, TRangeType range, int a, int b) {
    // P(X <= k) is P(X < k + 1), and P(X >= k) is P(X > k - 1); at the ends of the int range,
    // where k + 1 or k - 1 does not exist, the one term at k is added to the strict sum instead.
    const auto atMost = [&d](int k) -> Extended {
        if (k < INT_MAX)
            return d.Below(k + 1);
        const Extended below = d.Below(k);
        return d.Prob(k) + below;
    };
    const auto atLeast = [&d](int k) -> Extended {
        if (k > INT_MIN)
            return d.Above(k - 1);
        const Extended above = d.Above(k);
        return d.Prob(k) + above;
    };
    switch (range) {
    case rtEq:
        return d.Prob(a);
    case rtLt:
        return d.Below(a);
    case rtLe:
        return atMost(a);
    case rtGt:
        return d.Above(a);
    case rtGe:
        return atLeast(a);
    case rtLtLt: {
        if (b <= a)
            return 0;
        const Extended upper = d.Below(b);
        return upper - atMost(a);
    }
    case rtLtLe: {
        if (b <= a)
            return 0;
        const Extended upper = atMost(b);
        return upper - atMost(a);
    }
    case rtLeLt: {
        if (b <= a)
            return 0;
        const Extended upper = d.Below(b);
        return upper - d.Below(a);
    }
    case rtLeLe: {
        if (b < a)
            return 0;
        const Extended upper = atMost(b);
        return upper - d.Below(a);
    }
    case rtOutLtGt: {
        if (b < a)
            return 1;
        const Extended lower = d.Below(a);
        return lower + d.Above(b);
    }
    case rtOutLtGe: {
        if (b < a)
            return 1;
        const Extended lower = d.Below(a);
        return lower + atLeast(b);
    }
    case rtOutLeGt: {
        if (b < a)
            return 1;
        const Extended lower = atMost(a);
        return lower + d.Above(b);
    }
    case rtOutLeGe: {
        if (b <= a)
            return 1;
        const Extended lower = atMost(a);
        return lower + atLeast(b);
    }
    }
    return 0;
}

TCalcResult NormalAnswer(const TCalcInputs &in, TRangeType range) {
    const Extended mean = in.Mean.AsFloat;
    const Extended sd = in.SDev.AsFloat;
    const Extended a = in.A.AsFloat;
    Extended b = in.B.AsFloat;
    const Extended pa = NormalBelow(mean, sd, a);
    Extended pb = 0;
    if (NeedsB(range)) {
        if (a > b)
            b = a; // an inverted interval is empty
        pb = NormalBelow(mean, sd, b);
    }
    // For a continuous distribution strict and non-strict bounds give the same probability.
    switch (RangeClassOf(range)) {
    case rcPoint:
        return Answer(0);
    case rcBelow:
        return Answer(pa);
    case rcAbove:
        return Answer(1 - pa);
    case rcBetween:
        return Answer(pb - pa);
    case rcOutside:
        return Answer(pa + (1 - pb));
    }
    return NoAnswer();
}

TCalcResult InverseNormalAnswer(const TCalcInputs &in, TRangeType range) {
    const Extended mean = in.Mean.AsFloat;
    const Extended sd = in.SDev.AsFloat;
    const Extended p = in.A.AsFloat;     // the probability wanted
    const Extended fixed = in.B.AsFloat; // the end held fixed in the two-bound ranges
    // The classic routine answers 0 for a probability outside (0, 1); that 0 would read as a
    // bound, so such a question is refused as the exact routines refuse it.
    if (!(p > 0 && p < 1))
        return Error(ExactStatusText(xsProbabilityOutside));
    const TRangeClass rangeClass = RangeClassOf(range);
    switch (rangeClass) {
    case rcPoint: // never reached: a point is refused before
    case rcBelow:
        return Answer(InverseNormal(true, mean, sd, p));
    case rcAbove:
        return Answer(InverseNormal(false, mean, sd, p));
    case rcBetween:
    case rcOutside:
        break;
    }
    const Extended belowFixed = NormalBelow(mean, sd, fixed);
    // The tail the other end must cut off; outside (0, 1) the probability cannot be reached from
    // the fixed end.
    bool lower = true;
    Extended tail = 0;
    if (rangeClass == rcBetween) {
        lower = *in.FixType == feFixA;
        tail = lower ? belowFixed + p : (1 - belowFixed) + p;
    } else {
        lower = *in.FixType != feFixA;
        tail = lower ? p - (1 - belowFixed) : p - belowFixed;
    }
    if (!(tail > 0 && tail < 1))
        return Error(ExactStatusText(xsUnreachable));
    return Answer(InverseNormal(lower, mean, sd, tail));
}

TCalcResult BinomialAnswer(const TCalcInputs &in, TRangeType range) {
    const Extended p = in.Mean.AsFloat;
    const int n = in.SDev.AsInteger;
    return Answer(DiscreteAnswer(TBinomialTerms{n, p}, range, in.A.AsInteger, in.B.AsInteger));
}

TCalcResult PoissonAnswer(const TCalcInputs &in, TRangeType range) {
    const Extended m = in.Mean.AsFloat;
    return Answer(DiscreteAnswer(TPoissonTerms{m}, range, in.A.AsInteger, in.B.AsInteger));
}

// ---- Exact values ------------------------------------------------------------------------------

// The set of outcomes each range type asks for.
TExactRange ExactRangeOf(TRangeType range) {
    switch (range) {
    case rtEq:
        return {rsPoint, true, false};
    case rtLt:
        return {rsBelow, false, false};
    case rtLe:
        return {rsBelow, true, false};
    case rtGt:
        return {rsAbove, false, false};
    case rtGe:
        return {rsAbove, true, false};
    case rtLtLt:
        return {rsBetween, false, false};
    case rtLtLe:
        return {rsBetween, false, true};
    case rtLeLt:
        return {rsBetween, true, false};
    case rtLeLe:
        return {rsBetween, true, true};
    case rtOutLtGt:
        return {rsOutside, false, false};
    case rtOutLtGe:
        return {rsOutside, false, true};
    case rtOutLeGt:
        return {rsOutside, true, false};
    case rtOutLeGe:
        return {rsOutside, true, true};
    }
    return {};
}

TCalcResult FromExact(const TExactAnswer &answer) {
    if (answer.Status != xsOk)
        return Error(ExactStatusText(answer.Status));
    return Answer(answer.Value);
}

TCalcResult ExactAnswer(const TCalcInputs &in, TDistributionKind kind, TRangeType range) {
    const TExactRange shape = ExactRangeOf(range);
    switch (kind) {
    case dkNormal:
        return FromExact(
            ExactNormalRange(in.Mean.AsFloat, in.SDev.AsFloat, shape, in.A.AsFloat, in.B.AsFloat));
    case dkInverseNormal:
        return FromExact(ExactInverseNormalRange(in.Mean.AsFloat, in.SDev.AsFloat, shape.Shape,
                                                 in.FixType.value_or(feFixA) == feFixA ? fxA : fxB,
                                                 in.A.AsFloat, in.B.AsFloat));
    case dkBinomial:
        return FromExact(ExactBinomialRange(in.SDev.AsInteger, in.Mean.AsFloat, shape,
                                            in.A.AsInteger, in.B.AsInteger));
    case dkPoisson:
        return FromExact(ExactPoissonRange(in.Mean.AsFloat, shape, in.A.AsInteger, in.B.AsInteger));
    }
    return NoAnswer();
}

} // namespace

QString ProbabilityError() {
    return QCoreApplication::translate("PDFCalc", "p must be in [0, 1]");
}

QString StdDevError() {
    return QCoreApplication::translate("PDFCalc", "The standard deviation must not be negative");
}

QString PoissonMeanError() {
    return QCoreApplication::translate("PDFCalc", "The mean must not be negative");
}

QString TrialsError() {
    return QCoreApplication::translate("PDFCalc", "The number of trials n must not be negative");
}

namespace {

// The inputs a distribution rejects, in the order they are checked, for both ways of calculating.
std::optional<QString> InputError(const TCalcInputs &in, TDistributionKind kind) {
    switch (kind) {
    case dkNormal:
    case dkInverseNormal:
        if (in.SDev.AsFloat < 0)
            return StdDevError();
        break;
    case dkBinomial:
        if (!(in.Mean.AsFloat >= 0 && in.Mean.AsFloat <= 1))
            return ProbabilityError();
        if (in.SDev.AsInteger < 0)
            return TrialsError();
        break;
    case dkPoisson:
        if (!(in.Mean.AsFloat >= 0))
            return PoissonMeanError();
        break;
    }
    return std::nullopt;
}

TCalcResult Dispatch(const TCalcInputs &inputs) {
    if (!inputs.PDFType || !inputs.PDFRange)
        return NoAnswer();
    const TRangeType range = *inputs.PDFRange;
    if (const std::optional<QString> error = InputError(inputs, *inputs.PDFType))
        return Error(*error);
    if (*inputs.PDFType == dkInverseNormal) {
        // A single value has probability 0 whatever it is: there is no bound to find.
        if (RangeClassOf(range) == rcPoint)
            return Error(ExactStatusText(xsPointQuantile));
        if (NeedsB(range) && !inputs.FixType)
            return NoAnswer(); // the fixed end is needed to know which end to find
    }
    if (inputs.Exact)
        return ExactAnswer(inputs, *inputs.PDFType, range);
    switch (*inputs.PDFType) {
    case dkNormal:
        return NormalAnswer(inputs, range);
    case dkInverseNormal:
        return InverseNormalAnswer(inputs, range);
    case dkBinomial:
        return BinomialAnswer(inputs, range);
    case dkPoisson:
        return PoissonAnswer(inputs, range);
    }
    return NoAnswer();
}

} // namespace

TCalcResult CalcAnswer(const TCalcInputs &inputs) {
    try {
        return Dispatch(inputs);
    } catch (const std::exception &error) {
        return Error(ErrorText(error));
    }
}

std::array<TDecimalsChange, 5> AccuracyDecimals(int value) {
    const int decimals = std::clamp(value, MinAccuracy, MaxAccuracy);
    return {{{afMean, decimals},
             {afSDev, decimals},
             {afA, decimals},
             {afB, decimals},
             {afAnswer, decimals}}};
}
