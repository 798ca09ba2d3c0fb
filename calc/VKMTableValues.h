#pragma once
// The values of a distribution table for any row of the table of distributions: what the
// distribution table's window and the command line's table both show.
//
//   discrete   -> DiscreteTable: P(X = k), P(X <= k) and P(X >= k) for the outcomes k that carry
//                 all but TableDropped of the probability (half of it left out in each tail)
//   continuous -> QuantileTable: P from 0.001 to 0.999 with the x where P(X <= x) = P and the x
//                 where P(X > x) = P
//
// The points come from the row's point routine, the lower column from its lower tail at the
// first row with the points added upward, the upper column from its upper tail at the last row
// with the points added downward, both as compensated sums: each column keeps the row's relative
// precision with one engine call per row.

#include "VKMDistributions.h"

#include <vector>

// The most rows a discrete table has.
constexpr long long MaxTableRows = 100000;
// The probability a discrete table leaves out, half of it in each tail.
constexpr Extended TableDropped = 1e-12L;

enum TTableStatus {
    tsOk,
    tsTooWide, // more than MaxTableRows outcomes carry the probability: no rows
    tsNoValue, // the engine gives no value for these parameters: no rows
};

struct TDiscreteTable {
    TTableStatus Status = tsOk;
    long long First = 0;           // row i is k = First + i
    std::vector<Extended> Prob;    // P(X = k)
    std::vector<Extended> AtMost;  // P(X <= k)
    std::vector<Extended> AtLeast; // P(X >= k)
};

// The table of a discrete row with parameters the row accepts.
TDiscreteTable DiscreteTable(const TDistribution &dist, const TParams &params);

// The probabilities of a quantile table: 0.001 to 0.009, 0.01 to 0.99, 0.991 to 0.999.
std::vector<Extended> QuantileProbabilities();

struct TQuantileTable {
    TTableStatus Status = tsOk;
    std::vector<Extended> Probabilities;
    std::vector<Extended> Lower; // the x with P(X <= x) = P
    std::vector<Extended> Upper; // the x with P(X > x) = P
};

// The quantile table of a continuous row with parameters the row accepts.
TQuantileTable QuantileTable(const TDistribution &dist, const TParams &params);
