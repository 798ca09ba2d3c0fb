#pragma once
// What the graph plan asks of a distribution: its values from the exact routines, the outcomes
// that carry all but 1e-6 of the probability, and the set of outcomes a range type asks for.

#include "PDFGraph.h"

#include <QVector>

#include <limits>
#include <optional>

// Each tail left out of the view carries at most this much probability.
constexpr Extended GraphTail = 0.5e-6L;

constexpr Extended GraphInfinity = std::numeric_limits<Extended>::infinity();

// A closed interval of x; an end may be infinite.
struct TGraphSpan {
    Extended Lo;
    Extended Hi;
};

// One of the four distributions with the sheet's parameters, checked.
class TGraphModel {
public:
    explicit TGraphModel(const TGraphInput &Input);

    // Why nothing can be drawn; empty when the parameters are good.
    const QString &Error() const { return m_error; }
    bool Discrete() const { return m_discrete; }

    // Normal distributions.
    Extended Mean() const { return m_mean; }
    Extended SDev() const { return m_sdev; }

    // Discrete distributions: P(X = K), the largest term's outcome, the largest outcome there is
    // (or one beyond all that matter), and the outcomes from CoreLo to CoreHi that carry all but
    // 1e-6 of the probability.
    Extended Prob(long long K) const;
    long long Mode() const;
    long long Largest() const { return m_largest; }
    long long CoreLo() const { return m_coreLo; }
    long long CoreHi() const { return m_coreHi; }

private:
    Extended AtMost(long long K) const;
    Extended AtLeast(long long K) const;
    void FindCore();

    TDistributionKind m_kind;
    bool m_discrete = false;
    QString m_error;
    Extended m_mean = 0;
    Extended m_sdev = 0;
    int m_n = 0;
    Extended m_p = 0;
    std::optional<long long> m_certain; // the one outcome of a distribution without chance
    long long m_largest = 0;
    long long m_coreLo = 0;
    long long m_coreHi = 0;
};

// The outcomes the range type takes for bounds A and B, as intervals (none for an empty range, one
// from -inf to inf for a full one). Discrete ranges have whole ends, strict ones moved inwards.
QVector<TGraphSpan> RangeSpans(TRangeType Range, Extended A, Extended B, bool Discrete);

// The bounds the graph shows for the input: A and B where the range uses them; for the inverse
// normal the fixed end and, with an answer, the solved one.
struct TGraphBound {
    Extended X;
    QString Name; // "A" or "B"
    QString Text; // its value as written on the graph
    bool Solved = false;
};
QVector<TGraphBound> GraphBounds(const TGraphInput &Input);

// The bounds that decide the shaded area: A and B in the sheet's roles; none for an inverse normal
// without an answer.
std::optional<std::pair<Extended, Extended>> ShadingBounds(const TGraphInput &Input);

// The answer the graph of Drawn may write: the answer Drawn carries when Answered (the sheet as
// the last calculation read it, with its answer) asked the very same question, the distribution,
// range, fixed end and every value alike; none otherwise, so that a graph never pairs its inputs
// with an answer they do not have.
std::optional<Extended> AnswerOfInputs(const TGraphInput &Drawn,
                                       const std::optional<TGraphInput> &Answered);

// "P(1 ≤ X ≤ 3) = 0.7217882" and the title "Binomial Distribution: n = 20, p = 0.3".
QString GraphAnswerText(const TGraphInput &Input);
QString GraphTitle(const TGraphInput &Input);
// The parameters alone, as the title writes them: "n = 20, p = 0.3".
QString GraphParameters(const TGraphInput &Input);
