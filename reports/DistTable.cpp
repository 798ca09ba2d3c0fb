/*
 * Builds the table of one distribution and turns it into the texts a window shows: caption,
 * headings, cells, tab-separated rows and the answer to a typed probability. MakeDistTable comes
 * first; it checks the parameters and fills either the columns of a discrete table or those of a
 * quantile table, and the cell and lookup functions then read the result. Columns are filled only
 * when the calculation succeeds, otherwise Status records the failure. A lookup computes its
 * answer from the distribution itself and uses the rows only to find which one to point at.
 */
#include "DistTable.h"

#include "VKMExpression.h"

#include "VKMConvert.h"
#include "VKMSymbols.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

QString NoValueText() {
    return QCoreApplication::translate(
        "DistTable", "These parameters lie where the table cannot be calculated to full precision");
}

// A parameter in the window's title: up to 15 significant digits, no trailing zeros.
QString ParameterText(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", value);
    // The point gives way to the configured decimal separator, so 2.5 reads 2,5 where that is a
    // comma.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
}

QString KText(long long k) {
    return QString::number(k);
}

// Writes Status only on failure, so a successful fill leaves it as it was. The too-wide case sets
// no Error; its wording is in TooWideText.
void FillDiscrete(TDistTable &table) {
    TDiscreteTable values = DiscreteTable(table.Distribution(), table.Parameters.Params);
    switch (values.Status) {
    case tsTooWide:
        table.Status = dtTooWide;
        return;
    case tsNoValue:
        table.Status = dtInvalid;
        table.Error = NoValueText();
        return;
    case tsOk:
        break;
    }
    // The three columns share one index: entry i belongs to the count First + i.
    table.First = values.First;
    table.Prob = std::move(values.Prob);
    table.AtMost = std::move(values.AtMost);
    table.AtLeast = std::move(values.AtLeast);
}

void FillQuantiles(TDistTable &table) {
    TQuantileTable values = QuantileTable(table.Distribution(), table.Parameters.Params);
    // Any status but tsOk, a too-wide one included, is reported here as a table without values.
    if (values.Status != tsOk) {
        table.Status = dtInvalid;
        table.Error = NoValueText();
        return;
    }
    table.Probabilities = std::move(values.Probabilities);
    table.Quantiles = std::move(values.Lower);
    table.UpperQuantiles = std::move(values.Upper);
}

// Expects p already checked to lie in [0, 1]. The x shown is the quantile of p itself, not the
// value in the nearest row; the row index only marks where p falls in the table.
TFound FindQuantile(const TDistTable &table, Extended p, int decimals) {
    const TDistribution &row = table.Distribution();
    const Extended x = row.Exact.LowerQuantile(table.Parameters.Params, p);
    // At p = 0 or 1 a quantile that is not finite means that the distribution has no end on that
    // side, which gets its own message. Strictly between them it means the calculation gave no
    // value.
    if (!std::isfinite(x)) {
        if (p == 0)
            return {QCoreApplication::translate("DistTable", "No x: P(X \u2264 x) > 0 for every x"),
                    -1};
        if (p == 1)
            return {QCoreApplication::translate("DistTable", "No x: P(X \u2264 x) < 1 for every x"),
                    -1};
        return {NoValueText(), -1};
    }
    const std::vector<Extended> &ps = table.Probabilities;
    // Needs ascending, non-empty probabilities. The search stops at the first one not below p,
    // then steps back if it ran off the end or the one before is at least as near. Between 0.10
    // and 0.20, p = 0.12 stops at 0.20 and steps back, since 0.02 is less than 0.08.
    auto next = std::lower_bound(ps.begin(), ps.end(), p);
    if (next == ps.end() || (next != ps.begin() && p - *(next - 1) <= *next - p))
        --next;
    return {QStringLiteral("x = ") + FloatToShownText(x, decimals),
            static_cast<int>(next - ps.begin())};
}

} // namespace

int TDistTable::RowCount() const {
    return static_cast<int>(Discrete() ? Prob.size() : Quantiles.size());
}

TDistTable MakeDistTable(const TDistParameters &Parameters) {
    TDistTable table;
    // Stored first because the fill functions take their parameters from the table.
    table.Parameters = Parameters;
    const TDistribution &row = table.Distribution();
    if (const std::optional<std::string> error = ParameterError(row, Parameters.Params)) {
        table.Status = dtInvalid;
        // The English message serves as the key of its own translation.
        table.Error = QCoreApplication::translate("VKMDistributions", error->c_str());
    } else if (row.Discrete) {
        FillDiscrete(table);
    } else {
        FillQuantiles(table);
    }
    return table;
}

