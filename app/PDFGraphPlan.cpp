#include "PDFGraph.h"
#include "PDFGraphModel.h"

#include "VKMConvert.h"
#include "VKMExact.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Margin = 8;
constexpr double LabelGap = 10;      // the least room between two labels side by side
constexpr double XTickSpacing = 90;  // pixels between ticks aimed at before labels are measured
constexpr int MaxCurvePoints = 2000; // samples across the view
constexpr int CorePoints = 400;      // samples across a core narrower than the view
constexpr Extended Headroom = 1.08L;
constexpr int MinOutcomes = 5; // the fewest outcomes a discrete view shows // the vertical axis
                               // reaches this far above the largest value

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
    Extended MeanOnAxis = 0; // the normal mean in x - Origin
};

TView NormalView(const TGraphModel &Model, const QVector<TGraphBound> &Bounds) {
    const Extended mean = Model.Mean();
    const Extended reach = Model.SDev() * ExactNormalUpperQuantile(GraphTail);
    // Worked out as distances from the mean first: beside a large mean a tiny spread is lost.
    Extended lo = -reach;
    Extended hi = reach;
    for (const TGraphBound &bound : Bounds) {
        lo = std::min(lo, bound.X - mean);
        hi = std::max(hi, bound.X - mean);
    }
    if (!(hi > lo)) {
        lo = -1;
        hi = 1;
    }
    const Extended pad = (hi - lo) * 0.03L;
    lo -= pad;
    hi += pad;
    TView view;
    // Labels tell x apart to about twelve digits; a narrower view is labelled from the mean.
    if (hi - lo < std::fabs(mean) * 1e-12L) {
        view.Origin = mean;
        view.Lo = lo;
        view.Hi = hi;
    } else {
        view.Lo = mean + lo;
        view.Hi = mean + hi;
        view.MeanOnAxis = mean;
    }
    return view;
}

