#pragma once
// What every printout shares: starting a report run with a title and a page-drawing callback,
// the frame of every page (margins from the printer, the title on top, date, owner and page number
// at the bottom, the body between), and the two-column list with boxed cells whose heading row is
// repeated on every page.

#include "VKMRepSys.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The page geometry of the last frame drawn, in inches (ComputeMargins).
extern double LeftMargin;
extern double RightMargin;
extern double TopMargin;
extern double BottomMargin;
extern double SideMargins;

// The name in the centred footer, "Printed by " followed by it; set once at start (LoadOwnerName),
// and only through SetOwnerName.
extern const QString &OwnerName;
void SetOwnerName(const QString &Name);
// Sets OwnerName from the platform: the full name of the user's account, or the login name when
// the account has none.
void LoadOwnerName();

// The list rows hold their two cells joined by this character: "5|120".
constexpr QChar ListDelimiter = QLatin1Char('|');

// Runs one report whose pages OnPrint draws: the preview is captioned Title and the status window
// "Report Status for " followed by it. Errors of the run go on to the caller.
void RunReport(TReportSystem &RepSys, const QString &Title, TReportPrintEvent OnPrint);

// Each margin is half an inch, or the printer's unprintable border on that side plus a hundredth
// of an inch when that is more.
void ComputeMargins(TReportCanvas &Report);

// The date and time of the left-hand footer: "Tue, 3 Mar 1998 14:05" in Locale's day and month
// abbreviations.
QString FooterDateText(const QDateTime &When, const QLocale &Locale);

// Draws the current page's frame with Title (its first 255 characters) and leaves the body area
// ready: home, no tab cells, Arial 10 point.
void PrintPageFrame(TReportCanvas &Report, const QString &Title);

// The frame and the boxed heading row of a two-column list.
void PrintListHeadings(TReportCanvas &Report, const QString &Title, const QString &ValueHeading);

// A whole list report from the rows of the list window: the text before the first delimiter in
// the left cell, the rest in the right; a row without delimiter is skipped. They differ only in
// the heading of the second column, "Coefficient" and "Factorials".
void PrintCoefficientList(TReportCanvas &Report, const QStringList &List, const QString &Title);
void PrintFactorialList(TReportCanvas &Report, const QStringList &List, const QString &Title);
