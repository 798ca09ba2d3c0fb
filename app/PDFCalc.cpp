#include "PDFCalc.h"

#include "VKMClassic.h"
#include "VKMExact.h"
#include "VKMGuard.h"

#include <QCoreApplication>

#include <algorithm>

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

TCalcResult FromExact(const TExactAnswer &answer) {
    if (answer.Status != xsOk)
        return Error(ExactStatusText(answer.Status));
    return Answer(answer.Value);
}

// The classic formulas, combined range by range as the calc layer combines them for every user of
// the classic mode.
TCalcResult ClassicAnswer(const TCalcInputs &in, TDistributionKind kind, TRangeType range) {
    switch (kind) {
    case dkNormal:
        return FromExact(ClassicNormalRange({in.Mean.AsFloat, in.SDev.AsFloat, 0}, range,
                                            in.A.AsFloat, in.B.AsFloat));
    case dkInverseNormal:
        return FromExact(ClassicNormalBound({in.Mean.AsFloat, in.SDev.AsFloat, 0}, range,
                                            in.FixType.value_or(feFixA) == feFixA ? fxA : fxB,
                                            in.A.AsFloat, in.B.AsFloat));
    case dkBinomial:
        return FromExact(ClassicBinomialRange({Extended(in.SDev.AsInteger), in.Mean.AsFloat, 0},
                                              range, in.A.AsInteger, in.B.AsInteger));
    case dkPoisson:
        return FromExact(
            ClassicPoissonRange({in.Mean.AsFloat, 0, 0}, range, in.A.AsInteger, in.B.AsInteger));
    }
    return NoAnswer();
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
    return ClassicAnswer(inputs, *inputs.PDFType, range);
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
