#pragma once
// The distribution table of the Lists menu, without a window: its values, its texts and the
// search of the "Find k for P:" field.
//
//   TDistParameters (binomial n and p, Poisson mean, normal mean and deviation) -> MakeDistTable
//     binomial, Poisson -> k, P(X = k), P(X <= k), P(X >= k) for the outcomes that carry all but
//                          DroppedProbability of the probability; more than MaxDistRows of them
//                          is dtTooWide, parameters the distribution rejects dtInvalid
//     normal            -> the quantile table: P from 0.001 to 0.999 and the x with P(X <= x) = P
//   TDistTable -> DistHeadings, DistCellText: the texts, made when they are shown (a text per
//                 cell for 100,000 rows would take longer than the values themselves)
//   TDistTable + the field's text -> FindProbability: the note beside the field, the row to select
//
// Every value comes from the exact routines (VKMExact): the point probabilities from an exact
// value every AnchorEvery rows and the ratio of neighbouring terms in between, the lower column
// summed from the exact left tail, the upper from the exact right tail, both with compensated
// sums, so that each column keeps the exact routines' relative precision in O(rows).

#include "VKMMath.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <vector>

enum TTableDistribution { tdBinomial, tdPoisson, tdNormal };

// The distribution of a table and its parameters, as the sheet's fields give them.
struct TDistParameters {
    TTableDistribution Kind = tdBinomial;
    int N = 0;           // binomial: the number of trials
    Extended P = 0;      // binomial: the probability of a success
    Extended Mean = 0;   // Poisson and normal
    Extended StdDev = 0; // normal
};

// The parameters of each kind of table.
TDistParameters BinomialTable(int N, Extended P);
TDistParameters PoissonTable(Extended Mean);
TDistParameters NormalTable(Extended Mean, Extended StdDev);

// The most rows a distribution table has.
constexpr int MaxDistRows = 100000;
// The probability a table leaves out, half of it in each tail.
constexpr Extended DroppedProbability = 1e-12L;

enum TDistTableStatus {
    dtOk,
    dtTooWide, // more than MaxDistRows outcomes carry the probability: no rows
    dtInvalid, // the parameters are refused: Error says why, no rows
};

enum TDistColumn { dcK, dcProb, dcAtMost, dcAtLeast };
enum TQuantileColumn { qcP, qcX };

struct TDistTable {
    TDistParameters Parameters;
    TDistTableStatus Status = dtOk;
    QString Error; // dtInvalid: the text for the error box

    // Binomial and Poisson: row i is k = First + i.
    long long First = 0;
    std::vector<Extended> Prob;    // P(X = k)
    std::vector<Extended> AtMost;  // P(X <= k)
    std::vector<Extended> AtLeast; // P(X >= k)

    // Normal: row i is the quantile of Probabilities[i].
    std::vector<Extended> Probabilities;
    std::vector<Extended> Quantiles;

    bool Discrete() const { return Parameters.Kind != tdNormal; }
    int RowCount() const;
    int ColumnCount() const { return Discrete() ? 4 : 2; }
};

// The table of Parameters.
TDistTable MakeDistTable(const TDistParameters &Parameters);

// The probabilities of the quantile table: 0.001 to 0.009, 0.01 to 0.99, 0.991 to 0.999.
std::vector<Extended> QuantileProbabilities();

// The message of a table that would be too long.
QString TooWideText();

// "k", "P(X = k)", "P(X ≤ k)", "P(X ≥ k)"; or "P", "x" for the quantile table.
QStringList DistHeadings(const TDistTable &Table);

// A cell as the window shows it: k as a whole number, P of the quantile table with 3 decimals,
// every other value with Decimals decimals as FloatToShownText writes it.
QString DistCellText(const TDistTable &Table, int Row, int Column, int Decimals);

// The heading line and the given rows as tab-separated lines, each ending in a line break.
QString DistTabText(const TDistTable &Table, const QVector<int> &Rows, int Decimals);

// The title of the table's window: the distribution and its parameters in their own symbols,
// "Binomial Distribution Table, n = 20, p = 0.3".
QString DistCaption(const TDistParameters &Parameters);

// The probability typed into the find field: the program's number syntax (TryTextToReal: the
// locale's decimal separator or ".", an optional exponent, blanks around); nothing for any other
// text or a number beyond the extended range.
std::optional<Extended> ReadProbability(const QString &Text);

// The discrete inverse of a binomial or Poisson table that MakeDistTable filled (dtOk): the
// smallest k with P(X <= k) >= P, for 0 <= P <= 1. Up to 1/2 P is compared with P(X <= k), above
// it 1 - P with P(X > k), so that the smaller side keeps its digits; a value within 1e-15
// (relative) of that side counts as reaching it: the values are exact to about that, and typing
// 0.25 for Binomial(2, 1/2) must find k = 0 even when the computed 0.25 is an ulp short. The
// answer may lie outside the table's rows (P below or above what they cover); the exact routines
// find it there. Nothing when no k reaches P: P = 1 for a Poisson distribution with a mean above 0.
std::optional<long long> DiscreteInverse(const TDistTable &Table, Extended P);

// What the find field of a filled table (dtOk) finds for its text.
struct TFound {
    QString Note; // shown beside the field: "k = 7", "x = 1.2815516", or why there is none
    int Row = -1; // the row to select and scroll to; -1 for none
};

// Binomial, Poisson: the discrete inverse of the typed P ("k = 7"; "k = 3 (not in the table)"
// when it lies outside the rows). Normal: the exact quantile of P in Decimals decimals, and the
// row of the nearest tabulated P. Empty text: an empty note and no row; text that is not a
// probability: a short note and no row.
TFound FindProbability(const TDistTable &Table, const QString &Text, int Decimals);
