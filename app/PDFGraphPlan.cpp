#include "PDFGraph.h"
#include "PDFGraphModel.h"

#include "VKMConvert.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double Margin = 8;
constexpr double LabelGap = 10;      // the least room between two labels side by side
constexpr double XTickSpacing = 90;  // pixels between ticks aimed at before labels are measured
constexpr int MaxCurvePoints = 2000; // samples across the view
constexpr int CorePoints = 400;      // samples across a core narrower than the view
constexpr int QuantilePoints = 200;  // samples evenly in probability
constexpr int EndPoints = 40;        // samples ever closer to an end where the density is unbounded
// The vertical axis reaches this far above the largest value.
constexpr Extended Headroom = 1.08L;
constexpr int MinOutcomes = 5; // the fewest outcomes a discrete view shows
// An unbounded density is cut at this many times its height at the quartiles and the median.
constexpr Extended ClipFactor = 2;

// A label of Metrics' font with its left (Align left), centre or right end at X and its top at Y.
TGraphText Label(const QFontMetricsF &Metrics, const QString &Text, double X, double Y,
                 Qt::Alignment Align = Qt::AlignHCenter) {
    const double width = Metrics.horizontalAdvance(Text);
    double left = X - width / 2;
    if (Align == Qt::AlignLeft)
        left = X;
    else if (Align == Qt::AlignRight)
        left = X - width;
    return {Text, QRectF(left, Y, width, Metrics.height())};
}

// A label no wider than Width, cut with an ellipsis where it is longer.
TGraphText Fitted(const QFontMetricsF &Metrics, const QString &Text, double Width, double Y) {
    const QString fitting = Metrics.elidedText(Text, Qt::ElideRight, Width);
    return Label(Metrics, fitting, Width / 2 + Margin, Y);
}

// Power of ten of a positive step.
int Exponent(Extended X) {
    return static_cast<int>(std::floor(std::log10(X) + 1e-12L));
}

// A tick value's label: with as many decimals as the step has, or in scientific form with as
// many digits as tell the ticks apart where fixed decimals would be too long.
QString TickText(Extended Value, Extended Step, Extended Largest) {
    const int stepExponent = Exponent(Step);
    if (std::fabs(Value) < Step / 2)
        return QStringLiteral("0");
    if (stepExponent >= -6 && Largest < 1e15L)
        return FloatToFixedText(Value, std::max(0, -stepExponent));
    const int digits = std::clamp(Exponent(std::fabs(Value)) - stepExponent + 1, 1, 18);
    return CompactNumber(Value, digits);
}

// The axis in pixels: Lo at Left, Hi at Right.
struct TScale {
    Extended Lo;
    Extended Hi;
    double Left;
    double Right;
    double operator()(Extended X) const {
        const Extended t = std::clamp((X - Lo) / (Hi - Lo), Extended(-1), Extended(2));
        return Left + static_cast<double>(t) * (Right - Left);
    }
};

// The view: the outcomes carrying all but 1e-6 of the probability and the bounds, in x - Origin.
struct TView {
    Extended Origin = 0;
    Extended Lo = 0;
    Extended Hi = 1;
};

TView ContinuousView(const TGraphModel &Model, const QVector<TGraphBound> &Bounds) {
    Extended lo = Model.CoreLo();
    Extended hi = Model.CoreHi();
    for (const TGraphBound &bound : Bounds) {
        lo = std::min(lo, bound.X);
        hi = std::max(hi, bound.X);
    }
    // No width at all: a unit either way, or where a unit is lost beside a huge value, the
    // least step that still tells the ends apart from it.
    if (!(hi > lo)) {
        const Extended step = std::max<Extended>(1, std::fabs(lo) * 1e-15L);
        lo -= step;
        hi += step;
    }
    TView view;
    // Labels tell x apart to about twelve digits; a narrower view is labelled from its middle.
    if (hi - lo < std::max(std::fabs(lo), std::fabs(hi)) * 1e-12L)
        view.Origin = (Model.CoreLo() + Model.CoreHi()) / 2;
    const Extended pad = (hi - lo) * 0.03L;
    view.Lo = lo - view.Origin - pad;
    view.Hi = hi - view.Origin + pad;
    return view;
}

// The farthest outcome a discrete view reaches either way.
constexpr Extended FarthestOutcome = 0x1p62L;

