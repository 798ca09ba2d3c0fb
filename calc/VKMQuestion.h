#pragma once
// A question in the sheet's own notation, read from one line of text.
//
//   "P(X<=5)"           probability of a range        rtLe, A = 5
//   "P(2<X<=8)"         two bounds                    rtLtLe, A = 2, B = 8
//   "P(X<1|X>=3)"       "|" for "or"                  rtOutLtGe, A = 1, B = 3
//   "P(X<=x)=0.975"     a bound: the letter is the end solved for, the number after "=" the
//   "P(100<=X<=x)=0.4"  probability; with two bounds the number is the fixed end
//
// Every number may be an expression (VKMExpression) without a comparison in it: "P(X<=1/3)",
// "P(X<=(1+2)/3)", "P(X>x)=5%"; a bound that is one letter alone is the end solved for, so the
// constant e as a bound is written "(e)".
// "≤" and "≥" read as "<=" and ">="; blanks between the pieces are ignored, but a blank within a
// number ("0.9 7") is an error, never a number joined. The range types are the sheet's thirteen
// (TRangeType).

#include "VKMExtended.h"

#include <QString>

#include <optional>

// The sheet's range types, in the sheet's numbering (stored and printed values rely on it).
enum TRangeType {
    rtEq,
    rtLt,
    rtLe,
    rtGt,
    rtGe,
    rtLtLt,
    rtLtLe,
    rtLeLt,
    rtLeLe,
    rtOutLtGt,
    rtOutLtGe,
    rtOutLeGt,
    rtOutLeGe
};
constexpr int RangeTypeCount = 13;

enum TRangeClass { rcPoint, rcBelow, rcAbove, rcBetween, rcOutside };

// The end of a two-bound range that a bound question keeps fixed.
enum TFixEnd { feFixA, feFixB };

TRangeClass RangeClassOf(TRangeType range);
// True for the two-bound ranges (5 to 12), which need the field B.
bool NeedsB(TRangeType range);

// Which end a bound question solves for.
enum TUnknownEnd { ueNone, ueA, ueB };

struct TQuestion {
    TRangeType Range = rtEq;
    Extended A = 0;
    Extended B = 0; // with a two-bound range
    TUnknownEnd Unknown = ueNone;
    Extended Probability = 0; // with a bound question
};

struct TQuestionReading {
    std::optional<TQuestion> Question;
    QString Error; // why the text is no question, when Question is empty
};

TQuestionReading ReadQuestion(const QString &text);
