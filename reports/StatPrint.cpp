/*
 * Starts the list reports and draws their pages. RunReport puts a drawing handler into the report
 * system and executes it; the list printers then draw a frame, a heading row and boxed rows for
 * each page. The margins are shared variables that PrintPageFrame recomputes through
 * ComputeMargins, so tabs that depend on them have to be set after it. The footer's owner name is
 * also shared, and stays empty until SetOwnerName or LoadOwnerName has run.
 */
#include "StatPrint.h"

#include "VKMPlatform.h"

// Starting values only; ComputeMargins replaces all five with those of the current device.
// SideMargins is the sum of left and right.
double LeftMargin = 0.5;
double RightMargin = 0.5;
double TopMargin = 0.5;
double BottomMargin = 0.5;
double SideMargins = 1.0;

namespace {

QString TheOwnerName;

const QString ReportFace = QStringLiteral("Arial");
constexpr int MaxTitle = 255;
constexpr double FirstColumnWidth = 1.5;
constexpr double CellMargin = 0.05;

// At least 0.5, and otherwise 0.01 more than the device cannot print: 0.25 gives 0.5, 0.6 gives
// 0.61.
double Margin(double Unprintable) {
    return qMax(0.5, Unprintable + 0.01);
}

void PrintList(TReportCanvas &Report, const QStringList &List, const QString &Title,
               const QString &ValueHeading) {
    PrintListHeadings(Report, Title, ValueHeading);
    for (const QString &row : List) {
        const int delimiter = row.indexOf(ListDelimiter);
        // Skipped before the page test, so such a row never starts a page.
        if (delimiter < 0)
            continue;
        if (Report.LinesLeft() < 2) {
            Report.NewPage();
            PrintListHeadings(Report, Title, ValueHeading);
        }
        Report.PrintTab(row.left(delimiter));
        Report.PrintTab(row.mid(delimiter + 1));
        Report.NewLine();
    }
}

} // namespace

// A read-only view of the name: readers see each change at once, but only SetOwnerName can write
// it.
const QString &OwnerName = TheOwnerName;

void SetOwnerName(const QString &Name) {
    TheOwnerName = Name;
}

void LoadOwnerName() {
    SetOwnerName(RegisteredOwner());
}

// The titles and the handler have to be in place before Execute. Each call overwrites those of the
// previous report.
void RunReport(TReportSystem &RepSys, const QString &Title, TReportPrintEvent OnPrint) {
    RepSys.TitlePreview = Title;
    RepSys.TitleStatus = QStringLiteral("Report Status for ") + Title;
    RepSys.OnPrint = std::move(OnPrint);
    RepSys.Execute();
}

void ComputeMargins(TReportCanvas &Report) {
    LeftMargin = Margin(Report.UnprintableLeft());
    RightMargin = Margin(Report.UnprintableRight());
    TopMargin = Margin(Report.UnprintableTop());
    BottomMargin = Margin(Report.UnprintableBottom());
    SideMargins = LeftMargin + RightMargin;
}

// Day and month names follow Locale; the time is on the 24-hour clock.
QString FooterDateText(const QDateTime &When, const QLocale &Locale) {
    return Locale.toString(When, QStringLiteral("ddd, d MMM yyyy HH:mm"));
}

void PrintPageFrame(TReportCanvas &Report, const QString &Title) {
    ComputeMargins(Report);
    // The body first reaches out to the margins while the title and footer are placed, and is
    // narrowed afterwards for the rows.
    Report.SetBodyLeft(LeftMargin);
    Report.SetBodyRight(Report.PageWidth() - RightMargin);
    Report.SetBodyTop(TopMargin);
    Report.SetBodyBottom(Report.PageHeight() - BottomMargin);
    Report.Home();

    Report.SetFont(ReportFace, 14);
    Report.SetBold(true);
    Report.PrintHeader(Title.left(MaxTitle), pjCenter);

    Report.SetFont(ReportFace, 8);
    Report.SetBold(false);
    Report.PrintFooter(FooterDateText(QDateTime::currentDateTime(), QLocale::system()), pjLeft);
    Report.PrintFooter(QStringLiteral("Printed by ") + OwnerName, pjCenter);
    Report.PrintFooter(QStringLiteral("Page %1.").arg(Report.CurrentPage()), pjRight);

    // The body starts half an inch below the title's top and ends just above the footer.
    Report.SetBodyBottom(Report.PageHeight() - (BottomMargin + 0.05));
    Report.SetBodyTop(TopMargin + 0.5);
    Report.Home();
    // Removes the previous page's tabs; the callers set theirs anew after each frame.
    Report.ClearTabs();
    Report.SetFont(ReportFace, 10);
    Report.SetBold(false);
}

void PrintListHeadings(TReportCanvas &Report, const QString &Title, const QString &ValueHeading) {
    PrintPageFrame(Report, Title);
    Report.SetTab(LeftMargin, pjLeft, FirstColumnWidth, CellMargin, blAll, 0);
    // The second column takes the rest of the line: on a page 8.5 wide with side margins of 1.0,
    // 8.5 - 1.0 - 1.5 = 6.0.
    Report.SetTab(TReportCanvas::AfterPrevious, pjLeft,
                  Report.PageWidth() - SideMargins - FirstColumnWidth, CellMargin, blAll, 0);
    Report.SetBold(true);
    Report.PrintTab(QStringLiteral("Value"));
    Report.PrintTab(ValueHeading);
    Report.NewLine();
    Report.SetBold(false);
}

void PrintCoefficientList(TReportCanvas &Report, const QStringList &List, const QString &Title) {
    PrintList(Report, List, Title, QStringLiteral("Coefficient"));
}

void PrintFactorialList(TReportCanvas &Report, const QStringList &List, const QString &Title) {
    PrintList(Report, List, Title, QStringLiteral("Factorials"));
}
