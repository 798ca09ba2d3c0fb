// Speed of the binomial routines over the whole range of n: every call must stay well under a
// millisecond. Narrow distributions walk their terms, up to a couple of thousand of them; wide
// ones take a fixed amount of work whatever n, so the bound at the centre of the widest
// distribution (n = 2^31 - 1, p = 1/2) costs no more than one at n = 10^6.
#include "VKMStatistics.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>

namespace {

enum TRoutine { Prob, Below, Above };

// Arguments: n, p in millionths, offset of the bound from the mean in tenths of a standard
// deviation, routine.
void BM_Binomial(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    const Extended p = state.range(1) / 1e6L;
    const Extended mean = n * p;
    const Extended sd = std::sqrt(mean * (1 - p));
    const int a = static_cast<int>(std::llround(mean + state.range(2) / 10.0L * sd));
    const auto routine = static_cast<TRoutine>(state.range(3));
    for (auto _ : state) {
        Extended r = 0;
        switch (routine) {
        case Prob:
            r = BinomialProb(n, a, p);
            break;
        case Below:
            r = BinomialBelow(n, a, p);
            break;
        case Above:
            r = BinomialAbove(n, a, p);
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}

void BinomialArguments(benchmark::internal::Benchmark *b) {
    b->ArgNames({"n", "p_e6", "z_e1", "fn"});
    for (long n : {100L, 10000L, 1000000L, 10000000L, 1000000000L, long(INT_MAX)})
        for (long p : {500000L, 1000L})
            for (long z : {0L, 20L, -30L})
                for (long fn : {0L, 1L, 2L})
                    b->Args({n, p, z, fn});
}

BENCHMARK(BM_Binomial)->Apply(BinomialArguments)->Unit(benchmark::kMicrosecond);

void BM_Factorial1754(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Factorial(1754));
}
BENCHMARK(BM_Factorial1754);

// The lower Poisson sum walks one term per count, so its cost grows with the bound; 1755 is the
// longest walk there is (its last term needs 1754!, the largest factorial that fits). The mean is
// below 648 so that its 1754th power fits as well: at a larger mean the sum overflows on purpose,
// the program reports that as an error, and an error path measures nothing worth keeping.
void BM_PoissonBelow(benchmark::State &state) {
    const int a = static_cast<int>(state.range(0));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(PoissonBelow(a, 600));
        } catch (const EMathOverflow &e) {
            // Stays a report line rather than ending the program, so the runs after it still
            // measure.
            state.SkipWithError(e.what());
            break;
        }
    }
}
BENCHMARK(BM_PoissonBelow)->Arg(100)->Arg(1755)->Unit(benchmark::kMicrosecond);

} // namespace
