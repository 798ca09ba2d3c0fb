#pragma once
// The calculation of one question for one row of the table of distributions, and the texts of
// its answers, as the command line shows them.
//
//   TDistribution + TParams + TQuestion -> CalculateQuestion -> TQuestionAnswer
//     a probability: the row's own range routine, or the range formed from its tails (each part
//                    a tail, a short discrete range a sum of its points)
//     a bound:       continuous: the row's own bound routine, or its quantiles of the tail
//                    that keeps its digits; discrete: the smallest (largest) whole number whose
//                    range reaches the probability where the unknown end bounds X from above
//                    (below), a probability within 1e-15 of a cumulative value counting as it
//   Classic: the classic formulas (VKMClassic on VKMStatistics), for the rows that have them.
//   TQuestionAnswer -> AnswerText (FloatToShownText, or the whole number of a discrete bound)
//   Moments -> MomentsText; the distribution table -> TableLines.

#include "VKMDistributions.h"
#include "VKMQuestion.h"
#include "VKMTableValues.h"

#include <QString>
#include <QStringList>

struct TQuestionAnswer {
    bool Ok = false;
    Extended Value = 0;
    bool Whole = false; // a count (a discrete bound), shown without decimals
    QString Error;      // when not Ok
};

TQuestionAnswer CalculateQuestion(const TDistribution &dist, const TParams &params,
                                  const TQuestion &question, bool classic);

// The answer as the sheet shows it with decimals decimals, or its error text.
QString AnswerText(const TQuestionAnswer &answer, int decimals);

// The moments as every window writes them, each with decimals decimals: an infinite one as
// infinite, a variance beyond the extended range (while its square root is not) as
// squared.arg(the standard deviation), and an empty text for a moment that does not exist.
struct TShownMoments {
    QString Mean;
    QString Variance;
    QString StdDev;
};
TShownMoments ShownMoments(const TDistribution &dist, const TParams &params, int decimals,
                           const QString &infinite, const QString &squared);

// "mean=… variance=… sd=…", "undefined" for a moment that does not exist.
QString MomentsText(const TDistribution &dist, const TParams &params, int decimals);

// The distribution table (VKMTableValues). Discrete: k, P(X = k), P(X <= k), P(X >= k) for the
// outcomes that carry all but 1e-12 of the probability (at most MaxTableRows of them, or an error
// line); continuous: P and the x with P(X <= x) = P, for P from 0.001 to 0.999. The first line is
// the header; csv separates the cells by commas, otherwise they are aligned in columns.
struct TTableLines {
    QStringList Lines;
    QString Error;
};
TTableLines TableLines(const TDistribution &dist, const TParams &params, int decimals, bool csv);
