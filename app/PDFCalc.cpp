/*
 * Turns a question from the sheet into a result the window can show, with each std::exception on
 * the way made into an error result, and spreads the accuracy setting over the fields.
 */
#include "PDFCalc.h"

#include "VKMCalculate.h"
#include "VKMGuard.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

TCalcResult Error(const QString &text) {
    return {coError, 0, text, false};
}

TCalcResult Dispatch(const TSheetQuestion &question) {
    const TDistribution &row = RowOf(question);
    // Parameters outside the row's domains stop here, so CalculateQuestion runs only on values
    // that passed.
    if (const std::optional<QString> error = SheetParameterError(row, question.Params))
        return Error(*error);
    const TQuestionAnswer answer =
        CalculateQuestion(row, question.Params, AsQuestion(question), UsesClassic(question));
    if (!answer.Ok)
        return Error(answer.Error);
    return {coAnswer, answer.Value, {}, answer.Whole};
}

} // namespace

TCalcResult CalcAnswer(const TSheetQuestion &question) {
    try {
        return Dispatch(question);
    } catch (const std::exception &error) {
        return Error(ErrorText(error));
    }
}

std::array<TDecimalsChange, AccuracyFieldCount> AccuracyDecimals(int value) {
    // 12 gives 10 decimals, -1 gives 0.
    const int decimals = std::clamp(value, MinAccuracy, MaxAccuracy);
    return {{{afMean, decimals},
             {afSDev, decimals},
             {afParam3, decimals},
             {afA, decimals},
             {afB, decimals},
             {afAnswer, decimals}}};
}
