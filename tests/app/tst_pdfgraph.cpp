// The distribution graph's plan, read without a window: the round ticks, the view, bars and their
// merged envelope, the shaded outcomes, the texts and their places, and the plan's bounded size
// for every input the sheet takes.

#include "FirstEntries.h"
#include "PDFCalc.h"
#include "PDFGraph.h"
#include "PDFGraphModel.h"
#include "VKMConvert.h"
#include "WidgetTestFixture.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>

// Checks the plan that PlanGraph computes from a question, a picture size and, where there is one,
// an answer. Small builders turn a distribution's name, parameters, range and bounds into a
// TGraphInput; the plan tests pass it to PlanGraph and measure the points, rectangles, ticks and
// texts that come back. Two sets of rows are shared: the extreme inputs serve two tests and the
// reference values three. The metatype declarations let inputs and shapes travel through data
// columns, so they stand before the first use in addColumn.
Q_DECLARE_METATYPE(TGraphInput)
Q_DECLARE_METATYPE(TGraphShape)

namespace {

// The picture size for the geometry checks. Expected positions are derived from the plan's own
// plot rectangle, not written as pixels for this size.
const QSizeF Medium(640, 420);

// Turns a distribution's name into its index in the table, the form in which a question stores it.
int RowNamed(const char *Name) {
    const TDistribution *row = FindDistribution(Name);
    // The pointer difference is an index only because FindDistribution returns an element of the
    // same contiguous table. An unknown name gives -1, which is no index, so the names used below
    // must match the table's.
    return row ? int(row - Distributions().data()) : -1;
}

// The common builder. It sets only the row, parameters, range and bounds; the answer, accuracy,
// cumulative view and bound question keep their defaults until a caller changes them. B matters
// only to a range with two ends.
TGraphInput Ask(const char *Name, TParams Params, TRangeType Range, Extended A, Extended B = 0) {
    TGraphInput in;
    in.Question.Row = RowNamed(Name);
    in.Question.Params = Params;
    in.Question.Range = Range;
    in.Question.A = A;
    in.Question.B = B;
    return in;
}

TGraphInput Normal(Extended Mean, Extended SDev, TRangeType Range, Extended A, Extended B = 0) {
    return Ask("normal", {Mean, SDev, 0}, Range, A, B);
}

// The bounds are whole numbers here. A row that needs a fraction or a value beyond int goes
// through Ask, or overwrites Question.A afterwards.
TGraphInput Binomial(int N, Extended P, TRangeType Range, int A, int B = 0) {
    return Ask("binomial", {Extended(N), P, 0}, Range, A, B);
}

TGraphInput Poisson(Extended Mean, TRangeType Range, int A, int B = 0) {
    return Ask("poisson", {Mean, 0, 0}, Range, A, B);
}

// In a bound question A carries the probability asked and B the value of the fixed end. For P(0 <=
// X <= B) = 0.4 the call passes P = 0.4, F = 0 and feFixA, and Solved is the end found, 1.28155.
// Without a solution Solved is nullopt. A range with a single end has no fixed one, and callers
// pass F = 0.
TGraphInput InverseNormal(TRangeType Range, TFixEnd Fixed, Extended P, Extended F,
                          std::optional<Extended> Solved) {
    TGraphInput in = Normal(0, 1, Range, P, F);
    in.Question.Bound = true;
    in.Question.FixEnd = Fixed;
    in.Answer = Solved;
    return in;
}

// Works on its own copy, so one input can serve both the ordinary and the cumulative view.
TGraphInput Cumulative(TGraphInput In) {
    In.Cumulative = true;
    return In;
}

// Every text of a plan with a name for the failure message.
QVector<QPair<QString, QRectF>> Texts(const TGraphPlan &plan) {
    QVector<QPair<QString, QRectF>> texts;
    const auto add = [&](const QString &what, const TGraphText &text) {
        // A part the plan does not use has an empty text, such as the note of a density that is
        // not cut. Leaving it out keeps it from being placed, compared or counted among the texts
        // the overlap test requires.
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
    add(QStringLiteral("moments"), plan.Moments);
    add(QStringLiteral("note"), plan.Note);
    for (const TGraphLevel &level : plan.Levels)
        add(QStringLiteral("level"), level.Label);
    return texts;
}

// The inputs at the edges of what the sheet takes, each with the shape it must draw.
void ExtremeRows() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<TGraphShape>("shape");
    // The deviation is sqrt(n / 4), about 23170, so even the central part of the distribution
    // holds far more than 400 outcomes and has to be merged.
    QTest::newRow("largest n") << Binomial(2147483647, 0.5L, rtLeLe, 1073700000, 1073800000)
                               << gsEnvelope;
    // The same n, but the mean n * p is only about 2.1, so a handful of outcomes carries the
    // probability and single bars suffice.
    QTest::newRow("largest n, tiny p") << Binomial(2147483647, 1e-9L, rtLe, 2) << gsBars;
    // Here X lies close to n while the bound is 5. Showing both stretches the view over some two
    // thousand million outcomes.
    QTest::newRow("largest n, p near 1") << Binomial(2147483647, 1 - 1e-9L, rtGe, 5) << gsEnvelope;
    // Only eleven outcomes are possible, but the bounds widen the view far past the limit for
    // single bars.
    QTest::newRow("far-tail bounds")
        << Binomial(10, 0.5L, rtOutLtGt, -2147483647, 2147483647) << gsEnvelope;
    QTest::newRow("p = 0") << Binomial(50, 0, rtEq, 0) << gsBars;
    QTest::newRow("n = 0") << Binomial(0, 0.3L, rtEq, 0) << gsBars;
    QTest::newRow("Poisson 1e12") << Poisson(1e12L, rtLe, 2000000000) << gsEnvelope;
    QTest::newRow("Poisson 1e-9") << Poisson(1e-9L, rtGe, 1) << gsBars;
    QTest::newRow("Poisson 0") << Poisson(0, rtEq, 0) << gsBars;
    QTest::newRow("sigma 1e-300") << Normal(0, 1e-300L, rtLe, 0) << gsCurve;
    // A spread the values cannot show (no two x within it differ): all of it at the mean.
    QTest::newRow("sigma 1e-300 beside 1e6") << Normal(1e6L, 1e-300L, rtGe, 1e6L) << gsSpike;
    QTest::newRow("sigma 1e-4000") << Normal(-3, 1e-4000L, rtLe, -3) << gsSpike;
    // The bound at the mean: the view has no width but the one it is given.
    QTest::newRow("sigma 1e-4000 beside -1e4000")
        << Normal(-1e4000L, 1e-4000L, rtGt, -1e4000L) << gsSpike;
    // With a 64-bit mantissa, numbers near 1e6 stand about 5.7e-14 apart. A deviation of 1e-9
    // still spans some 17,500 of them, so this is a curve, where 1e-300 beside the same mean is a
    // spike.
    QTest::newRow("sigma 1e-9 beside 1e6") << Normal(1e6L, 1e-9L, rtGe, 1e6L) << gsCurve;
    QTest::newRow("huge sigma") << Normal(0, 1e300L, rtLtLt, -1e300L, 1e300L) << gsCurve;
    QTest::newRow("far-tail normal bound") << Normal(0, 1, rtGt, 1e300L) << gsCurve;
    // With no deviation all the probability sits at the mean 2, and the bound 3 lies beside it.
    QTest::newRow("sigma 0") << Normal(2, 0, rtLe, 3) << gsSpike;
    QTest::newRow("inverse normal far")
        << InverseNormal(rtLe, feFixA, 1e-300L, 0, -37.0L) << gsCurve;
    QTest::newRow("t, tiny df") << Ask("t", {0.01L}, rtLe, 0) << gsCurve;
    QTest::newRow("gamma, tiny shape") << Ask("gamma", {0.01L, 1}, rtLe, 1) << gsCurve;
    QTest::newRow("F, tiny df") << Ask("f", {0.5L, 0.5L}, rtGe, 1) << gsCurve;
    QTest::newRow("lognormal, wide") << Ask("lognormal", {0, 30}, rtLe, 1) << gsCurve;
    QTest::newRow("uniform, huge") << Ask("uniform", {-1e300L, 1e300L}, rtLe, 0) << gsCurve;
    QTest::newRow("geometric, tiny p") << Ask("geometric", {1e-9L}, rtLe, 1000) << gsEnvelope;
    QTest::newRow("negative binomial, huge")
        << Ask("negbinomial", {1e9L, 1e-9L}, rtLe, 1000000000) << gsEnvelope;
    // The mean is n * K / N, about 5e8, so the bound sits in the middle of the distribution while
    // the population and the counts are near the largest int.
    QTest::newRow("hypergeometric, largest")
        << Ask("hypergeometric", {2147483647, 1073741823, 1000000000}, rtLe, 500000000)
        << gsEnvelope;
    // With K = 0 no draw can succeed, so the outcome 0 is certain and a single bar holds
    // everything.
    QTest::newRow("hypergeometric, certain")
        << Ask("hypergeometric", {50, 0, 5}, rtEq, 0) << gsBars;
    QTest::newRow("cumulative binomial, largest n")
        << Cumulative(Binomial(2147483647, 0.5L, rtLeLe, 1073700000, 1073800000)) << gsEnvelope;
    QTest::newRow("cumulative sigma 0") << Cumulative(Normal(2, 0, rtLe, 3)) << gsSpike;
    // The cumulative view draws a few outcomes as steps; with many, as in the largest n above, it
    // keeps the merged envelope.
    QTest::newRow("cumulative Poisson 1e-9") << Cumulative(Poisson(1e-9L, rtGe, 1)) << gsSteps;
    // Bounds beyond every count the program holds: the view ends at the farthest one.
    QTest::newRow("bound far below the counts")
        << Ask("binomial", {2147483647, 0.5L}, rtGt, -1e4000L) << gsEnvelope;
    QTest::newRow("cumulative, bound far above the counts")
        << Cumulative(Ask("binomial", {10, 0.5L}, rtLe, 1e4900L)) << gsEnvelope;
    // Points too small for the extended range far from the mode.
    QTest::newRow("cumulative hypergeometric, largest")
        << Cumulative(Ask("hypergeometric", {2147483647, 1073741823, 1073741823}, rtLe, 1))
        << gsEnvelope;
}

// The reference rows of make_graph_reference.py: P(A <= X <= B) and the moments of one row each.
struct TReference {
    const char *Name;
    // Numbers are held as text and converted by Read, so the table does not pass through double on
    // its way to Extended. A distribution with fewer than three parameters leaves null entries,
    // which Read takes as 0.
    const char *Params[3];
    const char *A;
    const char *B;
    const char *BelowA; // P(X < A) for a discrete row, P(X <= A) for a continuous one
    const char *AtB;    // P(X <= B)
    const char *Moments;
};

// The included file expands inside the initializer, so it may hold nothing but rows in the field
// order of TReference. The array takes its length from them, and the tests pick up added rows
// without a change here.
const TReference References[] = {
#include "graph_reference.inc"
};

Extended Read(const char *Text) {
    return Text ? std::strtold(Text, nullptr) : 0;
}

// The range is closed at both ends, as the reference probabilities are: for a discrete row A
// itself counts, and so AtB - BelowA includes it.
TGraphInput ReferenceInput(const TReference &Reference) {
    return Ask(Reference.Name,
               {Read(Reference.Params[0]), Read(Reference.Params[1]), Read(Reference.Params[2])},
               rtLeLe, Read(Reference.A), Read(Reference.B));
}

// The rows pass an index into References instead of the struct, which then needs no metatype. The
// index is also part of the row's name, so that two rows of one distribution can be told apart.
void ReferenceRows() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(References)); ++i)
        QTest::addRow("%s %d", References[i].Name, i) << i;
}

