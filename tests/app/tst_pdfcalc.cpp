// The calculate command: answers for every distribution and range type, the rejected inputs,
// the ends of the whole-number range, engine overflows and the display precision.

#include "FirstEntries.h"
#include "PDFCalc.h"
#include "VKMExact.h"

#include <QStandardPaths>
#include <QTest>

#include <climits>
#include <stdexcept>

// Puts calculation questions to CalcAnswer and checks the outcome together with the answer, the
// whole-number bound or the error text. Small builder functions turn readable arguments into a
// TSheetQuestion, the _data functions file these in Qt Test tables beside the expected result, and
// the test of the same name fetches one row at a time. Expected numbers come from hand-countable
// cases, closed forms or the engine's own range routines, and the same question is often asked in
// both the classic and the exact way. Declaring the metatype lets a TSheetQuestion travel through
// those tables.
Q_DECLARE_METATYPE(TSheetQuestion)

namespace {

// Fills the parts common to the questions here and switches exact values off, so a row is classic
// unless Exact() wraps it. Bound and FixEnd are not set here, which is why Inverse and AsBound set
// both together.
TSheetQuestion Question(int row, TParams params, TRangeType range, Extended a, Extended b) {
    TSheetQuestion question;
    question.Row = row;
    question.Params = params;
    question.Range = range;
    question.A = a;
    question.B = b;
    question.Exact = false;
    return question;
}

// The rows of the first four chooser entries.
int RowOfEntry(int entry) {
    // The position in the chooser is turned into a row of the distribution table, because
    // TSheetQuestion holds the row. The index is not checked; the callers pass 0 to 3.
    return SheetEntries()[entry].Row;
}

// B may be left out for ranges with a single bound. The third parameter slot has no use for a
// normal distribution and is filled with 0.
TSheetQuestion Normal(TRangeType range, Extended mean, Extended sd, Extended a, Extended b = 0) {
    return Question(RowOfEntry(0), {mean, sd, 0}, range, a, b);
}

// When a bound is asked for, A carries the probability and B the end that stays put, whichever end
// that is. Inverse(rtLeLe, feFixA, 0, 1, 0.4, 0) thus stores A = 0.4 and B = 0 and asks for the
// upper end that makes P(0 <= X <= end) = 0.4.
TSheetQuestion Inverse(TRangeType range, TFixEnd fix, Extended mean, Extended sd, Extended p,
                       Extended fixedEnd = 0) {
    TSheetQuestion question = Question(RowOfEntry(1), {mean, sd, 0}, range, p, fixedEnd);
    question.Bound = true;
    question.FixEnd = fix;
    return question;
}

// The arguments come as p, n but the parameter slots are n, p; swapping them would ask about
// another distribution. The int bounds widen to Extended without loss.
TSheetQuestion Binomial(TRangeType range, Extended p, int n, int a, int b = 0) {
    return Question(RowOfEntry(2), {Extended(n), p, 0}, range, a, b);
}

TSheetQuestion Poisson(TRangeType range, Extended m, int a, int b = 0) {
    return Question(RowOfEntry(3), {m, 0, 0}, range, a, b);
}

// A row of the table by its command-line name.
TSheetQuestion Other(const char *name, TParams params, TRangeType range, Extended a,
                     Extended b = 0) {
    // The row number is the distance from the start of the table, so the name must be one the
    // table knows and the pointer must point into that same table.
    const TDistribution *row = FindDistribution(name);
    return Question(int(row - Distributions().data()), params, range, a, b);
}

// Turns a probability question into one for a bound: what was passed as A is now read as the
// probability, and B as the fixed end. It works on its own copy, so the caller's question stays as
// it was.
TSheetQuestion AsBound(TSheetQuestion question, TFixEnd fix = feFixA) {
    question.Bound = true;
    question.FixEnd = fix;
    return question;
}

// Also changes only a copy, which lets one question be filed twice, once for each way of
// calculating.
TSheetQuestion Exact(TSheetQuestion question) {
    question.Exact = true;
    return question;
}

// Answers are shown with 7 decimals: an answer is right when it shows as the expected value.
constexpr double ShownTolerance = 0.5e-7 + 1e-12;

} // namespace

// Qt Test runs the private slots as tests and calls the slot with the _data suffix first to get
// the rows. Several tests are one-line calls because their rows share the same columns. The two
// helpers are outside the slots section, since they would otherwise be run as tests themselves.
class TestPDFCalc : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test and points the standard paths at test locations, so a run
    // does not touch the user's own settings or data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void normal_data();
    void normal() { answer(); }
    void inverseNormal_data();
    void inverseNormal() { answer(); }
    void binomial_data();
    void binomial() { answer(); }
    void poisson_data();
    void poisson() { answer(); }
    void largestCounts_data();
    void largestCounts() { answer(); }
    void rejected_data();
    void rejected();
    void overflowIsAnError_data();
    void overflowIsAnError();
    void accuracy_data();
    void accuracy();
    void exact_data();
    void exact() { answer(); }
    void exactDefaultsToClassic();
    void firstFourAnswerAsTheEngineDoes();
    void otherRows_data();
    void otherRows() { answer(); }
    void discreteBounds_data();
    void discreteBounds();
    void otherRowsRejected_data();
    // Sharing the body means that both data functions must name their columns "inputs" and
    // "message" and give them the same types.
    void otherRowsRejected() { rejected(); }

