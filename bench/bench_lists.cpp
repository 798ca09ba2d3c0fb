// Building the largest tables of the Lists menu: the factorial list and the coefficient list of
// N = 1547, every row computed and formatted, as the list window gets them.
// Goal: under 100 ms each.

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

} // namespace

BENCHMARK_MAIN();