// The area of a polygon (its outline taken as closed).
double Area(const QPolygonF &Polygon) {
    // The shoelace formula: the cross products of neighbouring corners add up to twice the area.
    // For the corners (0,0), (1,0), (1,1), (0,1) they are 0, 1, 1, 0, so the sum is 2 and the area
    // 1.
    double twice = 0;
    for (int i = 0; i < Polygon.size(); ++i) {
        const QPointF &p = Polygon[i];
        // The remainder leads from the last corner back to the first and so closes the outline.
        const QPointF &q = Polygon[(i + 1) % Polygon.size()];
        twice += p.x() * q.y() - q.x() * p.y();
    }
    // The sign of the sum depends only on the direction in which the outline runs, so it is
    // dropped.
    return std::fabs(twice) / 2;
}

// The share of the drawn probability that the plan shades: bars by their heights, a curve by the
// area under it.
double ShadedShare(const TGraphPlan &Plan) {
    double shaded = 0;
    double all = 0;
    if (Plan.Shape == gsBars) {
        // All bars are equally meaningful by height alone, so heights of 10, 30 and 60 with the
        // middle one shaded give 30 / 100 = 0.3. The vertical scale cancels out.
        for (const TGraphBar &bar : Plan.Bars) {
            all += bar.Rect.height();
            shaded += bar.Shaded ? bar.Rect.height() : 0;
        }
        return shaded / all;
    }
    // The curve is an open line. One point on the axis below each end turns it into the region
    // under the curve, whose area stands for all the probability drawn.
    QPolygonF under = Plan.Curve;
    under.prepend(QPointF(Plan.Curve.first().x(), Plan.Plot.bottom()));
    under.append(QPointF(Plan.Curve.last().x(), Plan.Plot.bottom()));
    // A range that lies outside its bounds can shade two separate areas, so the areas are summed.
    for (const QPolygonF &area : Plan.ShadedAreas)
        shaded += Area(area);
    return shaded / Area(under);
}

bool Finite(const QPointF &Point) {
    return std::isfinite(Point.x()) && std::isfinite(Point.y());
}

// The pixel of x on the plan's horizontal axis.
double PixelOf(const TGraphPlan &Plan, Extended X) {
    // Lo and Hi count from Origin, so Origin is subtracted from X first. With Origin 0, Lo -5 and
    // Hi 5, X = 0 gives 0.5, the middle of the plot. The subtraction and division run in Extended
    // and only the ratio becomes a double, which keeps small distances beside a large mean.
    return Plan.Plot.left() +
           double((X - Plan.Origin - Plan.Lo) / (Plan.Hi - Plan.Lo)) * Plan.Plot.width();
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs its namesake once for each row, with
// init before every run. The inline _data slots forward to shared row functions, so the same
// inputs are held to several different rules. A pair must keep matching names, or the test runs
// without its rows.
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
    void everyRowDrawsToScale_data();
    void everyRowDrawsToScale();
    void shadedShareIsTheProbability_data() { ReferenceRows(); }
    void shadedShareIsTheProbability();
    void levelsAreTheDistributionFunction_data() { ReferenceRows(); }
    void levelsAreTheDistributionFunction();
    void momentsLine_data() { ReferenceRows(); }
    void momentsLine();
    void unboundedDensitiesAreCut_data();
    void unboundedDensitiesAreCut();
    void finiteSupportsBoundTheCurve_data();
    void finiteSupportsBoundTheCurve();
    void sameQuestion();
    void boundQuestionsShadeTheSolvedRange();
};

