#pragma once
// The calculate command as a function: from what the sheet holds when the command runs to what
// it shows.
//
//   TCalcInputs -> CalcAnswer -> TCalcResult
//     coAnswer    write Answer, then redisplay it with its decimals
//     coNoAnswer  nothing to calculate (no range or distribution chosen): only redisplay Answer
//     coError     show Error in the error box and empty Answer; nothing else
//   Every error of the calculation is a coError, engine overflows (EMathOverflow) included with
//   their own text, so that no answer is ever left beside inputs it does not belong to.
//
// AccuracyDecimals gives the decimals that each field takes from the Accuracy spin box.

#include "PDFSheet.h"
#include "VKMMath.h"

#include <QString>

#include <array>
#include <optional>

// One field's values as its typed edit reports them.
struct TFieldReading {
    Extended AsFloat = 0;
    int AsInteger = 0;
};

// The sheet as the calculate command reads it. An empty selection means the control has none.
struct TCalcInputs {
    std::optional<TDistributionKind> PDFType;
    std::optional<TRangeType> PDFRange;
    std::optional<TFixEnd> FixType;
    TFieldReading Mean;
    TFieldReading SDev;
    TFieldReading A;
    TFieldReading B;
    // The true probabilities and quantiles instead of the classic formulas.
    bool Exact = false;
};

enum TCalcOutcome { coAnswer, coNoAnswer, coError };

struct TCalcResult {
    TCalcOutcome Outcome = coNoAnswer;
    Extended Answer = 0; // with coAnswer
    QString Error;       // with coError
};

// The error texts of the calculation.
QString ProbabilityError();
QString StdDevError();
QString PoissonMeanError();
QString TrialsError();

// The answer for the sheet's inputs; a result that leaves the extended range is a coError with
// the engine's text. With Exact, the answer is the true value of the range (VKMExact); otherwise
// the classic formulas. In both ways an inverse normal question without an answer (P(X = A), a
// probability outside (0, 1), one that cannot be reached from the fixed end) is a coError with
// the same text, never a bound.
TCalcResult CalcAnswer(const TCalcInputs &inputs);

// The fields whose number of decimals follows the Accuracy spin box, in the order they are set.
enum TAccuracyField { afMean, afSDev, afA, afB, afAnswer };

struct TDecimalsChange {
    TAccuracyField Field;
    int Decimals;
};

constexpr int MinAccuracy = 0;
constexpr int MaxAccuracy = 10;
constexpr int DefaultAccuracy = 7;

// The decimals each field takes when the spin box shows value (kept within 0 to 10). Fields of
// a real kind redisplay at once; whole-number fields ignore their decimals.
std::array<TDecimalsChange, 5> AccuracyDecimals(int value);
