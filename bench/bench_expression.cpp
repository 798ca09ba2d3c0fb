// Speed of the expression reader: the texts a user types into a field, and the hostile texts of a
// million characters that must each give a value or an error well within a second.
#include "VKMExpression.h"

#include <benchmark/benchmark.h>

namespace {

// Each iteration reads the same text from the start. Handing ErrorPosition to DoNotOptimize keeps
// the call alive whether the text gives a value or an error.
void Read(benchmark::State &state, const QString &text) {
    for (auto _ : state) {
        const TExpressionResult result = ReadExpression(text);
        benchmark::DoNotOptimize(result.ErrorPosition);
    }
    state.counters["characters"] = double(text.size());
}

// next is appended whole, so the text never ends inside a term and may run slightly past the
// limit: "1" and "+1" stop at 1,000,001 characters. next must not be empty, or a short first would
// loop forever.
QString Repeated(const QString &first, const QString &next) {
    QString text = first;
    while (text.size() < 1000000)
        text += next;
    return text;
}

// No two terms share a denominator: 1/2+1/3+1/4 and so on.
QString Harmonic() {
    QString text = QStringLiteral("1/2");
    for (int k = 3; text.size() < 1000000; ++k)
        text += QStringLiteral("+1/%1").arg(k);
    return text;
}

} // namespace

// The macro evaluates the text argument when the benchmark function is entered, ahead of the timed
// loop, so building a long text is not measured.
BENCHMARK_CAPTURE(Read, fraction, QStringLiteral("1/6"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, root_and_sum, QStringLiteral("sqrt(12)/2+1.5e-3"))
    ->Unit(benchmark::kMicrosecond);
// Only eight characters, so the cost lies in the power and not in the length.
BENCHMARK_CAPTURE(Read, huge_power, QStringLiteral("10^10^10"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, million_ones, Repeated(QStringLiteral("1"), QStringLiteral("+1")))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, million_tenths, Repeated(QStringLiteral("0.1"), QStringLiteral("+0.1")))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, million_harmonic, Harmonic())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, million_products,
                  Repeated(QStringLiteral("1.0000001"), QStringLiteral("*1.0000001")))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, million_big_powers,
                  Repeated(QStringLiteral("3^10000"), QStringLiteral("+3^10000")))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, million_big_fractions,
                  Repeated(QStringLiteral("1/3^10000"), QStringLiteral("+1/7^5000")))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, million_digits, QString(1000000, QLatin1Char('7')))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, million_digit_fraction,
                  QStringLiteral("0.") + QString(999998, QLatin1Char('3')))
    ->Unit(benchmark::kMillisecond);
// 20,001 characters; the depth of nesting is what counts here.
BENCHMARK_CAPTURE(Read, parentheses_10000,
                  QString(10000, QLatin1Char('(')) + QLatin1Char('1') +
                      QString(10000, QLatin1Char(')')))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, million_minus_signs, QString(1000000, QLatin1Char('-')) + QLatin1Char('1'))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
