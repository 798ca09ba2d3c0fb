#pragma once
// One case of the random-and-corner check of the exact range entry points
// (make_hostile_reference.py writes them) and its verdict: the answer against the true one, to
// the case's tolerance, inside [0, 1], never NaN, and the right status where there is no answer.
// Shared by tst_exact_hostile (the committed table) and exact_sweep (a longer run by hand).

#include "VKMExact.h"

#include <string>

struct THostileCase {
    char kind;  // 'N' normal range, 'I' inverse normal, 'B' binomial range, 'Q' its quantile
    Extended x; // the mean, or n
    Extended y; // the standard deviation, or p
    int range;  // the sheet's range type 0..12; for 'Q' whether the upper tail
    int fixed;  // 'I': 0 for the fixed A, 1 for B
    Extended a; // A, or for 'I' and 'Q' the probability
    Extended b; // B, or for 'I' the fixed end's value
    const char *answer;    // the true value, or the status name "xs..."; for 'Q' the first count
    const char *tolerance; // the relative error allowed; for 'Q' the last count
};

struct THostileVerdict {
    bool ok = true;
    double error = 0; // the error in units of the case's scale (relative, for probabilities)
    std::string message;
};

THostileVerdict CheckHostileCase(const THostileCase &c);
