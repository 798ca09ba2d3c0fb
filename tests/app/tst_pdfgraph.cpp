// The distribution graph's plan, read without a window: the round ticks, the view, bars and their
// merged envelope, the shaded outcomes, the texts and their places, and the plan's bounded size
// for every input the sheet takes.

#include "PDFCalc.h"
#include "PDFGraph.h"
#include "WidgetTestFixture.h"

#include <QTest>

#include <cmath>
#include <functional>

// Feeds described distributions to PlanGraph and checks the plan it returns, with no widget or
// painting involved. Small builders fill a TGraphInput, data rows carry it to a test, and the test
// compares shapes, pixel positions and texts with values worked out independently. The two
// metatype declarations let inputs and expected shapes travel as QTest columns. One set of extreme
// inputs serves both the tick test and the size test, so a row added there must satisfy both.
Q_DECLARE_METATYPE(TGraphInput)
Q_DECLARE_METATYPE(TGraphShape)

namespace {

// The picture size used by the tests that don't vary it.
const QSizeF Medium(640, 420);

// One-sided ranges can leave B at 0. The answer and accuracy are not set here, so a test that
// depends on them assigns them afterwards.
TGraphInput Normal(Extended Mean, Extended SDev, TRangeType Range, Extended A, Extended B = 0) {
    TGraphInput in;
    in.Distribution = dkNormal;
    in.Mean = Mean;
    in.SDev = SDev;
    in.Range = Range;
    in.A = A;
    in.B = B;
    return in;
}

// The probability travels in Mean, the same field that holds the mean for the other distributions,
// while n has a field of its own.
TGraphInput Binomial(int N, Extended P, TRangeType Range, int A, int B = 0) {
    TGraphInput in;
    in.Distribution = dkBinomial;
    in.N = N;
    in.Mean = P;
    in.Range = Range;
    in.A = A;
    in.B = B;
    return in;
}

TGraphInput Poisson(Extended Mean, TRangeType Range, int A, int B = 0) {
    TGraphInput in;
    in.Distribution = dkPoisson;
    in.Mean = Mean;
    in.Range = Range;
    in.A = A;
    in.B = B;
    return in;
}

// A and B change meaning here: A carries the given probability and B the fixed end.
// InverseNormal(rtLeLe, feFixA, 0.4, 0, 1.28155) therefore stores A = 0.4 and B = 0, and the
// solved upper end is in Answer. An empty Solved stands for an end not yet found.
TGraphInput InverseNormal(TRangeType Range, TFixEnd Fixed, Extended P, Extended F,
                          std::optional<Extended> Solved) {
    TGraphInput in = Normal(0, 1, Range, P, F);
    in.Distribution = dkInverseNormal;
    in.FixEnd = Fixed;
    in.Answer = Solved;
    return in;
}

// Every text of a plan with a name for the failure message.
QVector<QPair<QString, QRectF>> Texts(const TGraphPlan &plan) {
    QVector<QPair<QString, QRectF>> texts;
    // Empty texts are left out, as they draw nothing and would otherwise count towards the number
    // of texts and join the overlap checks.
    const auto add = [&](const QString &what, const TGraphText &text) {
        if (!text.Text.isEmpty())
            texts.append(
                {what + QStringLiteral(" '") + text.Text + QStringLiteral("'"), text.Rect});
    };
    add(QStringLiteral("title"), plan.Title);
    add(QStringLiteral("answer"), plan.AnswerText);
    add(QStringLiteral("x caption"), plan.XCaption);
    add(QStringLiteral("y caption"), plan.YCaption);
    for (const TGraphTick &tick : plan.XTicks)
        add(QStringLiteral("x tick"), tick.Label);
    for (const TGraphTick &tick : plan.YTicks)
        add(QStringLiteral("y tick"), tick.Label);
    for (const TGraphMarker &marker : plan.Markers)
        add(QStringLiteral("marker"), marker.Label);
    return texts;
}

// The inputs at the edges of what the sheet takes, each with the shape it must draw.
void ExtremeRows() {
    // The shape depends on how many outcomes the view must hold, not on n alone. The bounds count
    // too, since the view is widened to reach them.
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<TGraphShape>("shape");
    QTest::newRow("largest n") << Binomial(2147483647, 0.5L, rtLeLe, 1073700000, 1073800000)
                               << gsEnvelope;
    // The mean is about 2147483647 * 1e-9 = 2.1, so a handful of outcomes carries nearly
    // everything and single bars suffice despite the huge n.
    QTest::newRow("largest n, tiny p") << Binomial(2147483647, 1e-9L, rtLe, 2) << gsBars;
    // Here the probability gathers within a few outcomes of n, but the bound at 5 stretches the
    // view over some two billion outcomes, which forces the envelope.
    QTest::newRow("largest n, p near 1") << Binomial(2147483647, 1 - 1e-9L, rtGe, 5) << gsEnvelope;
    // Only 11 outcomes are possible; it is again the bounds that make the view too wide for bars.
    QTest::newRow("far-tail bounds")
        << Binomial(10, 0.5L, rtOutLtGt, -2147483647, 2147483647) << gsEnvelope;
    QTest::newRow("p = 0") << Binomial(50, 0, rtEq, 0) << gsBars;
    QTest::newRow("n = 0") << Binomial(0, 0.3L, rtEq, 0) << gsBars;
    QTest::newRow("Poisson 1e12") << Poisson(1e12L, rtLe, 2000000000) << gsEnvelope;
    QTest::newRow("Poisson 1e-9") << Poisson(1e-9L, rtGe, 1) << gsBars;
    QTest::newRow("Poisson 0") << Poisson(0, rtEq, 0) << gsBars;
    QTest::newRow("sigma 1e-300") << Normal(0, 1e-300L, rtLe, 0) << gsCurve;
    // Adding 1e-300 to 1e6 gives 1e6 again in floating point, so view ends computed as plain sums
    // would coincide. The plan must still have a view of positive width.
    QTest::newRow("sigma 1e-300 beside 1e6") << Normal(1e6L, 1e-300L, rtGe, 1e6L) << gsCurve;
    // 1e-4000 is far below the smallest double, about 5e-324. The L suffix matters: as a double
    // literal it would become 0 and select the spike instead of the curve.
    QTest::newRow("sigma 1e-4000") << Normal(-3, 1e-4000L, rtLe, -3) << gsCurve;
    QTest::newRow("huge sigma") << Normal(0, 1e300L, rtLtLt, -1e300L, 1e300L) << gsCurve;
    // The bound lies so far out that the whole bell is much narrower than a pixel, yet it must
    // still give a finite curve.
    QTest::newRow("far-tail normal bound") << Normal(0, 1, rtGt, 1e300L) << gsCurve;
    // With no spread all the probability sits at the mean, which has no finite density to draw as
    // a curve.
    QTest::newRow("sigma 0") << Normal(2, 0, rtLe, 3) << gsSpike;
    QTest::newRow("inverse normal far")
        << InverseNormal(rtLe, feFixA, 1e-300L, 0, -37.0L) << gsCurve;
}

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once per row. Slots
// without such a partner run once.
class TestPDFGraph : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void roundSteps_data();
    void roundSteps();
    void compactNumbers_data();
    void compactNumbers();
    void viewCoversTheDistributionAndTheBounds_data();
    void viewCoversTheDistributionAndTheBounds();
    void ticksAreRoundAndInView_data() { ExtremeRows(); }
    void ticksAreRoundAndInView();
    void barsMergeBeyondFourHundredOutcomes_data();
    void barsMergeBeyondFourHundredOutcomes();
    void shadedBarsAreTheRange_data();
    void shadedBarsAreTheRange();
    void emptyAndFullRanges_data();
    void emptyAndFullRanges();
    void textsNeverOverlap_data();
    void textsNeverOverlap();
    void extremesStayBounded_data() { ExtremeRows(); }
    void extremesStayBounded();
    void texts_data();
    void texts();
    void inverseNormalMarksTheSolvedEnd();
    void rejectedParametersDrawNoGraph();
};

