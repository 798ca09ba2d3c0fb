/*
 * Turns one question about a distribution into a probability or a bound, and formats answers,
 * moments and tables as text. CalculateQuestion first refuses questions that do not fit the row,
 * then hands a probability to RangeProbability and a bound to DiscreteBound, ContinuousBound or
 * the row's own routine; the classic formulas are a separate branch. Inside, failure travels as a
 * status or as NaN, and FromExact turns both into an error text at the end. DiscreteBound searches
 * by calling RangeProbability again and again, so a change to the ranges also moves the discrete
 * bounds. The parameters are used as given, so they must have been checked beforehand.
 */
#include "VKMCalculate.h"

#include "VKMConvert.h"
#include "VKMDiscreteQuantile.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

TQuestionAnswer Failed(const QString &text) {
    return {false, 0, false, text};
}

// The text where the engine gives no number (NaN) for a probability.
QString NoPrecisionText() {
    return QCoreApplication::translate(
        "VKMCalculate",
        "These parameters lie where the probability cannot be calculated to full precision");
}

// The status is tested before the value because a refused answer carries only a filler value. An
// answer with status xsOk may still hold NaN, and noNumber is the text for that case: a lack of
// precision for probabilities, an unreachable bound in the overload below.
TQuestionAnswer FromExact(const TExactAnswer &answer, const QString &noNumber) {
    if (answer.Status != xsOk)
        return Failed(QString::fromUtf8(ExactStatusText(answer.Status)));
    if (std::isnan(answer.Value))
        return Failed(noNumber);
    return {true, answer.Value, false, {}};
}

TQuestionAnswer FromExact(const TExactAnswer &answer) {
    return FromExact(answer, QString::fromUtf8(ExactStatusText(xsUnreachable)));
}

// The table is indexed by the enumerator's value, so its order must match TRangeType: point, the
// four one-bound ranges, four between, four outside. The two flags say whether A and B belong to
// the range. A new or moved range type needs the same change here.
TExactRange RangeOf(TRangeType range) {
    static const TExactRange ranges[] = {
        {rsPoint, true, false},    {rsBelow, false, false},  {rsBelow, true, false},
        {rsAbove, false, false},   {rsAbove, true, false},   {rsBetween, false, false},
        {rsBetween, false, true},  {rsBetween, true, false}, {rsBetween, true, true},
        {rsOutside, false, false}, {rsOutside, false, true}, {rsOutside, true, false},
        {rsOutside, true, true}};
    return ranges[range];
}

// ---- A range's probability from the row's tails ------------------------------------------------

// P(lo <= X <= hi) from the tails on the side that keeps its digits.
Extended Between(const TEngineFunctions &f, const TParams &v, Extended belowLo, Extended hi) {
    // Subtracting two numbers close to 1 would lose the small difference, so the difference is
    // taken on the side where the tails are small. When neither tail passes one half, the result
    // is formed around the middle: tails 0.2 and 0.3 give (0.5 - 0.2) + (0.5 - 0.3) = 0.5.
    const Extended lower = f.Lower(v, belowLo); // P(X <= belowLo)
    if (lower > 0.5L)
        return f.Upper(v, belowLo) - f.Upper(v, hi);
    const Extended upper = f.Upper(v, hi);
    if (upper > 0.5L)
        return f.Lower(v, hi) - lower;
    return (0.5L - lower) + (0.5L - upper);
}

// The number of points up to which a discrete between range is the sum of its points, and the
// counts below which each whole number is an extended value of its own (beyond, the tails serve).
constexpr Extended ShortRange = 64;
constexpr Extended WholeRange = 0x1p62L;

// Whether the ends are included does not matter here, since a single value has probability 0. An
// empty or inverted interval is settled before the tails are asked: between gives 0 and outside
// gives 1, where adding the two overlapping tails could exceed 1.
Extended ContinuousRange(const TDistribution &d, const TParams &v, TExactRange r, Extended a,
                         Extended b) {
    const TEngineFunctions &f = d.Exact;
    switch (r.Shape) {
    case rsPoint:
        return 0;
    case rsBelow:
        return f.Lower(v, a);
    case rsAbove:
        return f.Upper(v, a);
    case rsBetween:
        return b <= a ? 0 : Between(f, v, a, b);
    case rsOutside:
        if (b <= a)
            return 1;
        return f.Lower(v, a) + f.Upper(v, b);
    }
    return NaN;
}

