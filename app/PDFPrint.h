#pragma once
// The printed answer: one page recording the current calculation as the main window shows it,
// for any row of the table of distributions.
//
//   TAnswerReportData -> the sheet's question with the texts its fields show (TShownQuestion) and
//                        the sheet's decimals
//   PrintAnswerReport -> draws the page on the report canvas, inside the page frame: the chooser's
//                        entry, the range, one line per parameter (caption and symbol from the
//                        row), the bounds, the result, and the row's mean, variance and standard
//                        deviation where they exist
//
// Every input and the answer are printed as the fields show them, never formatted anew; a field
// that holds an expression prints it with its value. The signs of the range (less-or-equal,
// greater-or-equal) and the parameters' symbols are printed as their own pieces in the report
// font, which carries them.

#include "VKMSheetQuestion.h"

#include <QString>
#include <QStringList>

class TReportCanvas;

// The title of the report run, which captions the preview and the status window.
inline QString AnswerReportRunTitle() {
    return QStringLiteral("PDF Details");
}

struct TAnswerReportData {
    TShownQuestion Shown;
    int Accuracy = 7; // the sheet's decimals, which the moments are written with
};

// A field as the page and the copied line write it: the text it shows, after the expression
// typed into it ("1/6 = 0.1666667").
QString FieldText(const TShownField &Field);

// The pieces printed after "Range: " for a range type, each sign a piece of its own:
// "P (X ", "≤", " A)".
QStringList RangePieces(TRangeType Range);

// Draws the answer page: frame, distribution, range, parameters, bounds, the result and the
// moments.
void PrintAnswerReport(TReportCanvas &Report, const TAnswerReportData &Data);
