#include "PDFPrint.h"

#include "PDFSheet.h"
#include "StatPrint.h"
#include "VKMCalculate.h"
#include "VKMConvert.h"
#include "VKMMathLabel.h"
#include "VKMSymbols.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

const QString ReportFace = QStringLiteral("Arial");
constexpr double ReportSize = 12;

using namespace MathSign;

QString TableText(const char *Text) {
    return QCoreApplication::translate("VKMDistributions", Text);
}

// A caption with "%1" for the symbol: the symbol is a piece of its own.
void PrintCaption(TReportCanvas &Report, const QString &Caption, const QString &Symbol,
                  const QString &Value) {
    const int at = Caption.indexOf(QStringLiteral("%1"));
    if (at < 0) {
        Report.PrintLn(Caption + Value);
        return;
    }
    Report.Print(Caption.left(at));
    Report.Print(Symbol);
    Report.PrintLn(Caption.mid(at + 2) + Value);
}

void PrintParameters(TReportCanvas &Report, const TShownQuestion &Shown) {
    const TDistribution &row = RowOf(Shown.Question);
    if (!row.PrintedParameters.empty()) {
        for (const TPrintedParameter &printed : row.PrintedParameters)
            PrintCaption(Report, TableText(printed.Text),
                         QString::fromUtf8(row.Parameters[printed.Parameter].Symbol),
                         FieldText(Shown.Params[printed.Parameter]));
        return;
    }
    for (std::size_t i = 0; i < row.Parameters.size(); ++i)
        PrintCaption(Report, TableText(row.Parameters[i].Caption) + QStringLiteral(" (%1): "),
                     QString::fromUtf8(row.Parameters[i].Symbol), FieldText(Shown.Params[i]));
}

void PrintBounds(TReportCanvas &Report, const TShownQuestion &Shown) {
    const TSheetQuestion &question = Shown.Question;
    Report.PrintLn((question.Bound ? QCoreApplication::translate("PDFPrint", "Probability: ")
                                   : QStringLiteral("A: ")) +
                   FieldText(Shown.A));
    if (!NeedsB(question.Range))
        return;
    // For a bound, B holds the end that stays fixed; the other one is the answer.
    const bool bIsA = question.Bound && question.FixEnd == feFixA;
    Report.PrintLn((bIsA ? QStringLiteral("A: ") : QStringLiteral("B: ")) + FieldText(Shown.B));
}

// The label of the result names what the answer is: a probability, or for a bound the end that
// is not fixed.
QString ResultLabel(const TSheetQuestion &Question) {
    if (!Question.Bound)
        return QCoreApplication::translate("PDFPrint", "Probability: ");
    if (NeedsB(Question.Range) && Question.FixEnd == feFixA)
        return QStringLiteral("B: ");
    return QStringLiteral("A: ");
}

// The moments belong to the parameters the answer was calculated for: a page without an answer
// (the calculation refused the inputs) has none.
void PrintMoments(TReportCanvas &Report, const TAnswerReportData &Data) {
    const TSheetQuestion &question = Data.Shown.Question;
    const TDistribution &row = RowOf(question);
    if (Data.Shown.Answer.isEmpty() || ParameterError(row, question.Params))
        return;
    const TShownMoments moments = ShownMoments(row, question.Params, Data.Accuracy,
                                               QCoreApplication::translate("PDFPrint", "infinite"),
                                               QStringLiteral("(%1)\u00b2"));
    const std::pair<QString, QString> lines[] = {
        {QCoreApplication::translate("PDFPrint", "Mean: "), moments.Mean},
        {QCoreApplication::translate("PDFPrint", "Variance: "), moments.Variance},
        {QCoreApplication::translate("PDFPrint", "Standard Deviation: "), moments.StdDev}};
    if (std::all_of(std::begin(lines), std::end(lines),
                    [](const auto &line) { return line.second.isEmpty(); }))
        return;
    // Headed as the result is, bold and underlined; the values are plain.
    Report.NewLine();
    Report.SetBold(true);
    Report.SetUnderline(true);
    Report.PrintLn(QCoreApplication::translate("PDFPrint", "Moments"));
    Report.SetUnderline(false);
    Report.SetBold(false);
    Report.NewLine();
    for (const auto &[label, value] : lines)
        if (!value.isEmpty())
            Report.PrintLn(label + value);
}

} // namespace

QString FieldText(const TShownField &Field) {
    if (Field.Expression.isEmpty())
        return Field.Text;
    return Field.Expression + QStringLiteral(" = ") + Field.Text;
}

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
    const TShownQuestion &shown = Data.Shown;
    const TSheetQuestion &question = shown.Question;
    PrintPageFrame(Report, QCoreApplication::translate(
                               "PDFPrint", "VKM Probability Distribution Function Analysis"));
    Report.SetFont(ReportFace, ReportSize);
    Report.NewLine();
    Report.NewLine();

    Report.PrintLn(QCoreApplication::translate("PDFPrint", "Distribution Type: ") +
                   EntryCaption(SheetEntries()[EntryOf(question)]));
    Report.NewLine();

    Report.Print(QCoreApplication::translate("PDFPrint", "Range: "));
    for (const QString &piece : RangePieces(question.Range))
        Report.Print(piece);
    Report.NewLine();
    Report.NewLine();

    PrintParameters(Report, shown);
    PrintBounds(Report, shown);
    Report.NewLine();

    Report.SetBold(true);
    Report.SetUnderline(true);
    Report.PrintLn(QCoreApplication::translate("PDFPrint", "Result"));
    Report.SetUnderline(false);
    Report.NewLine();
    Report.PrintLn(ResultLabel(question) + shown.Answer);
    // Only an answer of the exact routines says so: a row without classic formulas answers in
    // exact values whatever the mode.
    if (!shown.Answer.isEmpty() && !UsesClassic(question))
        Report.PrintLn(QCoreApplication::translate("PDFPrint", "Values: exact"));
    PrintMoments(Report, Data);
}
