#include "PDFPrint.h"

#include "StatPrint.h"
#include "VKMMathLabel.h"
#include "VKMSymbols.h"

#include <QCoreApplication>

namespace {

const QString ReportFace = QStringLiteral("Arial");
constexpr double ReportSize = 12;

using namespace MathSign;

void PrintParameters(TReportCanvas &Report, const TAnswerReportData &Data) {
    switch (Data.Distribution) {
    case dkNormal:
    case dkInverseNormal:
        Report.Print(QCoreApplication::translate("PDFPrint", "Mean ("));
        Report.Print(Mu);
        Report.PrintLn(QStringLiteral("): ") + Data.Mean);
        Report.Print(QCoreApplication::translate("PDFPrint", "Standard Deviation ("));
        Report.Print(Sigma);
        Report.PrintLn(QStringLiteral("): ") + Data.SDev);
        break;
    case dkBinomial:
        Report.PrintLn(QCoreApplication::translate("PDFPrint", "Probability of Success (p):") +
                       Data.Mean);
        Report.PrintLn(QCoreApplication::translate("PDFPrint", "Number of Tests (n):") + Data.SDev);
        break;
    case dkPoisson:
        Report.Print(QCoreApplication::translate(
            "PDFPrint", "Average Number of Successes in a given period ("));
        Report.Print(Mu);
        Report.PrintLn(QStringLiteral("): ") + Data.Mean);
        break;
    }
}

void PrintBounds(TReportCanvas &Report, const TAnswerReportData &Data) {
    const bool inverse = Data.Distribution == dkInverseNormal;
    Report.PrintLn((inverse ? QCoreApplication::translate("PDFPrint", "Probability: ")
                            : QStringLiteral("A: ")) +
                   Data.A);
    if (!NeedsB(Data.Range))
        return;
    // For the inverse normal, B holds the bound that stays fixed; the other one is the answer.
    const bool bIsA = inverse && Data.FixEnd == feFixA;
    Report.PrintLn((bIsA ? QStringLiteral("A: ") : QStringLiteral("B: ")) + Data.B);
}

// The label of the result names what the answer is: a probability, or for the inverse normal
// the bound that is not fixed.
QString ResultLabel(const TAnswerReportData &Data) {
    if (Data.Distribution != dkInverseNormal)
        return QCoreApplication::translate("PDFPrint", "Probability: ");
    if (NeedsB(Data.Range) && Data.FixEnd == feFixA)
        return QStringLiteral("B: ");
    return QStringLiteral("A: ");
}

} // namespace

QStringList RangePieces(TRangeType Range) {
    // The page spells the window's caption with a blank after the P; the caption's signs become
    // pieces of their own.
    QString caption = RangeCaption(Range);
    caption.replace(QStringLiteral("P("), QStringLiteral("P ("));
    // The page has always printed this one range without the blank before its sign.
    if (Range == rtOutLtGe)
        caption.replace(QStringLiteral(" ^G"), QStringLiteral("^G"));
    QStringList pieces{QString()};
    for (const TMathGlyph &glyph : ParseMathCaption(caption, false)) {
        if (glyph.text == LessOrEqual || glyph.text == GreaterOrEqual) {
            pieces << glyph.text << QString();
        } else {
            pieces.last() += glyph.text;
        }
    }
    // A two-bound range with a sign closes its bracket in a piece of its own.
    if (pieces.size() > 1 && NeedsB(Range)) {
        pieces.last().chop(1);
        pieces.append(QStringLiteral(")"));
    }
    return pieces;
}

void PrintAnswerReport(TReportCanvas &Report, const TAnswerReportData &Data) {
    PrintPageFrame(Report, QCoreApplication::translate(
                               "PDFPrint", "VKM Probability Distribution Function Analysis"));
    Report.SetFont(ReportFace, ReportSize);
    Report.NewLine();
    Report.NewLine();

    Report.PrintLn(QCoreApplication::translate("PDFPrint", "Distribution Type: ") +
                   Data.DistributionText);
    Report.NewLine();

    Report.Print(QCoreApplication::translate("PDFPrint", "Range: "));
    for (const QString &piece : RangePieces(Data.Range))
        Report.Print(piece);
    Report.NewLine();
    Report.NewLine();

    PrintParameters(Report, Data);
    PrintBounds(Report, Data);
    Report.NewLine();

    Report.SetBold(true);
    Report.SetUnderline(true);
    Report.PrintLn(QCoreApplication::translate("PDFPrint", "Result"));
    Report.SetUnderline(false);
    Report.NewLine();
    Report.PrintLn(ResultLabel(Data) + Data.Answer);
    if (Data.Exact)
        Report.PrintLn(QCoreApplication::translate("PDFPrint", "Values: exact"));
}
