#include "StatPrint.h"

#include "VKMPlatform.h"

#include <QCoreApplication>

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
// The least room between the centred footer and the two beside it.
constexpr double FooterGap = 0.1;

// Text as it fits Room inches in the canvas's current font: whole, or its start followed by an
// ellipsis; nothing when not even the ellipsis fits.
QString Elided(const TReportCanvas &Report, const QString &Text, double Room) {
    if (Report.TextWidth(Text) <= Room)
        return Text;
    const QString ellipsis(QChar(0x2026));
    int fits = 0; // the longest start known to fit with the ellipsis
    int tooLong = int(Text.size());
    while (tooLong - fits > 1) {
        const int middle = (fits + tooLong) / 2;
        if (Report.TextWidth(Text.left(middle) + ellipsis) <= Room)
            fits = middle;
        else
            tooLong = middle;
    }
    if (fits > 0 && Text.at(fits - 1).isHighSurrogate())
        --fits;
    if (fits == 0 && Report.TextWidth(ellipsis) > Room)
        return QString();
    return Text.left(fits).trimmed() + ellipsis;
}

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

void RunReport(TReportSystem &RepSys, const QString &Title, TReportPrintEvent OnPrint) {
    RepSys.TitlePreview = Title;
    RepSys.TitleStatus = QCoreApplication::translate("StatPrint", "Report Status for ") + Title;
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
    const QString date = FooterDateText(QDateTime::currentDateTime(), QLocale::system());
    const QString page =
        QCoreApplication::translate("StatPrint", "Page %1.").arg(Report.CurrentPage());
    // The centred text stands between the other two and must not run into either, however long
    // the account's name or narrow the sheet: it gets what is left on the wider side, twice.
    const double side = qMax(Report.TextWidth(date), Report.TextWidth(page)) + FooterGap;
    const double room = Report.BodyRight() - Report.BodyLeft() - 2 * side;
    Report.PrintFooter(date, pjLeft);
    Report.PrintFooter(
        Elided(Report, QCoreApplication::translate("StatPrint", "Printed by ") + OwnerName, room),
        pjCenter);
    Report.PrintFooter(page, pjRight);

    // The body starts half an inch below the title's top and ends just above the footer.
    Report.SetBodyBottom(Report.PageHeight() - (BottomMargin + 0.05));
    Report.SetBodyTop(TopMargin + 0.5);
    Report.Home();
    Report.ClearTabs();
    Report.SetFont(ReportFace, 10);
    Report.SetBold(false);
}

void PrintListHeadings(TReportCanvas &Report, const QString &Title, const QString &ValueHeading) {
    PrintPageFrame(Report, Title);
    Report.SetTab(LeftMargin, pjLeft, FirstColumnWidth, CellMargin, blAll, 0);
    Report.SetTab(TReportCanvas::AfterPrevious, pjLeft,
                  Report.PageWidth() - SideMargins - FirstColumnWidth, CellMargin, blAll, 0);
    Report.SetBold(true);
    Report.PrintTab(QCoreApplication::translate("StatPrint", "Value"));
    Report.PrintTab(ValueHeading);
    Report.NewLine();
    Report.SetBold(false);
}

void PrintCoefficientList(TReportCanvas &Report, const QStringList &List, const QString &Title) {
    PrintList(Report, List, Title, QCoreApplication::translate("StatPrint", "Coefficient"));
}

void PrintFactorialList(TReportCanvas &Report, const QStringList &List, const QString &Title) {
    PrintList(Report, List, Title, QCoreApplication::translate("StatPrint", "Factorials"));
}