Extended DiscreteRange(const TDistribution &d, const TParams &v, TExactRange r, Extended a,
                       Extended b) {
    const TEngineFunctions &f = d.Exact;
    switch (r.Shape) {
    case rsPoint:
        return f.Point(v, a);
    case rsBelow:
        // The tails are P(X <= x) and P(X > x), so a strict or inclusive end becomes a shift by
        // one count: P(X < 4) is Lower at 3, and P(X >= 4) is Upper at 3.
        return f.Lower(v, r.IncludeA ? a : a - 1);
    case rsAbove:
        return f.Upper(v, r.IncludeA ? a - 1 : a);
    case rsBetween: {
        // The open ends are moved inwards to the first and last count that belong to the range,
        // then cut to the support, so 2 < X < 5 becomes the counts 3 to 4. Without the cut, a
        // bound far outside a finite support would make a short sum look long.
        const Extended lo = std::max(r.IncludeA ? a : a + 1, d.SupportLow(v));
        const Extended hi = std::min(r.IncludeB ? b : b - 1, d.SupportHigh(v));
        if (hi < lo)
            return 0;
        // Up to 64 points are added one by one, which avoids subtracting nearly equal tails.
        // Longer ranges go to Between, whose first argument is the count just below the range,
        // because Lower includes its own argument.
        if (hi - lo < ShortRange) {
            Extended sum = 0;
            for (Extended k = lo; k <= hi; ++k)
                sum += f.Point(v, k);
            return sum;
        }
        return Between(f, v, lo - 1, hi);
    }
    case rsOutside: {
        // lowerTop is the last count of the lower part and upperBottom the first of the upper
        // part. If no count lies between them the range covers everything: X <= 3 or X >= 4 gives
        // 4 <= 3 + 1 and so 1. This also catches inverted bounds, whose parts would overlap and be
        // counted twice.
        const Extended lowerTop = r.IncludeA ? a : a - 1;
        const Extended upperBottom = r.IncludeB ? b : b + 1;
        if (upperBottom <= lowerTop + 1)
            return 1;
        const Extended lower = f.Lower(v, lowerTop);
        return lower + f.Upper(v, upperBottom - 1);
    }
    }
    return NaN;
}

// The row's own Range routine is preferred, but only while the bounds it uses are within
// RangeLimit; beyond that, or without such a routine, the range is formed from tails and points.
// Rounding there can step slightly outside 0 to 1, hence the clamp, while NaN passes through so
// that FromExact can report it.
TExactAnswer RangeProbability(const TDistribution &d, const TParams &v, TRangeType range,
                              Extended a, Extended b) {
    const TExactRange r = RangeOf(range);
    const Extended limit = d.Exact.RangeLimit;
    // Below the support every bound stands for the same outcomes: only the upper side has a limit.
    const bool withinLimit = a <= limit && (!NeedsB(range) || b <= limit);
    if (d.Exact.Range && withinLimit)
        return d.Exact.Range(v, r, a, b);
    const Extended p = d.Discrete ? DiscreteRange(d, v, r, a, b) : ContinuousRange(d, v, r, a, b);
    return {xsOk, std::isnan(p) ? p : std::clamp<Extended>(p, 0, 1)};
}

// ---- Bounds ------------------------------------------------------------------------------------

TExactAnswer Finite(Extended x, TExactStatus otherwise) {
    // A quantile that is infinite or NaN is no usable bound; the caller chooses the status that
    // explains it.
    if (std::isfinite(x))
        return {xsOk, x};
    return {otherwise, 0};
}

