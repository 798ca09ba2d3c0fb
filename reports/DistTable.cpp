#include "DistTable.h"

#include "VKMConvert.h"
#include "VKMDiscreteQuantile.h"
#include "VKMExact.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// Each tail a table leaves out.
constexpr Extended TailCut = DroppedProbability / 2;

// A fresh exact point probability every this many rows; the ratios in between gather no more than
// a few hundred ulps of rounding, far below the exact routines' own 1e-15.
constexpr int AnchorEvery = 64;

// Beyond this standard deviation a binomial or Poisson distribution is so close to the normal
// that its outcomes carrying all but 1e-12 of the probability span more than 14 standard
// deviations: over 100,000 of them. Refusing it here keeps the exact tails away from parameters
// far beyond what a table can show.
constexpr Extended WidestSpread = 8000;

// A binomial or Poisson distribution through the exact routines.
class TDiscreteSource {
public:
    explicit TDiscreteSource(const TDistParameters &parameters) : m_parameters(parameters) {
        if (Binomial() && parameters.P > 0 && parameters.P < 1)
            m_ratio = parameters.P / (1 - parameters.P);
    }

    bool Binomial() const { return m_parameters.Kind == tdBinomial; }

    // The largest outcome there is: n, or for the Poisson distribution a count beyond any the
    // searches reach.
    long long Largest() const { return Binomial() ? m_parameters.N : LLONG_MAX / 4; }

    // The mean, from which the searches start.
    Extended Centre() const {
        return Binomial() ? m_parameters.N * m_parameters.P : m_parameters.Mean;
    }

    Extended Spread() const {
        return Binomial() ? std::sqrt(m_parameters.N * m_parameters.P * (1 - m_parameters.P))
                          : std::sqrt(m_parameters.Mean);
    }

    Extended Prob(long long k) const {
        if (Binomial())
            return ExactBinomialRange(m_parameters.N, m_parameters.P, {rsPoint, true, false},
                                      static_cast<int>(k), 0)
                .Value;
        return ExactPoissonProb(k, m_parameters.Mean);
    }

    Extended AtMost(long long k) const {
        if (k < 0)
            return 0;
        if (k >= Largest())
            return 1;
        if (Binomial())
            return ExactBinomialRange(m_parameters.N, m_parameters.P, {rsBelow, true, false},
                                      static_cast<int>(k), 0)
                .Value;
        return ExactPoissonAtMost(k, m_parameters.Mean);
    }

    Extended AtLeast(long long k) const {
        if (k <= 0)
            return 1;
        if (k > Largest())
            return 0;
        if (Binomial())
            return ExactBinomialRange(m_parameters.N, m_parameters.P, {rsAbove, true, false},
                                      static_cast<int>(k), 0)
                .Value;
        return ExactPoissonAtLeast(k, m_parameters.Mean);
    }

    // P(X = k + 1) / P(X = k), for k at or above the smallest outcome with a probability.
    Extended RatioUp(long long k) const {
        const Extended next = static_cast<Extended>(k + 1);
        if (Binomial())
            return static_cast<Extended>(m_parameters.N - k) / next * m_ratio;
        return m_parameters.Mean / next;
    }

private:
    TDistParameters m_parameters;
    Extended m_ratio = 0; // binomial p / q
};

// A sum of positive terms with the rounding error of each addition carried along (Neumaier):
// 100,000 additions lose no more than one.
class TCompensatedSum {
public:
    explicit TCompensatedSum(Extended start) : m_sum(start) {}
    void Add(Extended term) {
        const Extended sum = m_sum + term;
        m_carry +=
            std::fabs(m_sum) >= std::fabs(term) ? (m_sum - sum) + term : (term - sum) + m_sum;
        m_sum = sum;
    }
    // The running sums start from one tail and add the rounding of every term: at the far end of
    // the support they can pass 1 by a few units in the last place, which no shown probability
    // does.
    Extended Value() const { return std::clamp<Extended>(m_sum + m_carry, 0, 1); }

private:
    Extended m_sum;
    Extended m_carry = 0;
};

std::optional<TExactStatus> Rejected(const TDistParameters &parameters) {
    switch (parameters.Kind) {
    case tdBinomial:
        if (!(parameters.P >= 0 && parameters.P <= 1))
            return xsPOutside;
        if (parameters.N < 0)
            return xsNegativeTrials;
        break;
    case tdPoisson:
        if (!(parameters.Mean >= 0) || std::isinf(parameters.Mean))
            return xsNegativeMean;
        break;
    case tdNormal:
        if (!(parameters.StdDev >= 0))
            return xsNegativeDeviation;
        break;
    }
    return std::nullopt;
}

