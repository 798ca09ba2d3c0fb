// Speed of the distributions of the calc layer's table beside R's compiled p and q functions,
// which r_speed.R times in its section "Distributions of the calc layer" on the same arguments:
// each case calls the engine routine on a vector of 1000 arguments spread evenly over the case's
// interval, as R's vectorised call does, and reports the time per element (ns_per_element). The
// last case answers questions through the command line's own loop (RunCalcCommand reading a file
// of 100,000 lines), reported as lines per second.
#include "VKMCalcCommand.h"
#include "VKMContinuous.h"
#include "VKMHypergeometric.h"
#include "VKMWaitingTimes.h"

#include <QStringList>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Count = 1000;

std::vector<Extended> Spread(Extended from, Extended to, bool whole) {
    std::vector<Extended> values(Count);
    for (int i = 0; i < Count; ++i) {
        values[i] = from + (to - from) * i / (Count - 1);
        if (whole)
            values[i] = std::floor(values[i]);
    }
    return values;
}

void Run(benchmark::State &state, const std::function<Extended(Extended)> &f, Extended from,
         Extended to, bool whole) {
    const std::vector<Extended> x = Spread(from, to, whole);
    std::vector<Extended> out(Count);
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i)
            out[i] = f(x[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(Count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The cases, named after R's functions with R's arguments (r_speed.R uses the same).
BENCHMARK_CAPTURE(
    Run, pt_df5, [](Extended x) { return StudentTail(5, x, false); }, -3, 3, false);
BENCHMARK_CAPTURE(
    Run, qt_df5, [](Extended p) { return StudentLowerQuantile(5, p); }, 0.01L, 0.99L, false);
BENCHMARK_CAPTURE(
    Run, pchisq_5, [](Extended x) { return GammaTail(2.5L, 2, x, false); }, 0.1L, 15, false);
BENCHMARK_CAPTURE(
    Run, qchisq_5, [](Extended p) { return GammaLowerQuantile(2.5L, 2, p); }, 0.01L, 0.99L, false);
BENCHMARK_CAPTURE(
    Run, pgamma_2_5_3, [](Extended x) { return GammaTail(2.5L, 3, x, false); }, 0.1L, 25, false);
BENCHMARK_CAPTURE(
    Run, qgamma_2_5_3, [](Extended p) { return GammaLowerQuantile(2.5L, 3, p); }, 0.01L, 0.99L,
    false);
BENCHMARK_CAPTURE(
    Run, pf_5_10, [](Extended x) { return FisherTail(5, 10, x, false); }, 0.1L, 4, false);
BENCHMARK_CAPTURE(
    Run, qf_5_10, [](Extended p) { return FisherLowerQuantile(5, 10, p); }, 0.01L, 0.99L, false);
BENCHMARK_CAPTURE(
    Run, pexp_2, [](Extended x) { return ExponentialTail(2, x, false); }, 0, 3, false);
BENCHMARK_CAPTURE(
    Run, qexp_2, [](Extended p) { return ExponentialLowerQuantile(2, p); }, 0.01L, 0.99L, false);
BENCHMARK_CAPTURE(
    Run, punif_0_1, [](Extended x) { return UniformTail(0, 1, x, false); }, 0, 1, false);
BENCHMARK_CAPTURE(
    Run, qunif_0_1, [](Extended p) { return UniformLowerQuantile(0, 1, p); }, 0.01L, 0.99L, false);
BENCHMARK_CAPTURE(
    Run, pbeta_2_3, [](Extended x) { return BetaTail(2, 3, x, false); }, 0.01L, 0.99L, false);
BENCHMARK_CAPTURE(
    Run, qbeta_2_3, [](Extended p) { return BetaLowerQuantile(2, 3, p); }, 0.01L, 0.99L, false);
BENCHMARK_CAPTURE(
    Run, plnorm_0_1, [](Extended x) { return LognormalTail(0, 1, x, false); }, 0.1L, 5, false);
BENCHMARK_CAPTURE(
    Run, qlnorm_0_1, [](Extended p) { return LognormalLowerQuantile(0, 1, p); }, 0.01L, 0.99L,
    false);
// R counts the failures before the first success: pgeom(k) is P(X <= k + 1) here.
BENCHMARK_CAPTURE(
    Run, pgeom_0_2, [](Extended k) { return GeometricLower(0.2L, k + 1); }, 0, 20, true);
BENCHMARK_CAPTURE(
    Run, qgeom_0_2, [](Extended p) { return GeometricLowerQuantile(0.2L, p); }, 0.01L, 0.99L,
    false);
BENCHMARK_CAPTURE(
    Run, pnbinom_2_5_0_3, [](Extended k) { return NegBinomialLower(2.5L, 0.3L, k); }, 0, 30, true);
BENCHMARK_CAPTURE(
    Run, qnbinom_2_5_0_3, [](Extended p) { return NegBinomialLowerQuantile(2.5L, 0.3L, p); }, 0.01L,
    0.99L, false);
// phyper(k, m = 300, n = 700, k = 200): N = 1000, K = 300, n = 200.
BENCHMARK_CAPTURE(
    Run, phyper_300_700_200, [](Extended k) { return HypergeometricLower(1000, 300, 200, k); }, 40,
    80, true);
BENCHMARK_CAPTURE(
    Run, qhyper_300_700_200,
    [](Extended p) { return HypergeometricLowerQuantile(1000, 300, 200, p); }, 0.01L, 0.99L, false);

// Questions of the t distribution on standard input, through the command line's loop.
void BM_StandardInput(benchmark::State &state) {
    constexpr int Lines = 100000;
    QTemporaryFile questions;
    if (!questions.open()) {
        state.SkipWithError("no temporary file");
        return;
    }
    for (int i = 0; i < Lines; ++i)
        questions.write(
            i % 3 ? QByteArray("P(X<=") + QByteArray::number(-3 + 6.0 * i / Lines) + ")\n"
                  : QByteArray("P(X>x)=") + QByteArray::number(0.001 + 0.49 * i / Lines) + "\n");
    questions.flush();
    const QStringList arguments{QStringLiteral("zevira-calc"), QStringLiteral("t"),
                                QStringLiteral("df=5"), QStringLiteral("-")};
    for (auto _ : state) {
        std::FILE *in = std::fopen(questions.fileName().toLocal8Bit().constData(), "r");
        std::FILE *out = std::fopen("/dev/null", "w");
        benchmark::DoNotOptimize(RunCalcCommand(arguments, in, out, stderr));
        std::fclose(in);
        std::fclose(out);
    }
    state.counters["lines_per_second"] = benchmark::Counter(
        static_cast<double>(Lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_StandardInput)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