// The rough step is rounded up to the next 1, 2 or 5 times a power of ten, and one that is already
// round stays: 1 gives 1, but 1.01 gives 2 and 7 gives 10.
void TestPDFGraph::roundSteps_data() {
    QTest::addColumn<double>("rough");
    QTest::addColumn<double>("step");
    QTest::newRow("one") << 1.0 << 1.0;
    QTest::newRow("just above one") << 1.01 << 2.0;
    QTest::newRow("two and a half") << 2.5 << 5.0;
    QTest::newRow("seven") << 7.0 << 10.0;
    QTest::newRow("small") << 0.00013 << 0.0002;
    QTest::newRow("large") << 3.3e11 << 5e11;
    QTest::newRow("tiny") << 3e-300 << 5e-300;
}

void TestPDFGraph::roundSteps() {
    QFETCH(double, rough);
    QFETCH(double, step);
    // QCOMPARE on doubles allows a small relative error, which absorbs the rounding of powers of
    // ten and works for 5e-300 as well as for 5e11.
    QCOMPARE(double(RoundStep(rough)), step);
}

// Whole numbers as large as 1e12 are written out in full. Where an exponent is used it has a
// capital E, no plus sign and no padding zeros.
void TestPDFGraph::compactNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 20.0 << "20";
    QTest::newRow("decimal") << 0.3 << "0.3";
    QTest::newRow("negative") << -1.25 << "-1.25";
    QTest::newRow("tiny p") << 1e-9 << "1E-9";
    QTest::newRow("tiny sigma") << 1e-300 << "1E-300";
    QTest::newRow("Poisson mean") << 1e12 << "1000000000000";
    QTest::newRow("huge") << 2.5e300 << "2.5E300";
}