private:
    void addColumns();
    void answer();
};

// The column names and types must match the QFETCH lines in answer(). Because the second column is
// a double, rows have to pass 1.0 or 0.0 and not the integers 1 or 0.
void TestPDFCalc::addColumns() {
    QTest::addColumn<TSheetQuestion>("inputs");
    QTest::addColumn<double>("expected");
}

void TestPDFCalc::answer() {
    QFETCH(TSheetQuestion, inputs);
    QFETCH(double, expected);

    const TCalcResult result = CalcAnswer(inputs);
    // A failed comparison returns from the function, so the answer of a refused question is never
    // compared.
    QCOMPARE(result.Outcome, coAnswer);
    QVERIFY(result.Error.isEmpty());
    const double shown = static_cast<double>(result.Answer);
    // The tolerance is half a unit of the seventh decimal, with a little extra for rounding at the
    // halfway point. 462 / 1024 = 0.451171875 passes against 0.4511719, being 0.000000025 away,
    // while an answer off by one in the seventh decimal fails.
    if (qAbs(shown - expected) > ShownTolerance)
        QFAIL(qPrintable(QStringLiteral("answer %1, expected %2")
                             .arg(shown, 0, 'f', 10)
                             .arg(expected, 0, 'f', 7)));
}

void TestPDFCalc::normal_data() {
    addColumns();
    // A single point has probability 0 in a continuous distribution, so the strict and non-strict
    // forms must give the same value, and the upper tail is what is left: 1 - 0.9750022 =
    // 0.0249978.
    QTest::newRow("below 1.96") << Normal(rtLt, 0, 1, 1.96) << 0.9750022;
    QTest::newRow("at most 1.96") << Normal(rtLe, 0, 1, 1.96) << 0.9750022;
    QTest::newRow("above 1.96") << Normal(rtGt, 0, 1, 1.96) << 0.0249978;
    QTest::newRow("at least 1.96") << Normal(rtGe, 0, 1, 1.96) << 0.0249978;
    QTest::newRow("point") << Normal(rtEq, 0, 1, 1.96) << 0.0;
    // Checks the scaling by mean and deviation: (13 - 10) / 2 = 1.5 deviations above the mean.
    QTest::newRow("mean 10 sd 2") << Normal(rtLe, 10, 2, 13) << 0.9331928;
    for (TRangeType r : {rtLtLt, rtLtLe, rtLeLt, rtLeLe}) {
        QTest::addRow("between r%d", r) << Normal(r, 0, 1, -1, 1) << 0.6826895;
        // An inverted interval is empty.
        QTest::addRow("between inverted r%d", r) << Normal(r, 0, 1, 2, 1) << 0.0;
    }
    for (TRangeType r : {rtOutLtGt, rtOutLtGe, rtOutLeGt, rtOutLeGe}) {
        // Two equal tails of about 0.02499785 add up to 0.0499957. With the bounds inverted, X < 2
        // or X > 1 leaves nothing out, hence 1.
        QTest::addRow("outside r%d", r) << Normal(r, 0, 1, -1.96, 1.96) << 0.0499957;
        QTest::addRow("outside inverted r%d", r) << Normal(r, 0, 1, 2, 1) << 1.0;
    }
    // A deviation of 0 is the limit of an ever narrower bell around the mean.
    QTest::newRow("sd 0 point") << Normal(rtEq, 5, 0, 7) << 0.0;
    QTest::newRow("sd 0 below") << Normal(rtLt, 5, 0, 7) << 1.0;
    QTest::newRow("sd 0 below the mean") << Normal(rtLt, 0, 0, -5) << 0.0;
    // Exactly at the mean, half of the bell lies below however narrow it gets, so the limit is 0.5
    // and not 0 or 1.
    QTest::newRow("sd 0 at the mean") << Normal(rtLt, 5, 0, 5) << 0.5;
    QTest::newRow("sd 0 above") << Normal(rtGe, 5, 0, 7) << 0.0;
    QTest::newRow("sd 0 above, mean 0") << Normal(rtGt, 0, 0, 5) << 0.0;
    // The whole mass sits at 5, inside 4 to 7, so the interval has probability 1 and the range
    // outside it, in the next row, has 0.
    QTest::newRow("sd 0 between") << Normal(rtLeLe, 5, 0, 4, 7) << 1.0;
    QTest::newRow("sd 0 outside") << Normal(rtOutLtGt, 5, 0, 4, 7) << 0.0;
    // Any positive deviation, however small, is computed.
    QTest::newRow("sd 0.000005") << Normal(rtLt, 0.00002, 0.000005, 0.00003) << 0.9772499;
}