// The rule under test is the smallest 1, 2 or 5 times a power of ten that is not below the rough
// step: 0.00013 gives 0.0002 and 3.3e11 gives 5e11. A rough step that is already round stays as it
// is, while 1.01 moves up to 2.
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
    // The result is narrowed to double, for which QCOMPARE allows a small relative difference, so
    // the last digits of the power of ten do not matter.
    QCOMPARE(double(RoundStep(rough)), step);
}

// Exponents are written with a capital E and no padding. A whole number such as 1e12 is still
// written out in full, while 1e-9 and 2.5e300 take the short form.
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

void TestPDFGraph::viewCoversTheDistributionAndTheBounds_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<double>("lo");   // the view reaches at least this far down
    QTest::addColumn<double>("hi");   // and up
    QTest::addColumn<double>("most"); // and spans at most this much
    // 1e-6 of a normal distribution lies beyond 4.89 deviations.
    QTest::newRow("standard normal") << Normal(0, 1, rtLe, 0) << -4.89 << 4.89 << 11.0;
    // The limits scale with the deviation: 100 - 4.89 * 10 = 51.1 and 100 + 4.89 * 10 = 148.9.
    QTest::newRow("shifted and wide") << Normal(100, 10, rtLe, 100) << 51.1 << 148.9 << 110.0;
    // The bound at 20 lies far outside the central part and pulls the upper end out to it. The
    // view then needs 24.89, and 27 leaves room for a margin but not for a view widened on both
    // sides alike.
    QTest::newRow("widened to a bound") << Normal(0, 1, rtGe, 20) << -4.89 << 20.0 << 27.0;
    QTest::newRow("widened to both") << Normal(0, 1, rtLtLt, -30, 8) << -30.0 << 8.0 << 42.0;
    // Binomial(20, 0.3): P(X > 15) is 5e-7, the rest beyond 1e-7 or more.
    QTest::newRow("binomial") << Binomial(20, 0.3L, rtLe, 5) << 0.0 << 14.0 << 18.0;
    // No outcome exists above 20, yet the bound at 40 must still be visible, so the view runs on
    // past the possible values.
    QTest::newRow("binomial bound beyond n") << Binomial(20, 0.3L, rtLe, 40) << 0.0 << 40.0 << 42.0;
    // Poisson(3): P(X > 13) is below 5e-7.
    QTest::newRow("Poisson") << Poisson(3, rtGe, 2) << 0.0 << 12.0 << 16.0;
    // t(5): P(|X| > 28.48) is 1e-6. The Cauchy distribution (t(1)) would need +-636620: its view
    // ends 50 quartile ranges beyond the quartiles (+-101), past the central 99% (+-63.66).
    QTest::newRow("t 5") << Ask("t", {5}, rtLe, 0) << -28.47 << 28.47 << 61.0;
    QTest::newRow("Cauchy") << Ask("t", {1}, rtLe, 0) << -101.0 << 101.0 << 215.0;
    // Exponential(1): from the support's end 0 to P(X > 14.51) = 5e-7.
    QTest::newRow("exponential") << Ask("exponential", {1}, rtLe, 1) << 0.0 << 14.5 << 16.0;
}

void TestPDFGraph::viewCoversTheDistributionAndTheBounds() {
    QFETCH(TGraphInput, input);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, most);
    const TGraphPlan plan = PlanGraph(input, Medium);
    // With the origin at 0, Lo and Hi are plain x values and can be compared with the columns
    // directly.
    QCOMPARE(plan.Origin, Extended(0));
    QVERIFY2(plan.Lo <= lo, qPrintable(QString::number(double(plan.Lo))));
    QVERIFY2(plan.Hi >= hi, qPrintable(QString::number(double(plan.Hi))));
    // Without an upper limit on the span, a view far too wide would pass both checks above.
    QVERIFY2(plan.Hi - plan.Lo <= most, qPrintable(QString::number(double(plan.Hi - plan.Lo))));
    for (const TGraphMarker &marker : plan.Markers)
        QVERIFY(marker.X >= plan.Plot.left() && marker.X <= plan.Plot.right());
}

void TestPDFGraph::ticksAreRoundAndInView() {
    QFETCH(TGraphInput, input);
    const TGraphPlan plan = PlanGraph(input, Medium);
    for (const QVector<TGraphTick> *ticks : {&plan.XTicks, &plan.YTicks}) {
        // A spike may have no vertical ticks at all. Everywhere else two are required, since a
        // single tick gives no step to read the scale by.
        QVERIFY(ticks->size() >= (ticks == &plan.YTicks && plan.Shape == gsSpike ? 0 : 2));
        for (int i = 1; i < ticks->size(); ++i) {
            // The step is a difference of two tick values and carries their rounding error. It is
            // reduced by a billionth before RoundStep sees it: a step of 0.2 that came out a hair
            // too large would otherwise round up to 0.5, while the reduced one comes back to 0.2.
            const Extended step = (*ticks)[i].Value - (*ticks)[i - 1].Value;
            QVERIFY(step > 0);
            // 1, 2 or 5 times a power of ten, the same all along.
            QVERIFY(std::fabs(RoundStep(step * (1 - 1e-9L)) - step) <= step * 1e-9L);
            // Comparing with the first step, not the previous one, keeps small drifts from adding
            // up unnoticed along the axis.
            QVERIFY(std::fabs(step - ((*ticks)[1].Value - (*ticks)[0].Value)) <= step * 1e-9L);
        }
    }
    for (const TGraphTick &tick : plan.XTicks) {
        // Tick values are on the same scale as Lo and Hi, which counts from Origin. The position
        // below gets a hundredth of a pixel of slack because it went through the conversion to
        // pixels.
        QVERIFY(tick.Value >= plan.Lo && tick.Value <= plan.Hi);
        QVERIFY(tick.Pos >= plan.Plot.left() - 0.01 && tick.Pos <= plan.Plot.right() + 0.01);
    }
    // Whole outcomes are labelled by whole numbers.
    if (RowOf(input.Question).Discrete)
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
    // The deviation is about 31.6, and 4.89 of them to each side make about 310 outcomes, still
    // below the limit. With a mean of 10000 the deviation is 100 and the same reach covers about
    // 980.
    QTest::newRow("Poisson, bars") << Poisson(1000, rtLe, 1000) << gsBars;
    QTest::newRow("Poisson, merged") << Poisson(10000, rtLe, 10000) << gsEnvelope;
    // The distribution itself needs only some 14 outcomes. The bound at 1000 alone takes the view
    // past the limit, so the choice must follow the outcomes in view, not the spread.
    QTest::newRow("small, widened past 400") << Poisson(3, rtLe, 1000) << gsEnvelope;
}

