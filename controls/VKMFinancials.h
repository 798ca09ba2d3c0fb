#pragma once
// Money amounts held as a 32-bit count of cents: 12345 stands for 123.45, so the range
// is -21,474,836.48 to 21,474,836.47. The texts always have two decimals, with the locale decimal
// and thousands separators and currency symbol of FormatSettings() (VKMGlobals); negative amounts
// have a leading "-", or brackets when NegativeInBrackets is set (a non-negative amount is then
// followed by one space, so that columns line up).

#include "VKMGlobals.h"

#include <QString>

// 123.45, -0.05
QString CentsToText(int Amount);
// 1,234.56
QString CentsToGroupedText(int Amount);
// $123.45, -$0.05
QString CentsToMoneyText(int Amount);
// $1,234.56
QString CentsToGroupedMoneyText(int Amount);

// Reads an amount the way the money formatters write it: the digits before the decimal separator
// are the whole units, the first two after it the cents (later ones are ignored); "(" or "-"
// makes the amount negative while no non-zero cents digit has been read; every other character
// (currency symbol, thousands separators, spaces, ")", letters) is skipped. Leading and trailing
// spaces and control characters are removed first.
// Unlike the other routines this one fails: with EIntOverflow when the amount does not fit in 32
// bits of cents, with ERangeError when the trimmed text is longer than 255 characters.
int TextToCents(const QString &Text);
