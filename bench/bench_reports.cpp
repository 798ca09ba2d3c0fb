// The report engine's speed: generating the longest list report (1548 rows, about 30 pages) and
// rendering one of its pages for the preview at 100 %.
// Goals: generation under 100 ms, one page under 20 ms.

#include "StatPrint.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const TPageDescription Letter{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};

// Rows as the list window gives them: up to 18 digits, then the scientific form.
QStringList LongList() {
    QStringList rows;
    for (int k = 0; k <= 1547; ++k) {
        const QString value = k < 18 ? QString(k + 1, QLatin1Char('7'))
                                     : QStringLiteral("1.23456789012345678E%1").arg(k / 4 + 18);
        rows.append(QStringLiteral("%1|%2").arg(k).arg(value));
    }
    return rows;
}

TReport Generate(const QStringList &rows) {
    TReportCanvas canvas(Letter);
    canvas.Begin();
    PrintCoefficientList(canvas, rows, QStringLiteral("Binomial Coefficients for N = 1547"));
    canvas.Finish();
    return canvas.TakeReport();
}

void BM_GenerateListReport(benchmark::State &state) {
    const QStringList rows = LongList();
    int pages = 0;
    for (auto _ : state) {
        const TReport report = Generate(rows);
        pages = report.Pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_GenerateListReport)->Unit(benchmark::kMillisecond);

void BM_RenderPageAt100(benchmark::State &state) {
    const TReport report = Generate(LongList());
    QImage image(QSize(816, 1056), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPage(painter, report.Pages.at(3), 96);
    }
}
BENCHMARK(BM_RenderPageAt100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