void TestPDFGraph::barsMergeBeyondFourHundredOutcomes() {
    QFETCH(TGraphInput, input);
    QFETCH(TGraphShape, shape);
    const TGraphPlan plan = PlanGraph(input, Medium);
    QCOMPARE(plan.Shape, shape);
    // Checks the limit in both directions: bars exactly when the outcomes in view fit into
    // MaxBars, and an envelope exactly when they do not.
    QCOMPARE(plan.OutcomesInView <= MaxBars, shape == gsBars);
    if (shape == gsBars) {
        // Every outcome in view has its own bar, even one too improbable to show any height.
        QCOMPARE(plan.Bars.size(), plan.OutcomesInView);
        QVERIFY(plan.Curve.isEmpty());
    } else {
        QVERIFY(plan.Bars.isEmpty());
        QVERIFY(plan.Curve.size() > 100);
    }
    // To scale: the highest bar or point is the largest probability, just below the top.
    double highest = plan.Plot.bottom();
    // Pixel rows grow downwards, so the highest point is the smallest y. The plan fills either the
    // bars or the curve, and the empty one leaves the value unchanged.
    for (const TGraphBar &bar : plan.Bars)
        highest = std::min(highest, bar.Rect.top());
    for (const QPointF &point : plan.Curve)
        highest = std::min(highest, point.y());
    // The axis ends at 1.08 times the largest value, so in a plot 324 pixels high the largest
    // probability stands 300 pixels up. One pixel of difference is allowed.
    QVERIFY(std::fabs(plan.Plot.bottom() - highest - plan.Plot.height() / 1.08) < 1.0);
}

void TestPDFGraph::shadedBarsAreTheRange_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("outcomes"); // the shaded ones of 0 to 10
    // The entries are indexed by the value of TRangeType and must follow the order of that
    // enumeration. The bounds are 3 and 6, and a range with one end uses only the 3: the second
    // entry is X < 3 and so holds 0 1 2. A strict sign drops the bound itself, as in 3 < X < 6,
    // which leaves 4 5.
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
    // The outcomes are collected from left to right, so the joined text also proves that the bars
    // stand in rising order.
    for (const TGraphBar &bar : plan.Bars)
        if (bar.Shaded)
            shaded << QString::number(bar.Outcome);
    QCOMPARE(shaded.join(QLatin1Char(' ')), outcomes);
}

void TestPDFGraph::emptyAndFullRanges_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<bool>("full");
    // No whole number lies strictly between 4 and 5, so the range is empty although its bounds are
    // in order.
    QTest::newRow("binomial, nothing between") << Binomial(10, 0.5L, rtLtLt, 4, 5) << false;
    QTest::newRow("binomial, inverted") << Binomial(10, 0.5L, rtLeLe, 6, 4) << false;
    // X <= 4 or X >= 5 leaves no whole number out, so every bar is shaded.
    QTest::newRow("binomial, outside covers all") << Binomial(10, 0.5L, rtOutLeGe, 4, 5) << true;
    QTest::newRow("Poisson, below 0") << Poisson(4, rtLt, 0) << false;
    QTest::newRow("Poisson, from 0") << Poisson(4, rtGe, 0) << true;
    QTest::newRow("normal, inverted") << Normal(0, 1, rtLeLe, 1, -1) << false;
    // A single point of a continuous distribution has no probability and therefore no area to
    // shade.
    QTest::newRow("normal, a point") << Normal(0, 1, rtEq, 0.5) << false;
    // X < 1 or X > -1 holds for every x. The two parts overlap, and the plan must give one area
    // over the whole view, not two that cover each other.
    QTest::newRow("normal, outside inverted") << Normal(0, 1, rtOutLtGt, 1, -1) << true;
    QTest::newRow("envelope, empty") << Binomial(100000, 0.5L, rtLtLt, 50000, 50001) << false;
    QTest::newRow("envelope, full") << Binomial(100000, 0.5L, rtOutLeGe, 50000, 50001) << true;
}

void TestPDFGraph::emptyAndFullRanges() {
    QFETCH(TGraphInput, input);
    QFETCH(bool, full);
    const TGraphPlan plan = PlanGraph(input, Medium);
    // An empty range still has a graph; only its shading is missing.
    QVERIFY(plan.Shape != gsNone);
    if (plan.Shape == gsBars) {
        for (const TGraphBar &bar : plan.Bars)
            QCOMPARE(bar.Shaded, full);
        return;
    }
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
    // The small picture leaves the labels the least room and so forces the most shifting of texts.
    const QSizeF smallest(320, 240);
    QTest::newRow("bounds side by side") << Normal(0, 1, rtLeLe, -0.01L, 0.01L) << Medium;
    QTest::newRow("bounds at one place") << Binomial(20, 0.3L, rtLeLe, 6, 6) << Medium;
    QTest::newRow("small picture") << Binomial(20, 0.3L, rtOutLeGe, 3, 4) << smallest;
    QTest::newRow("long labels") << Poisson(1e12L, rtLtLt, 0, 1) << Medium;
    QTest::newRow("long labels, small") << Poisson(1e12L, rtLtLt, 0, 1) << smallest;
    QTest::newRow("scientific ticks") << Normal(1e-200L, 1e-300L, rtLe, 1e-200L) << smallest;
    QTest::newRow("labelled from the mean") << Normal(1e6L, 1e-300L, rtGe, 1e6L) << smallest;
    QTest::newRow("largest n") << Binomial(2147483647, 0.5L, rtOutLtGt, 1073741000, 1073742000)
                               << Medium;
    QTest::newRow("inverse normal") << InverseNormal(rtLeLe, feFixA, 0.4L, 0, 1.28155L) << smallest;
    QTest::newRow("wide") << Normal(0, 1, rtLe, 0) << QSizeF(2000, 300);
    // The levels of the cumulative view: close together, pushed apart beside the axis.
    QTest::newRow("cumulative, close levels")
        << Cumulative(Normal(0, 1, rtLeLe, -0.01L, 0.01L)) << Medium;
    QTest::newRow("cumulative, one outcome")
        << Cumulative(Binomial(20, 0.3L, rtLeLe, 6, 6)) << smallest;
    QTest::newRow("cumulative, outside, small")
        << Cumulative(Binomial(20, 0.3L, rtOutLeGe, 3, 4)) << smallest;
    QTest::newRow("cumulative, near 0 and 1")
        << Cumulative(Normal(0, 1, rtOutLtGt, -4, 4)) << smallest;
    QTest::newRow("cut density, small")
        << Ask("beta", {0.5L, 0.5L}, rtLeLe, 0.2L, 0.3L) << smallest;
    // Two ends close together, their labels in two rows: the upper one's line passes the lower
    // label.
    TGraphInput stacked = Ask("exponential", {0.5L}, rtLeLe, 0.3L, 1);
    // With A as the probability and B as the fixed lower end, this asks P(1 <= X <= B) = 0.3 at
    // rate 0.5. Then e^-0.5 - e^(-0.5 B) = 0.3, so e^(-0.5 B) = 0.30653 and B = 2.364875.
    stacked.Question.Bound = true;
    stacked.Question.FixEnd = feFixA;
    stacked.Answer = 2.364875L;
    QTest::newRow("stacked bound labels") << stacked << Medium;
    QTest::newRow("stacked bound labels, cumulative") << Cumulative(stacked) << Medium;
}