void TestPDFGraph::compactNumbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(CompactNumber(value), text);
}

// The first two limits prevent a view that cuts off the distribution or a bound, the third one
// that wastes room. For the standard normal, -4.89 to 4.89 is 9.78 wide, so a limit of 11 leaves
// about 1.2 for margins.
void TestPDFGraph::viewCoversTheDistributionAndTheBounds_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<double>("lo");   // the view reaches at least this far down
    QTest::addColumn<double>("hi");   // and up
    QTest::addColumn<double>("most"); // and spans at most this much
    // 1e-6 of a normal distribution lies beyond 4.89 deviations.
    QTest::newRow("standard normal") << Normal(0, 1, rtLe, 0) << -4.89 << 4.89 << 11.0;
    QTest::newRow("shifted and wide") << Normal(100, 10, rtLe, 100) << 51.1 << 148.9 << 110.0;
    // Only the side with the far bound grows: -4.89 to 20 is 24.89 wide, within the 27 allowed.
    QTest::newRow("widened to a bound") << Normal(0, 1, rtGe, 20) << -4.89 << 20.0 << 27.0;
    QTest::newRow("widened to both") << Normal(0, 1, rtLtLt, -30, 8) << -30.0 << 8.0 << 42.0;
    // Binomial(20, 0.3): P(X > 15) is 5e-7, the rest beyond 1e-7 or more.
    QTest::newRow("binomial") << Binomial(20, 0.3L, rtLe, 5) << 0.0 << 14.0 << 18.0;
    // A bound above n is still brought into view, although no outcome beyond 20 has any
    // probability.
    QTest::newRow("binomial bound beyond n") << Binomial(20, 0.3L, rtLe, 40) << 0.0 << 40.0 << 42.0;
    // Poisson(3): P(X > 13) is below 5e-7.
    QTest::newRow("Poisson") << Poisson(3, rtGe, 2) << 0.0 << 12.0 << 16.0;
}

void TestPDFGraph::viewCoversTheDistributionAndTheBounds() {
    QFETCH(TGraphInput, input);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, most);
    const TGraphPlan plan = PlanGraph(input, Medium);
    // The limits in the rows are absolute values, so the origin is checked first; with it at 0, Lo
    // and Hi can be compared with them directly.
    QCOMPARE(plan.Origin, Extended(0));
    QVERIFY2(plan.Lo <= lo, qPrintable(QString::number(double(plan.Lo))));
    QVERIFY2(plan.Hi >= hi, qPrintable(QString::number(double(plan.Hi))));
    QVERIFY2(plan.Hi - plan.Lo <= most, qPrintable(QString::number(double(plan.Hi - plan.Lo))));
    for (const TGraphMarker &marker : plan.Markers)
        QVERIFY(marker.X >= plan.Plot.left() && marker.X <= plan.Plot.right());
}

