#include "PDFGraphModel.h"

#include "VKMCalculate.h"
#include "VKMConvert.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Outcomes beyond this are past the whole numbers the plan counts bars and samples in.
constexpr Extended LargestOutcome = 4e18L;
// The tails left out of the view where the values of GraphTail's reach beyond the numbers (the
// heaviest tails of the t and F distributions with tiny degrees of freedom).
constexpr Extended WiderTails[] = {GraphTail, 1e-3L, 2e-2L};
// A finite end of the support this close to the core (in widths of the core) is taken into the
// view, so that the curve starts where the support does.
constexpr Extended NearEnd = 0.1L;
// How far beyond the quartiles (in interquartile ranges) a heavy tail is followed.
constexpr Extended HeavyTailReach = 50;

const QChar LessOrEqual(0x2264);
const QChar GreaterOrEqual(0x2265);

// Halves go away from zero: 2.5 becomes 3.
long long Whole(Extended X) {
    return std::llround(X);
}

// A whole number in its digits; one beyond the counts the program holds (a bound typed far out)
// in the compact form, which keeps its value.
QString WholeText(Extended X) {
    if (!(std::fabs(X) < 0x1p62L))
        return CompactNumber(X);
    return QString::number(Whole(X));
}

} // namespace

TGraphModel::TGraphModel(const TGraphInput &Input)
    : m_row(RowOf(Input.Question)), m_params(Input.Question.Params), m_discrete(m_row.Discrete) {
    if (!Input.Unread.isEmpty()) {
        m_error = Input.Unread;
        return;
    }
    for (std::size_t i = 0; i < m_row.Parameters.size(); ++i)
        if (!std::isfinite(m_params[i])) {
            m_error = QCoreApplication::translate("PDFGraphModel", "%1 is not a finite number")
                          .arg(QString::fromUtf8(m_row.Parameters[i].Symbol));
            return;
        }
    if (const std::optional<std::string> error = ParameterError(m_row, m_params)) {
        m_error = QCoreApplication::translate("VKMDistributions", error->c_str());
        return;
    }
    m_supportLow = m_row.SupportLow(m_params);
    m_supportHigh = m_row.SupportHigh(m_params);
    FindCore();
}

void TGraphModel::FindCore() {
    if (!m_discrete && m_row.Moments(m_params).Variance == 0) {
        m_noSpread = true;
        m_coreLo = m_coreHi = m_centre = m_row.Moments(m_params).Mean;
        return;
    }
    bool found = false;
    for (const Extended tail : WiderTails) {
        m_coreLo = m_row.Exact.LowerQuantile(m_params, tail);
        m_coreHi = m_row.Exact.UpperQuantile(m_params, tail);
        found = std::isfinite(m_coreLo) && std::isfinite(m_coreHi) && m_coreHi >= m_coreLo;
        if (found)
            break;
    }
    if (!found) {
        m_error = QCoreApplication::translate("PDFGraphModel",
                                              "The distribution cannot be drawn for these values");
        return;
    }
    m_coreLo = std::max(m_coreLo, m_supportLow);
    m_coreHi = std::min(m_coreHi, m_supportHigh);
    if (m_discrete) {
        if (std::max(std::fabs(m_coreLo), std::fabs(m_coreHi)) > LargestOutcome)
            m_error = QCoreApplication::translate("PDFGraphModel",
                                                  "Outcomes beyond 4E18 are too large to draw");
        return;
    }
    // Values the numbers cannot tell apart: everything is at one place.
    if (!(m_coreHi - m_coreLo > std::max(std::fabs(m_coreLo), std::fabs(m_coreHi)) * 1e-15L)) {
        m_noSpread = true;
        const Extended mean = m_row.Moments(m_params).Mean;
        m_centre = std::isfinite(mean) ? mean : m_coreLo;
        m_coreLo = m_coreHi = m_centre;
        return;
    }
    // A heavy tail would widen the view until the middle is a line: the view then ends
    // HeavyTailReach interquartile ranges beyond the quartiles, keeping the central 99% at least.
    const Extended q1 = Quantile(0.25L);
    const Extended q3 = Quantile(0.75L);
    if (q3 > q1) {
        const Extended reach = (q3 - q1) * HeavyTailReach;
        const Extended keptLo = Quantile(0.005L);
        const Extended keptHi = m_row.Exact.UpperQuantile(m_params, 0.005L);
        if (std::isfinite(keptLo))
            m_coreLo = std::max(m_coreLo, std::min(keptLo, q1 - reach));
        if (std::isfinite(keptHi))
            m_coreHi = std::min(m_coreHi, std::max(keptHi, q3 + reach));
    }
    const Extended width = m_coreHi - m_coreLo;
    if (std::isfinite(m_supportLow) && m_coreLo - m_supportLow <= width * NearEnd)
        m_coreLo = m_supportLow;
    if (std::isfinite(m_supportHigh) && m_supportHigh - m_coreHi <= width * NearEnd)
        m_coreHi = m_supportHigh;
    m_unboundedLow =
        std::isfinite(m_supportLow) && std::isinf(m_row.Exact.Point(m_params, m_supportLow));
    m_unboundedHigh =
        std::isfinite(m_supportHigh) && std::isinf(m_row.Exact.Point(m_params, m_supportHigh));
}