// The end that is solved for of a continuous range, from the row's quantiles.
TExactAnswer ContinuousBound(const TEngineFunctions &f, const TParams &v, TRangeShape shape,
                             TFixedEnd fixed, Extended P, Extended F) {
    if (shape == rsBelow)
        return Finite(f.LowerQuantile(v, P), xsProbabilityOutside);
    if (shape == rsAbove)
        return Finite(f.UpperQuantile(v, P), xsProbabilityOutside);
    // Both tails at the fixed end are needed to choose the side to solve on. If they are NaN every
    // comparison below is false, x stays NaN and the answer is unreachable.
    const Extended lower = f.Lower(v, F);
    const Extended upper = f.Upper(v, F);
    Extended x = NaN;
    if (shape == rsBetween && fixed == fxA) {
        // P(F < X <= x) = P: P(X <= x) = lower + P, or P(X > x) = upper - P.
        if (lower + P <= 0.5L)
            x = f.LowerQuantile(v, lower + P);
        else if (upper - P >= 0)
            x = f.UpperQuantile(v, upper - P);
    } else if (shape == rsBetween) {
        // Here F is the upper end, so P(X > x) = upper + P, or P(X <= x) = lower - P. With upper =
        // 0.1 and P = 0.3 the upper tail 0.4 is solved; with P = 0.6 the lower tail 0.9 - 0.6 =
        // 0.3 is solved instead.
        if (upper + P <= 0.5L)
            x = f.UpperQuantile(v, upper + P);
        else if (lower - P >= 0)
            x = f.LowerQuantile(v, lower - P);
    } else if (fixed == fxA) {
        // Outside with A fixed: the lower part already gives lower, and the upper part must supply
        // the rest. With P = 0.3 and lower = 0.1, x cuts off an upper tail of 0.2; if lower alone
        // exceeds P, no x can help.
        if (P - lower >= 0)
            x = f.UpperQuantile(v, P - lower);
    } else if (P - upper >= 0) {
        x = f.LowerQuantile(v, P - upper);
    }
    return Finite(x, xsUnreachable);
}

// The whole number an unknown end of a discrete range takes (see the header).
TQuestionAnswer DiscreteBound(const TDistribution &d, const TParams &v, const TQuestion &q) {
    const TEngineFunctions &f = d.Exact;
    const TExactRange r = RangeOf(q.Range);
    const Extended P = q.Probability;
    const auto count = [](Extended k) -> TQuestionAnswer {
        if (std::isnan(k))
            return Failed(QString::fromUtf8(ExactStatusText(xsUnreachable)));
        return {true, k, true, {}};
    };
    // At P = 0 every bound reaches it: the answer stays at the end of the support, for the
    // strict ranges as for the others (P(X < 0) = 0 as P(X <= 0) >= 0).
    const Extended strict = P == 0 ? 0 : 1;
    // A one-bound question has no fixed end: where no count answers it, say why.
    const auto oneBound = [&](Extended k, bool below) -> TQuestionAnswer {
        if (!std::isnan(k))
            return {true, k, true, {}};
        if (below && P == 1)
            return Failed(QCoreApplication::translate(
                "VKMCalculate", "The range stays below a probability of 1 however large the bound: "
                                "no bound reaches it"));
        if (!below && P == 0)
            return Failed(QCoreApplication::translate(
                "VKMCalculate",
                "The range keeps this probability however large the bound: there is "
                "no largest one"));
        return Failed(QCoreApplication::translate(
            "VKMCalculate", "The bound lies beyond 2^62, farther than the search for it goes"));
    };
    if (r.Shape == rsBelow) { // P(X <= k) or P(X < k), k = the smallest with probability >= P
        const Extended k = f.LowerQuantile(v, P);
        return oneBound(r.IncludeA ? k : k + strict, true);
    }
    if (r.Shape == rsAbove) {
        const Extended k = f.UpperQuantile(v, P);
        return oneBound(r.IncludeA ? k : k - strict, false);
    }
    // Two bounds: the range's probability is monotone in the unknown end.
    const bool rising = (r.Shape == rsBetween) == (q.Unknown == ueB);
    // The search asks the same RangeProbability that answers the forward question, so a bound
    // found here agrees with the probability calculated from it. The target lies a relative
    // QuantileTieTolerance below P, so that rounding in a cumulative value does not push the
    // answer on to the next count.
    const auto prob = [&](Extended k) {
        const Extended a = q.Unknown == ueA ? k : q.A;
        const Extended b = q.Unknown == ueB ? k : q.B;
        return RangeProbability(d, v, q.Range, a, b).Value;
    };
    const Extended target = P - P * QuantileTieTolerance;
    const auto reaches = [&](Extended k) { return prob(k) >= target; };
    // The search starts one count outside the support on both sides, because a strict end there
    // still takes in the whole support: for a binomial with n = 10 it runs from -1 to 11.
    Extended lo = d.SupportLow(v) - 1;
    Extended hi = d.SupportHigh(v) + 1;
    constexpr Extended Farthest = 0x1p62L;
    if (std::isinf(hi)) {
        // With an endless support the upper end is found by doubling from 16 until the range's
        // answer changes or 2^62 is reached. A finite support skips this, since its ends already
        // bracket the search.
        hi = std::max<Extended>(lo + 1, 16);
        while (reaches(hi) != rising && hi < Farthest)
            hi = 2 * hi;
        // Falling and still reached at the farthest count: every larger one reaches it too, so
        // there is no largest.
        if (!rising && reaches(hi))
            return Failed(QCoreApplication::translate(
                "VKMCalculate",
                "The range keeps this probability however large the bound: there is "
                "no largest one"));
    }
    // rising: the smallest k in [lo, hi] that reaches; falling: the largest one.
    if (rising ? !reaches(hi) : !reaches(lo))
        return Failed(QString::fromUtf8(ExactStatusText(xsUnreachable)));
    // The loop below needs ends that answer differently. When both answer alike, the extreme count
    // itself is the result.
    if (rising ? reaches(lo) : reaches(hi))
        return count(rising ? lo : hi);
    while (hi - lo > 1) { // rising: lo fails, hi reaches; falling: lo reaches, hi fails
        const Extended mid = std::floor((lo + hi) / 2);
        if (reaches(mid) == rising)
            hi = mid;
        else
            lo = mid;
    }
    return count(rising ? hi : lo);
}