void TestPDFGraph::ticksAreRoundAndInView() {
    QFETCH(TGraphInput, input);
    const TGraphPlan plan = PlanGraph(input, Medium);
    for (const QVector<TGraphTick> *ticks : {&plan.XTicks, &plan.YTicks}) {
        // Two ticks are the least that define a step. A spike may have no vertical ticks at all,
        // in which case the loop below has nothing to check.
        QVERIFY(ticks->size() >= (ticks == &plan.YTicks && plan.Shape == gsSpike ? 0 : 2));
        for (int i = 1; i < ticks->size(); ++i) {
            // Subtracting neighbours can leave a step of 0.2 a hair too large, and RoundStep,
            // which rounds up, would then return 0.5. The check below therefore shrinks the step
            // by 1e-9 of itself first. A step of 3 would still be caught, as it gives 5.
            const Extended step = (*ticks)[i].Value - (*ticks)[i - 1].Value;
            QVERIFY(step > 0);
            // 1, 2 or 5 times a power of ten, the same all along.
            QVERIFY(std::fabs(RoundStep(step * (1 - 1e-9L)) - step) <= step * 1e-9L);
            // The tolerance is a fraction of the step, because steps here range from far below
            // 1e-300 to about 1e300 and no fixed tolerance would suit both.
            QVERIFY(std::fabs(step - ((*ticks)[1].Value - (*ticks)[0].Value)) <= step * 1e-9L);
        }
    }
    for (const TGraphTick &tick : plan.XTicks) {
        QVERIFY(tick.Value >= plan.Lo && tick.Value <= plan.Hi);
        // Values must lie in the view exactly, but pixel positions get a hundredth of a pixel for
        // rounding in the scaling.
        QVERIFY(tick.Pos >= plan.Plot.left() - 0.01 && tick.Pos <= plan.Plot.right() + 0.01);
    }
    // Whole outcomes are labelled by whole numbers.
    if (input.Distribution == dkBinomial || input.Distribution == dkPoisson)
        for (const TGraphTick &tick : plan.XTicks)
            QCOMPARE(tick.Value, std::round(tick.Value));
}

void TestPDFGraph::barsMergeBeyondFourHundredOutcomes_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<TGraphShape>("shape");
    // Binomial(1000, 1/2) carries all but 1e-6 within 500 +- 78: about 157 outcomes.
    QTest::newRow("binomial, bars") << Binomial(1000, 0.5L, rtLe, 500) << gsBars;
    // Binomial(10000, 1/2) needs about 490 outcomes.
    QTest::newRow("binomial, merged") << Binomial(10000, 0.5L, rtLe, 5000) << gsEnvelope;
    // The deviation is the root of the mean, about 31.6, so 4.89 of them each way is roughly 310
    // outcomes. A mean of 10000 gives a deviation of 100 and some 980 outcomes, past the limit.
    QTest::newRow("Poisson, bars") << Poisson(1000, rtLe, 1000) << gsBars;
    QTest::newRow("Poisson, merged") << Poisson(10000, rtLe, 10000) << gsEnvelope;
    // Few outcomes matter at a mean of 3, but reaching the bound takes about a thousand.
    QTest::newRow("small, widened past 400") << Poisson(3, rtLe, 1000) << gsEnvelope;
}

void TestPDFGraph::barsMergeBeyondFourHundredOutcomes() {
    QFETCH(TGraphInput, input);
    QFETCH(TGraphShape, shape);
    const TGraphPlan plan = PlanGraph(input, Medium);
    QCOMPARE(plan.Shape, shape);
    // Shape and outcome count must agree in both directions: bars exactly when the count is within
    // MaxBars, the limit itself included.
    QCOMPARE(plan.OutcomesInView <= MaxBars, shape == gsBars);
    if (shape == gsBars) {
        // Each outcome in view keeps a bar of its own, even where its probability is tiny.
        QCOMPARE(plan.Bars.size(), plan.OutcomesInView);
        QVERIFY(plan.Curve.isEmpty());
    } else {
        QVERIFY(plan.Bars.isEmpty());
        QVERIFY(plan.Curve.size() > 100);
    }
    // To scale: the highest bar or point is the largest probability, just below the top.
    double highest = plan.Plot.bottom();
    // Pixel y grows downwards, so the highest point has the smallest y, and the search starts from
    // the bottom of the plot.
    for (const TGraphBar &bar : plan.Bars)
        highest = std::min(highest, bar.Rect.top());
    for (const QPointF &point : plan.Curve)
        highest = std::min(highest, point.y());
    // The vertical scale ends at 1.08 times the largest probability: in a plot 324 pixels high the
    // peak would stand 300 above the bottom. One pixel of deviation is allowed.
    QVERIFY(std::fabs(plan.Plot.bottom() - highest - plan.Plot.height() / 1.08) < 1.0);
}