void TestPDFCalc::inverseNormal_data() {
    addColumns();
    // The classic formula puts the 0.9 point at about 1.2817288 deviations, and 100 + 15 times
    // that gives the expected bound. Asking for 0.1 above is the same question from the other
    // side.
    QTest::newRow("below 0.9") << Inverse(rtLe, feFixA, 100, 15, 0.9) << 119.2259313;
    QTest::newRow("strictly below 0.9") << Inverse(rtLt, feFixB, 100, 15, 0.9) << 119.2259313;
    QTest::newRow("above 0.1") << Inverse(rtGe, feFixA, 100, 15, 0.1) << 119.2259313;
    QTest::newRow("strictly above 0.1") << Inverse(rtGt, feFixA, 100, 15, 0.1) << 119.2259313;
    // One-bound ranges ignore the fixed end.
    QTest::newRow("below with fix B") << Inverse(rtLe, feFixB, 0, 1, 0.975) << 1.9603949;
    // Half of the distribution lies below the fixed end 0, so 0.4 more reaches the 0.9 point.
    // Fixing the upper end instead gives its mirror image.
    for (TRangeType r : {rtLtLt, rtLtLe, rtLeLt, rtLeLe}) {
        QTest::addRow("between fix A r%d", r) << Inverse(r, feFixA, 0, 1, 0.4, 0) << 1.2817288;
        QTest::addRow("between fix B r%d", r) << Inverse(r, feFixB, 0, 1, 0.4, 0) << -1.2817288;
    }
    // The tail beyond the fixed end is taken off first: P(X < -1) is about 0.1587, which leaves
    // about 0.0413 of the 0.2 for the upper tail and puts its bound near 1.7357. Fixing the upper
    // end at 1 mirrors this.
    for (TRangeType r : {rtOutLtGt, rtOutLtGe, rtOutLeGt, rtOutLeGe}) {
        QTest::addRow("outside fix A r%d", r) << Inverse(r, feFixA, 0, 1, 0.2, -1) << 1.7356761;
        QTest::addRow("outside fix B r%d", r) << Inverse(r, feFixB, 0, 1, 0.2, 1) << -1.7356761;
    }
    // With no spread the bound is the mean itself, whatever probability between 0 and 1 is asked
    // for.
    QTest::newRow("sd 0") << Inverse(rtLe, feFixA, 5, 0, 0.3) << 5.0;
    QTest::newRow("sd 0 upper tail") << Inverse(rtGt, feFixA, 5, 0, 0.99) << 5.0;
}

void TestPDFCalc::binomial_data() {
    addColumns();
    // n = 10, p = 0.5: P(X = k) = C(10, k) / 1024.
    const auto b = [](TRangeType r, int a, int bound = 0) {
        return Binomial(r, 0.5, 10, a, bound);
    };
    // The binomial coefficients from k = 0 are 1, 10, 45, 120, 210, 252 and then the same
    // backwards, with running sums 1, 11, 56, 176, 386, 638, 848. X < 5 therefore counts 386 of
    // 1024. The number after r in a row name is the range's enum value.
    QTest::newRow("r0 A=5") << b(rtEq, 5) << 252 / 1024.0;
    QTest::newRow("r1 A=5") << b(rtLt, 5) << 386 / 1024.0;
    QTest::newRow("r2 A=10") << b(rtLe, 10) << 1.0;
    QTest::newRow("r2 A=3") << b(rtLe, 3) << 176 / 1024.0;
    QTest::newRow("r3 A=5") << b(rtGt, 5) << 386 / 1024.0;
    QTest::newRow("r4 A=0") << b(rtGe, 0) << 1.0;
    QTest::newRow("r4 A=7") << b(rtGe, 7) << 176 / 1024.0;
    // Each interval has an outside range that is its complement, so their counts add up to 1024:
    // r5 with r12 is 462 + 562, r6 with r11 is 672 + 352, r7 with r10 is 582 + 442 and r8 with r9
    // is 792 + 232.
    QTest::newRow("r5 A=3 B=6") << b(rtLtLt, 3, 6) << 0.4511719;
    QTest::newRow("r6 A=3 B=6") << b(rtLtLe, 3, 6) << 0.6562500;
    QTest::newRow("r7 A=3 B=6") << b(rtLeLt, 3, 6) << 582 / 1024.0;
    QTest::newRow("r8 A=3 B=6") << b(rtLeLe, 3, 6) << 792 / 1024.0;
    QTest::newRow("r9 A=3 B=6") << b(rtOutLtGt, 3, 6) << 232 / 1024.0;
    QTest::newRow("r10 A=3 B=6") << b(rtOutLtGe, 3, 6) << 442 / 1024.0;
    QTest::newRow("r11 A=3 B=6") << b(rtOutLeGt, 3, 6) << 352 / 1024.0;
    QTest::newRow("r12 A=3 B=6") << b(rtOutLeGe, 3, 6) << 562 / 1024.0;
    // No whole number lies strictly between 3 and 4, so the interval is empty although its bounds
    // are in order, and its complement is certain.
    QTest::newRow("r5 B=A+1") << b(rtLtLt, 3, 4) << 0.0;
    QTest::newRow("r12 B=A+1") << b(rtOutLeGe, 3, 4) << 1.0;

    // A = B: the empty open intervals and the full row 12 are fixed, the rest computed.
    QTest::newRow("r5 A=B") << b(rtLtLt, 4, 4) << 0.0;
    QTest::newRow("r6 A=B") << b(rtLtLe, 4, 4) << 0.0;
    QTest::newRow("r7 A=B") << b(rtLeLt, 4, 4) << 0.0;
    // Only 4 <= X <= 4 holds an outcome, with 210 of 1024. Its complement r9 gets the other 814,
    // while r10 to r12 include 4 on at least one side and so cover everything.
    QTest::newRow("r8 A=B") << b(rtLeLe, 4, 4) << 0.2050781;
    QTest::newRow("r9 A=B") << b(rtOutLtGt, 4, 4) << 0.7949219;
    QTest::newRow("r10 A=B") << b(rtOutLtGe, 4, 4) << 1.0;
    QTest::newRow("r11 A=B") << b(rtOutLeGt, 4, 4) << 1.0;
    QTest::newRow("r12 A=B") << b(rtOutLeGe, 4, 4) << 1.0;

    // Inverted bounds: every interval is empty, every outside range is everything.
    for (int r = rtLtLt; r <= rtOutLeGe; ++r) {
        const auto range = static_cast<TRangeType>(r);
        QTest::addRow("r%d inverted", r) << b(range, 6, 3) << (r <= rtLeLe ? 0.0 : 1.0);
    }

    // p at its bounds, and no trials: X takes one value for certain.
    QTest::newRow("p 0, X = 0") << Binomial(rtEq, 0, 10, 0) << 1.0;
    QTest::newRow("p 0, X >= 1") << Binomial(rtGe, 0, 10, 1) << 0.0;
    QTest::newRow("p 1, X = 10") << Binomial(rtEq, 1, 10, 10) << 1.0;
    QTest::newRow("p 1, X < 10") << Binomial(rtLt, 1, 10, 10) << 0.0;
    QTest::newRow("n 0, X = 0") << Binomial(rtEq, 0.3, 0, 0) << 1.0;
    QTest::newRow("n 0, X <= 0") << Binomial(rtLe, 0.3, 0, 0) << 1.0;
    QTest::newRow("n 0, X > 0") << Binomial(rtGt, 0.3, 0, 0) << 0.0;

    // Negative bounds carried over from a real field are used as they are.
    QTest::newRow("X = -1") << b(rtEq, -1) << 0.0;
    QTest::newRow("X < -3") << b(rtLt, -3) << 0.0;
    QTest::newRow("X >= -3") << b(rtGe, -3) << 1.0;
    // Outcomes below 0 add nothing, so this is P(X <= 2) = (1 + 10 + 45) / 1024.
    QTest::newRow("-3 <= X <= 2") << b(rtLeLe, -3, 2) << 56 / 1024.0;
}

