#pragma once
// The chooser's first four entries by name, for the tests that ask them: the entries keep this
// numbering for good (stored and printed values rely on it), and the tests hold the program to
// it. The refusal texts are the ones the sheet has always shown for the four.

#include "VKMSheetQuestion.h"

#include <QString>

enum TDistributionKind { dkNormal, dkInverseNormal, dkBinomial, dkPoisson };

// The entry's caption as the chooser shows it.
inline QString DistributionCaption(TDistributionKind kind) {
    return EntryCaption(SheetEntries()[kind]);
}

inline QString ProbabilityError() {
    return QStringLiteral("p must be in [0, 1]");
}
inline QString StdDevError() {
    return QStringLiteral("The standard deviation must not be negative");
}
inline QString PoissonMeanError() {
    return QStringLiteral("The mean must not be negative");
}
inline QString TrialsError() {
    return QStringLiteral("The number of trials n must be from 0 to 2147483647");
}