void TestPDFGraph::shadedBarsAreTheRange_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("outcomes"); // the shaded ones of 0 to 10
    // Indexed by the numeric value of TRangeType, so the entries must follow the order of that
    // enumeration. With the bounds at 3 and 6, "4 5" are the outcomes strictly between them, and
    // "3 4 5 6" includes both.
    const char *const expected[RangeTypeCount] = {"3",
                                                  "0 1 2",
                                                  "0 1 2 3",
                                                  "4 5 6 7 8 9 10",
                                                  "3 4 5 6 7 8 9 10",
                                                  "4 5",
                                                  "4 5 6",
                                                  "3 4 5",
                                                  "3 4 5 6",
                                                  "0 1 2 7 8 9 10",
                                                  "0 1 2 6 7 8 9 10",
                                                  "0 1 2 3 7 8 9 10",
                                                  "0 1 2 3 6 7 8 9 10"};
    for (int r = 0; r < RangeTypeCount; ++r)
        QTest::addRow("range %d", r) << r << QString::fromLatin1(expected[r]);
}

void TestPDFGraph::shadedBarsAreTheRange() {
    QFETCH(int, range);
    QFETCH(QString, outcomes);
    const TGraphPlan plan = PlanGraph(Binomial(10, 0.5L, TRangeType(range), 3, 6), Medium);
    QCOMPARE(plan.Shape, gsBars);
    QStringList shaded;
    // The outcomes are joined in the order of the bars, so this also requires the bars to run
    // upwards from 0.
    for (const TGraphBar &bar : plan.Bars)
        if (bar.Shaded)
            shaded << QString::number(bar.Outcome);
    QCOMPARE(shaded.join(QLatin1Char(' ')), outcomes);
}

// Empty ranges arise in several ways: no whole number lies strictly between 4 and 5, and inverted
// bounds admit nothing. An outside range with inverted bounds does the opposite, as each number is
// below 1 or above -1.
void TestPDFGraph::emptyAndFullRanges_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<bool>("full");
    QTest::newRow("binomial, nothing between") << Binomial(10, 0.5L, rtLtLt, 4, 5) << false;
    QTest::newRow("binomial, inverted") << Binomial(10, 0.5L, rtLeLe, 6, 4) << false;
    QTest::newRow("binomial, outside covers all") << Binomial(10, 0.5L, rtOutLeGe, 4, 5) << true;
    QTest::newRow("Poisson, below 0") << Poisson(4, rtLt, 0) << false;
    QTest::newRow("Poisson, from 0") << Poisson(4, rtGe, 0) << true;
    QTest::newRow("normal, inverted") << Normal(0, 1, rtLeLe, 1, -1) << false;
    // A single point of a continuous distribution has no area, so nothing is shaded even though
    // the bound is in view.
    QTest::newRow("normal, a point") << Normal(0, 1, rtEq, 0.5) << false;
    QTest::newRow("normal, outside inverted") << Normal(0, 1, rtOutLtGt, 1, -1) << true;
    // The last two rows repeat the discrete cases with a deviation of about 158, where the view
    // needs over 400 outcomes and shading is by area instead of by bar.
    QTest::newRow("envelope, empty") << Binomial(100000, 0.5L, rtLtLt, 50000, 50001) << false;
    QTest::newRow("envelope, full") << Binomial(100000, 0.5L, rtOutLeGe, 50000, 50001) << true;
}

void TestPDFGraph::emptyAndFullRanges() {
    QFETCH(TGraphInput, input);
    QFETCH(bool, full);
    const TGraphPlan plan = PlanGraph(input, Medium);
    QVERIFY(plan.Shape != gsNone);
    if (plan.Shape == gsBars) {
        for (const TGraphBar &bar : plan.Bars)
            QCOMPARE(bar.Shaded, full);
        return;
    }
    // A full range must give a single area. Two overlapping halves, as from X < 1 or X > -1, would
    // be counted as 2 and fail.
    QCOMPARE(plan.ShadedAreas.size(), full ? 1 : 0);
    if (full) {
        // The whole area under the outline, from one side of the view to the other.
        const QRectF shaded = plan.ShadedAreas.first().boundingRect();
        QCOMPARE(shaded.left(), plan.Plot.left());
        QCOMPARE(shaded.right(), plan.Plot.right());
    }
}

