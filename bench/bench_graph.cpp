// The distribution graph: planning and painting one picture (800 by 500 pixels into an image)
// must stay under 20 ms whatever the parameters, the extreme ones above all.
#include "PDFGraph.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

// Mean carries the distribution's main parameter: the mean for normal and Poisson, but p for
// binomial, as in 0.3 with N 20. Parameters a distribution does not use are passed as 0. The
// answer is a fixed 0.5, so no probability calculation enters the timing.
TGraphInput Input(TDistributionKind Kind, TRangeType Range, Extended Mean, Extended SDev, int N,
                  Extended A, Extended B) {
    TGraphInput in;
    in.Distribution = Kind;
    in.Range = Range;
    in.Mean = Mean;
    in.SDev = SDev;
    in.N = N;
    in.A = A;
    in.B = B;
    in.Answer = 0.5L;
    return in;
}

struct TCase {
    const char *Name;
    TGraphInput Input;
};

// The position in this table is the benchmark's argument. The last case is empty because no whole
// number lies strictly between 4 and 5.
const TCase Cases[] = {
    {"standard normal", Input(dkNormal, rtLeLe, 0, 1, 0, -1, 1)},
    {"normal sigma 1e-300", Input(dkNormal, rtLe, 0, 1e-300L, 0, 0, 0)},
    {"normal far-tail A", Input(dkNormal, rtGt, 0, 1, 0, 1e300L, 0)},
    {"inverse normal", Input(dkInverseNormal, rtOutLtGt, 0, 1, 0, 0.2L, -1)},
    {"binomial n 20", Input(dkBinomial, rtLeLe, 0.3L, 0, 20, 1, 3)},
    {"binomial n 2^31-1", Input(dkBinomial, rtLeLe, 0.5L, 0, 2147483647, 1073700000, 1073800000)},
    {"binomial n 2^31-1 p 1e-9", Input(dkBinomial, rtLe, 1e-9L, 0, 2147483647, 2, 0)},
    {"binomial far-tail A B", Input(dkBinomial, rtOutLtGt, 0.5L, 0, 10, -2147483647, 2147483647)},
    {"Poisson m 1e12", Input(dkPoisson, rtLe, 1e12L, 0, 0, 2000000000, 0)},
    {"Poisson m 1e-9", Input(dkPoisson, rtGe, 1e-9L, 0, 0, 1, 0)},
    {"Poisson empty range", Input(dkPoisson, rtLtLt, 3, 0, 0, 4, 5)},
};

// The image is created once, outside the timing; planning, opening the painter and drawing are
// timed together. The painter ends with each pass, as an image takes only one active painter at a
// time.
void BM_PlanAndDraw(benchmark::State &state) {
    const TCase &c = Cases[state.range(0)];
    state.SetLabel(c.Name);
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const TGraphPlan plan = PlanGraph(c.Input, QSizeF(800, 500));
        QPainter painter(&image);
        DrawGraph(painter, plan, QRectF(0, 0, 800, 500));
    }
}
// DenseRange includes both ends, hence the minus one: eleven cases run as 0 to 10.
BENCHMARK(BM_PlanAndDraw)
    ->DenseRange(0, static_cast<int>(std::size(Cases)) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Fonts need a platform; none with a desktop unless asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sends the standard paths to test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
