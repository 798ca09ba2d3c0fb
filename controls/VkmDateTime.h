#pragma once
// Date and time texts, in the locale's short date format and separators of
// FormatSettings() (VKMGlobals). None of them fails: a failure gives 0 or the empty text.

#include "VKMGlobals.h"

#include <QString>

// The date part of Value in the short date format; empty below 1.0 (31 December 1899) and beyond
// 31 December 9999.
QString DateToText(TDateTime Value);

// Hours (no leading zero), the time separator and two-digit minutes of Value's time of day,
// rounded to the millisecond; seconds are dropped. 0.75 gives 18:00.
QString TimeToText(TDateTime Value);

// Every "." and ":" becomes the time separator, then the text is read as a time of day: hours,
// optional minutes and seconds, an optional AM/PM marker (the locale's or AM, PM, A, P in any
// case) before or after the numbers. The fraction of a day; 0 on failure.
TDateTime TextToTime(const QString &Text);

// Every "-" and "/" becomes the date separator, then the text is read as day, month and year in
// the order of the short date format. A missing year is the current year; a year of one or two
// digits lies within 50 years of the current year. The whole day number; 0 on failure.
TDateTime TextToDate(const QString &Text);