void TestPDFGraph::textsNeverOverlap_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<QSizeF>("size");
    const QSizeF smallest(320, 240);
    // The bounds are 0.02 apart in a view at least 9.78 wide, so on 640 pixels their markers stand
    // at most about 1.3 pixels apart, far less than the width of a label.
    QTest::newRow("bounds side by side") << Normal(0, 1, rtLeLe, -0.01L, 0.01L) << Medium;
    QTest::newRow("bounds at one place") << Binomial(20, 0.3L, rtLeLe, 6, 6) << Medium;
    QTest::newRow("small picture") << Binomial(20, 0.3L, rtOutLeGe, 3, 4) << smallest;
    // Against a mean of 1e12, the bounds 0 and 1 fall on practically the same pixel, while tick
    // labels may need 13 digits.
    QTest::newRow("long labels") << Poisson(1e12L, rtLtLt, 0, 1) << Medium;
    QTest::newRow("long labels, small") << Poisson(1e12L, rtLtLt, 0, 1) << smallest;
    QTest::newRow("scientific ticks") << Normal(1e-200L, 1e-300L, rtLe, 1e-200L) << smallest;
    QTest::newRow("labelled from the mean") << Normal(1e6L, 1e-300L, rtGe, 1e6L) << smallest;
    QTest::newRow("largest n") << Binomial(2147483647, 0.5L, rtOutLtGt, 1073741000, 1073742000)
                               << Medium;
    QTest::newRow("inverse normal") << InverseNormal(rtLeLe, feFixA, 0.4L, 0, 1.28155L) << smallest;
    QTest::newRow("wide") << Normal(0, 1, rtLe, 0) << QSizeF(2000, 300);
}

void TestPDFGraph::textsNeverOverlap() {
    QFETCH(TGraphInput, input);
    QFETCH(QSizeF, size);
    // Rows without an answer get one with seven decimals, so the answer line is tested at a
    // realistic length. The inverse normal row keeps its solved end.
    input.Answer = input.Answer.value_or(0.1234567L);
    const TGraphPlan plan = PlanGraph(input, size);
    const QVector<QPair<QString, QRectF>> texts = Texts(plan);
    // Guards against passing emptily: a plan with few or no texts could not show an overlap.
    QVERIFY(texts.size() >= 6);
    const QRectF picture(QPointF(0, 0), plan.Size);
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(picture.contains(texts[i].second), qPrintable(texts[i].first));
        // Starting at i + 1 tests each pair once and no text against itself. Rectangles that
        // merely touch along an edge do not count as intersecting.
        for (int j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].second.intersects(texts[j].second),
                     qPrintable(texts[i].first + QStringLiteral(" meets ") + texts[j].first));
    }
}

void TestPDFGraph::extremesStayBounded() {
    QFETCH(TGraphInput, input);
    QFETCH(TGraphShape, shape);
    const TGraphPlan plan = PlanGraph(input, Medium);
    QCOMPARE(plan.Shape, shape);
    // These ceilings are fixed numbers, so the plan's size must not grow with n, the mean or the
    // width of the view.
    QVERIFY(plan.Curve.size() <= 2500);
    QVERIFY(plan.Bars.size() <= MaxBars);
    QVERIFY(plan.XTicks.size() <= 20);
    QVERIFY(plan.YTicks.size() <= 20);
    // Must hold even when sigma is 0 or only one outcome exists, since a view of zero width could
    // not be scaled to pixels.
    QVERIFY(plan.Hi > plan.Lo);
    for (const QPointF &point : plan.Curve)
        QVERIFY(std::isfinite(point.x()) && std::isfinite(point.y()));
    // Shading is held to the plot with a margin of a hundredth of a pixel, so a bound at 1e300 may
    // not produce polygon points far outside the picture.
    for (const QPolygonF &area : plan.ShadedAreas)
        for (const QPointF &point : area)
            QVERIFY(plan.Plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(point));
}