void TestPDFCalc::poisson_data() {
    addColumns();
    // For mean 2 the terms are 0.1353353 at 0, 0.2706706 at both 1 and 2, and 0.1804470 at 3. The
    // range rows below are sums of these or 1 minus such a sum; r8 adds the terms for 1, 2 and 3
    // to 0.7217882 and r9 is the rest.
    QTest::newRow("r0 A=2") << Poisson(rtEq, 2, 2) << 0.2706706;
    QTest::newRow("r1 A=1") << Poisson(rtLt, 2, 1) << 0.1353353;
    QTest::newRow("r2 A=1") << Poisson(rtLe, 2, 1) << 0.4060058;
    QTest::newRow("r3 A=0") << Poisson(rtGt, 2, 0) << 0.8646647;
    QTest::newRow("r4 A=0") << Poisson(rtGe, 2, 0) << 1.0;
    QTest::newRow("r4 A=2") << Poisson(rtGe, 2, 2) << 0.5939942;
    QTest::newRow("r5 A=1 B=3") << Poisson(rtLtLt, 2, 1, 3) << 0.2706706;
    QTest::newRow("r6 A=1 B=3") << Poisson(rtLtLe, 2, 1, 3) << 0.4511176;
    QTest::newRow("r7 A=1 B=3") << Poisson(rtLeLt, 2, 1, 3) << 0.5413411;
    QTest::newRow("r8 A=1 B=3") << Poisson(rtLeLe, 2, 1, 3) << 0.7217882;
    QTest::newRow("r9 A=1 B=3") << Poisson(rtOutLtGt, 2, 1, 3) << 0.2782118;
    QTest::newRow("r10 A=1 B=3") << Poisson(rtOutLtGe, 2, 1, 3) << 0.4586589;
    QTest::newRow("r11 A=1 B=3") << Poisson(rtOutLeGt, 2, 1, 3) << 0.5488824;
    QTest::newRow("r12 A=1 B=3") << Poisson(rtOutLeGe, 2, 1, 3) << 0.7293294;
    QTest::newRow("r8 A=B") << Poisson(rtLeLe, 2, 2, 2) << 0.2706706;
    QTest::newRow("r12 A=B") << Poisson(rtOutLeGe, 2, 2, 2) << 1.0;
    QTest::newRow("r6 inverted") << Poisson(rtLtLe, 2, 3, 1) << 0.0;
    QTest::newRow("r9 inverted") << Poisson(rtOutLtGt, 2, 3, 1) << 1.0;
    QTest::newRow("mean 0") << Poisson(rtEq, 0, 0) << 1.0;
}