// A bound of a discrete distribution: a whole number small enough that its neighbours are
// extended values of their own.
bool IsCount(Extended x) {
    // NaN fails the first comparison and infinity exceeds the limit, so neither passes as a count.
    return std::fabs(x) <= WholeRange && x == std::floor(x);
}

} // namespace

TQuestionAnswer CalculateQuestion(const TDistribution &d, const TParams &v, const TQuestion &q,
                                  bool classic) {
    if (classic && !d.Classic)
        return Failed(QCoreApplication::translate("VKMCalculate", "The %1 has no classic form")
                          .arg(QCoreApplication::translate("VKMDistributions", d.Caption)));
    // The classic discrete sums count in 32-bit whole numbers; a classic continuous range takes
    // any bound.
    const auto within = [](Extended x) { return x >= INT_MIN && x <= INT_MAX; };
    if (classic && d.Discrete && !(within(q.A) && within(q.B)))
        return Failed(QCoreApplication::translate(
            "VKMCalculate", "The classic formulas take bounds from -2147483648 to 2147483647"));
    if (d.Discrete) {
        const bool aWhole = q.Unknown == ueA || IsCount(q.A);
        const bool bWhole = q.Unknown == ueB || !NeedsB(q.Range) || IsCount(q.B);
        if (!aWhole || !bWhole)
            return Failed(
                QCoreApplication::translate(
                    "VKMCalculate", "The bounds of the %1 are whole numbers from -2^62 to 2^62")
                    .arg(QCoreApplication::translate("VKMDistributions", d.Caption)));
    }
    // A single value bounds nothing that a probability could be solved for.
    if (q.Unknown != ueNone && q.Range == rtEq)
        return d.Discrete
                   ? Failed(QCoreApplication::translate(
                         "VKMCalculate", "P(X = A) gives no bound to solve for: ask for a range"))
                   : FromExact({xsPointQuantile, 0});
    // An exception derived from std::exception becomes an ordinary failed answer with its text, so
    // the caller has one way to handle errors.
    try {
        if (q.Unknown == ueNone) {
            if (classic)
                return FromExact(d.Classic->Range(v, q.Range, q.A, q.B), NoPrecisionText());
            return FromExact(RangeProbability(d, v, q.Range, q.A, q.B), NoPrecisionText());
        }
        // One end is unknown and the other is given. For a one-bound range the unknown is its only
        // bound, and the fixed end has no meaning there.
        const TFixedEnd fixed = q.Unknown == ueB ? fxA : fxB;
        const Extended given = q.Unknown == ueB ? q.A : q.B;
        if (classic) {
            if (!d.Classic->Bound)
                return Failed(QCoreApplication::translate(
                                  "VKMCalculate", "The classic formulas of the %1 give no bound")
                                  .arg(QCoreApplication::translate("VKMDistributions", d.Caption)));
            return FromExact(d.Classic->Bound(v, q.Range, fixed, q.Probability, given));
        }
        // Written with a negation so that NaN is refused too. The classic branch has returned
        // before this point and applies its own limits, which also exclude 0 and 1 for the normal
        // distribution.
        if (!(q.Probability >= 0 && q.Probability <= 1))
            return FromExact({xsProbabilityOutside, 0});
        if (d.Discrete)
            return DiscreteBound(d, v, q);
        const TRangeShape shape = RangeOf(q.Range).Shape;
        if (d.Exact.Bound)
            return FromExact(d.Exact.Bound(v, shape, fixed, q.Probability, given));
        return FromExact(ContinuousBound(d.Exact, v, shape, fixed, q.Probability, given));
    } catch (const std::exception &error) {
        return Failed(QString::fromUtf8(error.what()));
    }
}