void TestPDFGraph::textsNeverOverlap() {
    QFETCH(TGraphInput, input);
    QFETCH(QSizeF, size);
    // Rows without an answer get one, so that the answer line is laid out at its full width with a
    // number in it.
    input.Answer = input.Answer.value_or(0.1234567L);
    const TGraphPlan plan = PlanGraph(input, size);
    const QVector<QPair<QString, QRectF>> texts = Texts(plan);
    // Guards against an empty success: a plan that left its texts out would have nothing to
    // overlap.
    QVERIFY(texts.size() >= 6);
    const QRectF picture(QPointF(0, 0), plan.Size);
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(picture.contains(texts[i].second), qPrintable(texts[i].first));
        // Starting at i + 1 compares each pair once and no text with itself. Rectangles that
        // merely share an edge do not count as intersecting.
        for (int j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].second.intersects(texts[j].second),
                     qPrintable(texts[i].first + QStringLiteral(" meets ") + texts[j].first));
    }
    // No bound's line runs through a text.
    for (const TGraphMarker &marker : plan.Markers) {
        // A marker can have its line in several pieces, which leaves gaps for texts in its way. At
        // least one piece must remain, or the bound would be labelled but not drawn.
        QVERIFY(!marker.Lines.isEmpty());
        // An upright line spans a rectangle of no width, and QRectF::intersects is false for such
        // a rectangle whatever it crosses. Half a pixel on each side gives it a width, without
        // which this check could not fail.
        for (const QLineF &line : marker.Lines)
            for (const auto &[what, rect] : texts)
                QVERIFY2(!rect.intersects(QRectF(line.p1(), line.p2()).adjusted(-0.5, 0, 0.5, 0)),
                         qPrintable(marker.Label.Text + QStringLiteral(" crosses ") + what));
    }
}

void TestPDFGraph::extremesStayBounded() {
    QFETCH(TGraphInput, input);
    QFETCH(TGraphShape, shape);
    const TGraphPlan plan = PlanGraph(input, Medium);
    QCOMPARE(plan.Shape, shape);
    // The limits are fixed numbers, the same for ten trials as for two thousand million, so the
    // size of a plan cannot grow with the parameters or the bounds.
    QVERIFY(plan.Curve.size() <= 2500);
    QVERIFY(plan.Bars.size() <= MaxBars);
    QVERIFY(plan.XTicks.size() <= 20);
    QVERIFY(plan.YTicks.size() <= 20);
    // The width divides every conversion from x to pixels, so it must be above 0 even where all
    // the probability sits at one point.
    QVERIFY(plan.Hi > plan.Lo);
    for (const QPointF &point : plan.Curve)
        QVERIFY(std::isfinite(point.x()) && std::isfinite(point.y()));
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
    // The accuracy counts decimals and keeps trailing zeros: 0.08953 at 3 places is written 0.090.
    // The rows that leave it alone show seven places.
    normal.Accuracy = 3;
    QTest::newRow("normal") << normal << "Normal Distribution: \u03bc = 0, \u03c3 = 1"
                            << "P(X < -1.5 or X \u2265 2) = 0.090";
    QTest::newRow("bound beyond the counts")
        << Ask("binomial", {10, 0.5L}, rtLe, 1e4900L) << "Binomial Distribution: n = 10, p = 0.5"
        << "P(X \u2264 1E4900)";
    QTest::newRow("Poisson, no answer yet")
        << Poisson(1e12L, rtGt, 5) << "Poisson Distribution: \u03bc = 1000000000000"
        << "P(X > 5)";
    // For a bound question the solved end moves into the range and the probability asked stands on
    // the right, the reverse of an ordinary question.
    QTest::newRow("inverse normal") << InverseNormal(rtLe, feFixA, 0.95L, 0, 1.6448536269514722L)
                                    << "Inverse Normal Distribution: \u03bc = 0, \u03c3 = 1"
                                    << "P(X \u2264 1.6448536) = 0.9500000";
    // B = 2 is fixed and the lower end has not been found, so the letter A stands in its place.
    // The probability is known from the question and is written all the same.
    QTest::newRow("inverse normal, unsolved")
        << InverseNormal(rtLeLt, feFixB, 0.5L, 2, std::nullopt)
        << "Inverse Normal Distribution: \u03bc = 0, \u03c3 = 1"
        << "P(A \u2264 X < 2) = 0.5000000";
    QTest::newRow("t") << Ask("t", {5}, rtGt, 2) << "Student t Distribution: \u03bd = 5"
                       << "P(X > 2)";
    QTest::newRow("F") << Ask("f", {5, 10}, rtLe, 2.5L) << "F Distribution: d1 = 5, d2 = 10"
                       << "P(X \u2264 2.5)";
    QTest::newRow("hypergeometric") << Ask("hypergeometric", {50, 10, 5}, rtLeLe, 1, 2)
                                    << "Hypergeometric Distribution: N = 50, K = 10, n = 5"
                                    << "P(1 \u2264 X \u2264 2)";
    TGraphInput quantile = Ask("gamma", {2, 1.5L}, rtGe, 0.05L);
    quantile.Question.Bound = true;
    quantile.Answer = 7.1158L;
    QTest::newRow("gamma, a bound") << quantile << "Gamma Distribution: k = 2, \u03b8 = 1.5"
                                    << "P(X \u2265 7.1158000) = 0.0500000";
    // A whole-number bound holds more than the probability asked: the line writes what the
    // range found holds (exact sums: 1 - 0.7^7; the binomial terms from 8 to 20; the
    // hypergeometric points 1 and 2).
    TGraphInput count = Ask("geometric", {0.3L}, rtLe, 0.9L);
    count.Question.Bound = true;
    count.Answer = 7;
    QTest::newRow("geometric, a bound") << count << "Geometric Distribution: p = 0.3"
                                        << "P(X \u2264 7) = 0.9176457";
    TGraphInput upper = Binomial(20, 0.3L, rtGe, 0);
    // Overwrites the whole-number bound given to Binomial with the probability 0.2. P(X >= 9) is
    // about 0.113 and too small, P(X >= 8) is 0.228, so 8 is the highest lower bound that still
    // holds 0.2.
    upper.Question.A = 0.2L;
    upper.Question.Bound = true;
    upper.Answer = 8;
    QTest::newRow("binomial, a lower bound") << upper << "Binomial Distribution: n = 20, p = 0.3"
                                             << "P(X \u2265 8) = 0.2277282";
    // The lower end is fixed at 1 and a probability of 0.5 is asked. The outcome 1 alone holds
    // about 0.347 and 2 adds about 0.322, so the range closes at 2 with 0.669.
    TGraphInput between = Ask("hypergeometric", {50, 10, 8}, rtLeLe, 0.5L, 1);
    between.Question.Bound = true;
    between.Question.FixEnd = feFixA;
    between.Answer = 2;
    QTest::newRow("hypergeometric, the upper end")
        << between << "Hypergeometric Distribution: N = 50, K = 10, n = 8"
        << "P(1 \u2264 X \u2264 2) = 0.6689830";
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
    // The markers come in the order of the ends, A before B, whichever of them was solved.
    QCOMPARE(plan.Markers.size(), 2);
    QCOMPARE(plan.Markers[0].Label.Text, QStringLiteral("A = 0"));
    QVERIFY(!plan.Markers[0].Solved);
    QCOMPARE(plan.Markers[1].Label.Text, QStringLiteral("B = 1.2815516"));
    QVERIFY(plan.Markers[1].Solved);
    QCOMPARE(plan.ShadedAreas.size(), 1);
    const QRectF shaded = plan.ShadedAreas.first().boundingRect();
    // The shading must end at the very place where the marker's line stands, not at the nearest
    // point of the curve.
    QCOMPARE(shaded.left(), plan.Markers[0].X);
    QCOMPARE(shaded.right(), plan.Markers[1].X);

    // Without an answer only the fixed end is marked and nothing is shaded.
    const TGraphPlan unsolved =
        PlanGraph(InverseNormal(rtLeLe, feFixA, 0.4L, 0, std::nullopt), Medium);
    QCOMPARE(unsolved.Markers.size(), 1);
    QVERIFY(unsolved.ShadedAreas.isEmpty());
}