// At the ends of the whole-number range A + 1, B + 1 and A - 1 do not exist; the answers still
// count every outcome exactly once.
void TestPDFCalc::largestCounts_data() {
    addColumns();
    const auto b = [](TRangeType r, int a, int bound = 0) {
        return Binomial(r, 0.5, 10, a, bound);
    };
    QTest::newRow("X <= max") << b(rtLe, INT_MAX) << 1.0;
    QTest::newRow("X > max") << b(rtGt, INT_MAX) << 0.0;
    QTest::newRow("X = max") << b(rtEq, INT_MAX) << 0.0;
    QTest::newRow("X >= min") << b(rtGe, INT_MIN) << 1.0;
    // With only 10 trials the upper bound cuts off nothing: 1024 - 176 leaves 848, and including 3
    // leaves 1024 - 56 = 968.
    QTest::newRow("3 < X <= max") << b(rtLtLe, 3, INT_MAX) << 848 / 1024.0;
    QTest::newRow("3 <= X <= max") << b(rtLeLe, 3, INT_MAX) << 968 / 1024.0;
    QTest::newRow("max <= X <= max") << b(rtLeLe, INT_MAX, INT_MAX) << 0.0;
    // The two halves meet without a gap or an overlap, so the sum must be exactly everything even
    // though B + 1 cannot be formed. The row with INT_MIN does the same for A - 1.
    QTest::newRow("X <= max or X > max") << b(rtOutLeGt, INT_MAX, INT_MAX) << 1.0;
    QTest::newRow("X <= 3 or X >= max") << b(rtOutLeGe, 3, INT_MAX) << 176 / 1024.0;
    QTest::newRow("X < min or X >= min") << b(rtOutLtGe, INT_MIN, INT_MIN) << 1.0;
    QTest::newRow("min <= X <= min") << b(rtLeLe, INT_MIN, INT_MIN) << 0.0;
    // With the most trials there are, X = 2147483647 is an outcome of its own.
    QTest::newRow("n max, p 1, X <= max") << Binomial(rtLe, 1, INT_MAX, INT_MAX) << 1.0;
    // With p = 1 the whole mass sits on X = n, the largest int. Moving from <= to < must therefore
    // drop the answer from 1 to 0.
    QTest::newRow("n max, p 1, X < max") << Binomial(rtLt, 1, INT_MAX, INT_MAX) << 0.0;
    QTest::newRow("n max, p 1, 0 < X <= max") << Binomial(rtLtLe, 1, INT_MAX, 0, INT_MAX) << 1.0;
    QTest::newRow("n max, p 1, max <= X <= max")
        << Binomial(rtLeLe, 1, INT_MAX, INT_MAX, INT_MAX) << 1.0;
    QTest::newRow("n max, p 0.5, X <= max") << Binomial(rtLe, 0.5, INT_MAX, INT_MAX) << 1.0;
}

void TestPDFCalc::rejected_data() {
    QTest::addColumn<TSheetQuestion>("inputs");
    QTest::addColumn<QString>("message");

    const QString p = QStringLiteral("p must be in [0, 1]");
    QTest::newRow("p 1.5") << Binomial(rtEq, 1.5, 10, 5) << p;
    QTest::newRow("p just above 1") << Binomial(rtLe, 1.0000001L, 10, 5) << p;
    QTest::newRow("p negative") << Binomial(rtOutLeGe, -0.1, 10, 2, 5) << p;
    // p is checked before n.
    QTest::newRow("p and n wrong") << Binomial(rtEq, 2, -1, 5) << p;
    QTest::newRow("n negative") << Binomial(rtEq, 0.5, -3, 0) << TrialsError();
    QTest::newRow("normal sd negative") << Normal(rtLt, 0, -1, 1.96) << StdDevError();
    QTest::newRow("normal sd negative, point") << Normal(rtEq, 0, -1, 0) << StdDevError();
    // There is no tolerance below 0: a deviation of -1e-9 is refused just like -1.
    QTest::newRow("normal sd just below 0") << Normal(rtLeLe, 0, -1e-9, -1, 1) << StdDevError();
    QTest::newRow("inverse sd negative") << Inverse(rtLe, feFixA, 0, -2, 0.9) << StdDevError();
    QTest::newRow("inverse sd negative, two bounds")
        << Inverse(rtOutLtGt, feFixB, 0, -2, 0.2, 1) << StdDevError();
    QTest::newRow("poisson mean negative") << Poisson(rtLt, -2, 3) << PoissonMeanError();
    QTest::newRow("poisson mean negative, two bounds")
        << Poisson(rtOutLeGe, -0.5, 1, 3) << PoissonMeanError();
    // An inverse normal question without an answer is refused in both ways of calculating,
    // with the same words: no bound is ever given for it.
    const QString outside = QStringLiteral("The probability must lie strictly between 0 and 1.");
    // From a lower end fixed at 1 only about 0.1587 remains above, so 0.5 between the ends has no
    // solution. For an outside range fixed at 0 the tail already holds 0.5, more than the 0.1
    // asked for.
    const QString unreachable =
        QStringLiteral("The probability cannot be reached from the fixed end.");
    const QString point = QStringLiteral(
        "P(X = A) is 0 for every A of a continuous distribution: there is no A to find.");
    const struct {
        const char *name;
        TSheetQuestion inputs;
        QString message;
    } inverse[] = {
        {"probability 3", Inverse(rtGt, feFixA, 0, 1, 3), outside},
        {"probability 1.5", Inverse(rtLe, feFixA, 0, 1, 1.5), outside},
        {"probability 1", Inverse(rtLe, feFixA, 0, 1, 1), outside},
        {"probability 0", Inverse(rtGe, feFixA, 0, 1, 0), outside},
        {"probability -0.2, two bounds", Inverse(rtLeLe, feFixB, 0, 1, -0.2, 1), outside},
        {"unreachable between fix A", Inverse(rtLtLt, feFixA, 0, 1, 0.5, 1), unreachable},
        {"unreachable between fix B", Inverse(rtLeLe, feFixB, 0, 1, 0.5, -1), unreachable},
        {"unreachable outside fix A", Inverse(rtOutLtGt, feFixA, 0, 1, 0.1, 0), unreachable},
        {"unreachable outside fix B", Inverse(rtOutLeGe, feFixB, 0, 1, 0.1, 0), unreachable},
        {"point", Inverse(rtEq, feFixA, 100, 15, 0.975), point},
        {"point, probability 3", Inverse(rtEq, feFixB, 0, 1, 3), point},
    };
    // Files each question twice under different names. The last case has both faults, a point
    // range and a probability of 3, and expects the point message, so the range is judged before
    // the probability.
    for (const auto &row : inverse) {
        QTest::addRow("classic %s", row.name) << row.inputs << row.message;
        QTest::addRow("exact %s", row.name) << Exact(row.inputs) << row.message;
    }
    // The column is a QString; Qt Test converts a plain string literal given to a row.
    QTest::newRow("negative deviation")
        << Exact(Normal(rtLt, 0, -1, 0)) << "The standard deviation must not be negative";
    QTest::newRow("p outside") << Exact(Binomial(rtEq, 1.5, 10, 1)) << "p must be in [0, 1]";
    QTest::newRow("negative mean")
        << Exact(Poisson(rtEq, -1, 1)) << "The mean must not be negative";
}