void FillDiscrete(TDistTable &table) {
    const TDiscreteSource dist(table.Parameters);
    if (dist.Spread() > WidestSpread) {
        table.Status = dtTooWide;
        return;
    }
    // The median lies within one of the mean: the lower tail reaches the cut below it, the upper
    // tail above it.
    const long long centre =
        std::clamp(static_cast<long long>(std::floor(dist.Centre())), 0LL, dist.Largest());
    const auto lowEnough = [&](long long k) { return dist.AtMost(k) > TailCut; };
    const long long first =
        lowEnough(0) ? 0 : FirstReaching(0, std::min(centre + 1, dist.Largest()), lowEnough);
    // The last k whose upper tail is above the cut: the first one beyond it, less one.
    const auto beyond = [&](long long k) { return dist.AtLeast(k) <= TailCut; };
    long long inside = centre;
    long long step = std::max<long long>(64, static_cast<long long>(dist.Spread()));
    long long outside = inside + step;
    while (!beyond(outside)) {
        inside = outside;
        step *= 2;
        outside = inside + step;
    }
    const long long last = FirstReaching(inside, outside, beyond) - 1;
    if (last - first + 1 > MaxDistRows) {
        table.Status = dtTooWide;
        return;
    }

    const auto rows = static_cast<std::size_t>(last - first + 1);
    table.First = first;
    table.Prob.resize(rows);
    table.AtMost.resize(rows);
    table.AtLeast.resize(rows);
    Extended term = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const long long k = first + static_cast<long long>(i);
        term = i % AnchorEvery == 0 ? dist.Prob(k) : term * dist.RatioUp(k - 1);
        table.Prob[i] = term;
    }
    TCompensatedSum lower(dist.AtMost(first));
    table.AtMost[0] = lower.Value();
    for (std::size_t i = 1; i < rows; ++i) {
        lower.Add(table.Prob[i]);
        table.AtMost[i] = lower.Value();
    }
    TCompensatedSum upper(dist.AtLeast(last));
    table.AtLeast[rows - 1] = upper.Value();
    for (std::size_t i = rows - 1; i-- > 0;) {
        upper.Add(table.Prob[i]);
        table.AtLeast[i] = upper.Value();
    }
}

void FillQuantiles(TDistTable &table) {
    table.Probabilities = QuantileProbabilities();
    table.Quantiles.reserve(table.Probabilities.size());
    for (const Extended p : table.Probabilities) {
        const TExactAnswer x = ExactInverseNormalRange(table.Parameters.Mean,
                                                       table.Parameters.StdDev, rsBelow, fxA, p, 0);
        if (x.Status != xsOk) {
            table.Status = dtInvalid;
            table.Error = QString::fromUtf8(ExactStatusText(x.Status));
            table.Probabilities.clear();
            table.Quantiles.clear();
            return;
        }
        table.Quantiles.push_back(x.Value);
    }
}

// A parameter in the window's title: up to 15 significant digits, no trailing zeros.
QString ParameterText(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", value);
    return QString::fromLatin1(text).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
}

QString KText(long long k) {
    return IntToText(static_cast<int>(k));
}

TFound FindQuantile(const TDistTable &table, Extended p, int decimals) {
    if (!(p > 0 && p < 1))
        return {QCoreApplication::translate("DistTable", "P must be in (0, 1)"), -1};
    const TExactAnswer x =
        ExactInverseNormalRange(table.Parameters.Mean, table.Parameters.StdDev, rsBelow, fxA, p, 0);
    if (x.Status != xsOk)
        return {QString::fromUtf8(ExactStatusText(x.Status)), -1};
    const std::vector<Extended> &ps = table.Probabilities;
    auto next = std::lower_bound(ps.begin(), ps.end(), p);
    if (next == ps.end() || (next != ps.begin() && p - *(next - 1) <= *next - p))
        --next;
    return {QStringLiteral("x = ") + FloatToShownText(x.Value, decimals),
            static_cast<int>(next - ps.begin())};
}

} // namespace

int TDistTable::RowCount() const {
    return static_cast<int>(Discrete() ? Prob.size() : Quantiles.size());
}

TDistParameters BinomialTable(int N, Extended P) {
    TDistParameters parameters;
    parameters.Kind = tdBinomial;
    parameters.N = N;
    parameters.P = P;
    return parameters;
}

TDistParameters PoissonTable(Extended Mean) {
    TDistParameters parameters;
    parameters.Kind = tdPoisson;
    parameters.Mean = Mean;
    return parameters;
}

TDistParameters NormalTable(Extended Mean, Extended StdDev) {
    TDistParameters parameters;
    parameters.Kind = tdNormal;
    parameters.Mean = Mean;
    parameters.StdDev = StdDev;
    return parameters;
}

