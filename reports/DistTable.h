#pragma once
// The distribution table of the Lists menu, without a window: its values, its texts and the
// search of the "Find k for P:" field, for any row of the table of distributions.
//
//   TDistParameters (a row and its parameters, as the sheet's fields give them) -> MakeDistTable
//     a discrete row   -> k, P(X = k), P(X <= k), P(X >= k) for the outcomes that carry all but
//                         TableDropped of the probability; more than MaxTableRows of them is
//                         dtTooWide, parameters the row refuses dtInvalid
//     a continuous row -> the quantile table: P from 0.001 to 0.999, the x with P(X <= x) = P and
//                         the x with P(X > x) = P
//   TDistTable -> DistHeadings, DistCellText: the texts, made when they are shown (a text per
//                 cell for 100,000 rows would take longer than the values themselves)
//   TDistTable + the field's text -> FindProbability: the note beside the field, the row to select
//
// The values are the calc layer's (VKMTableValues), which the command line's table shows too.

#include "VKMDistributions.h"
#include "VKMTableValues.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <vector>

// The distribution of a table and its parameters.
struct TDistParameters {
    int Row = 0;      // the row of Distributions()
    TParams Params{}; // in the row's order
};

enum TDistTableStatus {
    dtOk,
    dtTooWide, // more than MaxTableRows outcomes carry the probability: no rows
    dtInvalid, // the parameters are refused, or give no value: Error says why, no rows
};

enum TDistColumn { dcK, dcProb, dcAtMost, dcAtLeast };
enum TQuantileColumn { qcP, qcX, qcUpperX };

struct TDistTable {
    TDistParameters Parameters;
    TDistTableStatus Status = dtOk;
    QString Error; // dtInvalid: the text for the error box

    // A discrete row: row i is k = First + i.
    long long First = 0;
    std::vector<Extended> Prob;    // P(X = k)
    std::vector<Extended> AtMost;  // P(X <= k)
    std::vector<Extended> AtLeast; // P(X >= k)

    // A continuous row: row i is the quantiles of Probabilities[i].
    std::vector<Extended> Probabilities;
    std::vector<Extended> Quantiles;      // the x with P(X <= x) = P
    std::vector<Extended> UpperQuantiles; // the x with P(X > x) = P

    const TDistribution &Distribution() const { return Distributions()[Parameters.Row]; }
    bool Discrete() const { return Distribution().Discrete; }
    int RowCount() const;
    int ColumnCount() const { return Discrete() ? 4 : 3; }
};

// The table of Parameters.
TDistTable MakeDistTable(const TDistParameters &Parameters);

// The message of a table that would be too long.
QString TooWideText();

// A row's caption without its " Distribution", translated: the quantile table's title
// and the copied answer start with it.
QString ShortName(const char *Caption);

// "k", "P(X = k)", "P(X ≤ k)", "P(X ≥ k)"; or "P", "x: P(X ≤ x) = P", "x: P(X > x) = P" for the
// quantile table.
QStringList DistHeadings(const TDistTable &Table);

// A cell as the window shows it: k as a whole number, P of the quantile table with 3 decimals,
// every other value with Decimals decimals as FloatToShownText writes it.
QString DistCellText(const TDistTable &Table, int Row, int Column, int Decimals);

// The heading line and the given rows as tab-separated lines, each ending in a line break.
QString DistTabText(const TDistTable &Table, const QVector<int> &Rows, int Decimals);

// The title of the table's window: the distribution and its parameters with their symbols,
// "<caption> Table, n = 20, p = 0.3" for a discrete row, "<short name> Quantile Table, ν = 5" for
// a continuous one.
QString DistCaption(const TDistParameters &Parameters);

// The discrete inverse of a discrete table that MakeDistTable filled (dtOk): the smallest k with
// P(X <= k) >= P, for 0 <= P <= 1, from the row's quantile search, which compares the smaller
// tail so that it keeps its digits, and counts a value within 1e-15 (relative) of a tail as
// reaching it: the values are exact to about that, and typing 0.25 where P(X <= 0) is 1/4 must find
// k = 0 even when the computed 0.25 is an ulp short. The answer may lie outside the table's rows
// (P below or above what they cover). Nothing when no k reaches P: P = 1 for a distribution
// without a largest outcome.
std::optional<long long> DiscreteInverse(const TDistTable &Table, Extended P);

// What the find field of a filled table (dtOk) finds for its text.
struct TFound {
    QString Note; // shown beside the field: "k = 7", "x = 1.2815516", or why there is none
    int Row = -1; // the row to select and scroll to; -1 for none
};

// A discrete row: the discrete inverse of the typed P ("k = 7"; "k = 3 (not in the table)" when
// it lies outside the rows). A continuous row: the x with P(X <= x) = P in Decimals decimals, and
// the row of the nearest tabulated P. Empty text: an empty note and no row; text that is not a
// probability: a short note and no row.
TFound FindProbability(const TDistTable &Table, const QString &Text, int Decimals);
