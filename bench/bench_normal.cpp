// Speed of the normal distribution and its inverse beside R's compiled pnorm and qnorm, which
// r_speed.R times in its section "Normal distribution" on the same arguments: each case calls the
// routine on a vector of 1000 arguments spread over a millionth above the case's value, as R's
// vectorised call does, and reports the time per element (the counter ns_per_element).
#include "VKMExact.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int Count = 1000;

std::vector<Extended> Spread(Extended from, Extended width) {
    std::vector<Extended> values(Count);
    for (int i = 0; i < Count; ++i)
        values[i] = from + width * i / (Count - 1);
    return values;
}

void PerElement(benchmark::State &state) {
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(Count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// pnorm(z): P(X <= z) for X ~ Normal(0, 1). Argument: z in hundredths.
void BM_pnorm(benchmark::State &state) {
    const std::vector<Extended> z = Spread(state.range(0) / 100.0L, 1e-6L);
    std::vector<Extended> out(Count);
    TExactRange range;
    range.Shape = rsBelow;
    range.IncludeA = true;
    const Extended mean = 0;
    const Extended sd = 1;
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i)
            out[i] = ExactNormalRange(mean, sd, range, z[i], z[i]).Value;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    PerElement(state);
}
BENCHMARK(BM_pnorm)
    ->ArgName("z_e2")
    ->Arg(-3700)
    ->Arg(-2000)
    ->Arg(-800)
    ->Arg(-196)
    ->Arg(-50)
    ->Arg(0)
    ->Arg(50)
    ->Arg(196)
    ->Arg(800)
    ->Arg(2000)
    ->Arg(3700);

// qnorm(p): the x with P(X <= x) = p for X ~ Normal(0, 1). Argument: p as 10^(-arg / 10)
// (3000: 1e-300), or for a negative argument as 1 - 10^(arg / 10) (-30: 0.999).
void BM_qnorm(benchmark::State &state) {
    const long e = state.range(0);
    const Extended p = e >= 0 ? std::pow(10.0L, -e / 10.0L) : 1 - std::pow(10.0L, e / 10.0L);
    const std::vector<Extended> ps = Spread(p, p * 1e-4L);
    std::vector<Extended> out(Count);
    const Extended mean = 0;
    const Extended sd = 1;
    const Extended none = 0;
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i)
            out[i] = ExactInverseNormalRange(mean, sd, rsBelow, fxA, ps[i], none).Value;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    PerElement(state);
}
BENCHMARK(BM_qnorm)
    ->ArgName("p_e1")
    ->Arg(3000)
    ->Arg(300)
    ->Arg(50)
    ->Arg(17)
    ->Arg(5)
    ->Arg(3)
    ->Arg(-10)
    ->Arg(-30);

} // namespace
