// Speed of the exact routines. Goals: every exact normal and inverse normal answer under 0.5 us;
// every binomial and Poisson distribution-function answer faster than R's vectorised pbinom and
// ppois per element (timed by r_speed.R in the same run, by hand).
#include "VKMExact.h"
#include "VKMIncBeta.h"
#include "VKMIncGamma.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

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

// ---- Binomial distribution on the incomplete beta function, beside R ---------------------------
//
// Each case evaluates a vector of bounds spread evenly over the mean +- 5 standard deviations
// (clamped to 0 .. n), as r_speed.R does for R's pbinom, qbinom and pbeta; the figure to compare
// is the time per element ("per_call", in seconds).

namespace {

constexpr int BoundCount = 1000;

// n for the argument index: 100, 1e4, 1e6, 1e9, 2^31 - 1.
int TrialsFor(long index) {
    static const int trials[] = {100, 10000, 1000000, 1000000000, INT_MAX};
    return trials[index];
}

// p for the argument: 1 for 1/2, else 10^-arg.
Extended SuccessFor(long e) {
    return e == 1 ? 0.5L : std::pow(10.0L, -static_cast<Extended>(e));
}

std::vector<int> Bounds(int n, Extended p) {
    const Extended mean = n * p;
    const Extended sd = std::sqrt(n * p * (1 - p));
    std::vector<int> bounds(BoundCount);
    for (int i = 0; i < BoundCount; ++i) {
        const Extended z = -5 + 10.0L * i / (BoundCount - 1);
        bounds[static_cast<std::size_t>(i)] =
            static_cast<int>(std::clamp<Extended>(std::round(mean + z * sd), 0, n));
    }
    return bounds;
}

void PerCall(benchmark::State &state) {
    state.counters["per_call"] = benchmark::Counter(
        BoundCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Arguments: the index of n, p as above. P(X <= A).
void BM_BinomialBelowR(benchmark::State &state) {
    const int n = TrialsFor(state.range(0));
    const Extended p = SuccessFor(state.range(1));
    const std::vector<int> bounds = Bounds(n, p);
    const TExactRange range = Range(rsBelow);
    for (auto _ : state)
        for (const int a : bounds)
            benchmark::DoNotOptimize(ExactBinomialRange(n, p, range, a, 0).Value);
    PerCall(state);
}
BENCHMARK(BM_BinomialBelowR)->ArgNames({"n", "p"})->ArgsProduct({{0, 1, 2, 3, 4}, {1, 3, 6}});

// The call's own cost: a bound below 0 answers 0 without touching the distribution.
void BM_BinomialCallCost(benchmark::State &state) {
    const TExactRange range = Range(rsBelow);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactBinomialRange(1000000, 0.5L, range, -1, 0).Value);
}
BENCHMARK(BM_BinomialCallCost);

// Arguments: the index of n, p, the width of A <= X <= B in counts (B = A + width - 1).
void BM_BinomialBetweenR(benchmark::State &state) {
    const int n = TrialsFor(state.range(0));
    const Extended p = SuccessFor(state.range(1));
    const int width = static_cast<int>(state.range(2));
    const std::vector<int> bounds = Bounds(n, p);
    const TExactRange range = Range(rsBetween);
    for (auto _ : state)
        for (const int a : bounds)
            benchmark::DoNotOptimize(ExactBinomialRange(n, p, range, a, a + width - 1).Value);
    PerCall(state);
}
BENCHMARK(BM_BinomialBetweenR)
    ->ArgNames({"n", "p", "width"})
    ->ArgsProduct({{3, 4}, {1}, {65, 1000, 10000}})
    ->Args({2, 1, 65})
    ->Args({2, 1, 1000})
    ->Args({3, 1, 10})
    ->Args({3, 1, 63});

// Arguments: the index of n, p. The smallest k with P(X <= k) >= P, for P spread over the
// probabilities of the bounds.
void BM_BinomialQuantileR(benchmark::State &state) {
    const int n = TrialsFor(state.range(0));
    const Extended p = SuccessFor(state.range(1));
    std::vector<Extended> probabilities;
    for (const int a : Bounds(n, p))
        probabilities.push_back(ExactBinomialRange(n, p, Range(rsBelow), a, 0).Value);
    for (auto _ : state)
        for (const Extended q : probabilities)
            benchmark::DoNotOptimize(ExactBinomialQuantile(n, p, false, q).Value);
    PerCall(state);
}
BENCHMARK(BM_BinomialQuantileR)->ArgNames({"n", "p"})->ArgsProduct({{1, 3, 4}, {1, 3}});

// Arguments: a = b as 10^arg. I_x(a, a) for x over the mean +- 5 sd.
void BM_IncompleteBetaR(benchmark::State &state) {
    const Extended a = std::pow(10.0L, static_cast<Extended>(state.range(0)));
    const Extended sd = std::sqrt(0.25L / (2 * a + 1));
    std::vector<Extended> xs;
    for (int i = 0; i < BoundCount; ++i)
        xs.push_back(0.5L + (-5 + 10.0L * i / (BoundCount - 1)) * sd);
    for (auto _ : state)
        for (const Extended x : xs)
            benchmark::DoNotOptimize(IncompleteBeta(a, a, x));
    PerCall(state);
}
BENCHMARK(BM_IncompleteBetaR)->ArgName("a_e")->DenseRange(1, 9, 2);

} // namespace

// ---- Poisson distribution and the incomplete gamma kernel, beside r_speed_poisson.R ----------
//
// Each case runs over a vector of bounds spread evenly over mean +- 5 sd, as R's functions are
// called on one; the counter ns_per_bound is the time per element to set beside R's.

namespace {

constexpr int SpreadSize = 1000;

// Whole bounds spread evenly over centre +- 5 sd (none below 0).
std::vector<int> SpreadBounds(Extended centre, Extended sd) {
    std::vector<int> bounds(SpreadSize);
    for (int i = 0; i < SpreadSize; ++i) {
        const Extended z = -5 + 10 * static_cast<Extended>(i) / (SpreadSize - 1);
        bounds[i] = static_cast<int>(std::max<Extended>(0, std::llround(centre + z * sd)));
    }
    return bounds;
}

void PerBound(benchmark::State &state) {
    state.counters["ns_per_bound"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * SpreadSize * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

enum TPoissonKind { pkAtMost, pkAtLeast, pkPoint, pkBetween };

// Arguments: the mean, the kind: P(X <= k), P(X > k), P(X = k), or P(k <= X <= k + width) with
// the width (third argument) in counts.
void BM_PoissonSpread(benchmark::State &state) {
    const Extended mean = static_cast<Extended>(state.range(0));
    const auto kind = static_cast<TPoissonKind>(state.range(1));
    const int width = static_cast<int>(state.range(2));
    const std::vector<int> bounds = SpreadBounds(mean, std::sqrt(mean));
    const TExactRange range = kind == pkAtMost    ? Range(rsBelow, true)
                              : kind == pkAtLeast ? Range(rsAbove, false)
                              : kind == pkPoint   ? Range(rsPoint)
                                                  : Range(rsBetween, true, true);
    for (auto _ : state) {
        for (const int k : bounds)
            benchmark::DoNotOptimize(ExactPoissonRange(mean, range, k, k + width).Value);
    }
    PerBound(state);
}
BENCHMARK(BM_PoissonSpread)
    ->ArgNames({"mean", "kind", "width"})
    ->ArgsProduct({{2, 100, 10000, 1000000000}, {pkAtMost, pkAtLeast, pkPoint}, {0}})
    ->ArgsProduct({{100, 10000, 1000000000}, {pkBetween}, {10, 100, 1000}});

// Arguments: a in hundredths, the tail (0: P, 1: Q); x spread over a +- 5 sqrt(a).
void BM_GammaSpread(benchmark::State &state) {
    const Extended a = static_cast<Extended>(state.range(0)) / 100;
    const bool lower = state.range(1) == 0;
    std::vector<Extended> xs(SpreadSize);
    for (int i = 0; i < SpreadSize; ++i) {
        const Extended z = -5 + 10 * static_cast<Extended>(i) / (SpreadSize - 1);
        xs[i] = std::max(a / 100, a + z * std::sqrt(a));
    }
    for (auto _ : state) {
        for (const Extended x : xs)
            benchmark::DoNotOptimize(lower ? GammaP(a, x) : GammaQ(a, x));
    }
    PerBound(state);
}
BENCHMARK(BM_GammaSpread)
    ->ArgNames({"a_e2", "upper"})
    ->ArgsProduct({{50, 550, 10000, 1000000, 100000000000}, {0, 1}});

// Argument: a in hundredths; P spread over 1e-300 .. 0.999 (evenly in log10 P from -300 to -1,
// then evenly from 0.1 to 0.999).
void BM_GammaInverseSpread(benchmark::State &state) {
    const Extended a = static_cast<Extended>(state.range(0)) / 100;
    std::vector<Extended> ps(SpreadSize);
    for (int i = 0; i < SpreadSize; ++i) {
        const Extended t = static_cast<Extended>(i) / (SpreadSize - 1);
        ps[i] = i < SpreadSize / 2 ? std::pow(10.0L, -300 + 299 * 2 * t)
                                   : 0.1L + (0.999L - 0.1L) * (2 * t - 1);
    }
    for (auto _ : state) {
        for (const Extended p : ps)
            benchmark::DoNotOptimize(GammaPInverse(a, p));
    }
    PerBound(state);
}
BENCHMARK(BM_GammaInverseSpread)->ArgName("a_e2")->Arg(50)->Arg(550)->Arg(10000)->Arg(1000000);

} // namespace