TView DiscreteView(const TGraphModel &Model, const QVector<TGraphBound> &Bounds) {
    Extended lo = Model.CoreLo();
    Extended hi = Model.CoreHi();
    for (const TGraphBound &bound : Bounds) {
        lo = std::min(lo, std::round(bound.X));
        hi = std::max(hi, std::round(bound.X));
    }
    // Outcomes are counts the program holds as whole numbers: a bound farther out is drawn at
    // the edge of the view, as every bound beyond the axis is.
    lo = std::max(lo, -FarthestOutcome);
    hi = std::min(hi, FarthestOutcome);
    // A handful of outcomes at least, so that a distribution without chance still has an axis;
    // none below the support's low end where the outcomes start there.
    if (hi - lo < MinOutcomes - 1) {
        const Extended extra = MinOutcomes - 1 - (hi - lo);
        const Extended floor =
            std::isfinite(Model.SupportLow()) ? std::min(lo, Model.SupportLow()) : -GraphInfinity;
        lo = std::max(lo - std::floor(extra / 2), floor);
        hi = lo + MinOutcomes - 1;
    }
    TView view;
    const Extended pad = std::max(Extended(0.5), (hi - lo) * 0.02L);
    view.Lo = lo - pad;
    view.Hi = hi + pad;
    return view;
}

// Ticks from Lo to Hi at round steps, the smallest step whose labels keep LabelGap apart.
// Labels start right of MinLeft, clear of the vertical axis's labels.
QVector<TGraphTick> XTicks(const TScale &Scale, bool Whole, const QFontMetricsF &Metrics, double Y,
                           double MinLeft, double Width) {
    const Extended span = Scale.Hi - Scale.Lo;
    const Extended largest = std::max(std::fabs(Scale.Lo), std::fabs(Scale.Hi));
    Extended rough = span * XTickSpacing / (Scale.Right - Scale.Left);
    if (Whole)
        rough = std::max(rough, Extended(1));
    for (;;) {
        const Extended step = RoundStep(rough);
        QVector<TGraphTick> ticks;
        bool apart = true;
        for (Extended i = std::ceil(Scale.Lo / step); i * step <= Scale.Hi; i += 1) {
            const Extended value = i * step;
            const double pos = Scale(value);
            TGraphText label = Label(Metrics, TickText(value, step, largest), pos, Y);
            // A label that would leave the picture or meet the vertical axis's labels is left out,
            // its tick kept.
            if (label.Rect.left() < MinLeft || label.Rect.right() > Width)
                label = {};
            if (!label.Text.isEmpty() && !ticks.isEmpty()) {
                const auto last = std::find_if(ticks.rbegin(), ticks.rend(), [](const auto &t) {
                    return !t.Label.Text.isEmpty();
                });
                if (last != ticks.rend() && label.Rect.left() < last->Label.Rect.right() + LabelGap)
                    apart = false;
            }
            ticks.append({value, pos, label});
        }
        if (apart)
            return ticks;
        rough = step * 1.5L;
    }
}

QVector<TGraphTick> YTicks(Extended Top, double Bottom, double Height, double Right,
                           const QFontMetricsF &Metrics) {
    const Extended rough =
        std::max(Top / 6, Top * Extended((Metrics.height() + LabelGap) / Height));
    const Extended step = RoundStep(rough);
    QVector<TGraphTick> ticks;
    for (Extended i = 0; i * step <= Top; i += 1) {
        const double pos = Bottom - static_cast<double>(i * step / Top) * Height;
        TGraphText label =
            Label(Metrics, TickText(i * step, step, Top), Right, pos, Qt::AlignRight);
        label.Rect.moveTop(pos - label.Rect.height() / 2);
        ticks.append({i * step, pos, label});
    }
    return ticks;
}

double WidestLabel(const QVector<TGraphTick> &Ticks) {
    double widest = 0;
    for (const TGraphTick &tick : Ticks)
        widest = std::max(widest, tick.Label.Rect.width());
    return widest;
}

bool Collides(const QRectF &Rect, const QVector<QRectF> &Placed) {
    const QRectF padded = Rect.adjusted(-LabelGap / 2, 0, LabelGap / 2, 0);
    return std::any_of(Placed.begin(), Placed.end(),
                       [&](const QRectF &other) { return padded.intersects(other); });
}

