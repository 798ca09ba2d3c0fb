#pragma once
// What the graph plan asks of a distribution, all of it from the row of the table: its values,
// the outcomes that carry all but 1e-6 of the probability, and the set of outcomes a range type
// asks for; and the texts the graph writes: the title with the parameters, the moments, the
// question with its answer.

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

// The row of the question with its parameters, checked.
class TGraphModel {
public:
    explicit TGraphModel(const TGraphInput &Input);

    // Why nothing can be drawn; empty when the parameters are good.
    const QString &Error() const { return m_error; }
    bool Discrete() const { return m_discrete; }

    // The density, or P(X = x) at a whole x; 0 outside the support. Where the density grows
    // without bound at an end of the support, it is infinite there.
    Extended Point(Extended X) const;
    // P(X <= x).
    Extended Lower(Extended X) const;
    // The x with P(X <= x) = P (continuous rows), NaN where there is none.
    Extended Quantile(Extended P) const;

    // The support's ends (infinite where it has none).
    Extended SupportLow() const { return m_supportLow; }
    Extended SupportHigh() const { return m_supportHigh; }
    // The values from CoreLo to CoreHi carry all but 1e-6 of the probability (outcomes for a
    // discrete row). A heavy tail is followed no further than 50 interquartile ranges beyond the
    // quartiles, or than the central 99% reach where that is further; where the values reach
    // beyond the numbers, a larger share is left out too.
    Extended CoreLo() const { return m_coreLo; }
    Extended CoreHi() const { return m_coreHi; }
    // No spread that the values can show: all of the probability at Centre.
    bool NoSpread() const { return m_noSpread; }
    Extended Centre() const { return m_centre; }
    // The density grows without bound at the support's low (high) end.
    bool UnboundedLow() const { return m_unboundedLow; }
    bool UnboundedHigh() const { return m_unboundedHigh; }
    // Discrete rows: the most likely outcome of the core.
    long long Mode() const;

private:
    void FindCore();

    const TDistribution &m_row;
    TParams m_params{};
    bool m_discrete = false;
    QString m_error;
    Extended m_supportLow = -GraphInfinity;
    Extended m_supportHigh = GraphInfinity;
    Extended m_coreLo = 0;
    Extended m_coreHi = 0;
    bool m_noSpread = false;
    Extended m_centre = 0;
    bool m_unboundedLow = false;
    bool m_unboundedHigh = false;
};

// The outcomes the range type takes for bounds A and B, as intervals (none for an empty range, one
// from -inf to inf for a full one). Discrete ranges have whole ends, strict ones moved inwards.
QVector<TGraphSpan> RangeSpans(TRangeType Range, Extended A, Extended B, bool Discrete);

// The bounds the graph shows for the input: A and B where the range uses them; for a bound
// question the fixed end and, with an answer, the solved one.
struct TGraphBound {
    Extended X;
    QString Name; // "A" or "B"
    QString Text; // its value as written on the graph
    bool Solved = false;
};
QVector<TGraphBound> GraphBounds(const TGraphInput &Input);

// The bounds that decide the shaded area: A and B in the sheet's roles; none for a bound question
// without an answer.
std::optional<std::pair<Extended, Extended>> ShadingBounds(const TGraphInput &Input);

// True when the two questions are the very same: the row, the kind of question, the row's
// parameters, the range, the fixed end, both bounds and the way of calculating.
bool SameQuestion(const TSheetQuestion &One, const TSheetQuestion &Other);

// The answer the graph of Drawn may write: the answer Drawn carries when Answered (the sheet as
// the last calculation read it, with its answer) asked the very same question with the same
// answer; none otherwise, so that a graph never pairs its inputs with an answer they do not have.
std::optional<Extended> AnswerOfInputs(const TGraphInput &Drawn,
                                       const std::optional<TGraphInput> &Answered);

// "P(1 ≤ X ≤ 3) = 0.7217882" and the title: the entry's caption and GraphParameters.
QString GraphAnswerText(const TGraphInput &Input);
QString GraphTitle(const TGraphInput &Input);
// The parameters alone, as the title writes them, with the row's symbols: "n = 20, p = 0.3".
QString GraphParameters(const TGraphInput &Input);
// "Mean 6.0000000, variance 4.2000000, standard deviation 2.0493902": each with the input's
// decimals by FloatToShownText, "undefined" where a moment does not exist and "infinite" where
// it is.
QString GraphMoments(const TGraphInput &Input);
