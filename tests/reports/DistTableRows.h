/*
 * Looks up a distribution by name, turns it into its index in Distributions() and pairs that with
 * parameters, padding unused trailing ones with zero.
 */
#pragma once
// The distribution tables the tests ask for, by the rows' command-line names.

#include "DistTable.h"

#include <QtGlobal>

inline int RowNamed(const char *name) {
    const TDistribution *row = FindDistribution(name);
    // Ends the test program, so a null row never reaches the subtraction below.
    if (!row)
        qFatal("no row %s", name);
    // Gives the index only because row points into the array that Distributions() holds.
    return static_cast<int>(row - Distributions().data());
}

inline TDistParameters TableOf(const char *name, const TParams &params) {
    return {RowNamed(name), params};
}

inline TDistParameters BinomialTable(int n, Extended p) {
    return TableOf("binomial", {Extended(n), p, 0});
}

inline TDistParameters PoissonTable(Extended mean) {
    return TableOf("poisson", {mean, 0, 0});
}

inline TDistParameters NormalTable(Extended mean, Extended sd) {
    return TableOf("normal", {mean, sd, 0});
}
