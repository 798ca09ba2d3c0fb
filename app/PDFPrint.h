#pragma once
// The printed answer: one page recording the current calculation as the main window shows it.
//
//   TAnswerReportData -> what the window shows: the chooser's entry, the distribution, range type
//                        and fixed end, and the displayed texts of Mean, SDev, A, B and Answer
//   PrintAnswerReport -> draws the page on the report canvas, inside the page frame
//
// Every value is printed as the field shows it, never formatted anew. The signs of the range
// (less-or-equal, greater-or-equal) and the Greek mu and sigma are printed as their own pieces
// in the report font, which carries them.

#include "PDFSheet.h"

#include <QString>
#include <QStringList>

class TReportCanvas;

// The title of the report run, which captions the preview and the status window.
inline QString AnswerReportRunTitle() {
    return QStringLiteral("PDF Details");
}

struct TAnswerReportData {
    QString DistributionText; // e.g. "Normal Distribution"
    TDistributionKind Distribution = dkNormal;
    TRangeType Range = rtEq;
    TFixEnd FixEnd = feFixA;
    QString Mean;
    QString SDev;
    QString A;
    QString B;
    QString Answer;
    bool Exact = false; // calculated in exact values: the page says so
};

// The pieces printed after "Range: " for a range type, each sign a piece of its own:
// "P (X ", "≤", " A)".
QStringList RangePieces(TRangeType Range);

// Draws the answer page: frame, distribution, range, parameters, bounds and the result.
void PrintAnswerReport(TReportCanvas &Report, const TAnswerReportData &Data);