void TestPDFCalc::rejected() {
    QFETCH(TSheetQuestion, inputs);
    QFETCH(QString, message);

    const TCalcResult result = CalcAnswer(inputs);
    QCOMPARE(result.Outcome, coError);
    // The whole text is compared, so rewording a message in the program means changing it here
    // too.
    QCOMPARE(result.Error, message);
}

void TestPDFCalc::overflowIsAnError_data() {
    QTest::addColumn<TSheetQuestion>("inputs");

    // An 80-bit long double holds factorials up to 1754!, so the classic formula overflows at 1800
    // even though the probability itself is practically 0. The exact way answers 0 for a count of
    // 5000 in exact_data.
    QTest::newRow("term past 1754!") << Poisson(rtEq, 2, 1800);
    QTest::newRow("sum past 1754!") << Poisson(rtLt, 2, 1800);
    QTest::newRow("upper sum past 1754!") << Poisson(rtOutLeGt, 2, 0, 1800);
    QTest::newRow("X <= max") << Poisson(rtLe, 2, INT_MAX);
    QTest::newRow("X > max") << Poisson(rtGt, 2, INT_MAX);
    // The L suffix is needed, since a double ends near 1.8e308. The mean itself fits a long
    // double, but its square, 1e8000, does not.
    QTest::newRow("huge mean") << Poisson(rtEq, 1e4000L, 2);
}

// An engine overflow is an error of the calculation with the engine's text: the window shows it
// and empties the answer, as for every other error.
void TestPDFCalc::overflowIsAnError() {
    QFETCH(TSheetQuestion, inputs);
    const TCalcResult result = CalcAnswer(inputs);
    QCOMPARE(result.Outcome, coError);
    // Only the start is compared, leaving the rest of the engine's text free.
    QVERIFY(result.Error.startsWith(QStringLiteral("Floating point overflow")));
}

void TestPDFCalc::accuracy_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("decimals");

    QTest::newRow("default") << DefaultAccuracy << 7;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("most") << 10 << 10;
    // Values outside 0 to 10 are pulled to the nearer end: -3 gives 0 decimals and 11 gives 10.
    QTest::newRow("below the spin box") << -3 << 0;
    QTest::newRow("above the spin box") << 11 << 10;
}

void TestPDFCalc::accuracy() {
    QFETCH(int, value);
    QFETCH(int, decimals);

    const std::array<TDecimalsChange, AccuracyFieldCount> changes = AccuracyDecimals(value);
    // The loop runs over the changes and indexes this list, so a new accuracy field needs an entry
    // here as well. The order of the changes is part of what is tested.
    const TAccuracyField order[] = {afMean, afSDev, afParam3, afA, afB, afAnswer};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        QCOMPARE(changes[i].Field, order[i]);
        QCOMPARE(changes[i].Decimals, decimals);
    }
}