void TestPDFGraph::rejectedParametersDrawNoGraph() {
    // One case for each parameter that can be out of range: a probability above 1, a negative
    // number of trials, a negative mean and a negative deviation.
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
        // A plan without a graph carries its reason in Message and leaves the drawing lists empty,
        // so nothing half computed can be drawn beside it.
        QCOMPARE(plan.Message, c.message);
        QVERIFY(plan.Curve.isEmpty() && plan.Bars.isEmpty() && plan.XTicks.isEmpty());
    }
}

// Every row of the table, with its defaults and with the parameters that stretch it, in both
// views: something is drawn, to scale, inside the plot, with no coordinate that is not a number.
void TestPDFGraph::everyRowDrawsToScale_data() {
    QTest::addColumn<TGraphInput>("input");
    const auto add = [](const QString &name, const TGraphInput &input) {
        QTest::newRow(qPrintable(name)) << input;
        QTest::newRow(qPrintable(name + QStringLiteral(", cumulative"))) << Cumulative(input);
    };
    for (int row = 0; row < int(Distributions().size()); ++row) {
        const TDistribution &dist = Distributions()[row];
        const TParams params = DefaultParams(dist);
        TGraphInput input = Ask(dist.Name, params, rtLeLe, 0, 0);
        // The quartiles serve as bounds, which places the range in the middle of any distribution,
        // whatever its scale, and makes it hold roughly half of the probability. A distribution
        // added to the table is covered without a bound chosen by hand.
        const Extended lo = dist.Exact.LowerQuantile(params, 0.25L);
        const Extended hi = dist.Exact.LowerQuantile(params, 0.75L);
        // A discrete row takes whole numbers as bounds, so the quartiles are rounded down to
        // outcomes.
        input.Question.A = dist.Discrete ? std::floor(lo) : lo;
        input.Question.B = dist.Discrete ? std::floor(hi) : hi;
        add(QString::fromLatin1(dist.Name), input);
        // The same input with one end only: rtGt reads A and ignores the B left in the copy.
        TGraphInput above = input;
        above.Question.Range = rtGt;
        add(QString::fromLatin1(dist.Name) + QStringLiteral(" above"), above);
    }
    add(QStringLiteral("gamma shape 0.5"), Ask("gamma", {0.5L, 1}, rtLe, 1));
    add(QStringLiteral("beta 0.5 0.5"), Ask("beta", {0.5L, 0.5L}, rtOutLtGt, 0.1L, 0.9L));
    add(QStringLiteral("beta 2 0.5"), Ask("beta", {2, 0.5L}, rtGe, 0.9L));
    add(QStringLiteral("F 1 10"), Ask("f", {1, 10}, rtGt, 4));
    add(QStringLiteral("chi-square 1"), Ask("chisq", {1}, rtLe, 3.84L));
    add(QStringLiteral("t 1"), Ask("t", {1}, rtLtLt, -1, 1));
    add(QStringLiteral("lognormal sigma 3"), Ask("lognormal", {0, 3}, rtLe, 1));
    add(QStringLiteral("uniform far"), Ask("uniform", {1e6L, 1e6L + 1}, rtLe, 1e6L + 0.5L));
    // With p = 1 the first trial succeeds, so the outcome 1 is certain.
    add(QStringLiteral("geometric p 1"), Ask("geometric", {1}, rtEq, 1));
    add(QStringLiteral("negative binomial r 0.1"), Ask("negbinomial", {0.1L, 0.5L}, rtGe, 1));
    // When all 50 are drawn, all 10 are among them, so the outcome 10 is certain.
    add(QStringLiteral("hypergeometric all drawn"), Ask("hypergeometric", {50, 10, 50}, rtEq, 10));
}

void TestPDFGraph::everyRowDrawsToScale() {
    QFETCH(TGraphInput, input);
    const TGraphPlan plan = PlanGraph(input, Medium);
    // The plan's own message goes into the failure text, since a missing graph gives its reason
    // there.
    QVERIFY2(plan.Shape != gsNone, qPrintable(plan.Message));
    QCOMPARE(plan.Cumulative, input.Cumulative);
    const QRectF plot = plan.Plot.adjusted(-0.01, -0.01, 0.01, 0.01);
    QVERIFY(!plan.Curve.isEmpty() || !plan.Bars.isEmpty());
    double highest = plan.Plot.bottom();
    for (const QPointF &point : plan.Curve) {
        // Tested before the comparison with the plot, so that a coordinate that is no number is
        // reported as that and not as a point outside.
        QVERIFY(Finite(point));
        QVERIFY2(
            plot.contains(point),
            qPrintable(QStringLiteral("%1, %2 outside the plot").arg(point.x()).arg(point.y())));
        highest = std::min(highest, point.y());
    }
    for (const TGraphBar &bar : plan.Bars) {
        QVERIFY(Finite(bar.Rect.topLeft()) && Finite(bar.Rect.bottomRight()));
        QVERIFY(bar.Rect.top() >= plot.top() && bar.Rect.bottom() <= plot.bottom());
        highest = std::min(highest, bar.Rect.top());
    }
    for (const QPolygonF &area : plan.ShadedAreas)
        for (const QPointF &point : area)
            QVERIFY(Finite(point) && plot.contains(point));
    if (input.Cumulative) {
        // P(X <= x) never falls, and climbs from near 0 to near 1 across the view, which leaves
        // out at most 1% (the level 1 stands 1/1.08 of the height up).
        for (int i = 1; i < plan.Curve.size(); ++i) {
            QVERIFY(plan.Curve[i].x() >= plan.Curve[i - 1].x() - 1e-9);
            // Pixel rows grow downwards, so a rising probability means a y that falls or stays.
            // The tiny slack allows for rounding on level stretches.
            QVERIFY(plan.Curve[i].y() <= plan.Curve[i - 1].y() + 1e-9);
        }
        // The height of probability 1 in pixels. The last point must reach 99% of it without
        // passing it, and the first may stand at most 1% of it above the axis.
        const double one = plan.Plot.height() / 1.08;
        QVERIFY(plan.Plot.bottom() - plan.Curve.last().y() >= 0.99 * one - 0.01);
        QVERIFY(plan.Plot.bottom() - plan.Curve.last().y() <= one + 0.01);
        QVERIFY(plan.Plot.bottom() - plan.Curve.first().y() <= 0.01 * one + 0.01);
    } else if (plan.Clipped) {
        // A cut density is drawn up to the edge of the plot, without the margin that the other
        // graphs keep above their largest value.
        QCOMPARE(highest, plan.Plot.top());
    } else if (plan.Shape != gsSpike) {
        // To scale: the highest value drawn is the top of the values, just below the axis's top.
        QVERIFY2(std::fabs(plan.Plot.bottom() - highest - plan.Plot.height() / 1.08) < 1.0,
                 qPrintable(QString::number(highest)));
    }
}