TView DiscreteView(const TGraphModel &Model, const QVector<TGraphBound> &Bounds) {
    Extended lo = Extended(Model.CoreLo());
    Extended hi = Extended(Model.CoreHi());
    for (const TGraphBound &bound : Bounds) {
        lo = std::min(lo, std::round(bound.X));
        hi = std::max(hi, std::round(bound.X));
    }
    // A handful of outcomes at least, so that a distribution without chance still has an axis;
    // none below 0 where the outcomes start there.
    if (hi - lo < MinOutcomes - 1) {
        const Extended extra = MinOutcomes - 1 - (hi - lo);
        lo = std::max(lo - std::floor(extra / 2), std::min(lo, Extended(0)));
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
// across the core too where it is a small part of the view.
std::vector<long long> EnvelopeOutcomes(const TGraphModel &Model, const TView &View, int Samples) {
    std::vector<long long> outcomes;
    const auto add = [&](Extended Lo, Extended Hi, int Count) {
        for (int i = 0; i <= Count; ++i)
            outcomes.push_back(std::llround(Lo + (Hi - Lo) * i / Count));
    };
    add(std::ceil(View.Lo), std::floor(View.Hi), Samples);
    const Extended core = Extended(Model.CoreHi() - Model.CoreLo());
    if (core * 4 < View.Hi - View.Lo)
        add(Extended(Model.CoreLo()), Extended(Model.CoreHi()),
            static_cast<int>(std::min<Extended>(core, CorePoints)));
    std::sort(outcomes.begin(), outcomes.end());
    outcomes.erase(std::unique(outcomes.begin(), outcomes.end()), outcomes.end());
    return outcomes;
}

// The x values of a density curve: evenly across the view, and across the core too.
std::vector<Extended> CurvePoints(const TView &View, Extended Reach, int Samples) {
    std::vector<Extended> xs;
    for (int i = 0; i <= Samples; ++i)
        xs.push_back(View.Lo + (View.Hi - View.Lo) * i / Samples);
    if (Reach * 2 * 4 < View.Hi - View.Lo)
        for (int i = 0; i <= CorePoints; ++i)
            xs.push_back(View.MeanOnAxis - Reach + 2 * Reach * i / CorePoints);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The area under the outline Value(x) over Span, from the points Xs inside it.
template <class TX, class TValue>
QPolygonF AreaUnder(const std::vector<TX> &Xs, const TGraphSpan &Span, const TScale &Scale,
                    double Base, TValue Value) {
    const Extended lo = std::max(Span.Lo, Scale.Lo);
    const Extended hi = std::min(Span.Hi, Scale.Hi);
    QPolygonF area;
    if (hi < lo)
        return area;
    area << QPointF(Scale(lo), Base) << QPointF(Scale(lo), Value(lo));
    for (const TX &x : Xs)
        if (Extended(x) > lo && Extended(x) < hi)
            area << QPointF(Scale(Extended(x)), Value(Extended(x)));
    area << QPointF(Scale(hi), Value(hi)) << QPointF(Scale(hi), Base);
    return area;
}

bool InSpans(Extended X, const QVector<TGraphSpan> &Spans) {
    return std::any_of(Spans.begin(), Spans.end(),
                       [X](const TGraphSpan &s) { return X >= s.Lo && X <= s.Hi; });
}

} // namespace

TGraphPlan PlanGraph(const TGraphInput &Input, QSizeF Size) {
    TGraphPlan plan;
    plan.Size = Size.expandedTo(QSizeF(320, 240));
    plan.Shade = Input.Shade;
    const double width = plan.Size.width();
    const double height = plan.Size.height();
    const QFontMetricsF title(GraphFont(gfTitle));
    const QFontMetricsF text(GraphFont(gfText));
    const QFontMetricsF small(GraphFont(gfSmall));

    plan.Title = Fitted(title, GraphTitle(Input), width - 2 * Margin, Margin);
    plan.AnswerText =
        Fitted(text, GraphAnswerText(Input), width - 2 * Margin, plan.Title.Rect.bottom() + 4);
    const double bandTop = plan.AnswerText.Rect.bottom() + 8;

    const TGraphModel model(Input);
    if (!model.Error().isEmpty()) {
        plan.Message = model.Error();
        plan.Plot = QRectF(QPointF(Margin, bandTop), QPointF(width - Margin, height - Margin));
        return plan;
    }
    const bool discrete = model.Discrete();
    const QVector<TGraphBound> bounds = GraphBounds(Input);
    const TView view = discrete ? DiscreteView(model, bounds) : NormalView(model, bounds);
    plan.Origin = view.Origin;
    plan.Lo = view.Lo;
    plan.Hi = view.Hi;

    const Extended sdev = model.SDev();
    if (discrete) {
        plan.YMax = model.Prob(model.Mode());
        plan.OutcomesInView = static_cast<long long>(std::floor(view.Hi) - std::ceil(view.Lo)) + 1;
        plan.Shape = plan.OutcomesInView <= MaxBars ? gsBars : gsEnvelope;
    } else if (sdev > 0) {
        plan.YMax = 1 / (sdev * std::sqrt(2 * 3.14159265358979323846264338327950288L));
        plan.Shape = gsCurve;
    } else {
        plan.Shape = gsSpike;
    }
    const Extended top = plan.YMax * Headroom;

    // Vertical layout: title, answer, a band of bound labels, the plot, tick labels, caption.
    const double rowHeight = text.height() + 2;
    const double plotBottom = height - Margin - small.height() - 2 - text.height() - 4;
    const double roughPlotTop = bandTop + 2 * rowHeight + 6;
    plan.YCaption =
        Label(small,
              discrete ? QStringLiteral("P(X = k)")
                       : (plan.Shape == gsSpike
                              ? QCoreApplication::translate("PDFGraphPlan", "all at the mean")
                              : QCoreApplication::translate("PDFGraphPlan", "Density")),
              Margin, bandTop, Qt::AlignLeft);
    if (plan.Shape != gsSpike)
        plan.YTicks = YTicks(top, plotBottom, plotBottom - roughPlotTop, 0, text);
    const double left = Margin + std::max(WidestLabel(plan.YTicks) + 6, 12.0);
    const double right = width - 3 * Margin;
    const TScale xScale{view.Lo, view.Hi, left, right};

    // The bounds' labels in rows above the plot, each on the first row where it meets no other.
    QVector<QRectF> placed{plan.YCaption.Rect, plan.AnswerText.Rect};
    int rows = 0;
    for (const TGraphBound &bound : bounds) {
        const double x = xScale(bound.X - view.Origin);
        TGraphText label = Label(text, bound.Name + QStringLiteral(" = ") + bound.Text, x, bandTop);
        label.Rect.moveLeft(
            std::clamp(label.Rect.left(), Margin, width - Margin - label.Rect.width()));
        int row = 0;
        while (Collides(label.Rect.translated(0, row * rowHeight), placed))
            ++row;
        label.Rect.translate(0, row * rowHeight);
        placed.append(label.Rect);
        rows = std::max(rows, row + 1);
        plan.Markers.append({x, label, bound.Solved});
    }
    const double plotTop = bandTop + std::max(rows, 1) * rowHeight + 6;
    plan.Plot = QRectF(QPointF(left, plotTop), QPointF(right, plotBottom));
    if (plan.Shape != gsSpike)
        plan.YTicks = YTicks(top, plotBottom, plan.Plot.height(), left - 6, text);
    plan.XTicks = XTicks(xScale, discrete, text, plotBottom + 4, left - 5, width);
    plan.XCaption =
        Label(small,
              (discrete ? QStringLiteral("k") : QStringLiteral("x")) +
                  (view.Origin != 0 ? QStringLiteral(" \u2212 ") + CompactNumber(view.Origin, 18)
                                    : QString()),
              (left + right) / 2, height - Margin - small.height());

    const auto yOf = [&](Extended Value) {
        return plotBottom - static_cast<double>(Value / top) * plan.Plot.height();
    };
    const std::optional<std::pair<Extended, Extended>> ends = ShadingBounds(Input);
    const QVector<TGraphSpan> spans = ends ? RangeSpans(Input.Range, ends->first - view.Origin,
                                                        ends->second - view.Origin, discrete)
                                           : QVector<TGraphSpan>();
    const int samples = std::clamp(static_cast<int>(2 * plan.Plot.width()), 200, MaxCurvePoints);

    switch (plan.Shape) {
    case gsNone:
        break;
    case gsSpike: {
        const double x = xScale(view.MeanOnAxis);
        plan.Curve << QPointF(x, plotBottom) << QPointF(x, plotTop);
        if (InSpans(view.MeanOnAxis, spans))
            plan.ShadedAreas.append(QPolygonF(QRectF(x - 2, plotTop, 4, plan.Plot.height())));
        break;
    }
    case gsCurve: {
        const Extended reach = sdev * ExactNormalUpperQuantile(GraphTail);
        const std::vector<Extended> xs = CurvePoints(view, reach, samples);
        // Relative to the top: exp(-z^2 / 2) needs no division by a spread of 1e-300.
        const auto yAt = [&](Extended X) {
            const Extended z = (X - view.MeanOnAxis) / sdev;
            return yOf(std::exp(-z * z / 2) * plan.YMax);
        };
        for (const Extended x : xs)
            plan.Curve << QPointF(xScale(x), yAt(x));
        for (const TGraphSpan &span : spans)
            plan.ShadedAreas.append(AreaUnder(xs, span, xScale, plotBottom, yAt));
        break;
    }
    case gsBars: {
        const double slot = (right - left) / static_cast<double>(view.Hi - view.Lo);
        const double barWidth = std::max(1.0, 0.8 * slot);
        for (long long k = std::llround(std::ceil(view.Lo)); k <= std::floor(view.Hi); ++k) {
            const double x = xScale(Extended(k));
            const double y = yOf(model.Prob(k));
            plan.Bars.append(
                {k, QRectF(QPointF(x - barWidth / 2, y), QPointF(x + barWidth / 2, plotBottom)),
                 InSpans(Extended(k), spans)});
        }
        break;
    }
    case gsEnvelope: {
        const std::vector<long long> ks = EnvelopeOutcomes(model, view, samples);
        const auto yAt = [&](Extended K) { return yOf(model.Prob(std::llround(K))); };
        for (const long long k : ks)
            plan.Curve << QPointF(xScale(Extended(k)), yAt(Extended(k)));
        for (const TGraphSpan &span : spans)
            plan.ShadedAreas.append(AreaUnder(ks, span, xScale, plotBottom, yAt));
        break;
    }
    }
    return plan;
}