// Exact values: the true answers, where the classic formulas differ or give up.
void TestPDFCalc::exact_data() {
    addColumns();
    // The true 0.9 point is 1.2815516 deviations, giving 119.2232735 where the classic formula
    // gives 119.2259313.
    QTest::newRow("inverse normal below 0.9")
        << Exact(Inverse(rtLe, feFixA, 100, 15, 0.9)) << 119.2232735;
    QTest::newRow("inverse normal above 0.1")
        << Exact(Inverse(rtGt, feFixA, 100, 15, 0.1)) << 119.2232735;
    QTest::newRow("inverse normal from the mean, fix A")
        << Exact(Inverse(rtLeLe, feFixA, 100, 15, 0.4, 100)) << 119.2232735;
    // The two solutions around the mean are symmetric: 119.2232735 + 80.7767265 = 200.
    QTest::newRow("inverse normal from the mean, fix B")
        << Exact(Inverse(rtLeLe, feFixB, 100, 15, 0.4, 100)) << 80.7767265;
    QTest::newRow("inverse normal sd 0") << Exact(Inverse(rtLe, feFixA, 5, 0, 0.3)) << 5.0;
    // One unit in the last shown decimal below the classic 0.9750022, which the tolerance is tight
    // enough to tell apart.
    QTest::newRow("normal below 1.96") << Exact(Normal(rtLt, 0, 1, 1.96)) << 0.9750021;
    QTest::newRow("normal between") << Exact(Normal(rtLeLe, 0, 1, -1, 1)) << 0.6826895;
    QTest::newRow("normal inverted between") << Exact(Normal(rtLtLt, 0, 1, 2, 1)) << 0.0;
    QTest::newRow("normal sd 0 at the mean") << Exact(Normal(rtLt, 5, 0, 5)) << 0.5;
    // Here n times p is 5, so the value agrees with the Poisson term for mean 5 at 5 to the
    // decimals shown.
    QTest::newRow("binomial tiny p")
        << Exact(Binomial(rtEq, 0.00000005, 100000000, 5)) << 0.1754674;
    QTest::newRow("binomial between") << Exact(Binomial(rtLeLe, 0.5, 10, 4, 8)) << 0.8173828;
    QTest::newRow("poisson mean 2000") << Exact(Poisson(rtLe, 2000, 2000)) << 0.5059467;
    QTest::newRow("poisson count 5000") << Exact(Poisson(rtEq, 2, 5000)) << 0.0;
    QTest::newRow("poisson at most max") << Exact(Poisson(rtLe, 2, INT_MAX)) << 1.0;
    QTest::newRow("poisson above max") << Exact(Poisson(rtGt, 2, INT_MAX)) << 0.0;
    QTest::newRow("poisson at least min") << Exact(Poisson(rtGe, 2, INT_MIN)) << 1.0;
    QTest::newRow("poisson equal 2") << Exact(Poisson(rtEq, 2, 2)) << 0.2706706;
}

void TestPDFCalc::exactDefaultsToClassic() {
    // Without the switch the classic formula answers, as people check it against tables.
    TSheetQuestion inputs = Inverse(rtLe, feFixA, 100, 15, 0.9);
    QVERIFY(!inputs.Exact);
    // Scaling by 1e7 and rounding compares the seven shown decimals as a whole number. The exact
    // way would give 1192232735.
    QCOMPARE(qRound64(double(CalcAnswer(inputs).Answer) * 1e7), 1192259313LL);
}

// The first four entries' exact answers are the engine's own range routines', to the last bit,
// the ends of the 32-bit counts included.
void TestPDFCalc::firstFourAnswerAsTheEngineDoes() {
    // Pairs a question with the direct engine call it should end in. The two flags say whether A
    // and B themselves belong to the range, so rtLtLe becomes false, true. The engine's binomial
    // takes n before p, unlike the builder here.
    const struct {
        TSheetQuestion question;
        TExactAnswer engine;
    } cases[] = {
        {Exact(Poisson(rtLtLe, 4.825L, INT_MIN, 1)),
         ExactPoissonRange(4.825L, {rsBetween, false, true}, INT_MIN, 1)},
        {Exact(Poisson(rtOutLtGe, 19, INT_MIN, 3)),
         ExactPoissonRange(19, {rsOutside, false, true}, INT_MIN, 3)},
        {Exact(Binomial(rtLeLt, 0.3L, 40, INT_MIN, 12)),
         ExactBinomialRange(40, 0.3L, {rsBetween, true, false}, INT_MIN, 12)},
        {Exact(Normal(rtOutLeGt, 1, 2, -1e30L, 3)),
         ExactNormalRange(1, 2, {rsOutside, true, false}, -1e30L, 3)},
    };
    for (const auto &c : cases) {
        const TCalcResult result = CalcAnswer(c.question);
        QCOMPARE(result.Outcome, coAnswer);
        QCOMPARE(c.engine.Status, xsOk);
        // A plain == allows no tolerance, so going through the table must not change the value by
        // even one bit.
        QVERIFY(result.Answer == c.engine.Value);
    }
}

