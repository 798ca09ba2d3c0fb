// The distribution graph: planning and painting one picture (800 by 500 pixels into an image)
// must stay under 20 ms whatever the row and its parameters, the extreme ones above all.
#include "PDFGraph.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

// Name must be a row that FindDistribution knows: Row is the distance of the returned pointer from
// the start of the table, so the pointer has to lie inside Distributions().
TGraphInput Input(const char *Name, TParams Params, TRangeType Range, Extended A, Extended B = 0,
                  bool Cumulative = false) {
    const TDistribution *row = FindDistribution(Name);
    TGraphInput in;
    in.Question.Row = int(row - Distributions().data());
    in.Question.Params = Params;
    in.Question.Range = Range;
    in.Question.A = A;
    in.Question.B = B;
    // The probability is not calculated here; each case carries the same 0.5.
    in.Answer = 0.5L;
    in.Cumulative = Cumulative;
    return in;
}

// In is a copy, so the question built by Input is changed without touching another case.
TGraphInput Bound(TGraphInput In, TFixEnd Fixed) {
    In.Question.Bound = true;
    In.Question.FixEnd = Fixed;
    return In;
}

struct TCase {
    const char *Name;
    TGraphInput Input;
};

// Built before main runs, so Input has to work during static initialization. The position in the
// table is the benchmark's argument, and the name only labels its output.
const TCase Cases[] = {
    {"standard normal", Input("normal", {0, 1}, rtLeLe, -1, 1)},
    {"normal sigma 1e-300", Input("normal", {0, 1e-300L}, rtLe, 0)},
    {"normal far-tail A", Input("normal", {0, 1}, rtGt, 1e300L)},
    {"inverse normal", Bound(Input("normal", {0, 1}, rtOutLtGt, 0.2L, -1), feFixA)},
    {"binomial n 20", Input("binomial", {20, 0.3L}, rtLeLe, 1, 3)},
    {"binomial n 2^31-1", Input("binomial", {2147483647, 0.5L}, rtLeLe, 1073700000, 1073800000)},
    {"binomial n 2^31-1 p 1e-9", Input("binomial", {2147483647, 1e-9L}, rtLe, 2)},
    {"binomial far-tail A B", Input("binomial", {10, 0.5L}, rtOutLtGt, -2147483647, 2147483647)},
    {"Poisson m 1e12", Input("poisson", {1e12L}, rtLe, 2000000000)},
    {"Poisson m 1e-9", Input("poisson", {1e-9L}, rtGe, 1)},
    {"Poisson empty range", Input("poisson", {3}, rtLtLt, 4, 5)},
    {"t df 0.01", Input("t", {0.01L}, rtLe, 0)},
    {"F 0.5 0.5", Input("f", {0.5L, 0.5L}, rtGe, 1)},
    {"beta 0.5 0.5", Input("beta", {0.5L, 0.5L}, rtLe, 0.5L)},
    {"lognormal sigma 30", Input("lognormal", {0, 30}, rtLe, 1)},
    {"geometric p 1e-9", Input("geometric", {1e-9L}, rtLe, 1000)},
    {"negative binomial 1e9 1e-9", Input("negbinomial", {1e9L, 1e-9L}, rtLe, 1e18L)},
    {"hypergeometric largest",
     Input("hypergeometric", {2147483647, 1073741823, 1000000000}, rtLe, 500000000)},
    {"cumulative gamma", Input("gamma", {2, 1}, rtLeLe, 1, 3, true)},
    {"cumulative binomial n 2^31-1",
     Input("binomial", {2147483647, 0.5L}, rtLeLe, 1073700000, 1073800000, true)},
};

// The image is allocated once and painted over, so the time covers the plan, the painter and the
// drawing. The painter ends with each iteration, before the next one opens on the same image. Plan
// and target rectangle have the same size.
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
// DenseRange includes both ends, hence the minus one: 20 cases run as 0 to 19. A case added to the
// table is picked up without a change here.
BENCHMARK(BM_PlanAndDraw)
    ->DenseRange(0, static_cast<int>(std::size(Cases)) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace

// The platform variable has to be set before QGuiApplication is constructed, which reads it, and
// the application has to exist before a benchmark paints text.
int main(int argc, char **argv) {
    // Fonts need a platform; none with a desktop unless asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sends the standard paths to test locations, apart from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
