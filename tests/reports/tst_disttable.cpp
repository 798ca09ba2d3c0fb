// The distribution table without a window: which outcomes it covers, its values against the exact
// routines, the refusals, the quantile table, the discrete inverse of the find field, the texts.

#include "DistTableRows.h"
#include "VKMConvert.h"
#include "VKMExact.h"

#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

// Compares the table that MakeDistTable builds with values from other sources: the exact routines,
// reference digits, and numbers worked out by hand. Most tests come in pairs, where a _data slot
// lists parameters and expected results and the slot of the same name fetches one row, builds the
// table and checks it. Columns, quantiles, cell texts and the inverse search are all read from
// that built table, so the status is usually checked before the contents. The decimal separator is
// global state that one test changes and cleanup() restores. The metatype declarations let these
// types travel through the QFETCH columns.
Q_DECLARE_METATYPE(TDistParameters)
Q_DECLARE_METATYPE(Extended)
Q_DECLARE_METATYPE(std::optional<long long>)

namespace {

// The exact routines' answer for one range of the table's distribution.
Extended Exact(const TDistParameters &parameters, TExactRange range, long long k) {
    // The narrowing to int is unchecked, so k has to fit. Even for n = 2147483647 the outcomes
    // asked for lie near the mean, at most about 4.3e7 here, far below the limit.
    const int a = static_cast<int>(k);
    const TParams &v = parameters.Params;
    // Any row other than "binomial" is taken as Poisson, so these helpers must be given only those
    // two distributions. Binomial parameters are n then p; Poisson has its mean in the first
    // place.
    const TExactAnswer answer = parameters.Row == RowNamed("binomial")
                                    ? ExactBinomialRange(int(v[0]), v[1], range, a, 0)
                                    : ExactPoissonRange(v[0], range, a, 0);
    return answer.Value;
}

Extended ExactProb(const TDistParameters &parameters, long long k) {
    return Exact(parameters, {rsPoint, true, false}, k);
}
// A table that starts at outcome 0 makes its tests ask for k = -1, the tail before the first row.
// That tail is empty, so 0 is returned without calling the exact routine.
Extended ExactAtMost(const TDistParameters &parameters, long long k) {
    return k < 0 ? 0 : Exact(parameters, {rsBelow, true, false}, k);
}
// This range includes k, as the one of ExactAtMost does, so the two add up to 1 + P(X = k). There
// is no guard at the upper end: for a table that ends at n, the call with n + 1 goes to the exact
// routine.
Extended ExactAtLeast(const TDistParameters &parameters, long long k) {
    return Exact(parameters, {rsAbove, true, false}, k);
}

// The tolerance scales with the expected value: 0.25 at 1e-15 allows a difference of 2.5e-16, and
// a tail of 1e-12 allows 1e-27. An expected value of 0 therefore accepts nothing but 0, and a NaN
// on either side fails because the comparison is false.
bool Close(Extended value, Extended expected, Extended relative) {
    return std::fabs(value - expected) <= relative * std::fabs(expected);
}

// Text for a failed check. The values pass through double, so two numbers that differ only beyond
// double precision print alike although the comparison told them apart. Some callers pass a row
// index or a row count as k.
QString Describe(long long k, Extended value, Extended expected) {
    return QStringLiteral("k = %1: %2, expected %3")
        .arg(k)
        .arg(double(value), 0, 'g', 20)
        .arg(double(expected), 0, 'g', 20);
}

} // namespace

