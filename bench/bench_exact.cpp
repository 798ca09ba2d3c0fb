// Speed of the exact routines. Goals: every exact normal and inverse normal answer under 0.5 us;
// every binomial and Poisson distribution-function answer faster than R's vectorised pbinom and
// ppois per element (timed by r_speed.R in the same run, by hand).
#include "VKMExact.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>

namespace {

TExactRange Range(TRangeShape shape, bool includeA = true, bool includeB = true) {
    TExactRange range;
    range.Shape = shape;
    range.IncludeA = includeA;
    range.IncludeB = includeB;
    return range;
}

// Arguments: the bound in hundredths of a standard deviation, the shape.
void BM_ExactNormal(benchmark::State &state) {
    const Extended a = state.range(0) / 100.0L;
    const auto shape = static_cast<TRangeShape>(state.range(1));
    const TExactRange range = Range(shape);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactNormalRange(0, 1, range, a, a + 0.5L).Value);
}
BENCHMARK(BM_ExactNormal)
    ->ArgNames({"z_e2", "shape"})
    ->ArgsProduct({{0, 50, 196, 800, 4000, 14000}, {rsBelow, rsAbove, rsBetween, rsOutside}});

// Argument: the tail probability is 10^-arg (0: one half, 1: 0.3).
void BM_ExactInverseNormal(benchmark::State &state) {
    const long e = state.range(0);
    const Extended p = e == 0 ? 0.5L : e == 1 ? 0.3L : std::pow(10.0L, -static_cast<Extended>(e));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactInverseNormalRange(0, 1, rsAbove, fxA, p, 0).Value);
}
BENCHMARK(BM_ExactInverseNormal)->Arg(0)->Arg(1)->Arg(5)->Arg(30)->Arg(300)->Arg(4000);

// Arguments: the mean, the bound's distance from it in tenths of a standard deviation.
void BM_ExactPoissonAtMost(benchmark::State &state) {
    const Extended mean = static_cast<Extended>(state.range(0));
    const Extended offset = state.range(1) / 10.0L * std::sqrt(mean);
    const auto a = static_cast<int>(std::min<Extended>(std::llround(mean + offset), INT_MAX));
    const TExactRange range = Range(rsBelow);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactPoissonRange(mean, range, a, 0).Value);
}
BENCHMARK(BM_ExactPoissonAtMost)
    ->ArgNames({"mean", "z_e1"})
    ->ArgsProduct({{2, 100, 700, 10000, 1000000, 1000000000, 1000000000000000}, {0, 20, -30, 100}});

// Arguments: n, the bound's distance from the mean in tenths of a standard deviation.
void BM_ExactBinomialAtMost(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    const Extended p = 0.5L;
    const Extended offset = state.range(1) / 10.0L * std::sqrt(n * p * (1 - p));
    const auto a = static_cast<int>(std::llround(n * p + offset));
    const TExactRange range = Range(rsBelow);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactBinomialRange(n, p, range, a, 0).Value);
}
BENCHMARK(BM_ExactBinomialAtMost)
    ->ArgNames({"n", "z_e1"})
    ->ArgsProduct({{100, 10000, 1000000, 1000000000, INT_MAX}, {0, 20, -30}});

// Arguments: p as 10^-arg at n = 2^31 - 1, the bound's distance from the mean in tenths of a
// standard deviation: a wide distribution squeezed against 0.
void BM_ExactBinomialTinyP(benchmark::State &state) {
    const int n = INT_MAX;
    const Extended p = std::pow(10.0L, -static_cast<Extended>(state.range(0)));
    const Extended offset = state.range(1) / 10.0L * std::sqrt(n * p * (1 - p));
    const auto a = static_cast<int>(std::max<Extended>(0, std::llround(n * p + offset)));
    const TExactRange range = Range(rsBelow);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactBinomialRange(n, p, range, a, 0).Value);
}
BENCHMARK(BM_ExactBinomialTinyP)->ArgNames({"p_e", "z_e1"})->ArgsProduct({{3, 6, 9}, {0, 20, -30}});

// Arguments: the mean, the width of a between range in counts, starting at the mean.
void BM_ExactPoissonBetween(benchmark::State &state) {
    const Extended mean = static_cast<Extended>(state.range(0));
    const int a = static_cast<int>(std::min<Extended>(mean, INT_MAX - 100000));
    const int b = a + static_cast<int>(state.range(1));
    const TExactRange range = Range(rsBetween);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactPoissonRange(mean, range, a, b).Value);
}
BENCHMARK(BM_ExactPoissonBetween)
    ->ArgNames({"mean", "width"})
    ->ArgsProduct({{1000, 1000000, 1000000000}, {10, 1000, 50000}});

} // namespace
