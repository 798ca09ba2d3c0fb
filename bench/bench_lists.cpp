// Building the largest tables of the Lists menu: the factorial list and the coefficient list of
// N = 1547, every row computed and formatted, as the list window gets them; and distribution
// tables of close to 100,000 rows, every value computed (the window writes the texts of the rows
// it shows). Goal: under 100 ms each.
// For comparison, the texts of every cell of such a table, as copying or printing all of it
// writes them.

#include "DistTable.h"
#include "StatList.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FactorialRows(benchmark::State &state) {
    for (auto _ : state) {
        const QStringList rows = FactorialRows(MaxListN);
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["rows"] = MaxListN + 1;
}
BENCHMARK(BM_FactorialRows)->Unit(benchmark::kMillisecond);

void BM_CoefficientRows(benchmark::State &state) {
    for (auto _ : state) {
        const QStringList rows = CoefficientRows(MaxListN);
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["rows"] = MaxListN + 1;
}
BENCHMARK(BM_CoefficientRows)->Unit(benchmark::kMillisecond);

// The widest tables within the limit: Poisson(4.9e7) has 99,828 rows, Binomial(2^31 - 1, 0.02)
// 92,523; and two rows whose points have no recurrence of their own, the negative binomial
// r = 1e7, p = 0.5 and the hypergeometric N = 2e9, K = 1e9, n = 2e8, near 90,000 rows each.
TDistParameters WideParameters(int kind) {
    static const char *const names[] = {"poisson", "binomial", "negbinomial", "hypergeometric"};
    static const TParams params[] = {
        {4.9e7L, 0, 0}, {2147483647, 0.02L, 0}, {1e7L, 0.5L, 0}, {2e9L, 1e9L, 2e8L}};
    const TDistribution *row = FindDistribution(names[kind]);
    return {static_cast<int>(row - Distributions().data()), params[kind]};
}

void BM_DistTable(benchmark::State &state) {
    const TDistParameters parameters = WideParameters(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        const TDistTable table = MakeDistTable(parameters);
        rows = table.RowCount();
        benchmark::DoNotOptimize(table.AtLeast.data());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DistTable)->ArgName("row")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_DistTableTexts(benchmark::State &state) {
    const TDistTable table = MakeDistTable(WideParameters(0));
    QVector<int> rows(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row)
        rows[row] = row;
    for (auto _ : state) {
        const QString text = DistTabText(table, rows, 7);
        benchmark::DoNotOptimize(text.size());
    }
    state.counters["rows"] = table.RowCount();
}
BENCHMARK(BM_DistTableTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
