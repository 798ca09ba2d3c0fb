#include "PDFPrint.h"

#include "StatPrint.h"
#include "VKMSymbols.h"

namespace {

const QString ReportFace = QStringLiteral("Arial");
constexpr double ReportSize = 12;

using namespace MathSign;

QString Text(const char *Piece) {
    return QString::fromLatin1(Piece);
}

QString Sign(QChar Piece) {
    return QString(Piece);
}

void PrintParameters(TReportCanvas &Report, const TAnswerReportData &Data) {
    switch (Data.Distribution) {
    case dkNormal:
    case dkInverseNormal:
        Report.Print(QStringLiteral("Mean ("));
        Report.Print(Mu);
        Report.PrintLn(QStringLiteral("): ") + Data.Mean);
        Report.Print(QStringLiteral("Standard Deviation ("));
        Report.Print(Sigma);
        Report.PrintLn(QStringLiteral("): ") + Data.SDev);
        break;
    case dkBinomial:
        Report.PrintLn(QStringLiteral("Probability of Success (p):") + Data.Mean);
        Report.PrintLn(QStringLiteral("Number of Tests (n):") + Data.SDev);
        break;
    case dkPoisson:
        Report.Print(QStringLiteral("Average Number of Successes in a given period ("));
        Report.Print(Mu);
        Report.PrintLn(QStringLiteral("): ") + Data.Mean);
        break;
    }
}

void PrintBounds(TReportCanvas &Report, const TAnswerReportData &Data) {
    const bool inverse = Data.Distribution == dkInverseNormal;
    Report.PrintLn((inverse ? QStringLiteral("Probability: ") : QStringLiteral("A: ")) + Data.A);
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
        return QStringLiteral("Probability: ");
    if (NeedsB(Data.Range) && Data.FixEnd == feFixA)
        return QStringLiteral("B: ");
    return QStringLiteral("A: ");
}

} // namespace

QStringList RangePieces(TRangeType Range) {
    switch (Range) {
    case rtEq:
        return {Text("P (X = A)")};
    case rtLt:
        return {Text("P (X < A)")};
    case rtLe:
        return {Text("P (X "), Sign(LessOrEqual), Text(" A)")};
    case rtGt:
        return {Text("P (X > A)")};
    case rtGe:
        return {Text("P (X "), Sign(GreaterOrEqual), Text(" A)")};
    case rtLtLt:
        return {Text("P (A < X < B)")};
    case rtLtLe:
        return {Text("P (A < X "), Sign(LessOrEqual), Text(" B"), Text(")")};
    case rtLeLt:
        return {Text("P (A "), Sign(LessOrEqual), Text(" X < B"), Text(")")};
    case rtLeLe:
        return {Text("P (A "),     Sign(LessOrEqual), Text(" X "),
                Sign(LessOrEqual), Text(" B"),        Text(")")};
    case rtOutLtGt:
        return {Text("P (X < A or X > B)")};
    case rtOutLtGe:
        return {Text("P (X < A or X"), Sign(GreaterOrEqual), Text(" B"), Text(")")};
    case rtOutLeGt:
        return {Text("P (X "), Sign(LessOrEqual), Text(" A or X > B"), Text(")")};
    case rtOutLeGe:
        return {Text("P (X "),        Sign(LessOrEqual), Text(" A or X "),
                Sign(GreaterOrEqual), Text(" B"),        Text(")")};
    }
    return {};
}

void PrintAnswerReport(TReportCanvas &Report, const TAnswerReportData &Data) {
    PrintPageFrame(Report, QStringLiteral("VKM Probability Distribution Function Analysis"));
    Report.SetFont(ReportFace, ReportSize);
    Report.NewLine();
    Report.NewLine();

    Report.PrintLn(QStringLiteral("Distribution Type: ") + Data.DistributionText);
    Report.NewLine();

    Report.Print(QStringLiteral("Range: "));
    for (const QString &piece : RangePieces(Data.Range))
        Report.Print(piece);
    Report.NewLine();
    Report.NewLine();

    PrintParameters(Report, Data);
    PrintBounds(Report, Data);
    Report.NewLine();

    Report.SetBold(true);
    Report.SetUnderline(true);
    Report.PrintLn(QStringLiteral("Result"));
    Report.SetUnderline(false);
    Report.NewLine();
    Report.PrintLn(ResultLabel(Data) + Data.Answer);
    if (Data.Exact)
        Report.PrintLn(QStringLiteral("Values: exact"));
}