// The shaded area's share of the area under the curve (or of the bars' heights) is the range's
// probability.
void TestPDFGraph::shadedShareIsTheProbability() {
    QFETCH(int, index);
    const TReference &reference = References[index];
    const TGraphPlan plan = PlanGraph(ReferenceInput(reference), Medium);
    // A cut curve would lack the area above the cut and give a wrong share, so it is ruled out
    // before ShadedShare measures anything.
    QVERIFY(plan.Shape == gsCurve || plan.Shape == gsBars);
    QVERIFY(!plan.Clipped);
    // With P(X <= B) = 0.8 and 0.3 below A, half of the drawn area must be shaded. The tolerance
    // has to cover the tails outside the view and the straight lines between the curve's points.
    const double probability = double(Read(reference.AtB) - Read(reference.BelowA));
    const double share = ShadedShare(plan);
    QVERIFY2(std::fabs(share - probability) < 0.004,
             qPrintable(QStringLiteral("%1 shaded for %2").arg(share).arg(probability)));
}

// In the cumulative view the levels at the range's ends are P(X < A) and P(X <= B), at their
// heights, written beside the axis, and the band between them is the range's probability.
void TestPDFGraph::levelsAreTheDistributionFunction() {
    QFETCH(int, index);
    const TReference &reference = References[index];
    TGraphInput input = Cumulative(ReferenceInput(reference));
    input.Accuracy = 4;
    const TGraphPlan plan = PlanGraph(input, Medium);
    QVERIFY(plan.Cumulative);
    QCOMPARE(plan.Levels.size(), 2);
    // The levels come from the top down, so the first belongs to B and the second to A. For a
    // discrete row the lower one is P(X < A), which leaves the step at A itself inside the band.
    const Extended expected[] = {Read(reference.AtB), Read(reference.BelowA)};
    const double top = plan.Plot.height() / 1.08;
    for (int i = 0; i < 2; ++i) {
        const TGraphLevel &level = plan.Levels[i];
        QVERIFY2(std::fabs(level.Value - expected[i]) <= 1e-13L,
                 qPrintable(QString::number(double(level.Value), 'g', 17)));
        // The level 1 stands at 1/1.08 of the plot's height, and every other level at its own
        // fraction of that: 0.5 is halfway up to it.
        QVERIFY(std::fabs(level.Y - (plan.Plot.bottom() - double(expected[i]) * top)) < 0.01);
        QCOMPARE(level.Label.Text, FloatToShownText(expected[i], 4));
        // The text ends left of the plot, in the margin, so it does not cover the curve or the
        // band.
        QVERIFY(level.Label.Rect.right() < plan.Plot.left());
    }
    // The level's line meets the curve at its end of the range.
    QVERIFY(std::fabs(plan.Levels[0].X - PixelOf(plan, Read(reference.B))) < 0.01);
    QVERIFY(std::fabs(plan.Levels[1].X - PixelOf(plan, Read(reference.A))) < 0.01);
    QCOMPARE(plan.ShadedAreas.size(), 1);
    const QRectF band = plan.ShadedAreas.first().boundingRect();
    // The band's height is measured in units of the level 1: levels of 0.8 and 0.3 at 300 pixels
    // for 1 give a band 150 pixels high, and 150 / 300 = 0.5.
    QVERIFY(std::fabs(band.height() / top - double(Read(reference.AtB) - Read(reference.BelowA))) <
            1e-4);
    // The band runs across the whole plot, as it marks a span of levels and not an area under the
    // curve.
    QCOMPARE(band.left(), plan.Plot.left());
    QCOMPARE(band.right(), plan.Plot.right());
}

void TestPDFGraph::momentsLine() {
    QFETCH(int, index);
    const TReference &reference = References[index];
    const TGraphPlan plan = PlanGraph(ReferenceInput(reference), QSizeF(900, 500));
    // The expected line is compared as text, so its wording, symbols and rounding are all part of
    // the check.
    QCOMPARE(plan.Moments.Text, QString::fromLatin1(reference.Moments));
    // Under the title, above the question.
    QVERIFY(plan.Moments.Rect.top() >= plan.Title.Rect.bottom());
    QVERIFY(plan.Moments.Rect.bottom() <= plan.AnswerText.Rect.top());
}

void TestPDFGraph::unboundedDensitiesAreCut_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::addColumn<QString>("where"); // "" for a density that is bounded
    // A gamma density with a shape below 1 grows without bound towards 0. Chi-square with 1 degree
    // of freedom is such a gamma with shape 0.5, F does the same for d1 below 2, and beta has one
    // such end for each parameter below 1.
    QTest::newRow("gamma shape 0.5") << Ask("gamma", {0.5L, 2}, rtLe, 1) << "x = 0";
    QTest::newRow("chi-square 1") << Ask("chisq", {1}, rtGe, 3.84L) << "x = 0";
    QTest::newRow("F d1 1") << Ask("f", {1, 10}, rtLe, 1) << "x = 0";
    QTest::newRow("beta 0.5 0.5") << Ask("beta", {0.5L, 0.5L}, rtLe, 0.5L) << "x = 0 and x = 1";
    QTest::newRow("beta 2 0.5") << Ask("beta", {2, 0.5L}, rtGe, 0.5L) << "x = 1";
    // The borderline cases: at shape 1, d1 = 2 or 2 degrees of freedom the density is at its
    // highest at 0 but finite there, so nothing may be cut.
    QTest::newRow("gamma shape 1") << Ask("gamma", {1, 1}, rtLe, 1) << "";
    QTest::newRow("F d1 2") << Ask("f", {2, 10}, rtLe, 1) << "";
    QTest::newRow("chi-square 2") << Ask("chisq", {2}, rtLe, 1) << "";
}

// A density that grows without bound is drawn cut at a height a few times its height between the
// quartiles, the picture saying so; the rest stays to scale.
void TestPDFGraph::unboundedDensitiesAreCut() {
    QFETCH(TGraphInput, input);
    QFETCH(QString, where);
    const TGraphPlan plan = PlanGraph(input, Medium);
    QCOMPARE(plan.Shape, gsCurve);
    // The cut and the note belong together: a curve is never cut without the picture saying where,
    // and a bounded one carries no note.
    QCOMPARE(plan.Clipped, !where.isEmpty());
    QCOMPARE(plan.Note.Text.isEmpty(), where.isEmpty());
    if (where.isEmpty())
        return;
    QVERIFY2(plan.Note.Text.endsWith(where), qPrintable(plan.Note.Text));
    QVERIFY(std::isfinite(plan.YMax) && plan.YMax > 0);
    int atTop = 0;
    for (const QPointF &point : plan.Curve) {
        QVERIFY(Finite(point) && point.y() >= plan.Plot.top());
        // Counts the points that lie exactly on the top edge. A cut point is set to that edge, so
        // the exact comparison is meant.
        atTop += point.y() == plan.Plot.top();
    }
    QVERIFY(atTop >= 1);
    // The axis's ticks reach the cut: the values under it are written true.
    QVERIFY(!plan.YTicks.isEmpty() && plan.YTicks.last().Value <= plan.YMax);
    const QRectF picture(QPointF(0, 0), plan.Size);
    QVERIFY(picture.contains(plan.Note.Rect));
}