Extended TGraphModel::Point(Extended X) const {
    if (X < m_supportLow || X > m_supportHigh)
        return 0;
    if (m_discrete && X != std::floor(X))
        return 0;
    Extended value = m_row.Exact.Point(m_params, X);
    // At an end of the support a density may be written as 0 times infinity: its limit from
    // inside is the value there.
    if (std::isnan(value) && !m_discrete) {
        const Extended inward = X == m_supportHigh ? -1 : 1;
        const Extended nudge = std::max(std::fabs(X) * 1e-15L, Extended(1e-4000L));
        value = m_row.Exact.Point(m_params, X + inward * nudge);
    }
    return std::isnan(value) ? 0 : std::max(value, Extended(0));
}

Extended TGraphModel::Lower(Extended X) const {
    if (m_noSpread)
        return X < m_centre ? 0 : 1;
    if (X < m_supportLow)
        return 0;
    if (X >= m_supportHigh)
        return 1;
    const Extended value = m_row.Exact.Lower(m_params, m_discrete ? std::floor(X) : X);
    if (std::isnan(value))
        return X < (m_coreLo + m_coreHi) / 2 ? 0 : 1;
    return std::clamp(value, Extended(0), Extended(1));
}

Extended TGraphModel::Quantile(Extended P) const {
    return m_row.Exact.LowerQuantile(m_params, P);
}

