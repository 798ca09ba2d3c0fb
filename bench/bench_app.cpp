// Start-up speed: building and showing the main window (settings read, sheet configured, first
// paint) must stay well under 150 ms.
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