void TestPDFGraph::finiteSupportsBoundTheCurve_data() {
    QTest::addColumn<TGraphInput>("input");
    QTest::newRow("beta") << Ask("beta", {2, 3}, rtLe, 0.5L);
    // Both bounds lie outside the support from 2 to 5. The view widens to 1 and 6, but the curve
    // and the shading must stay between 2 and 5.
    QTest::newRow("uniform") << Ask("uniform", {2, 5}, rtLeLe, 1, 6);
    QTest::newRow("exponential") << Ask("exponential", {1}, rtLtLt, -2, 1);
    QTest::newRow("gamma") << Ask("gamma", {2, 1}, rtLe, -1);
    QTest::newRow("lognormal") << Ask("lognormal", {0, 1}, rtLe, 1);
    QTest::newRow("beta, cut, outside") << Ask("beta", {0.5L, 0.5L}, rtOutLtGt, 0.1L, 0.9L);
    QTest::newRow("uniform, outside") << Ask("uniform", {2, 5}, rtOutLeGe, 3, 4);
}

// A support with a finite end: the curve starts (or ends) there and not beyond, even where the
// bounds widen the view past it.
void TestPDFGraph::finiteSupportsBoundTheCurve() {
    QFETCH(TGraphInput, input);
    const TGraphPlan plan = PlanGraph(input, Medium);
    QCOMPARE(plan.Shape, gsCurve);
    const TDistribution &row = RowOf(input.Question);
    // Every row here has a finite lower end, so it is checked without a condition. The upper end
    // can be infinite, as for the exponential, and is checked only where it is finite.
    const Extended low = row.SupportLow(input.Question.Params);
    const Extended high = row.SupportHigh(input.Question.Params);
    QVERIFY(std::fabs(plan.Curve.first().x() - PixelOf(plan, low)) < 0.01);
    if (std::isfinite(high))
        QVERIFY(std::fabs(plan.Curve.last().x() - PixelOf(plan, high)) < 0.01);
    QVERIFY(!plan.ShadedAreas.isEmpty());
    for (const QPolygonF &area : plan.ShadedAreas)
        for (const QPointF &point : area) {
            // The shading follows the support and not the bound, so a range that starts below the
            // support is shaded only from the support's end.
            QVERIFY(point.x() >= PixelOf(plan, low) - 0.01);
            if (std::isfinite(high))
                QVERIFY(point.x() <= PixelOf(plan, high) + 0.01);
        }
    // A density above 0 at the end rises from the axis there.
    if (row.Exact.Point(input.Question.Params, low + 1e-9L) > 0.01L)
        QCOMPARE(plan.Curve.first().y(), plan.Plot.bottom());
}

void TestPDFGraph::sameQuestion() {
    // A distribution with three parameters and a range with two ends, so that each change below
    // touches something the question really uses.
    const TSheetQuestion asked = Ask("hypergeometric", {50, 10, 5}, rtLeLe, 1, 3).Question;
    QVERIFY(SameQuestion(asked, asked));
    // Each function changes a single field. A field that SameQuestion failed to compare would show
    // up as the one change that goes unnoticed.
    const std::function<void(TSheetQuestion &)> changes[] = {
        [](TSheetQuestion &q) { q.Row = RowNamed("binomial"); },
        [](TSheetQuestion &q) { q.Bound = true; },
        [](TSheetQuestion &q) { q.Params[2] = 6; },
        [](TSheetQuestion &q) { q.Range = rtLeLt; },
        [](TSheetQuestion &q) { q.FixEnd = feFixB; },
        [](TSheetQuestion &q) { q.A = 2; },
        [](TSheetQuestion &q) { q.B = 4; },
        [](TSheetQuestion &q) { q.Exact = false; },
    };
    for (const auto &change : changes) {
        // A fresh copy each time keeps the changes from piling up, which would let an earlier
        // difference hide a later one that is ignored.
        TSheetQuestion other = asked;
        change(other);
        QVERIFY(!SameQuestion(asked, other));
    }
    // A value beyond the row's parameters is no part of the question.
    TSheetQuestion poisson = Poisson(3, rtLe, 2).Question;
    TSheetQuestion stale = poisson;
    // The Poisson distribution has one parameter, so the second slot can still hold a number from
    // another distribution and must not make the question look new.
    stale.Params[1] = 7;
    QVERIFY(SameQuestion(poisson, stale));
    TGraphInput drawn = Poisson(3, rtLe, 2);
    drawn.Answer = 0.4231900811L;
    // AnswerOfInputs hands on the answer of the first input only while the second asks the same
    // question. Once the bound changes, or there is no current input, it returns nothing, so an
    // old answer is not shown beside new values.
    QCOMPARE(AnswerOfInputs(drawn, drawn), drawn.Answer);
    TGraphInput other = drawn;
    other.Question.A = 3;
    QVERIFY(!AnswerOfInputs(drawn, other));
    QVERIFY(!AnswerOfInputs(drawn, std::nullopt));
}

// A bound question of any row shades the range its answer closes, the solved end drawn solid:
// whole outcomes for a discrete row.
void TestPDFGraph::boundQuestionsShadeTheSolvedRange() {
    // Geometric(0.3): P(X <= 7) = 1 - 0.7^7 = 0.9176 is the first to reach 0.9.
    TGraphInput count = Ask("geometric", {0.3L}, rtLe, 0.9L);
    count.Question.Bound = true;
    count.Answer = 7;
    const TGraphPlan bars = PlanGraph(count, Medium);
    QCOMPARE(bars.Shape, gsBars);
    QStringList shaded;
    for (const TGraphBar &bar : bars.Bars)
        if (bar.Shaded)
            shaded << QString::number(bar.Outcome);
    // The geometric distribution counts trials, so its outcomes start at 1 and there is no bar for
    // 0.
    QCOMPARE(shaded.join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5 6 7"));
    QCOMPARE(bars.Markers.size(), 1);
    // A range with a single end calls that end A, also when it is the solved one.
    QCOMPARE(bars.Markers.first().Label.Text, QStringLiteral("A = 7"));
    QVERIFY(bars.Markers.first().Solved);

    // Gamma(2, 1.5) with B = 1 fixed: P(1 <= X <= B) = 0.5 closes at the solved B.
    TGraphInput between = Ask("gamma", {2, 1.5L}, rtLeLe, 0.5L, 1);
    between.Question.Bound = true;
    // The fixed lower end is 1, held in Question.B, and the answer 4 closes the range above. The
    // markers still come as A, then B, so only the second is marked as solved.
    between.Question.FixEnd = feFixA;
    between.Answer = 4.0L;
    const TGraphPlan curve = PlanGraph(between, Medium);
    QCOMPARE(curve.Markers.size(), 2);
    QVERIFY(!curve.Markers[0].Solved && curve.Markers[1].Solved);
    QCOMPARE(curve.ShadedAreas.size(), 1);
    const QRectF area = curve.ShadedAreas.first().boundingRect();
    // The edges are compared with PixelOf, which is worked out here from the view alone, so the
    // shading is checked against the axis and not merely against the markers.
    QVERIFY(std::fabs(area.left() - PixelOf(curve, 1)) < 0.01);
    QVERIFY(std::fabs(area.right() - PixelOf(curve, 4)) < 0.01);
    // Without an answer nothing is shaded.
    between.Answer.reset();
    QVERIFY(PlanGraph(between, Medium).ShadedAreas.isEmpty());
}

ZEVIRA_WIDGET_TEST_MAIN(TestPDFGraph)
#include "tst_pdfgraph.moc"