// Qt Test finds the tests through the private slots: a slot with a _data partner runs once for
// each data row, the others run once. A failed QCOMPARE or QVERIFY returns from the slot at once,
// so later checks may rely on the earlier ones, as the cell checks rely on the status.
class TestDistTable : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test and points QStandardPaths at separate test locations, so the
    // user's own settings and data directories are not used.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after every test function and every data row, also after a failure. A test may
    // therefore set a comma as separator without restoring it, and the next one still starts from
    // the default format.
    void cleanup() { SetFormatSettings(TFormatSettings()); }

    // The cumulative columns add the rounding of every row to the tail they start from: at the
    // far end of the support they must still show no probability above 1 (nor below 0).
    void cumulativeColumnsStayWithinZeroAndOne_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addRow("BinomialTable(10, 0.7)") << BinomialTable(10, 0.7L);
        QTest::addRow("BinomialTable(5, 0.99)") << BinomialTable(5, 0.99L);
        QTest::addRow("BinomialTable(2, 0.7)") << BinomialTable(2, 0.7L);
        QTest::addRow("BinomialTable(10, 0.3)") << BinomialTable(10, 0.3L);
        QTest::addRow("BinomialTable(1000, 0.5)") << BinomialTable(1000, 0.5L);
        QTest::addRow("PoissonTable(4.5)") << PoissonTable(4.5L);
        QTest::addRow("PoissonTable(250)") << PoissonTable(250);
    }
    // The bounds are checked without tolerance, so a value one rounding step above 1 fails.
    void cumulativeColumnsStayWithinZeroAndOne() {
        QFETCH(TDistParameters, parameters);
        const TDistTable table = MakeDistTable(parameters);
        QCOMPARE(table.Status, dtOk);
        // The index runs over AtMost and is used for AtLeast too, which relies on both columns
        // having one entry per row.
        for (std::size_t i = 0; i < table.AtMost.size(); ++i) {
            QVERIFY2(
                table.AtMost[i] >= 0 && table.AtMost[i] <= 1,
                qPrintable(Describe(table.First + static_cast<long long>(i), table.AtMost[i], 1)));
            QVERIFY2(
                table.AtLeast[i] >= 0 && table.AtLeast[i] <= 1,
                qPrintable(Describe(table.First + static_cast<long long>(i), table.AtLeast[i], 1)));
        }
    }

    // The rows cover exactly the outcomes that carry all but 1e-12 of the probability: the
    // first and last rows are the outermost ones whose tails exceed 5e-13.
    void coversTheOutcomes_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<long long>("first");
        QTest::addColumn<int>("rows"); // 0: not checked here, only the limit
        // Both ends stay in: 0.7^20 is about 8e-4 and 0.3^20 about 3.5e-11, each above the cut of
        // 5e-13, which gives all 21 outcomes.
        QTest::addRow("BinomialTable(20, 0.3): every outcome")
            << BinomialTable(20, 0.3L) << 0LL << 21;
        // The rows run from 388 to 388 + 225 - 1 = 612, symmetric about the mean 500 as p = 0.5
        // demands.
        QTest::addRow("BinomialTable(1000, 0.5)") << BinomialTable(1000, 0.5L) << 388LL << 225;
        QTest::addRow("BinomialTable(0, 0.4): one outcome") << BinomialTable(0, 0.4L) << 0LL << 1;
        QTest::addRow("BinomialTable(10, 0): X = 0") << BinomialTable(10, 0) << 0LL << 1;
        QTest::addRow("BinomialTable(10, 1): X = 10") << BinomialTable(10, 1) << 10LL << 1;
        // P(X >= 1) is about 3e-9 and stays, P(X >= 2) is about 3e-18 and falls below the cut, so
        // the rows are 0 and 1.
        QTest::addRow("BinomialTable(3, 1e-9)") << BinomialTable(3, 1e-9L) << 0LL << 2;
        QTest::addRow("BinomialTable(2^31 - 1, 1e-9)")
            << BinomialTable(2147483647, 1e-9L) << 0LL << 0;
        // The standard deviation is about 6,490 and a tail of 5e-13 begins about 7.13 deviations
        // from the mean, which makes roughly 92,500 rows.
        QTest::addRow("BinomialTable(2^31 - 1, 0.02), huge n near the limit")
            << BinomialTable(2147483647, 0.02L) << 0LL << 0;
        QTest::addRow("BinomialTable(100, 0.999)") << BinomialTable(100, 0.999L) << 0LL << 0;
        QTest::addRow("PoissonTable(4.5)") << PoissonTable(4.5L) << 0LL << 0;
        QTest::addRow("PoissonTable(0): X = 0") << PoissonTable(0) << 0LL << 1;
        // Even P(X >= 1), about 1e-300, lies below the cut, so a positive mean can still leave the
        // single row X = 0.
        QTest::addRow("PoissonTable(1e-300)") << PoissonTable(1e-300L) << 0LL << 1;
        QTest::addRow("PoissonTable(1e6)") << PoissonTable(1e6L) << 0LL << 0;
        QTest::addRow("PoissonTable(4.9e7), near the limit") << PoissonTable(4.9e7L) << 0LL << 0;
    }
    void coversTheOutcomes() {
        QFETCH(TDistParameters, parameters);
        QFETCH(long long, first);
        QFETCH(int, rows);
        const TDistTable table = MakeDistTable(parameters);
        QCOMPARE(table.Status, dtOk);
        QVERIFY(table.RowCount() >= 1 && table.RowCount() <= MaxTableRows);
        // With rows = 0 the expected first outcome is ignored as well; such data rows rely on the
        // tail checks below.
        if (rows > 0) {
            QCOMPARE(table.First, first);
            QCOMPARE(table.RowCount(), rows);
        }
        const long long last = table.First + table.RowCount() - 1;
        // The dropped probability is split evenly, half of it for each tail.
        const Extended cut = TableDropped / 2;
        // Together the four checks fix both ends: one row fewer would drop a tail above the cut,
        // and one row more would keep a tail at or below it. First - 1 can be -1, which
        // ExactAtMost answers with 0.
        QVERIFY(ExactAtMost(parameters, table.First - 1) <= cut);
        QVERIFY(ExactAtMost(parameters, table.First) > cut);
        QVERIFY(ExactAtLeast(parameters, last + 1) <= cut);
        QVERIFY(ExactAtLeast(parameters, last) > cut);
    }

    // Every column against the exact routines, both tails to 1e-15 relative, the columns adding
    // up to 1.
    void valuesAreExact_data() { coversTheOutcomes_data(); }
    // Needs data rows for which the exact routines can be asked, so it shares the binomial and
    // Poisson list of coversTheOutcomes.
    void valuesAreExact() {
        QFETCH(TDistParameters, parameters);
        const TDistTable table = MakeDistTable(parameters);
        QCOMPARE(table.Status, dtOk);
        const int rows = table.RowCount();
        // Limits the calls to the exact routines for long tables. Up to 2,999 rows the stride is 1
        // and every row is checked; 92,500 rows give 61, so about every 61st row is.
        const int stride = std::max(1, rows / 1500);
        for (int row = 0; row < rows; ++row) {
            // Whatever the stride, the first row, the last row and the 64 rows on each side of the
            // middle are checked. Row 0 needs no term of its own because 0 % stride is 0.
            if (row % stride != 0 && row != rows - 1 && std::abs(row - rows / 2) > 64)
                continue;
            const long long k = table.First + row;
            const auto i = static_cast<std::size_t>(row);
            const Extended prob = ExactProb(parameters, k);
            const Extended atMost = ExactAtMost(parameters, k);
            const Extended atLeast = ExactAtLeast(parameters, k);
            // The tolerance is relative, so the tiny probabilities at the ends of the table must
            // have as many correct digits as the large ones in the middle.
            QVERIFY2(Close(table.Prob[i], prob, 1e-15L),
                     qPrintable(Describe(k, table.Prob[i], prob)));
            QVERIFY2(Close(table.AtMost[i], atMost, 1e-15L),
                     qPrintable(Describe(k, table.AtMost[i], atMost)));
            QVERIFY2(Close(table.AtLeast[i], atLeast, 1e-15L),
                     qPrintable(Describe(k, table.AtLeast[i], atLeast)));
            // P(X <= k) + P(X >= k) = 1 + P(X = k).
            QVERIFY2(
                std::fabs(table.AtMost[i] + table.AtLeast[i] - table.Prob[i] - 1) <= 2e-15L,
                qPrintable(Describe(k, table.AtMost[i] + table.AtLeast[i], 1 + table.Prob[i])));
        }
        // The rows and the two tails left out add up to 1.
        Extended sum =
            ExactAtMost(parameters, table.First - 1) + ExactAtLeast(parameters, table.First + rows);
        // Runs over every row, including those the stride skipped above, so an error in an
        // unsampled probability still has a chance to show in the sum.
        for (const Extended prob : table.Prob)
            sum += prob;
        QVERIFY2(std::fabs(sum - 1) <= 1e-15L, qPrintable(Describe(rows, sum, 1)));
        // Equal neighbours are allowed, which is necessary because P(X <= k) close to 1 can round
        // to the same number in successive rows. The reverse iterators turn the falling AtLeast
        // column into a rising one.
        QVERIFY(std::is_sorted(table.AtMost.begin(), table.AtMost.end()));
        QVERIFY(std::is_sorted(table.AtLeast.rbegin(), table.AtLeast.rend()));
    }

    // Rows of the table beyond the sheet's first four, against mpmath at 50 digits (quantiles by
    // root finding on the regularized incomplete beta and gamma functions; the hypergeometric and
    // negative binomial points as exact ratios of binomial coefficients).
    void otherRowsAgainstMpmath_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<Extended>("expected");
        // The parameter list has three places and those a distribution does not use are filled
        // with 0. The t distribution is symmetric about 0, so its upper quantiles below are the
        // lower ones with the sign changed.
        const TDistParameters t5 = TableOf("t", {5, 0, 0});
        QTest::addRow("t5, P = 0.001") << t5 << 0 << int(qcX) << -5.8934295313560101276L;
        QTest::addRow("t5, P = 0.001, upper") << t5 << 0 << int(qcUpperX) << 5.8934295313560101276L;
        QTest::addRow("t5, P = 0.01") << t5 << 9 << int(qcX) << -3.3649299989072185928L;
        // From row 9 to row 107 the table steps by 0.01, so the row of P is 100 P + 8: 0.95 is in
        // row 103 and 0.01 in row 9.
        QTest::addRow("t5, P = 0.95") << t5 << 103 << int(qcX) << 2.0150483733330242378L;
        QTest::addRow("t5, P = 0.95, upper")
            << t5 << 103 << int(qcUpperX) << -2.0150483733330242378L;
        // Chi-square is not symmetric, so the upper quantile cannot be derived from the lower one
        // in the same row by a change of sign; each has its own reference value.
        const TDistParameters chi4 = TableOf("chisq", {4, 0, 0});
        QTest::addRow("chi4, P = 0.001") << chi4 << 0 << int(qcX) << 0.090804035538979113641L;
        QTest::addRow("chi4, P = 0.001, upper")
            << chi4 << 0 << int(qcUpperX) << 18.466826952903171461L;
        QTest::addRow("chi4, P = 0.01") << chi4 << 9 << int(qcX) << 0.29710948050653189536L;
        QTest::addRow("chi4, P = 0.01, upper")
            << chi4 << 9 << int(qcUpperX) << 13.276704135987624539L;
        QTest::addRow("chi4, P = 0.95") << chi4 << 103 << int(qcX) << 9.4877290367811567517L;
        QTest::addRow("chi4, P = 0.95, upper")
            << chi4 << 103 << int(qcUpperX) << 0.71072302139732410445L;
        // Population 50 with 10 successes and 5 draws. P(X = 0) is C(40, 5) / C(50, 5) = 658008 /
        // 2118760, about 0.3106.
        const TDistParameters hyp = TableOf("hypergeometric", {50, 10, 5});
        const Extended points[] = {0.31056278200456871L,      0.43133719722856765278L,
                                   0.20983971757065453378L,   0.04417678264645358606L,
                                   0.0039645830580150654156L, 0.00011893749174045196247L};
        // Running sums of the points, ending in exactly 1.
        const Extended atMost[] = {0.31056278200456871L,    0.74189997923313636278L,
                                   0.95173969680379089656L, 0.99591647945024448262L,
                                   0.99988106250825954804L, 1};
        // Here atLeast[k] is 1 - atMost[k - 1], but given with its own digits: subtracting a
        // rounded value close to 1 would leave too few correct digits for the smallest entries.
        const Extended atLeast[] = {1,
                                    0.68943721799543129L,
                                    0.25810002076686363722L,
                                    0.048260303196209103438L,
                                    0.0040835205497555173781L,
                                    0.00011893749174045196247L};
        for (int k = 0; k <= 5; ++k) {
            QTest::addRow("hypergeometric, P(X = %d)", k) << hyp << k << int(dcProb) << points[k];
            QTest::addRow("hypergeometric, P(X <= %d)", k)
                << hyp << k << int(dcAtMost) << atMost[k];
            QTest::addRow("hypergeometric, P(X >= %d)", k)
                << hyp << k << int(dcAtLeast) << atLeast[k];
        }
        // X counts the failures before the third success: P(X = 5) = C(7, 2) * 0.4^3 * 0.6^5 = 21
        // * 0.064 * 0.07776 = 0.10450944. The two cumulative values add up to 1.10450944, which is
        // 1 plus that point.
        const TDistParameters nb = TableOf("negbinomial", {3, 0.4L, 0});
        QTest::addRow("negative binomial, P(X = 5)") << nb << 5 << int(dcProb) << 0.10450944L;
        QTest::addRow("negative binomial, P(X <= 5)") << nb << 5 << int(dcAtMost) << 0.68460544L;
        QTest::addRow("negative binomial, P(X >= 5)") << nb << 5 << int(dcAtLeast) << 0.419904L;
    }
    void otherRowsAgainstMpmath() {
        QFETCH(TDistParameters, parameters);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(Extended, expected);
        const TDistTable table = MakeDistTable(parameters);
        QCOMPARE(table.Status, dtOk);
        const auto i = static_cast<std::size_t>(row);
        Extended value = 0;
        // The same column number means a dc column in a discrete table and a qc column in a
        // quantile table. Whatever is not matched falls to the last branch, so data rows must name
        // value columns, not the k or P column.
        if (table.Discrete()) {
            // The data rows use the outcome itself as row index, which holds only while the table
            // starts at 0.
            QCOMPARE(table.First, 0LL);
            value = column == dcProb     ? table.Prob[i]
                    : column == dcAtMost ? table.AtMost[i]
                                         : table.AtLeast[i];
        } else {
            value = column == qcX ? table.Quantiles[i] : table.UpperQuantiles[i];
        }
        QVERIFY2(Close(value, expected, 1e-14L), qPrintable(Describe(row, value, expected)));
        // The window's cell is that value in its decimals.
        QCOMPARE(DistCellText(table, row, column, 7), FloatToShownText(expected, 7));
    }

    void refusesWideDistributions_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addRow("BinomialTable(2^31 - 1, 0.5)") << BinomialTable(2147483647, 0.5L);
        // The standard deviation is sqrt(1e9 * 0.06 * 0.94), about 7,510, and 2 * 7.13 deviations
        // need about 107,000 rows.
        QTest::addRow("BinomialTable(1e9, 0.06), just beyond") << BinomialTable(1000000000, 0.06L);
        QTest::addRow("PoissonTable(6e7), just beyond") << PoissonTable(6e7L);
        QTest::addRow("PoissonTable(1e12)") << PoissonTable(1e12L);
        // A mean far beyond the range of double but still finite in extended precision: it must be
        // refused as too wide, not as invalid.
        QTest::addRow("PoissonTable(1e4000)") << PoissonTable(1e4000L);
    }
    // A refused table has its own status and no rows, so callers must look at the status before
    // they read First or a column.
    void refusesWideDistributions() {
        QFETCH(TDistParameters, parameters);
        const TDistTable table = MakeDistTable(parameters);
        QCOMPARE(table.Status, dtTooWide);
        QCOMPARE(table.RowCount(), 0);
        QVERIFY(TooWideText().contains(QStringLiteral("100,000")));
    }

    // The expected messages are plain literals; Qt Test stores them as QString, which matches the
    // column type.
    void refusesInvalidParameters_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<QString>("error");
        QTest::addRow("p above 1") << BinomialTable(10, 1.5L) << "p must be in [0, 1]";
        QTest::addRow("p below 0") << BinomialTable(10, -0.1L) << "p must be in [0, 1]";
        QTest::addRow("n below 0")
            << BinomialTable(-1, 0.5L) << "The number of trials n must be from 0 to 2147483647";
        QTest::addRow("n not whole")
            << TableOf("binomial", {2.5L, 0.5L, 0}) << "n must be a whole number";
        QTest::addRow("negative mean") << PoissonTable(-1) << "The mean must not be negative";
        QTest::addRow("negative deviation")
            << NormalTable(0, -1) << "The standard deviation must not be negative";
        // The deviation itself is finite, but the quantile for P = 0.001 would be about
        // -3.09e4932, beyond the largest extended value of about 1.19e4932.
        QTest::addRow("quantiles beyond the extended range")
            << NormalTable(0, 1e4932L)
            << "These parameters lie where the table cannot be calculated to full precision";
        QTest::addRow("t, no degrees of freedom")
            << TableOf("t", {0, 0, 0}) << "The degrees of freedom ν (df) must be above 0";
        QTest::addRow("hypergeometric, more successes than the population")
            << TableOf("hypergeometric", {10, 11, 5})
            << "The successes K must be from 0 to the population N";
        // Equal ends are refused too: the lower end must be strictly below the upper one.
        QTest::addRow("uniform, empty")
            << TableOf("uniform", {1, 1, 0})
            << "The lower end a (lower) must be below the upper end b (upper)";
        QTest::addRow("hypergeometric, draws not whole")
            << TableOf("hypergeometric", {10, 5, 2.5L}) << "n must be a whole number";
    }
    void refusesInvalidParameters() {
        QFETCH(TDistParameters, parameters);
        QFETCH(QString, error);
        const TDistTable table = MakeDistTable(parameters);
        QCOMPARE(table.Status, dtInvalid);
        QCOMPARE(table.Error, error);
        QCOMPARE(table.RowCount(), 0);
    }

    void quantileTable_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addRow("N(0, 1)") << NormalTable(0, 1);
        QTest::addRow("N(100, 15)") << NormalTable(100, 15);
        QTest::addRow("N(5, 0): every quantile is the mean") << NormalTable(5, 0);
        QTest::addRow("N(0, 1e-300)") << NormalTable(0, 1e-300L);
    }
    void quantileTable() {
        QFETCH(TDistParameters, parameters);
        const TDistTable table = MakeDistTable(parameters);
        const Extended mean = parameters.Params[0];
        const Extended sd = parameters.Params[1];
        QCOMPARE(table.Status, dtOk);
        // The rows are 9 steps of 0.001 up to 0.009, 99 steps of 0.01 from 0.01 to 0.99, and 9
        // steps of 0.001 from 0.991 to 0.999: 9 + 99 + 9 = 117.
        QCOMPARE(table.RowCount(), 117);
        QCOMPARE(table.ColumnCount(), 3);
        // The P column keeps its three decimals although 7 are asked for; the decimals apply to
        // the x columns.
        QCOMPARE(DistCellText(table, 0, qcP, 7), QStringLiteral("0.001"));
        QCOMPARE(DistCellText(table, 8, qcP, 7), QStringLiteral("0.009"));
        QCOMPARE(DistCellText(table, 9, qcP, 7), QStringLiteral("0.010"));
        QCOMPARE(DistCellText(table, 58, qcP, 7), QStringLiteral("0.500"));
        QCOMPARE(DistCellText(table, 107, qcP, 7), QStringLiteral("0.990"));
        QCOMPARE(DistCellText(table, 116, qcP, 7), QStringLiteral("0.999"));
        for (int row = 0; row < table.RowCount(); ++row) {
            const auto i = static_cast<std::size_t>(row);
            const Extended p = table.Probabilities[i];
            if (row > 0)
                QVERIFY(p > table.Probabilities[i - 1]);
            // The table must hold just what the exact routine returns for its stored P. That P is
            // passed on rather than a decimal typed anew, which might be rounded differently.
            const TExactAnswer x = ExactInverseNormalRange(mean, sd, rsBelow, fxA, p, 0);
            QCOMPARE(table.Quantiles[i], x.Value);
            // P(X <= x) = P, read back through the normal distribution itself: each routine
            // promises 1e-15, the read-back of its own value and the bound of max(|x|, sd),
            // which moves P by the density times that.
            // The upper quantile of P is the lower one of 1 - P.
            const TExactAnswer upper = ExactInverseNormalRange(mean, sd, rsAbove, fxA, p, 0);
            QCOMPARE(table.UpperQuantiles[i], upper.Value);
            // The read-back divides by sd, so a deviation of 0 takes the other branch, where every
            // quantile is the mean.
            if (sd > 0) {
                const Extended back =
                    ExactNormalRange(mean, sd, {rsBelow, true, false}, x.Value, 0).Value;
                const Extended z = (x.Value - mean) / sd;
                // The density of the standard normal at z; dividing by sd in the next step turns
                // it into the density at x.
                const Extended density = std::exp(-z * z / 2) / std::sqrt(2 * 3.14159265358979L);
                // For N(100, 15) at P = 0.5, x is 100 and the density about 0.399, so the bound is
                // 1e-15 * (0.5 + 0.399 * 100 / 15), about 3.2e-15. Without the second term the
                // test would ask more than a correctly rounded x can give.
                const Extended allowed =
                    1e-15L * (p + density * std::max(std::fabs(x.Value), sd) / sd);
                QVERIFY2(std::fabs(back - p) <= allowed, qPrintable(Describe(row, back, p)));
            } else {
                QCOMPARE(x.Value, mean);
                QCOMPARE(upper.Value, mean);
            }
        }
    }

    void standardQuantiles() {
        const TDistTable table = MakeDistTable(NormalTable(0, 1));
        QCOMPARE(DistCellText(table, 0, qcX, 7), QStringLiteral("-3.0902323"));
        // The text has no minus sign, so a median that came out as a tiny negative number must not
        // show as -0.0000000.
        QCOMPARE(DistCellText(table, 58, qcX, 7), QStringLiteral("0.0000000"));
        QCOMPARE(DistCellText(table, 107, qcX, 7), QStringLiteral("2.3263479"));
        QCOMPARE(DistCellText(table, 116, qcX, 4), QStringLiteral("3.0902"));
        // Symmetric about the mean, up to the rounding of the tabulated P.
        for (int row = 0; row < table.RowCount(); ++row) {
            const Extended x = table.Quantiles[std::size_t(row)];
            // Row r is paired with row 116 - r, whose P is 1 minus its own: 0.001 with 0.999. Row
            // 58 is paired with itself, and there only an x of exactly 0 passes.
            const Extended mirror = -table.Quantiles[std::size_t(table.RowCount() - 1 - row)];
            QVERIFY2(Close(x, mirror, 1e-15L), qPrintable(Describe(row, x, mirror)));
        }
    }

    // The smallest k with P(X <= k) >= P, inside the rows, before them and after them.
    void discreteInverse_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<Extended>("p");
        QTest::addColumn<std::optional<long long>>("k");
        using K = std::optional<long long>;
        const TDistParameters b20 = BinomialTable(20, 0.3L);
        QTest::addRow("P = 0") << b20 << Extended(0) << K(0);
        QTest::addRow("P = 1: n") << b20 << Extended(1) << K(20);
        // P(X <= 2) is about 0.036 and P(X <= 3) about 0.107, so 3 is the first outcome that
        // reaches 0.05.
        QTest::addRow("P = 0.05") << b20 << 0.05L << K(3);
        QTest::addRow("P = 0.5") << b20 << 0.5L << K(6);
        QTest::addRow("P = 0.95") << b20 << 0.95L << K(9);
        QTest::addRow("P = 0.99") << b20 << 0.99L << K(11);
        QTest::addRow("P below the first value") << b20 << 1e-4L << K(0);
        // P(X = 20) is about 3.5e-11, so P(X <= 19) stays below 1 - 1e-11 and the answer is the
        // last outcome.
        QTest::addRow("P above every value but the last") << b20 << (1 - 1e-11L) << K(20);
        // Dyadic values that the rows hold exactly, typed exactly.
        QTest::addRow("BinomialTable(2, 1/2), P = 0.25 on a row")
            << BinomialTable(2, 0.5L) << 0.25L << K(0);
        QTest::addRow("BinomialTable(2, 1/2), P = 0.5 between rows")
            << BinomialTable(2, 0.5L) << 0.5L << K(1);
        QTest::addRow("BinomialTable(2, 1/2), P = 0.75 on a row")
            << BinomialTable(2, 0.5L) << 0.75L << K(1);
        QTest::addRow("BinomialTable(1, 1/2), P = 0.5 on a row")
            << BinomialTable(1, 0.5L) << 0.5L << K(0);
        // A P within 1e-15 (relative) of a row's value is that value; beyond it, the next row.
        QTest::addRow("BinomialTable(2, 1/2), P 1e-16 above 0.25: the tie")
            << BinomialTable(2, 0.5L) << 0.25L * (1 + 1e-16L) << K(0);
        QTest::addRow("BinomialTable(2, 1/2), P 1e-13 above 0.25: the next row")
            << BinomialTable(2, 0.5L) << 0.25L * (1 + 1e-13L) << K(1);
        // P is 0.75 + 2.5e-17, where the distance from 1 decides. Measured against the upper tail
        // 0.25 the difference is 1e-16, within the tolerance, so k = 1 still counts.
        QTest::addRow("BinomialTable(2, 1/2), 1 - P 1e-16 below 0.25: the tie")
            << BinomialTable(2, 0.5L) << 1 - 0.25L * (1 - 1e-16L) << K(1);
        // Now P is 0.75 + 2.5e-14, a relative 1e-13 of the tail 0.25, so k = 1 falls short and 2
        // is the answer.
        QTest::addRow("BinomialTable(2, 1/2), 1 - P 1e-13 below 0.25: the next row")
            << BinomialTable(2, 0.5L) << 1 - 0.25L * (1 - 1e-13L) << K(2);
        const TDistParameters b1000 = BinomialTable(1000, 0.5L);
        // The rows of this table run from 388 to 612, so the search has to go on outside them: 355
        // lies before the first row and 620, further down, after the last.
        QTest::addRow("before the rows, 1e-20") << b1000 << 1e-20L << K(355);
        // P(X = 0) is 2^-1000, about 9.3e-302 and too small, while P(X <= 1) is 1001 times that
        // and reaches 1e-300.
        QTest::addRow("before the rows, 1e-300") << b1000 << 1e-300L << K(1);
        QTest::addRow("before the rows, 0") << b1000 << Extended(0) << K(0);
        QTest::addRow("after the rows, 1 - 1e-14") << b1000 << (1 - 1e-14L) << K(620);
        QTest::addRow("after the rows, 1") << b1000 << Extended(1) << K(1000);
        QTest::addRow("BinomialTable(10, 0), P = 1") << BinomialTable(10, 0) << Extended(1) << K(0);
        QTest::addRow("BinomialTable(10, 1), P = 0.3") << BinomialTable(10, 1) << 0.3L << K(10);
        // The table has just a few rows near 0, but P = 1 is reached only at n itself, far behind
        // them.
        QTest::addRow("BinomialTable(2^31 - 1, 1e-9), P = 1")
            << BinomialTable(2147483647, 1e-9L) << Extended(1) << K(2147483647);
        const TDistParameters p45 = PoissonTable(4.5L);
        QTest::addRow("PoissonTable(4.5), P = 0.5") << p45 << 0.5L << K(4);
        QTest::addRow("PoissonTable(4.5), P = 0.95") << p45 << 0.95L << K(8);
        // A Poisson variable with a positive mean has no largest outcome, so no k reaches P = 1
        // and the result is an empty optional. With mean 0 all the probability is at 0, and P = 1
        // has the answer 0.
        QTest::addRow("PoissonTable(4.5), P = 1: none") << p45 << Extended(1) << K();
        QTest::addRow("PoissonTable(0), P = 1") << PoissonTable(0) << Extended(1) << K(0);
    }
    void discreteInverse() {
        QFETCH(TDistParameters, parameters);
        QFETCH(Extended, p);
        QFETCH(std::optional<long long>, k);
        const TDistTable table = MakeDistTable(parameters);
        QCOMPARE(table.Status, dtOk);
        QCOMPARE(DiscreteInverse(table, p), k);
    }

    // P(X <= k) of every row finds that row, and a value halfway to the next row's finds the
    // next. Above the median P(X <= k) is taken as 1 - P(X > k) from the upper column, as the
    // search reads it there; rows within 1e-4 of 1 are left out, where 1 - P itself would lose
    // more than the search's tolerance to rounding.
    void inverseOfEveryRow_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addRow("BinomialTable(20, 0.3)") << BinomialTable(20, 0.3L);
        QTest::addRow("BinomialTable(1000, 0.5)") << BinomialTable(1000, 0.5L);
        QTest::addRow("PoissonTable(250)") << PoissonTable(250);
    }
    void inverseOfEveryRow() {
        QFETCH(TDistParameters, parameters);
        const TDistTable table = MakeDistTable(parameters);
        const int rows = table.RowCount();
        // Above one half the lambda reads the upper column one row further on, so it must not be
        // called for the last row there. The limit 1 - 1e-4 in the loop below stops these tables
        // well before that row.
        const auto atMost = [&](int row) {
            const auto i = static_cast<std::size_t>(row);
            return table.AtMost[i] <= 0.5L ? table.AtMost[i] : 1 - table.AtLeast[i + 1];
        };
        int checked = 0;
        for (int row = 0; row + 1 < rows && atMost(row + 1) < 1 - 1e-4L; ++row) {
            QCOMPARE(DiscreteInverse(table, atMost(row)), table.First + row);
            // The average of two neighbouring values lies above the first and below the second, so
            // the smallest k that reaches it is the second row's.
            QCOMPARE(DiscreteInverse(table, (atMost(row) + atMost(row + 1)) / 2),
                     table.First + row + 1);
            ++checked;
        }
        // Guards against a loop that ends early and checks next to nothing. BinomialTable(20, 0.3)
        // has 21 rows and gets through 13 of them, more than 21 / 2 = 10.
        QVERIFY(checked > rows / 2);
    }

    void find_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("row");
        const TDistParameters b20 = BinomialTable(20, 0.3L);
        // Blank input is no error: it gives no note and no row. Row -1 stands for no row
        // throughout this list.
        QTest::addRow("empty") << b20 << ""
                               << "" << -1;
        QTest::addRow("spaces") << b20 << "  "
                                << "" << -1;
        QTest::addRow("0.95") << b20 << "0.95"
                              << "k = 9" << 9;
        QTest::addRow("spaces around") << b20 << " 0.5 "
                                       << "k = 6" << 6;
        QTest::addRow("exponent") << b20 << "5E-1"
                                  << "k = 6" << 6;
        QTest::addRow("0") << b20 << "0"
                           << "k = 0" << 0;
        QTest::addRow("1") << b20 << "1"
                           << "k = 20" << 20;
        QTest::addRow("not a number") << b20 << "abc"
                                      << "P is not a number" << -1;
        QTest::addRow("half a number") << b20 << "0.5x"
                                       << "P is not a number" << -1;
        // A number too large for the extended range is reported as not a number, not as outside
        // [0, 1].
        QTest::addRow("beyond the extended range") << b20 << "1e99999"
                                                   << "P is not a number" << -1;
        QTest::addRow("above 1") << b20 << "1.5"
                                 << "P must be in [0, 1]" << -1;
        QTest::addRow("below 0") << b20 << "-0.1"
                                 << "P must be in [0, 1]" << -1;
        // The outcome is still named when the table has no row for it, and the note says so.
        QTest::addRow("before the rows") << BinomialTable(1000, 0.5L) << "1e-20"
                                         << "k = 355 (not in the table)" << -1;
        // The row is counted from the first outcome: 500 - 388 = 112.
        QTest::addRow("found in a table not starting at 0") << BinomialTable(1000, 0.5L) << "0.5"
                                                            << "k = 500" << 112;
        QTest::addRow("Poisson, 1") << PoissonTable(4.5L) << "1"
                                    << "No k: P(X \u2264 k) < 1 for every k" << -1;
        const TDistParameters n01 = NormalTable(0, 1);
        // The note gives x for the P typed, while the row is the nearest tabulated P: 0.9751 is
        // 0.0049 from 0.98 in row 106 and 0.0051 from 0.97 in row 105.
        QTest::addRow("normal 0.9751") << n01 << "0.9751"
                                       << "x = 1.9616779" << 106;
        QTest::addRow("normal 0.5") << n01 << "0.5"
                                    << "x = 0.0000000" << 58;
        // 0.0012 goes back to row 0 with P = 0.001 and not on to 0.002, so the row is the nearest
        // one rather than the next above.
        QTest::addRow("normal 0.0012") << n01 << "0.0012"
                                       << "x = -3.0356724" << 0;
        QTest::addRow("normal 0.9999") << n01 << "0.9999"
                                       << "x = 3.7190165" << 116;
        // A normal variable is unbounded, so P = 0 and P = 1 have no quantile and no row is
        // chosen, unlike 0.0012 and 0.9999, which go to the end rows.
        QTest::addRow("normal 0") << n01 << "0"
                                  << "No x: P(X \u2264 x) > 0 for every x" << -1;
        QTest::addRow("normal 1") << n01 << "1"
                                  << "No x: P(X \u2264 x) < 1 for every x" << -1;
        QTest::addRow("normal, not a number") << n01 << "-"
                                              << "P is not a number" << -1;
        QTest::addRow("normal above 1") << n01 << "1.5"
                                        << "P must be in [0, 1]" << -1;
        // The field reads arithmetic as every number field does.
        QTest::addRow("normal, 1/2") << n01 << "1/2"
                                     << "x = 0.0000000" << 58;
        QTest::newRow("normal, 97.51 percent") << n01 << "97.51%"
                                               << "x = 1.9616779" << 106;
        // The text has four characters; position 5 is the place just after them, where the closing
        // bracket is expected.
        QTest::addRow("normal, an expression that cannot be read")
            << n01 << "(1/2"
            << "P: something is missing at position 5" << -1;
    }
    void find() {
        QFETCH(TDistParameters, parameters);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        QFETCH(int, row);
        const TDistTable table = MakeDistTable(parameters);
        const TFound found = FindProbability(table, typed, 7);
        QCOMPARE(found.Note, note);
        QCOMPARE(found.Row, row);
    }

    // The format set here affects reading and writing alike: a comma is accepted in the typed P
    // and appears in the cell text. Both separators in one number are refused.
    void findReadsTheLocaleSeparator() {
        TFormatSettings comma;
        comma.DecimalSeparator = QLatin1Char(',');
        SetFormatSettings(comma);
        const TDistTable table = MakeDistTable(BinomialTable(20, 0.3L));
        QCOMPARE(FindProbability(table, QStringLiteral("0,95"), 7).Note, QStringLiteral("k = 9"));
        // "." is a decimal point in every locale.
        QCOMPARE(FindProbability(table, QStringLiteral("0.95"), 7).Note, QStringLiteral("k = 9"));
        QCOMPARE(FindProbability(table, QStringLiteral("0,9.5"), 7).Note,
                 QStringLiteral("P is not a number"));
        QCOMPARE(DistCellText(table, 5, dcProb, 7), QStringLiteral("0,1788631"));
    }

    void texts() {
        const TDistTable table = MakeDistTable(BinomialTable(20, 0.3L));
        QCOMPARE(DistHeadings(table),
                 QStringList({QStringLiteral("k"), QStringLiteral("P(X = k)"),
                              QStringLiteral("P(X \u2264 k)"), QStringLiteral("P(X \u2265 k)")}));
        QCOMPARE(DistCellText(table, 5, dcK, 7), QStringLiteral("5"));
        QCOMPARE(DistCellText(table, 5, dcProb, 7), QStringLiteral("0.1788631"));
        QCOMPARE(DistCellText(table, 5, dcAtMost, 7), QStringLiteral("0.4163708"));
        QCOMPARE(DistCellText(table, 5, dcAtLeast, 7), QStringLiteral("0.7624922"));
        // A value no decimal shows a digit of is written with its own digits: P(X = 20) is
        // 0.3^20 = 3486784401e-20 exactly.
        QCOMPARE(DistCellText(table, 5, dcProb, 0), QStringLiteral("2e-1"));
        QCOMPARE(DistCellText(table, 5, dcProb, 10), QStringLiteral("0.1788630506"));
        // Ten decimals would show nothing but zeros for this value, so the ten digits are counted
        // after the point of the exponent form instead.
        QCOMPARE(DistCellText(table, 20, dcProb, 10), QStringLiteral("3.4867844010e-11"));
        // The list holds row indices, not outcomes; here they agree because the table starts at 0.
        // The text begins with the headings and ends each line, the last one too, with a line
        // break. Each cell picks its form alone, so 0.0008 stays fixed beside 3.4868e-11.
        QCOMPARE(DistTabText(table, {0, 20}, 4),
                 QStringLiteral("k\tP(X = k)\tP(X \u2264 k)\tP(X \u2265 k)\n"
                                "0\t0.0008\t0.0008\t1.0000\n"
                                "20\t3.4868e-11\t1.0000\t3.4868e-11\n"));
        // P keeps three decimals as in the window, and the upper quantile of 0.99 is the lower one
        // of 0.01, hence the minus sign.
        QCOMPARE(
            DistTabText(MakeDistTable(NormalTable(0, 1)), {107}, 3),
            QStringLiteral("P\tx: P(X \u2264 x) = P\tx: P(X > x) = P\n0.990\t2.326\t-2.326\n"));
        QCOMPARE(DistHeadings(MakeDistTable(NormalTable(0, 1))),
                 QStringList({QStringLiteral("P"), QStringLiteral("x: P(X \u2264 x) = P"),
                              QStringLiteral("x: P(X > x) = P")}));
    }

    // Each caption lists just the parameters its distribution uses, leaving out the places filled
    // with 0, and small numbers such as 1e-9 appear in exponent form.
    void captions_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<QString>("caption");
        QTest::addRow("binomial") << BinomialTable(20, 0.3L)
                                  << "Binomial Distribution Table, n = 20, p = 0.3";
        QTest::addRow("tiny p") << BinomialTable(2147483647, 1e-9L)
                                << "Binomial Distribution Table, n = 2147483647, p = 1e-09";
        QTest::addRow("Poisson") << PoissonTable(4.5L)
                                 << "Poisson Distribution Table, \u03bc = 4.5";
        QTest::addRow("Student t") << TableOf("t", {5, 0, 0}) << "Student t Quantile Table, ν = 5";
        QTest::addRow("hypergeometric")
            << TableOf("hypergeometric", {50, 10, 5})
            << "Hypergeometric Distribution Table, N = 50, K = 10, n = 5";
        QTest::addRow("normal") << NormalTable(100, 15)
                                << "Normal Quantile Table, \u03bc = 100, \u03c3 = 15";
    }
    void captions() {
        QFETCH(TDistParameters, parameters);
        QFETCH(QString, caption);
        QCOMPARE(DistCaption(parameters), caption);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file included after
// it is required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestDistTable)

#include "tst_disttable.moc"