void TestPDFGraph::texts_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer");
    TGraphInput binomial = Binomial(20, 0.3L, rtLeLe, 1, 3);
    binomial.Answer = 0.72178823L;
    QTest::newRow("binomial") << binomial << "Binomial Distribution: n = 20, p = 0.3"
                              << "P(1 \u2264 X \u2264 3) = 0.7217882";
    TGraphInput normal = Normal(0, 1, rtOutLtGe, -1.5L, 2);
    normal.Answer = 0.08953L;
    // Three decimals turn 0.08953 into 0.090; the trailing zero stays, so the text shows the
    // chosen accuracy.
    normal.Accuracy = 3;
    QTest::newRow("normal") << normal << "Normal Distribution: \u03bc = 0, \u03c3 = 1"
                            << "P(X < -1.5 or X \u2265 2) = 0.090";
    // Without an answer the text stops after the probability expression, with no equals sign.
    QTest::newRow("Poisson, no answer yet")
        << Poisson(1e12L, rtGt, 5) << "Poisson Distribution: \u03bc = 1000000000000"
        << "P(X > 5)";
    // The roles are swapped here: the solved end, 1.6448536, appears inside the expression, and
    // the given probability 0.95 stands after the equals sign.
    QTest::newRow("inverse normal") << InverseNormal(rtLe, feFixA, 0.95L, 0, 1.6448536269514722L)
                                    << "Inverse Normal Distribution: \u03bc = 0, \u03c3 = 1"
                                    << "P(X \u2264 1.6448536) = 0.9500000";
    // An end not yet solved appears as its letter, while the fixed end B shows its value, 2.
    QTest::newRow("inverse normal, unsolved")
        << InverseNormal(rtLeLt, feFixB, 0.5L, 2, std::nullopt)
        << "Inverse Normal Distribution: \u03bc = 0, \u03c3 = 1"
        << "P(A \u2264 X < 2) = 0.5000000";
}

void TestPDFGraph::texts() {
    QFETCH(TGraphInput, input);
    QFETCH(QString, title);
    QFETCH(QString, answer);
    const TGraphPlan plan = PlanGraph(input, QSizeF(900, 500));
    QCOMPARE(plan.Title.Text, title);
    QCOMPARE(plan.AnswerText.Text, answer);
}

void TestPDFGraph::inverseNormalMarksTheSolvedEnd() {
    // P(0 <= X <= B) = 0.4 from A = 0: B = 1.2815516.
    const TGraphPlan plan =
        PlanGraph(InverseNormal(rtLeLe, feFixA, 0.4L, 0, 1.2815515655446004L), Medium);
    // The markers come in the order A, B whichever end was solved, and the Solved flag tells them
    // apart.
    QCOMPARE(plan.Markers.size(), 2);
    QCOMPARE(plan.Markers[0].Label.Text, QStringLiteral("A = 0"));
    QVERIFY(!plan.Markers[0].Solved);
    QCOMPARE(plan.Markers[1].Label.Text, QStringLiteral("B = 1.2815516"));
    QVERIFY(plan.Markers[1].Solved);
    QCOMPARE(plan.ShadedAreas.size(), 1);
    const QRectF shaded = plan.ShadedAreas.first().boundingRect();
    // The shading must start and stop at the very positions of the markers, not at the nearest
    // sampled point of the curve.
    QCOMPARE(shaded.left(), plan.Markers[0].X);
    QCOMPARE(shaded.right(), plan.Markers[1].X);

    // Without an answer only the fixed end is marked and nothing is shaded.
    const TGraphPlan unsolved =
        PlanGraph(InverseNormal(rtLeLe, feFixA, 0.4L, 0, std::nullopt), Medium);
    QCOMPARE(unsolved.Markers.size(), 1);
    QVERIFY(unsolved.ShadedAreas.isEmpty());
}

void TestPDFGraph::rejectedParametersDrawNoGraph() {
    // Each case spoils one parameter and keeps the others valid, so the message can come only from
    // that parameter. The expected texts are taken from the shared error functions instead of
    // being written out again.
    const struct {
        TGraphInput input;
        QString message;
    } cases[] = {{Binomial(10, 1.5L, rtLe, 1), ProbabilityError()},
                 {Binomial(-1, 0.5L, rtLe, 1), TrialsError()},
                 {Poisson(-2, rtLe, 1), PoissonMeanError()},
                 {Normal(0, -1, rtLe, 1), StdDevError()}};
    for (const auto &c : cases) {
        const TGraphPlan plan = PlanGraph(c.input, Medium);
        QCOMPARE(plan.Shape, gsNone);
        QCOMPARE(plan.Message, c.message);
        // A refused plan carries its message alone, with no leftover curve, bars or horizontal
        // ticks.
        QVERIFY(plan.Curve.isEmpty() && plan.Bars.isEmpty() && plan.XTicks.isEmpty());
    }
}

ZEVIRA_WIDGET_TEST_MAIN(TestPDFGraph)
#include "tst_pdfgraph.moc"