// The other rows of the table, against closed forms: always exact, whatever the switch says.
void TestPDFCalc::otherRows_data() {
    addColumns();
    // The expected values can be worked out by hand: t with one degree of freedom gives 1/2 +
    // atan(1)/π = 0.75, chi-square with two gives 1 - 1/e, and the uniform gives (3 - 1) / 4.
    QTest::newRow("t df 1 below 1") << Other("t", {1}, rtLe, 1) << 0.75;
    QTest::newRow("chi-square df 2 below 2") << Other("chisq", {2}, rtLt, 2) << 0.6321206;
    QTest::newRow("exponential rate 2 above 1") << Other("exponential", {2}, rtGt, 1) << 0.1353353;
    QTest::newRow("uniform 0..4 between") << Other("uniform", {0, 4}, rtLtLt, 1, 3) << 0.5;
    QTest::newRow("gamma shape 1 = exponential") << Other("gamma", {1, 2}, rtGe, 2) << 0.3678794;
    QTest::newRow("beta 1 1 = uniform") << Other("beta", {1, 1}, rtOutLtGt, 0.25, 0.5) << 0.75;
    // The geometric counts trials from 1: X = 2 is one failure and then a success, 0.5 * 0.5. The
    // negative binomial below counts failures from 0, so X <= 1 is 0.5 + 0.25.
    QTest::newRow("geometric X = 2") << Other("geometric", {0.5}, rtEq, 2) << 0.25;
    QTest::newRow("hypergeometric all drawn")
        << Other("hypergeometric", {10, 5, 5}, rtEq, 5) << 1.0 / 252;
    QTest::newRow("negative binomial r 1 = failures")
        << Other("negbinomial", {1, 0.5}, rtLe, 1) << 0.75;
    QTest::newRow("t df 1 bound") << AsBound(Other("t", {1}, rtLe, 0.75)) << 1.0;
    QTest::newRow("exponential median")
        << AsBound(Other("exponential", {1}, rtGt, 0.5)) << 0.6931472;
    // The upper end stays at 4, so (4 - A) / 4 = 0.25 gives A = 3.
    QTest::newRow("uniform between fix B")
        << AsBound(Other("uniform", {0, 4}, rtLeLe, 0.25, 4), feFixB) << 3.0;
}

// A discrete bound is a whole number: the smallest k whose range reaches the probability.
void TestPDFCalc::discreteBounds_data() {
    QTest::addColumn<TSheetQuestion>("question");
    QTest::addColumn<int>("expected");
    // n = 10, p = 0.5: P(X <= 4) = 386/1024, P(X <= 5) = 638/1024.
    // The classic switch has no bound of its own for these: the exact one answers.
    TSheetQuestion median = AsBound(Binomial(rtLe, 0.5, 10, 0));
    // Set afterwards because Binomial takes whole bounds, and 0.5 passed there would be cut to 0.
    median.A = 0.5;
    QTest::newRow("binomial median, classic mode") << median << 5;
    QTest::newRow("binomial median") << Exact(median) << 5;
    // m = 2: P(X <= 3) = 0.857, P(X <= 4) = 0.947.
    TSheetQuestion poisson = AsBound(Poisson(rtLe, 2, 0));
    poisson.A = 0.9;
    QTest::newRow("poisson 0.9") << poisson << 4;
    // 1 - 0.5 * 0.5 is exactly 0.75 at k = 2, so a probability that is just met counts as reached.
    QTest::newRow("geometric 0.75") << AsBound(Other("geometric", {0.5}, rtLe, 0.75)) << 2;
    QTest::newRow("hypergeometric all")
        << AsBound(Other("hypergeometric", {10, 5, 5}, rtGe, 1.0 / 252)) << 5;
}

void TestPDFCalc::discreteBounds() {
    QFETCH(TSheetQuestion, question);
    QFETCH(int, expected);
    const TCalcResult result = CalcAnswer(question);
    QCOMPARE(result.Outcome, coAnswer);
    // Whole must be set for a bound of a discrete distribution, besides the value being right.
    QVERIFY(result.Whole);
    QCOMPARE(double(result.Answer), double(expected));
}

// The other rows' parameters are checked against the table's domains, with its texts.
void TestPDFCalc::otherRowsRejected_data() {
    QTest::addColumn<TSheetQuestion>("inputs");
    QTest::addColumn<QString>("message");
    QTest::newRow("t df 0") << Other("t", {0}, rtLe, 1)
                            << "The degrees of freedom ν (df) must be above 0";
    QTest::newRow("uniform ends") << Other("uniform", {3, 1}, rtLe, 2)
                                  << "The lower end a (lower) must be below the upper end b "
                                     "(upper)";
    QTest::newRow("hypergeometric K") << Other("hypergeometric", {10, 11, 2}, rtLe, 1)
                                      << "The successes K must be from 0 to the population N";
    QTest::newRow("geometric p 0") << Other("geometric", {0}, rtLe, 1) << "p must be in (0, 1]";
    // X <= 1 alone already has probability 0.348, above the 0.224 asked for, so moving the upper
    // bound further out never loses it and no largest bound exists.
    QTest::newRow("no largest bound")
        << AsBound(Other("geometric", {0.348L}, rtOutLeGe, 0.224, 1))
        << "The range keeps this probability however large the bound: there is no largest one";
    // A point range is refused for discrete and continuous rows alike, but with different texts,
    // because only for a continuous one is the probability 0 everywhere.
    QTest::newRow("discrete point bound")
        << AsBound(Other("geometric", {0.5}, rtEq, 0.5))
        << "P(X = A) gives no bound to solve for: ask for a range";
    QTest::newRow("continuous point bound")
        << AsBound(Other("t", {3}, rtEq, 0.5))
        << "P(X = A) is 0 for every A of a continuous distribution: there is no A to find.";
}

// Starts the tests without a graphical application, so no display is needed. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPDFCalc)
#include "tst_pdfcalc.moc"
