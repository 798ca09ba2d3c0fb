#pragma once
// The calculate command as a function: from the sheet's question to what the sheet shows.
//
//   TSheetQuestion -> CalcAnswer -> TCalcResult
//     the row's parameters checked against its domains (the table's texts), then
//     CalculateQuestion(row, parameters, AsQuestion(q), UsesClassic(q)) (VKMCalculate)
//     coAnswer    write Answer (a whole number for a discrete bound), then redisplay it
//     coNoAnswer  nothing to calculate (no range chosen): only redisplay Answer
//     coError     show Error in the error box and empty Answer; nothing else
//   Every error of the calculation is a coError, engine overflows (EMathOverflow) included with
//   their own text, so that no answer is ever left beside inputs it does not belong to.
//
// AccuracyDecimals gives the decimals that each field takes from the Accuracy spin box.

#include "VKMExtended.h"
#include "VKMSheetQuestion.h"

#include <QString>

#include <array>

enum TCalcOutcome { coAnswer, coNoAnswer, coError };

struct TCalcResult {
    TCalcOutcome Outcome = coNoAnswer;
    Extended Answer = 0; // with coAnswer
    QString Error;       // with coError
    bool Whole = false;  // the answer is a count (a discrete bound)
};

// The answer to the sheet's question; a result that leaves the extended range is a coError with
// the engine's text. The classic formulas answer where the question asks for them and the row has
// them (UsesClassic); otherwise the exact values. A bound question without an answer (P(X = A), a
// probability outside [0, 1], one that cannot be reached from the fixed end) is a coError, never
// a bound.
TCalcResult CalcAnswer(const TSheetQuestion &question);

// The fields whose number of decimals follows the Accuracy spin box, in the order they are set.
enum TAccuracyField { afMean, afSDev, afParam3, afA, afB, afAnswer };
constexpr int AccuracyFieldCount = 6;

struct TDecimalsChange {
    TAccuracyField Field;
    int Decimals;
};

constexpr int MinAccuracy = 0;
constexpr int MaxAccuracy = 10;
constexpr int DefaultAccuracy = 7;

// The decimals each field takes when the spin box shows value (kept within 0 to 10). Fields of
// a real kind redisplay at once; whole-number fields ignore their decimals.
std::array<TDecimalsChange, AccuracyFieldCount> AccuracyDecimals(int value);
