#pragma once
// One question as the sheet asks it, for any row of the table of distributions: what the
// calculation, the graph, the printed answer, the copied line, the distribution table and the
// history read. No window names a distribution; each reads the row.
//
//   the chooser's entries -> SheetEntries(): the rows with classic formulas first, in table
//                            order, each followed by its own bound entry where it has one; then
//                            the other continuous rows, then the other discrete rows
//   TSheetQuestion        -> AsQuestion -> TQuestion, for CalculateQuestion (VKMCalculate)
//                         -> UsesClassic: the classic formulas answer it, or the exact values
//   TShownQuestion        -> the question with the texts its fields show, for the printed
//                            answer, the copied line and the history

#include "VKMDistributions.h"
#include "VKMQuestion.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// One entry of the distribution chooser: a row, asked for a probability or for a bound.
struct TSheetEntry {
    int Row = 0;        // the row of Distributions()
    bool Bound = false; // the entry is the row's own bound entry
};

// The chooser's entries, in the chooser's order. Their numbering is kept: stored and printed
// values rely on it.
const std::vector<TSheetEntry> &SheetEntries();

// The entry's caption as the chooser shows it, translated.
QString EntryCaption(const TSheetEntry &entry);

// Whether the entry is the first of its group (continuous, discrete) after the classic rows; the
// chooser heads such an entry with the group's name.
enum TEntryGroup { egClassic, egContinuous, egDiscrete };
TEntryGroup EntryGroup(const TSheetEntry &entry);

struct TSheetQuestion {
    int Row = 0;        // the row of Distributions()
    bool Bound = false; // a bound for a probability: A holds the probability, B the fixed end
    TParams Params{};   // the row's parameters, in the row's order
    TRangeType Range = rtEq;
    TFixEnd FixEnd = feFixA;
    Extended A = 0;
    Extended B = 0;    // with a two-bound range
    bool Exact = true; // false: the classic formulas, where the row has them for the question
};

const TDistribution &RowOf(const TSheetQuestion &question);

// The chooser entry that shows the question: the row's own bound entry for a bound question
// where the row has one, otherwise the row's entry.
int EntryOf(const TSheetQuestion &question);

// The question as CalculateQuestion reads it. A bound question solves for A with a one-bound
// range; with two bounds the fixed end's value is B, and the end solved for is the other one.
TQuestion AsQuestion(const TSheetQuestion &question);

// True when the classic formulas answer the question: Exact is off and the row has classic
// formulas for it (a probability, or a bound where the row has a classic bound routine).
bool UsesClassic(const TSheetQuestion &question);

// What stands between a bound question's range and its probability as the answer writes it:
// " = " for a continuous row; " ≥ " for a discrete one, whose bound is the first whole number
// whose range reaches the probability, seldom holding it exactly.
QString BoundRelation(const TSheetQuestion &question);

// One field as the sheet shows it.
struct TShownField {
    QString Text;       // as the field shows it, in its format
    QString Expression; // what the user typed where it was an expression, otherwise empty
};

// The sheet's question with what its fields show.
struct TShownQuestion {
    TSheetQuestion Question;
    std::array<TShownField, 3> Params; // in the row's order; only the row's parameters count
    TShownField A;
    TShownField B;
    QString Answer; // as the Answer field shows it; empty while the sheet shows no answer
};

// The values a row's fields start with before the user types any: the rows with classic formulas
// start at 0 in every field, as the sheet always has; the others at their defaults.
TParams StartParams(const TDistribution &dist);

// The text of the first parameter outside its domain, in the order of the sheet's fields (then
// the row's joint checks), translated; nothing when all are within.
std::optional<QString> SheetParameterError(const TDistribution &dist, const TParams &values);
