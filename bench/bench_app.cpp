// Start-up speed: building and showing the main window (settings read, sheet configured, first
// paint) must stay well under 150 ms. The calculate command in exact values: every answer well
// under 2 us.
#include "PDFCalc.h"
#include "PDFMain.h"
#include "VKMData.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_MainWindowShown(benchmark::State &state) {
    TVKMDataLite dataLite;
    TVKMData data;
    for (auto _ : state) {
        TPDFMainForm form(dataLite, data);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            state.SkipWithError("the window was never shown");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

// One exact answer per distribution, from the centre to far tails and huge counts.
void BM_ExactCalcAnswer(benchmark::State &state) {
    const auto real = [](Extended v) { return TFieldReading{v, 0}; };
    const auto whole = [](int v) { return TFieldReading{Extended(v), v}; };
    const TCalcInputs cases[] = {
        {dkNormal, rtLeLe, feFixA, real(0), real(1), real(-1), real(1), true},
        {dkNormal, rtGt, feFixA, real(0), real(1), real(40), real(0), true},
        {dkInverseNormal, rtLe, feFixA, real(100), real(15), real(0.9L), real(0), true},
        {dkInverseNormal, rtOutLtGt, feFixB, real(0), real(1), real(0.2L), real(1), true},
        {dkBinomial, rtLe, feFixA, real(0.5L), whole(20000), whole(10000), whole(0), true},
        {dkBinomial, rtLeLe, feFixA, real(0.3L), whole(2147483647), whole(644245000),
         whole(644246000), true},
        {dkPoisson, rtLe, feFixA, real(2000), whole(0), whole(2000), whole(0), true},
        {dkPoisson, rtGt, feFixA, real(1e12L), whole(0), whole(2147483647), whole(0), true},
    };
    const TCalcInputs &inputs = cases[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcAnswer(inputs).Answer);
}
BENCHMARK(BM_ExactCalcAnswer)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    // Runs without a desktop unless one is asked for, and never with the user's settings.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
