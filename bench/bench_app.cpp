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

// One exact answer per chooser entry of the first four, from the centre to far tails and huge
// counts.
TSheetQuestion Exact(int entry, TParams params, TRangeType range, Extended a, Extended b,
                     TFixEnd fix = feFixA) {
    TSheetQuestion question;
    question.Row = SheetEntries()[entry].Row;
    question.Bound = SheetEntries()[entry].Bound;
    question.Params = params;
    question.Range = range;
    question.A = a;
    question.B = b;
    question.FixEnd = fix;
    question.Exact = true;
    return question;
}

void BM_ExactCalcAnswer(benchmark::State &state) {
    const TSheetQuestion cases[] = {
        Exact(0, {0, 1}, rtLeLe, -1, 1),
        Exact(0, {0, 1}, rtGt, 40, 0),
        Exact(1, {100, 15}, rtLe, 0.9L, 0),
        Exact(1, {0, 1}, rtOutLtGt, 0.2L, 1, feFixB),
        Exact(2, {20000, 0.5L}, rtLe, 10000, 0),
        Exact(2, {2147483647, 0.3L}, rtLeLe, 644245000, 644246000),
        Exact(3, {2000}, rtLe, 2000, 0),
        Exact(3, {1e12L}, rtGt, 2147483647, 0),
    };
    const TSheetQuestion &inputs = cases[state.range(0)];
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