// The outcomes whose values outline a view of too many outcomes for bars: evenly across it, and
// across the core too where it is a small part of the view, and the most likely one.
std::vector<long long> EnvelopeOutcomes(const TGraphModel &Model, const TView &View, int Samples) {
    std::vector<long long> outcomes;
    const auto add = [&](Extended Lo, Extended Hi, int Count) {
        for (int i = 0; i <= Count; ++i)
            outcomes.push_back(std::llround(Lo + (Hi - Lo) * i / Count));
    };
    add(std::ceil(View.Lo), std::floor(View.Hi), Samples);
    const Extended core = Model.CoreHi() - Model.CoreLo();
    if (core * 4 < View.Hi - View.Lo)
        add(Model.CoreLo(), Model.CoreHi(), static_cast<int>(std::min<Extended>(core, CorePoints)));
    outcomes.push_back(Model.Mode());
    std::sort(outcomes.begin(), outcomes.end());
    outcomes.erase(std::unique(outcomes.begin(), outcomes.end()), outcomes.end());
    return outcomes;
}

// The x values (on the axis) of a curve from Lo to Hi: evenly across, across the core too where
// it is a small part of the view, evenly in probability, and ever closer to an end where the
// density grows without bound, so that the curve rises as it does.
std::vector<Extended> CurvePoints(const TGraphModel &Model, const TView &View, Extended Lo,
                                  Extended Hi, int Samples) {
    std::vector<Extended> xs;
    for (int i = 0; i <= Samples; ++i)
        xs.push_back(Lo + (Hi - Lo) * i / Samples);
    const Extended coreLo = Model.CoreLo() - View.Origin;
    const Extended coreHi = Model.CoreHi() - View.Origin;
    if ((coreHi - coreLo) * 4 < Hi - Lo)
        for (int i = 0; i <= CorePoints; ++i)
            xs.push_back(std::clamp(coreLo + (coreHi - coreLo) * i / CorePoints, Lo, Hi));
    // Evenly in probability as well: a heavy tail widens the view far beyond where most of the
    // probability lies, and there the curve must still be traced.
    std::vector<Extended> probabilities;
    for (int i = 0; i < QuantilePoints; ++i)
        probabilities.push_back((i + 0.5L) / QuantilePoints);
    // And into the tails, down to what the view leaves out.
    for (int j = 8; j <= 24; ++j) {
        const Extended tail = std::pow(Extended(10), Extended(-j) / 4);
        probabilities.push_back(tail);
        probabilities.push_back(1 - tail);
    }
    for (const Extended p : probabilities) {
        const Extended x = Model.Quantile(p) - View.Origin;
        if (x >= Lo && x <= Hi)
            xs.push_back(x);
    }
    for (int j = 1; j <= EndPoints; ++j) {
        const Extended near = (Hi - Lo) * std::pow(Extended(0.5), Extended(j + 8));
        if (Model.UnboundedLow() && Lo == Model.SupportLow() - View.Origin)
            xs.push_back(Lo + near);
        if (Model.UnboundedHigh() && Hi == Model.SupportHigh() - View.Origin)
            xs.push_back(Hi - near);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// The area under the outline through the points (Xs, Ys) over Span, its ends' heights from
// ValueAt.
template <class TValueAt>
QPolygonF AreaUnder(const std::vector<Extended> &Xs, const std::vector<double> &Ys,
                    const TGraphSpan &Span, const TScale &Scale, double Base, TValueAt ValueAt) {
    const Extended lo = std::max(Span.Lo, Scale.Lo);
    const Extended hi = std::min(Span.Hi, Scale.Hi);
    QPolygonF area;
    if (hi < lo)
        return area;
    area << QPointF(Scale(lo), Base) << QPointF(Scale(lo), ValueAt(lo));
    for (std::size_t i = 0; i < Xs.size(); ++i)
        if (Xs[i] > lo && Xs[i] < hi)
            area << QPointF(Scale(Xs[i]), Ys[i]);
    area << QPointF(Scale(hi), ValueAt(hi)) << QPointF(Scale(hi), Base);
    return area;
}

bool InSpans(Extended X, const QVector<TGraphSpan> &Spans) {
    return std::any_of(Spans.begin(), Spans.end(),
                       [X](const TGraphSpan &s) { return X >= s.Lo && X <= s.Hi; });
}

QString YCaptionText(TGraphShape Shape, bool Cumulative, bool Discrete) {
    const QString x = Discrete ? QStringLiteral("k") : QStringLiteral("x");
    if (Cumulative)
        return QStringLiteral("P(X %1 %2)").arg(QChar(0x2264)).arg(x);
    if (Discrete)
        return QStringLiteral("P(X = k)");
    if (Shape == gsSpike)
        return QCoreApplication::translate("PDFGraphPlan", "all at the mean");
    return QCoreApplication::translate("PDFGraphPlan", "Density");
}

// What the note of a cut curve says: where the density grows without bound.
QString ClipNote(const TGraphModel &Model) {
    QStringList ends;
    if (Model.UnboundedLow())
        ends << QStringLiteral("x = ") + CompactNumber(Model.SupportLow());
    if (Model.UnboundedHigh())
        ends << QStringLiteral("x = ") + CompactNumber(Model.SupportHigh());
    return QCoreApplication::translate("PDFGraphPlan",
                                       "Cut at the top: the density grows without bound at %1")
        .arg(ends.join(QCoreApplication::translate("PDFGraphPlan", " and ")));
}

// The height an unbounded density is cut at: a few times its height between the quartiles.
Extended ClipHeight(const TGraphModel &Model, const std::vector<Extended> &Values) {
    Extended typical = 0;
    for (const Extended p : {0.25L, 0.5L, 0.75L}) {
        const Extended value = Model.Point(Model.Quantile(p));
        if (std::isfinite(value))
            typical = std::max(typical, value);
    }
    if (typical > 0)
        return ClipFactor * typical;
    // Quantiles without a finite density: the largest finite value drawn.
    Extended largest = 0;
    for (const Extended value : Values)
        if (std::isfinite(value))
            largest = std::max(largest, value);
    return largest > 0 ? largest : 1;
}

// One part of the range on the vertical axis of the cumulative view: P(X <= x) just below its
// low end and at its high end; an infinite end has no level of its own.
struct TLevelSpan {
    std::optional<Extended> Low;
    std::optional<Extended> High;
    Extended LowX = 0;
    Extended HighX = 0;
};

QVector<TLevelSpan> LevelSpans(const TGraphModel &Model, const QVector<TGraphSpan> &Spans,
                               Extended Origin) {
    QVector<TLevelSpan> levels;
    for (const TGraphSpan &span : Spans) {
        TLevelSpan level;
        if (std::isfinite(span.Lo)) {
            level.Low = Model.Discrete() ? Model.Lower(Origin + span.Lo - 1)
                                         : Model.Lower(Origin + span.Lo);
            level.LowX = span.Lo;
        }
        if (std::isfinite(span.Hi)) {
            level.High = Model.Lower(Origin + span.Hi);
            level.HighX = span.Hi;
        }
        levels.append(level);
    }
    return levels;
}

} // namespace

TGraphPlan PlanGraph(const TGraphInput &Input, QSizeF Size) {
    TGraphPlan plan;
    plan.Size = Size.expandedTo(QSizeF(320, 240));
    plan.Shade = Input.Shade;
    plan.Cumulative = Input.Cumulative;
    const double width = plan.Size.width();
    const double height = plan.Size.height();
    const QFontMetricsF title(GraphFont(gfTitle));
    const QFontMetricsF text(GraphFont(gfText));
    const QFontMetricsF small(GraphFont(gfSmall));

    const TGraphModel model(Input);
    plan.Title = Fitted(title, GraphTitle(Input), width - 2 * Margin, Margin);
    double below = plan.Title.Rect.bottom() + 2;
    // Moments of parameters the row rejects would be no moments of any distribution.
    if (model.Error().isEmpty()) {
        plan.Moments = Fitted(small, GraphMoments(Input), width - 2 * Margin, below);
        below = plan.Moments.Rect.bottom() + 2;
    }
    plan.AnswerText = Fitted(text, GraphAnswerText(Input), width - 2 * Margin, below + 2);
    const double bandTop = plan.AnswerText.Rect.bottom() + 8;

    if (!model.Error().isEmpty()) {
        plan.Message = model.Error();
        plan.Plot = QRectF(QPointF(Margin, bandTop), QPointF(width - Margin, height - Margin));
        return plan;
    }
    const bool discrete = model.Discrete();
    const bool cumulative = Input.Cumulative;
    const QVector<TGraphBound> bounds = GraphBounds(Input);
    const TView view = discrete ? DiscreteView(model, bounds) : ContinuousView(model, bounds);
    plan.Origin = view.Origin;
    plan.Lo = view.Lo;
    plan.Hi = view.Hi;
    const Extended origin = view.Origin;
    const int samples = std::clamp(static_cast<int>(2 * (width - 80)), 200, MaxCurvePoints);

    // What the shape draws, in values: x on the axis (or outcomes) and their heights.
    std::vector<Extended> xs;
    std::vector<Extended> values;
    // The part of the axis a density is drawn over: the support within the view.
    Extended drawnLo = view.Lo;
    Extended drawnHi = view.Hi;
    if (discrete) {
        plan.OutcomesInView = static_cast<long long>(
            std::min<Extended>(std::floor(view.Hi) - std::ceil(view.Lo) + 1, Extended(LLONG_MAX)));
        const bool bars = plan.OutcomesInView <= MaxBars;
        plan.Shape = bars ? (cumulative ? gsSteps : gsBars) : gsEnvelope;
        if (bars)
            for (long long k = std::llround(std::ceil(view.Lo)); k <= std::floor(view.Hi); ++k)
                xs.push_back(Extended(k));
        else
            for (const long long k : EnvelopeOutcomes(model, view, samples))
                xs.push_back(Extended(k));
    } else if (model.NoSpread()) {
        plan.Shape = gsSpike;
    } else {
        plan.Shape = gsCurve;
        if (!cumulative) {
            drawnLo = std::max(drawnLo, model.SupportLow() - origin);
            drawnHi = std::min(drawnHi, model.SupportHigh() - origin);
        }
        xs = CurvePoints(model, view, drawnLo, drawnHi, samples);
    }
    for (const Extended x : xs)
        values.push_back(cumulative ? model.Lower(origin + x) : model.Point(origin + x));

    Extended top = Headroom;
    if (cumulative || plan.Shape == gsSpike) {
        plan.YMax = 1;
    } else {
        Extended largest = 0;
        for (const Extended value : values)
            if (std::isfinite(value))
                largest = std::max(largest, value);
        if (discrete)
            largest = std::max(largest, model.Point(Extended(model.Mode())));
        const bool unbounded = (model.UnboundedLow() && drawnLo == model.SupportLow() - origin) ||
                               (model.UnboundedHigh() && drawnHi == model.SupportHigh() - origin);
        if (unbounded) {
            plan.Clipped = true;
            plan.YMax = ClipHeight(model, values);
            top = plan.YMax;
        } else {
            plan.YMax = largest > 0 ? largest : 1;
            top = plan.YMax * Headroom;
        }
    }

    // The ranges' parts, on the axis.
    const std::optional<std::pair<Extended, Extended>> ends = ShadingBounds(Input);
    const QVector<TGraphSpan> spans = ends ? RangeSpans(Input.Question.Range, ends->first - origin,
                                                        ends->second - origin, discrete)
                                           : QVector<TGraphSpan>();
    const QVector<TLevelSpan> levelSpans =
        cumulative ? LevelSpans(model, spans, origin) : QVector<TLevelSpan>();
    QVector<std::pair<Extended, Extended>> levelValues; // value, x on the axis
    for (const TLevelSpan &level : levelSpans) {
        if (level.Low)
            levelValues.append({*level.Low, level.LowX});
        if (level.High)
            levelValues.append({*level.High, level.HighX});
    }
    double widestLevel = 0;
    for (const auto &level : levelValues)
        widestLevel = std::max(
            widestLevel, text.horizontalAdvance(FloatToShownText(level.first, Input.Accuracy)));

    // Vertical layout: title, moments, answer, a band of bound labels, the plot, tick labels,
    // caption.
    const double rowHeight = text.height() + 2;
    const double plotBottom = height - Margin - small.height() - 2 - text.height() - 4;
    const double roughPlotTop = bandTop + 2 * rowHeight + 6;
    plan.YCaption = Label(small, YCaptionText(plan.Shape, cumulative, discrete), Margin, bandTop,
                          Qt::AlignLeft);
    if (plan.Clipped) {
        const double room = width - Margin - (plan.YCaption.Rect.right() + LabelGap);
        const QString note = small.elidedText(ClipNote(model), Qt::ElideRight, room);
        plan.Note = Label(small, note, width - Margin, bandTop, Qt::AlignRight);
    }
    const bool yTicks = plan.Shape != gsSpike || cumulative;
    if (yTicks)
        plan.YTicks = YTicks(top, plotBottom, plotBottom - roughPlotTop, 0, text);
    const double left =
        Margin + std::max(std::max(WidestLabel(plan.YTicks), widestLevel) + 6, 12.0);
    const double right = width - 3 * Margin;
    const TScale xScale{view.Lo, view.Hi, left, right};

    // The bounds' labels in rows above the plot, each on the first row where it meets no other.
    QVector<QRectF> placed{plan.YCaption.Rect, plan.AnswerText.Rect};
    if (!plan.Note.Text.isEmpty())
        placed.append(plan.Note.Rect);
    int rows = 0;
    for (const TGraphBound &bound : bounds) {
        const double x = xScale(bound.X - origin);
        TGraphText label = Label(text, bound.Name + QStringLiteral(" = ") + bound.Text, x, bandTop);
        label.Rect.moveLeft(
            std::clamp(label.Rect.left(), Margin, width - Margin - label.Rect.width()));
        int row = 0;
        while (Collides(label.Rect.translated(0, row * rowHeight), placed))
            ++row;
        label.Rect.translate(0, row * rowHeight);
        placed.append(label.Rect);
        rows = std::max(rows, row + 1);
        plan.Markers.append({x, label, bound.Solved, {}});
    }
    const double plotTop = bandTop + std::max(rows, 1) * rowHeight + 6;
    plan.Plot = QRectF(QPointF(left, plotTop), QPointF(right, plotBottom));
    // A bound's line starts under its label and goes round the labels of lower rows it meets.
    for (TGraphMarker &marker : plan.Markers) {
        QVector<QRectF> inTheWay;
        for (const TGraphMarker &other : plan.Markers) {
            const QRectF clear = other.Label.Rect.adjusted(-2, -2, 2, 2);
            if (&other != &marker && other.Label.Rect.top() >= marker.Label.Rect.bottom() &&
                marker.X >= clear.left() && marker.X <= clear.right())
                inTheWay.append(clear);
        }
        std::sort(inTheWay.begin(), inTheWay.end(),
                  [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
        double from = marker.Label.Rect.bottom() + 1;
        for (const QRectF &clear : inTheWay) {
            if (clear.top() > from)
                marker.Lines.append(QLineF(marker.X, from, marker.X, clear.top()));
            from = std::max(from, clear.bottom());
        }
        if (plotBottom > from)
            marker.Lines.append(QLineF(marker.X, from, marker.X, plotBottom));
    }
    if (yTicks)
        plan.YTicks = YTicks(top, plotBottom, plan.Plot.height(), left - 6, text);
    plan.XTicks = XTicks(xScale, discrete, text, plotBottom + 4, left - 5, width);
    plan.XCaption = Label(
        small,
        (discrete ? QStringLiteral("k") : QStringLiteral("x")) +
            (origin != 0 ? QStringLiteral(" \u2212 ") + CompactNumber(origin, 18) : QString()),
        (left + right) / 2, height - Margin - small.height());

    const auto yOf = [&](Extended Value) {
        return plotBottom - static_cast<double>(std::min(Value, top) / top) * plan.Plot.height();
    };
    std::vector<double> ys;
    for (const Extended value : values)
        ys.push_back(yOf(value));

    switch (plan.Shape) {
    case gsNone:
        break;
    case gsSpike: {
        const double x = xScale(model.Centre() - origin);
        if (cumulative) {
            plan.Curve << QPointF(left, yOf(0)) << QPointF(x, yOf(0)) << QPointF(x, yOf(1))
                       << QPointF(right, yOf(1));
            break;
        }
        plan.Curve << QPointF(x, plotBottom) << QPointF(x, plotTop);
        if (InSpans(model.Centre() - origin, spans))
            plan.ShadedAreas.append(QPolygonF(QRectF(x - 2, plotTop, 4, plan.Plot.height())));
        break;
    }
    case gsCurve: {
        // A density that starts or ends at a finite end of the support rises from the axis there.
        const bool fromEnd =
            !cumulative && drawnLo > view.Lo && !values.empty() && values.front() > 0;
        const bool toEnd = !cumulative && drawnHi < view.Hi && !values.empty() && values.back() > 0;
        if (fromEnd)
            plan.Curve << QPointF(xScale(drawnLo), plotBottom);
        for (std::size_t i = 0; i < xs.size(); ++i)
            plan.Curve << QPointF(xScale(xs[i]), ys[i]);
        if (toEnd)
            plan.Curve << QPointF(xScale(drawnHi), plotBottom);
        // The range's area ends where the support does.
        if (!cumulative)
            for (const TGraphSpan &span : spans)
                plan.ShadedAreas.append(AreaUnder(
                    xs, ys, {std::max(span.Lo, drawnLo), std::min(span.Hi, drawnHi)}, xScale,
                    plotBottom, [&](Extended X) { return yOf(model.Point(origin + X)); }));
        break;
    }
    case gsBars: {
        const double slot = (right - left) / static_cast<double>(view.Hi - view.Lo);
        const double barWidth = std::max(1.0, 0.8 * slot);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double x = xScale(xs[i]);
            plan.Bars.append(
                {std::llround(xs[i]),
                 QRectF(QPointF(x - barWidth / 2, ys[i]), QPointF(x + barWidth / 2, plotBottom)),
                 InSpans(xs[i], spans)});
        }
        break;
    }
    case gsSteps: {
        double level = yOf(model.Lower(xs.front() - 1));
        plan.Curve << QPointF(left, level);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double x = xScale(xs[i]);
            plan.Curve << QPointF(x, level) << QPointF(x, ys[i]);
            level = ys[i];
        }
        plan.Curve << QPointF(right, level);
        break;
    }
    case gsEnvelope: {
        for (std::size_t i = 0; i < xs.size(); ++i)
            plan.Curve << QPointF(xScale(xs[i]), ys[i]);
        if (!cumulative)
            for (const TGraphSpan &span : spans)
                plan.ShadedAreas.append(
                    AreaUnder(xs, ys, span, xScale, plotBottom, [&](Extended K) {
                        return yOf(model.Point(Extended(std::llround(K))));
                    }));
        break;
    }
    }

    if (cumulative) {
        // Each part of the range is the band between its two levels.
        for (const TLevelSpan &level : levelSpans) {
            const double y0 = yOf(level.Low.value_or(0));
            const double y1 = yOf(level.High.value_or(1));
            if (y1 < y0)
                plan.ShadedAreas.append(QPolygonF(QRectF(QPointF(left, y1), QPointF(right, y0))));
        }
        // The levels' values beside the axis, top to bottom, pushed apart where they would meet.
        std::sort(levelValues.begin(), levelValues.end(),
                  [](const auto &a, const auto &b) { return a.first > b.first; });
        QVector<QRectF> labels;
        for (const auto &[value, x] : levelValues) {
            TGraphLevel level;
            level.Value = value;
            level.Y = yOf(value);
            level.X = std::clamp(xScale(x), left, right);
            if (std::any_of(plan.Levels.begin(), plan.Levels.end(),
                            [value = value](const TGraphLevel &l) { return l.Value == value; })) {
                plan.Levels.append(level);
                continue;
            }
            level.Label =
                Label(text, FloatToShownText(value, Input.Accuracy), left - 6, 0, Qt::AlignRight);
            double labelTop = level.Y - level.Label.Rect.height() / 2;
            if (!labels.isEmpty())
                labelTop = std::max(labelTop, labels.last().bottom());
            level.Label.Rect.moveTop(labelTop);
            labels.append(level.Label.Rect);
            plan.Levels.append(level);
        }
        // Labels pushed below the axis's foot move up together.
        const double overflow =
            labels.isEmpty() ? 0 : labels.last().bottom() - (plotBottom + text.height() / 2);
        if (overflow > 0)
            for (TGraphLevel &level : plan.Levels)
                level.Label.Rect.translate(0, -overflow);
        // A tick's label that meets a level's is left out, its tick kept.
        for (TGraphTick &tick : plan.YTicks)
            for (const TGraphLevel &level : plan.Levels)
                if (!level.Label.Text.isEmpty() && tick.Label.Rect.intersects(level.Label.Rect))
                    tick.Label = {};
    }
    return plan;
}