QString TooWideText() {
    return QCoreApplication::translate(
        "DistTable",
        "This distribution spreads over more than 100,000 values, too many for a table. "
        "Please choose parameters that make it narrower.");
}

// The suffix is cut before translating, because it is English and the shortened name is the key
// looked up: "Normal Distribution" becomes "Normal". A caption without the suffix is translated
// whole.
QString ShortName(const char *Caption) {
    QString name = QString::fromUtf8(Caption);
    const QString suffix = QStringLiteral(" Distribution");
    if (name.endsWith(suffix))
        name.chop(suffix.size());
    return QCoreApplication::translate("VKMDistributions", name.toUtf8().constData());
}

// The order must match the columns of DistCellText, as DistTabText sets these headings above its
// cells.
QStringList DistHeadings(const TDistTable &Table) {
    const QString le(MathSign::LessOrEqual);
    if (!Table.Discrete())
        return {QStringLiteral("P"), QStringLiteral("x: P(X %1 x) = P").arg(le),
                QStringLiteral("x: P(X > x) = P")};
    return {QStringLiteral("k"), QStringLiteral("P(X = k)"), QStringLiteral("P(X %1 k)").arg(le),
            QStringLiteral("P(X %1 k)").arg(QString(MathSign::GreaterOrEqual))};
}

// Row must lie in 0 to RowCount() - 1, since it indexes the columns unchecked. A Column that is
// not named falls to the last one.
QString DistCellText(const TDistTable &Table, int Row, int Column, int Decimals) {
    const auto row = static_cast<std::size_t>(Row);
    if (!Table.Discrete()) {
        switch (Column) {
        case qcP:
            // P keeps three decimals whatever Decimals asks for.
            return FloatToShownText(Table.Probabilities[row], 3);
        case qcX:
            return FloatToShownText(Table.Quantiles[row], Decimals);
        default:
            return FloatToShownText(Table.UpperQuantiles[row], Decimals);
        }
    }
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

// Rows are written in the order given, each ended by a newline, the last one too.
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

// Needs only the parameters, not a filled table. Params[i] must belong to the i-th parameter of
// the distribution's row.
QString DistCaption(const TDistParameters &Parameters) {
    const TDistribution &row = Distributions()[Parameters.Row];
    QStringList values;
    for (std::size_t i = 0; i < row.Parameters.size(); ++i)
        values << QString::fromUtf8(row.Parameters[i].Symbol) + QStringLiteral(" = ") +
                      ParameterText(Parameters.Params[i]);
    if (row.Discrete)
        return QCoreApplication::translate("DistTable", "%1 Table, %2")
            .arg(QCoreApplication::translate("VKMDistributions", row.Caption),
                 values.join(QStringLiteral(", ")));
    return QCoreApplication::translate("DistTable", "%1 Quantile Table, %2")
        .arg(ShortName(row.Caption), values.join(QStringLiteral(", ")));
}

std::optional<long long> DiscreteInverse(const TDistTable &Table, Extended P) {
    const Extended k = Table.Distribution().Exact.LowerQuantile(Table.Parameters.Params, P);
    // Tested before the conversion, because casting NaN or infinity to a whole number is
    // undefined.
    if (!std::isfinite(k))
        return std::nullopt;
    return static_cast<long long>(k);
}

// Blank input gives an empty result rather than an error. Every message without a matching row
// carries -1 as its row.
TFound FindProbability(const TDistTable &Table, const QString &Text, int Decimals) {
    if (Text.trimmed().isEmpty())
        return {};
    const TNumberReading reading = ReadNumberText(Text);
    const std::optional<Extended> p = reading.Value;
    if (!p && !reading.Error.isEmpty())
        return {QCoreApplication::translate("DistTable", "P: %1").arg(reading.Error), -1};
    if (!p)
        return {QCoreApplication::translate("DistTable", "P is not a number"), -1};
    // Written as a negation so that NaN is refused as well.
    if (!(*p >= 0 && *p <= 1))
        return {QCoreApplication::translate("DistTable", "P must be in [0, 1]"), -1};
    if (!Table.Discrete())
        return FindQuantile(Table, *p, Decimals);
    const std::optional<long long> k = DiscreteInverse(Table, *p);
    if (!k)
        return {QCoreApplication::translate("DistTable", "No k: P(X \u2264 k) < 1 for every k"),
                -1};
    // With First = 40, k = 43 is row 3, while k = 38 gives -2. A count outside the rows is still a
    // valid answer, so it is shown with a note and no row.
    const long long row = *k - Table.First;
    if (row < 0 || row >= Table.RowCount())
        return {QStringLiteral("k = ") + KText(*k) +
                    QCoreApplication::translate("DistTable", " (not in the table)"),
                -1};
    return {QStringLiteral("k = ") + KText(*k), static_cast<int>(row)};
}