TDistTable MakeDistTable(const TDistParameters &Parameters) {
    TDistTable table;
    table.Parameters = Parameters;
    if (const std::optional<TExactStatus> status = Rejected(Parameters)) {
        table.Status = dtInvalid;
        table.Error = QString::fromUtf8(ExactStatusText(*status));
    } else if (Parameters.Kind == tdNormal) {
        FillQuantiles(table);
    } else {
        FillDiscrete(table);
    }
    return table;
}

std::vector<Extended> QuantileProbabilities() {
    std::vector<Extended> probabilities;
    for (int i = 1; i < 10; ++i)
        probabilities.push_back(i / 1000.0L);
    for (int i = 1; i < 100; ++i)
        probabilities.push_back(i / 100.0L);
    for (int i = 991; i < 1000; ++i)
        probabilities.push_back(i / 1000.0L);
    return probabilities;
}

QString TooWideText() {
    return QCoreApplication::translate(
        "DistTable", "This distribution spreads over more than 100,000 values, too many for a "
                     "table. Please choose a narrower one: a smaller n or mean, or a p nearer "
                     "to 0 or 1.");
}

QStringList DistHeadings(const TDistTable &Table) {
    if (!Table.Discrete())
        return {QStringLiteral("P"), QStringLiteral("x")};
    return {QStringLiteral("k"), QStringLiteral("P(X = k)"), QStringLiteral("P(X \u2264 k)"),
            QStringLiteral("P(X \u2265 k)")};
}

QString DistCellText(const TDistTable &Table, int Row, int Column, int Decimals) {
    const auto row = static_cast<std::size_t>(Row);
    if (!Table.Discrete())
        return Column == qcP ? FloatToShownText(Table.Probabilities[row], 3)
                             : FloatToShownText(Table.Quantiles[row], Decimals);
    switch (Column) {
    case dcK:
        return KText(Table.First + Row);
    case dcProb:
        return FloatToShownText(Table.Prob[row], Decimals);
    case dcAtMost:
        return FloatToShownText(Table.AtMost[row], Decimals);
    default:
        return FloatToShownText(Table.AtLeast[row], Decimals);
    }
}

QString DistTabText(const TDistTable &Table, const QVector<int> &Rows, int Decimals) {
    QString text = DistHeadings(Table).join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const int row : Rows) {
        for (int column = 0; column < Table.ColumnCount(); ++column) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += DistCellText(Table, row, column, Decimals);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString DistCaption(const TDistParameters &Parameters) {
    switch (Parameters.Kind) {
    case tdBinomial:
        return QCoreApplication::translate("DistTable", "Binomial Distribution Table, n = ") +
               IntToText(Parameters.N) + QStringLiteral(", p = ") + ParameterText(Parameters.P);
    case tdPoisson:
        return QCoreApplication::translate("DistTable", "Poisson Distribution Table, m = ") +
               ParameterText(Parameters.Mean);
    case tdNormal:
        break;
    }
    return QCoreApplication::translate("DistTable", "Normal Quantile Table, \u03bc = ") +
           ParameterText(Parameters.Mean) + QStringLiteral(", \u03c3 = ") +
           ParameterText(Parameters.StdDev);
}

std::optional<Extended> ReadProbability(const QString &Text) {
    return TryTextToReal(Text);
}

std::optional<long long> DiscreteInverse(const TDistTable &Table, Extended P) {
    const TDistParameters &parameters = Table.Parameters;
    const TExactCount k = parameters.Kind == tdBinomial
                              ? ExactBinomialQuantile(parameters.N, parameters.P, false, P)
                              : ExactPoissonQuantile(parameters.Mean, false, P);
    if (k.Status != xsOk || !k.Exists)
        return std::nullopt;
    return k.Value;
}

TFound FindProbability(const TDistTable &Table, const QString &Text, int Decimals) {
    if (Text.trimmed().isEmpty())
        return {};
    const std::optional<Extended> p = ReadProbability(Text);
    if (!p)
        return {QCoreApplication::translate("DistTable", "Not a number"), -1};
    if (!(*p >= 0 && *p <= 1))
        return {QCoreApplication::translate("DistTable", "P must be in [0, 1]"), -1};
    if (!Table.Discrete())
        return FindQuantile(Table, *p, Decimals);
    const std::optional<long long> k = DiscreteInverse(Table, *p);
    if (!k)
        return {QCoreApplication::translate("DistTable", "No k: P(X \u2264 k) < 1 for every k"),
                -1};
    const long long row = *k - Table.First;
    if (row < 0 || row >= Table.RowCount())
        return {QStringLiteral("k = ") + KText(*k) +
                    QCoreApplication::translate("DistTable", " (not in the table)"),
                -1};
    return {QStringLiteral("k = ") + KText(*k), static_cast<int>(row)};
}