long long TGraphModel::Mode() const {
    // Every discrete row is unimodal: the first outcome that is no less likely than the next.
    long long lo = Whole(m_coreLo);
    long long hi = Whole(m_coreHi);
    while (lo < hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (Point(Extended(mid + 1)) <= Point(Extended(mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

QVector<TGraphSpan> RangeSpans(TRangeType Range, Extended A, Extended B, bool Discrete) {
    // A strict end moves by one outcome in a discrete range. In a continuous one a single point
    // has no probability, so strict and inclusive ends give the same span.
    const Extended step = Discrete ? 1 : 0;
    const TGraphSpan whole{-GraphInfinity, GraphInfinity};
    switch (Range) {
    // A single point has no area under a density, so a continuous range gets no span.
    case rtEq:
        if (Discrete)
            return {{A, A}};
        return {};
    case rtLt:
        return {{-GraphInfinity, A - step}};
    case rtLe:
        return {{-GraphInfinity, A}};
    case rtGt:
        return {{A + step, GraphInfinity}};
    case rtGe:
        return {{A, GraphInfinity}};
    case rtLtLt:
    case rtLtLe:
    case rtLeLt:
    case rtLeLe: {
        const Extended lo = Range == rtLeLt || Range == rtLeLe ? A : A + step;
        const Extended hi = Range == rtLtLe || Range == rtLeLe ? B : B - step;
        // For whole numbers 1 < X < 2 gives lo = 2 and hi = 1, which holds no outcome.
        if (hi < lo)
            return {};
        return {{lo, hi}};
    }
    case rtOutLtGt:
    case rtOutLtGe:
    case rtOutLeGt:
    case rtOutLeGe: {
        // With A = B = 3, "X < 3 or X > 3" gives 2 and 4, two parts that leave out 3. "X <= 3 or X
        // > 3" gives 3 and 4, which are neighbours, so the range is full.
        const Extended lo = Range == rtOutLeGt || Range == rtOutLeGe ? A : A - step;
        const Extended hi = Range == rtOutLtGe || Range == rtOutLeGe ? B : B + step;
        // The two parts meet (every outcome in one of them) or overlap.
        if (hi <= lo + step)
            return {whole};
        return {{-GraphInfinity, lo}, {hi, GraphInfinity}};
    }
    }
    return {};
}

namespace {

// The end a bound question solves for is A for one-bound ranges and for two-bound ranges whose B
// is fixed.
bool SolvesForA(const TGraphInput &Input) {
    return !NeedsB(Input.Question.Range) || Input.Question.FixEnd == feFixB;
}

bool IsDiscrete(const TGraphInput &Input) {
    return RowOf(Input.Question).Discrete;
}

QString BoundText(const TGraphInput &Input, Extended X) {
    if (IsDiscrete(Input))
        return WholeText(X);
    return CompactNumber(X);
}

// The end a bound question solved for, as the answer shows it.
QString SolvedText(const TGraphInput &Input, Extended X) {
    if (IsDiscrete(Input))
        return WholeText(X);
    return FloatToShownText(X, Input.Accuracy);
}

QString RangeText(TRangeType Range, const QString &A, const QString &B) {
    const QString le(LessOrEqual);
    const QString ge(GreaterOrEqual);
    switch (Range) {
    case rtEq:
        return QStringLiteral("P(X = %1)").arg(A);
    case rtLt:
        return QStringLiteral("P(X < %1)").arg(A);
    case rtLe:
        return QStringLiteral("P(X %1 %2)").arg(le, A);
    case rtGt:
        return QStringLiteral("P(X > %1)").arg(A);
    case rtGe:
        return QStringLiteral("P(X %1 %2)").arg(ge, A);
    case rtLtLt:
        return QStringLiteral("P(%1 < X < %2)").arg(A, B);
    case rtLtLe:
        return QStringLiteral("P(%1 < X %2 %3)").arg(A, le, B);
    case rtLeLt:
        return QStringLiteral("P(%1 %2 X < %3)").arg(A, le, B);
    case rtLeLe:
        return QStringLiteral("P(%1 %2 X %2 %3)").arg(A, le, B);
    case rtOutLtGt:
        return QCoreApplication::translate("PDFGraphModel", "P(X < %1 or X > %2)").arg(A, B);
    case rtOutLtGe:
        return QCoreApplication::translate("PDFGraphModel", "P(X < %1 or X %2 %3)").arg(A, ge, B);
    case rtOutLeGt:
        return QCoreApplication::translate("PDFGraphModel", "P(X %1 %2 or X > %3)").arg(le, A, B);
    case rtOutLeGe:
        return QCoreApplication::translate("PDFGraphModel", "P(X %1 %2 or X %3 %4)")
            .arg(le, A, ge, B);
    }
    return {};
}

} // namespace

QVector<TGraphBound> GraphBounds(const TGraphInput &Input) {
    const TSheetQuestion &q = Input.Question;
    const bool twoBounds = NeedsB(q.Range);
    QVector<TGraphBound> bounds;
    if (!q.Bound) {
        bounds.append({q.A, QStringLiteral("A"), BoundText(Input, q.A)});
        if (twoBounds)
            bounds.append({q.B, QStringLiteral("B"), BoundText(Input, q.B)});
        return bounds;
    }
    const bool solvesA = SolvesForA(Input);
    if (twoBounds)
        bounds.append(
            {q.B, solvesA ? QStringLiteral("B") : QStringLiteral("A"), BoundText(Input, q.B)});
    if (Input.Answer && std::isfinite(*Input.Answer))
        bounds.append({*Input.Answer, solvesA ? QStringLiteral("A") : QStringLiteral("B"),
                       SolvedText(Input, *Input.Answer), true});
    return bounds;
}

std::optional<std::pair<Extended, Extended>> ShadingBounds(const TGraphInput &Input) {
    const TSheetQuestion &q = Input.Question;
    const bool discrete = IsDiscrete(Input);
    if (!q.Bound) {
        if (discrete)
            return std::make_pair(Extended(Whole(q.A)), Extended(Whole(q.B)));
        return std::make_pair(q.A, q.B);
    }
    if (!Input.Answer || !std::isfinite(*Input.Answer))
        return std::nullopt;
    const Extended solved = discrete ? Extended(Whole(*Input.Answer)) : *Input.Answer;
    const Extended fixed = discrete ? Extended(Whole(q.B)) : q.B;
    if (!NeedsB(q.Range))
        return std::make_pair(solved, Extended(0));
    if (SolvesForA(Input))
        return std::make_pair(solved, fixed);
    return std::make_pair(fixed, solved);
}

bool SameQuestion(const TSheetQuestion &One, const TSheetQuestion &Other) {
    if (One.Row != Other.Row || One.Bound != Other.Bound || One.Range != Other.Range ||
        One.FixEnd != Other.FixEnd || One.A != Other.A || One.B != Other.B ||
        One.Exact != Other.Exact)
        return false;
    const std::size_t count = RowOf(One).Parameters.size();
    return std::equal(One.Params.begin(), One.Params.begin() + count, Other.Params.begin());
}

std::optional<Extended> AnswerOfInputs(const TGraphInput &Drawn,
                                       const std::optional<TGraphInput> &Answered) {
    if (!Drawn.Answer || !Answered || !Answered->Answer)
        return std::nullopt;
    if (!SameQuestion(Drawn.Question, Answered->Question) || *Drawn.Answer != *Answered->Answer)
        return std::nullopt;
    return Drawn.Answer;
}

QString GraphAnswerText(const TGraphInput &Input) {
    const TSheetQuestion &q = Input.Question;
    if (!q.Bound) {
        const QString range = RangeText(q.Range, BoundText(Input, q.A), BoundText(Input, q.B));
        if (!Input.Answer)
            return range;
        return range + QStringLiteral(" = ") + FloatToShownText(*Input.Answer, Input.Accuracy);
    }
    // The probability is given; the end solved for is written as the answer shows it, or by its
    // name while there is no answer.
    const bool solvesA = SolvesForA(Input);
    const QString solved = Input.Answer ? SolvedText(Input, *Input.Answer)
                                        : (solvesA ? QStringLiteral("A") : QStringLiteral("B"));
    const QString fixed = BoundText(Input, q.B);
    const QString range =
        solvesA ? RangeText(q.Range, solved, fixed) : RangeText(q.Range, fixed, solved);
    if (!IsDiscrete(Input) || !Input.Answer || !std::isfinite(*Input.Answer))
        return range + QStringLiteral(" = ") + FloatToShownText(q.A, Input.Accuracy);
    // A whole-number bound seldom gives the asked probability exactly: the line writes what the
    // range found really holds.
    TSheetQuestion held = q;
    held.Bound = false;
    const Extended answer = Whole(*Input.Answer);
    const Extended fixedEnd = Whole(q.B);
    held.A = solvesA ? answer : fixedEnd;
    held.B = solvesA ? fixedEnd : answer;
    const TQuestionAnswer probability =
        CalculateQuestion(RowOf(held), held.Params, AsQuestion(held), UsesClassic(held));
    if (!probability.Ok)
        return range;
    return range + QStringLiteral(" = ") + FloatToShownText(probability.Value, Input.Accuracy);
}

QString GraphParameters(const TGraphInput &Input) {
    const TDistribution &row = RowOf(Input.Question);
    QStringList parts;
    for (std::size_t i = 0; i < row.Parameters.size(); ++i) {
        const TParameter &param = row.Parameters[i];
        const Extended value = Input.Question.Params[i];
        parts << QStringLiteral("%1 = %2").arg(QString::fromUtf8(param.Symbol),
                                               param.Kind == pkWhole && std::fabs(value) < 1e18L
                                                   ? WholeText(value)
                                                   : CompactNumber(value));
    }
    return parts.join(QStringLiteral(", "));
}

QString GraphTitle(const TGraphInput &Input) {
    const int entry = EntryOf(Input.Question);
    const QString caption =
        entry >= 0 ? EntryCaption(SheetEntries()[entry])
                   : QCoreApplication::translate("VKMDistributions", RowOf(Input.Question).Caption);
    return caption + QStringLiteral(": ") + GraphParameters(Input);
}

QString GraphMoments(const TGraphInput &Input) {
    const TShownMoments moments = ShownMoments(
        RowOf(Input.Question), Input.Question.Params, Input.Accuracy,
        QCoreApplication::translate("PDFGraphModel", "infinite"), QStringLiteral("(%1)\u00b2"));
    const auto shown = [](const QString &moment) {
        return moment.isEmpty() ? QCoreApplication::translate("PDFGraphModel", "undefined")
                                : moment;
    };
    return QCoreApplication::translate("PDFGraphModel",
                                       "Mean %1, variance %2, standard deviation %3")
        .arg(shown(moments.Mean), shown(moments.Variance), shown(moments.StdDev));
}
