#pragma once
// Integer, floating and plain text routines.
//
// Numbers in, texts out and back, with the locale separators of FormatSettings() (VKMGlobals).
// None of them fails: a text that cannot be read gives 0, a value that cannot be written gives the
// empty text, and callers do not check. TryTextToInt alone says when a text is no integer.

#include "VKMGlobals.h"

#include <QString>

#include <functional>
#include <optional>

// The whole text as one 32-bit integer: leading spaces, then an optional "+" or "-" and decimal
// digits, or "$" and hexadecimal digits (a 32-bit pattern, so $FFFFFFFF is -1); nothing after the
// digits. Anything else, or a decimal value outside the 32-bit range, gives 0.
int TextToInt(const QString &Text);
// The same reading for callers that must tell a written 0 from a text that is no integer at all
// (a stored setting, a typed page number): nothing for the latter.
std::optional<int> TryTextToInt(const QString &Text);

// Decimal text, "-" for negatives, no grouping.
QString IntToText(int Value);

// Value's 18-significant-digit decimal form rounded to Decimals places (ties away from zero),
// with the locale decimal separator and no grouping; Decimals above 18 act as 18 (below 0 as 0).
// A value whose integer part has more than 18 digits is written in scientific form instead: the
// significant digits without trailing zeros, the decimal separator after the first one (when more
// follow), "E" and the exponent (20! gives 2.43290200817664E18). A negative value that rounds to
// zero has no minus sign. Infinities and NaN give the empty text.
QString FloatToFixedText(Extended Value, int Decimals);

// How a value is shown to the user, wherever it is shown (fields, answers, graphs, tables,
// reports, the clipboard): FloatToFixedText with Decimals decimals, unless that text would show no
// significant digit of a value that is not exactly zero, or Fits (when given) says it does not fit
// where it is shown. Then the value is written in scientific form with Decimals decimals in its
// mantissa: 3.66e-350 at 7 decimals is "3.6558935e-350", 0.3 at none is "3e-1"; where that does
// not fit either, with fewer decimals in its mantissa, down to none. An exact zero stays
// "0.0000000". Infinities and NaN give the empty text.
QString FloatToShownText(Extended Value, int Decimals,
                         const std::function<bool(const QString &)> &Fits = {});

// Value in scientific form: the sign, one digit, the locale decimal separator and Decimals more
// digits (none and no separator for 0 decimals; above 17 act as 17), "e" and the decimal exponent
// without a plus sign ("-1.50e-7"). The digits are the 18-digit form rounded as FloatToFixedText
// rounds. Infinities and NaN give the empty text.
QString FloatToScientificText(Extended Value, int Decimals);

// Leading and trailing white space, an optional sign, digits with at most one decimal point (at
// least one digit in all), an optional exponent ("E" or "e", optional sign, digits). The decimal
// point is the locale's decimal separator or ".": a decimal-comma locale's users type either, and
// the program never reads grouped digits. Any other text, or a value outside the extended range,
// gives 0; TryTextToReal gives nothing for these instead.
Extended TextToReal(const QString &Text);
std::optional<Extended> TryTextToReal(const QString &Text);

// IntToText(Value) cut to its first Width characters and padded on the left with PadChar to
// exactly Width characters (a Width of 0 or less gives the empty text).
QString IntToWidthText(int Value, int Width);

// The same with "0" as the fill character.
QString IntToZeroText(int Value, int Width);

// Decimal text with the locale thousands separator between groups of three digits. It takes
// 64-bit values so that counts beyond the 32-bit range (memory sizes) are grouped the same way.
QString IntToGroupedText(std::int64_t Value);

// The first Count characters of Text (all of it when shorter, none for Count of 0 or less).
QString LeftText(const QString &Text, int Count);

// A text as a message quotes it: a pasted page is named by its first 40 characters and "…".
QString QuotedStart(const QString &Text);

// Text with every OldChar replaced by NewChar.
QString ReplaceChar(const QString &Text, QChar OldChar, QChar NewChar);

// Count copies of Ch (empty for Count of 0 or less).
QString RepeatChar(QChar Ch, int Count);

// Text preceded by as many Ch as it takes to reach Width characters; Text itself when it is that
// long already.
QString PadLeft(const QString &Text, QChar Ch, int Width);