QString AnswerText(const TQuestionAnswer &answer, int decimals) {
    if (!answer.Ok)
        return answer.Error;
    // A discrete bound is at most about 2^62 in size, so it fits long long and is printed without
    // decimals or exponent.
    if (answer.Whole)
        return QString::number(static_cast<long long>(answer.Value));
    return FloatToShownText(answer.Value, decimals);
}

TShownMoments ShownMoments(const TDistribution &dist, const TParams &params, int decimals,
                           const QString &infinite, const QString &squared) {
    // Only positive infinity is written as infinite. NaN, which marks a moment that does not
    // exist, becomes an empty text, and MomentsText turns that into "undefined".
    const auto shown = [&](Extended value) {
        if (value == std::numeric_limits<Extended>::infinity())
            return infinite;
        if (!std::isfinite(value))
            return QString();
        return FloatToShownText(value, decimals);
    };
    const TMoments m = dist.Moments(params);
    const QString sd = shown(StandardDeviation(m));
    return {shown(m.Mean), VarianceOutOfRange(m) ? squared.arg(sd) : shown(m.Variance), sd};
}

QString MomentsText(const TDistribution &dist, const TParams &params, int decimals) {
    const TShownMoments m =
        ShownMoments(dist, params, decimals, QStringLiteral("infinite"), QStringLiteral("(%1)^2"));
    const auto text = [](const QString &moment) {
        return moment.isEmpty() ? QStringLiteral("undefined") : moment;
    };
    return QStringLiteral("mean=%1 variance=%2 sd=%3")
        .arg(text(m.Mean), text(m.Variance), text(m.StdDev));
}

namespace {

QStringList Joined(const std::vector<QStringList> &rows, bool csv) {
    QStringList lines;
    if (csv) {
        for (const QStringList &row : rows)
            lines << row.join(QLatin1Char(','));
        return lines;
    }
    // The header row fixes the number of columns, so rows must not be empty and no later row may
    // be longer than the first. Each column is as wide as its longest cell, and numbers are padded
    // on the left so that they line up at the right.
    std::vector<int> widths(rows.front().size(), 0);
    for (const QStringList &row : rows)
        for (int i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], int(row[i].size()));
    for (const QStringList &row : rows) {
        QStringList cells;
        for (int i = 0; i < row.size(); ++i)
            cells << row[i].rightJustified(widths[i]);
        lines << cells.join(QLatin1String("  "));
    }
    return lines;
}

} // namespace

TTableLines TableLines(const TDistribution &d, const TParams &v, int decimals, bool csv) {
    std::vector<QStringList> rows;
    const QString noValue = QCoreApplication::translate(
        "VKMCalculate",
        "These parameters lie where the table cannot be calculated to full precision");
    if (!d.Discrete) {
        const TQuantileTable table = QuantileTable(d, v);
        if (table.Status != tsOk)
            return {{}, noValue};
        rows.push_back({QStringLiteral("P"), QStringLiteral("x")});
        for (std::size_t i = 0; i < table.Probabilities.size(); ++i)
            rows.push_back({FloatToShownText(table.Probabilities[i], 3),
                            FloatToShownText(table.Lower[i], decimals)});
        return {Joined(rows, csv), {}};
    }
    // Too wide a spread is reported apart from a loss of precision, since the user can act on it
    // by changing the parameters. Prob, AtMost and AtLeast run in parallel, and entry i belongs to
    // the count First + i.
    const TDiscreteTable table = DiscreteTable(d, v);
    if (table.Status == tsTooWide)
        return {{},
                QCoreApplication::translate(
                    "VKMCalculate",
                    "This distribution spreads over more than 100,000 values, too many for a "
                    "table")};
    if (table.Status != tsOk)
        return {{}, noValue};
    rows.push_back({QStringLiteral("k"), QStringLiteral("P(X=k)"), QStringLiteral("P(X<=k)"),
                    QStringLiteral("P(X>=k)")});
    for (std::size_t i = 0; i < table.Prob.size(); ++i)
        rows.push_back({QString::number(table.First + static_cast<long long>(i)),
                        FloatToShownText(table.Prob[i], decimals),
                        FloatToShownText(table.AtMost[i], decimals),
                        FloatToShownText(table.AtLeast[i], decimals)});
    return {Joined(rows, csv), {}};
}
