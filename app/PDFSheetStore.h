#pragma once
// What the sheet keeps between runs: the chosen entry and question, the range, the fixed end and
// every row's parameters, in the settings file (OpenSettings, CommitSettings).
//
//   group "Sheet": "Entry" (the chooser's numbering), "Bound" (0 or 1), "Range" (0 to 12),
//                  "Fix End" (0 Fix A, 1 Fix B)
//   group "Sheet/<row's command-line name>": one value per parameter, by its command-line name,
//                  written to its full precision in the C locale
//
// Rows are stored by name, so that a reordering of the table never mixes them up. A stored value
// that is no longer valid (not a number, outside the parameter's domain, not whole where the
// parameter is, an entry or range that does not exist) is ignored: the sheet's start value stays.

#include "VKMSheetQuestion.h"

#include <QString>

#include <optional>
#include <vector>

struct TSheetState {
    int Entry = 0;
    bool Bound = false;
    TRangeType Range = rtEq;
    TFixEnd FixEnd = feFixA;
    std::vector<TParams> Rows; // every row's parameters, in the table's order
};

// The sheet at start-up when nothing is stored: the first entry, range 0, Fix A, every row at
// its start values (StartParams).
TSheetState StartSheetState();

TSheetState LoadSheetState();
std::optional<QString> SaveSheetState(const TSheetState &State);

// A value as it is stored, and read back: exactly the value written; nothing for a text that is
// no number.
QString StoredValueText(Extended Value);
std::optional<Extended> ReadStoredValue(const QString &Text);
