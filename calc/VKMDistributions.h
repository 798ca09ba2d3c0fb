#pragma once
// The one table of distributions. Each row says everything the program knows about one
// distribution: how it is named (shown and on the command line), its parameters and their
// domains, its support, whether it is discrete and whether the classic formulas exist for it, its
// moments and its engine functions. The command line reads it (VKMCalculate, VKMCalcCommand);
// adding a distribution is adding a row and its engine functions.
//
//   name on the command line -> FindDistribution -> TDistribution
//   NAME=VALUE texts         -> ParameterError (domain) -> TParams, in the row's order
//   TParams                  -> the row's functions: tails, point, quantiles, moments
//
// Every engine function works on the values as given (already checked against their domains).
// Tails are computed as tails: Upper is never 1 - Lower where Lower is close to 1.

#include "VKMExact.h"
#include "VKMExtended.h"

#include <QStringList>

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The values of a row's parameters, in the order of TDistribution::Parameters.
using TParams = std::array<Extended, 3>;

enum TParamKind { pkReal, pkWhole };

// The sheet's three parameter fields, top to bottom (their object names: Mean, SDev, Param3).
enum TSheetField { sfMean, sfSDev, sfParam3 };
constexpr int SheetFieldCount = 3;

// What a sheet field accepts from the keyboard: any number, a number without a minus sign, or a
// whole number without one.
enum TFieldKind { fkReal, fkPosReal, fkWhole };

// Where a parameter goes on the sheet. The texts are source texts of the context
// "VKMDistributions", translated where they are shown; a caption may carry the sheet's markup
// ("^m" for mu, "^s" for sigma).
struct TSheetParameter {
    TSheetField Field = sfMean;
    const char *Caption = ""; // "Mean (^m):"
    const char *Hint = "";    // the field's tool tip
    TFieldKind Kind = fkReal;
};

// Low <= value <= High, with each end included or not; an infinite end is no limit.
struct TDomain {
    Extended Low;
    bool LowIncluded;
    Extended High;
    bool HighIncluded;
};

struct TParameter {
    const char *Name;    // on the command line: "df" in df=5
    const char *Caption; // as shown: "Degrees of freedom"
    const char *Symbol;  // as shown: "ν"
    TDomain Domain;
    TParamKind Kind;
    Extended Default;
    // The text shown for a value outside the domain (a source text of the context
    // "VKMDistributions")
    const char *DomainError;
    TSheetParameter Sheet;
};

// Mean and variance; NaN where a moment does not exist.
struct TMoments {
    Extended Mean;
    Extended Variance;
    // The standard deviation where the row works it out on its own, because the variance, its
    // square, may leave the extended range while it does not; empty: the variance's square root.
    std::optional<Extended> StdDev = std::nullopt;
};

Extended StandardDeviation(const TMoments &moments);
// True when the variance lies beyond the extended range (above or below) while the standard
// deviation does not: it is then written as the standard deviation squared.
bool VarianceOutOfRange(const TMoments &moments);

// The engine functions of a row. For a discrete distribution x is a whole number.
struct TEngineFunctions {
    Extended (*Lower)(const TParams &, Extended x); // P(X <= x)
    Extended (*Upper)(const TParams &, Extended x); // P(X > x), as a tail
    Extended (*Point)(const TParams &, Extended x); // the density, or P(X = x)
    // Continuous: the x with P(X <= x) = P (LowerQuantile) or P(X > x) = P (UpperQuantile).
    // Discrete: the smallest k with P(X <= k) >= P, or the largest k with P(X >= k) >= P.
    // NaN where no value reaches P.
    Extended (*LowerQuantile)(const TParams &, Extended P);
    Extended (*UpperQuantile)(const TParams &, Extended P);
    // The range's probability where the engine has a routine of its own for every range type;
    // null where the range is formed from the tails and points above.
    TExactAnswer (*Range)(const TParams &, TExactRange, Extended A, Extended B);
    // The bound of a range with probability P where the engine has a routine of its own: the
    // continuous ranges' A (one bound), or the end other than the fixed one's value F.
    TExactAnswer (*Bound)(const TParams &, TRangeShape, TFixedEnd, Extended P, Extended F);
    // The largest bound the row's own Range takes (it takes any bound below the support); beyond
    // it the range is formed from the tails and points above.
    Extended RangeLimit = std::numeric_limits<Extended>::infinity();
};

// The classic formulas of a row (written in VKMDistributions.cpp on VKMStatistics), for the sheet's
// range types 0 to 12 (TRangeType numbering): Range the probability of a range, Bound the bound
// (null where there is none).
struct TClassicFunctions {
    TExactAnswer (*Range)(const TParams &, int rangeType, Extended A, Extended B);
    TExactAnswer (*Bound)(const TParams &, int rangeType, TFixedEnd, Extended P, Extended F);
};

// One parameter's line of the printed answer where it is not "Caption (Symbol): value": the text
// before the value, "%1" standing for the symbol.
struct TPrintedParameter {
    int Parameter; // in the row's order
    const char *Text;
};

struct TDistribution {
    const char *Caption; // "Student t Distribution"
    const char *Name;    // "t"
    std::vector<TParameter> Parameters;
    const char *Support; // as shown: "0, 1, …, n"
    const char *Note;    // what X counts, where texts differ ("" where nothing needs saying)
    bool Discrete;
    // The smallest and the largest value of the support (infinite where it has no end).
    Extended (*SupportLow)(const TParams &);
    Extended (*SupportHigh)(const TParams &);
    // The domain checks that involve more than one parameter ("" where all is well).
    const char *(*JointError)(const TParams &);
    TMoments (*Moments)(const TParams &);
    TEngineFunctions Exact;
    std::optional<TClassicFunctions> Classic; // where the classic formulas exist
    // The caption of a chooser entry of its own that asks this row for a bound ("" for none).
    const char *BoundEntry = "";
    // The parameters' lines of the printed answer, in the order printed, where the page has
    // always printed them otherwise than one "Caption (Symbol): value" line per parameter in the
    // row's order (empty for that).
    std::vector<TPrintedParameter> PrintedParameters = {};
};

// The sheet's fixed hints that cite a row of the table as their example (the range group, the
// fixed end, the answer), line by line, translated in the sheet's context.
enum TSheetHint { shRange, shFixType, shAnswer };
QStringList SheetHintLines(TSheetHint hint);

// Every row, in the order the program lists them.
const std::vector<TDistribution> &Distributions();

// The row of a command-line name, or null.
const TDistribution *FindDistribution(const std::string &name);

// The text of the first value outside its domain (a single parameter's, then the row's joint
// checks), or nothing when all are within.
std::optional<std::string> ParameterError(const TDistribution &dist, const TParams &values);

// True when x lies in the domain.
bool Within(const TDomain &domain, Extended x);

// A domain as it reads: "> 0", "≥ 0", "(0, 1]", "any number".
std::string DomainText(const TDomain &domain);

// The row's defaults.
TParams DefaultParams(const TDistribution &dist);

// The index into Parameters of the parameter that goes into a sheet field; -1 where the row has
// none there.
int ParameterOfField(const TDistribution &dist, TSheetField field);
