/*
 * Builds history rows from a spec whose defaults already describe a plain binomial row, so a
 * caller sets just the fields it cares about. MakeRow copies the spec into the question, the shown
 * texts and the answer; BinomialRow fills a spec and passes it on. Nothing is calculated here:
 * answer and texts are taken as given and need not agree.
 */
#pragma once
// Rows of the history as a test writes them: a distribution by its command-line name, the values
// asked with and the texts the fields showed.

#include "PDFHistory.h"

#include <QTest>

#include <string>

struct THistoryRowSpec {
    const char *Distribution = "binomial";
    bool Bound = false;
    TParams Params{};
    QStringList ParamTexts;
    TRangeType Range = rtLe;
    TFixEnd FixEnd = feFixA;
    Extended A = 0;
    QString AText;
    Extended B = 0;
    QString BText;
    Extended Answer = 0;
    QString AnswerText;
    bool Classic = false;
    QDateTime Time = QDateTime(QDate(2027, 1, 4), QTime(16, 30, 5));
};

// Gives the index of the first entry of that name; an unknown name ends the test program, hence no
// return after the loop.
inline int TableRowOf(const char *Name) {
    const std::vector<TDistribution> &rows = Distributions();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::string(rows[i].Name) == Name)
            return int(i);
    qFatal("no distribution %s", Name);
}

inline THistoryRow MakeRow(const THistoryRowSpec &Spec) {
    THistoryRow row;
    TSheetQuestion &q = row.Shown.Question;
    q.Row = TableRowOf(Spec.Distribution);
    q.Bound = Spec.Bound;
    q.Params = Spec.Params;
    q.Range = Spec.Range;
    q.FixEnd = Spec.FixEnd;
    q.A = Spec.A;
    q.B = Spec.B;
    q.Exact = !Spec.Classic;
    // Three texts at most are taken; a shorter list leaves the remaining fields as they were.
    for (int i = 0; i < Spec.ParamTexts.size() && i < 3; ++i)
        row.Shown.Params[std::size_t(i)].Text = Spec.ParamTexts.at(i);
    row.Shown.A.Text = Spec.AText;
    row.Shown.B.Text = Spec.BText;
    row.Shown.Answer = Spec.AnswerText;
    row.Answer = Spec.Answer;
    row.Classic = Spec.Classic;
    row.Time = Spec.Time;
    return row;
}

// Binomial(20, 0.3), P(X <= k): a row that differs from its neighbours by k.
inline THistoryRow BinomialRow(int K, const QDateTime &Time = QDateTime(QDate(2027, 1, 4),
                                                                        QTime(16, 30, 5))) {
    THistoryRowSpec spec;
    spec.Params = {20, 0.3L, 0};
    spec.ParamTexts = {QStringLiteral("20"), QStringLiteral("0.3000000")};
    spec.A = K;
    spec.AText = QString::number(K);
    // Made up so that rows can be told apart: K = 4 gives 0.504, not the real probability.
    spec.Answer = 0.5L + K / 1000.0L;
    spec.AnswerText = QStringLiteral("answer %1").arg(K);
    spec.Time = Time;
    return MakeRow(spec);
}
