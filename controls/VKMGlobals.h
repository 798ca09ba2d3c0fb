#pragma once
// Process-wide settings of the own controls, the locale's format settings and the shared types of
// the format layer.
//
// The format layer (target vkm_format, QtCore only):
//   VKMGlobals     PadChar, NegativeInBrackets, EditReadOnlyColour; the locale's format settings
//                  (FormatSettings); TDateTime, TColor, TAlignment; the error types
//   VKMConvert     integer, floating and plain text routines
//   VkmDateTime    date and time texts
//   VKMFinancials  money amounts held as whole cents
//
// Every routine of the layer reads the locale's separators, currency symbol and short date format
// from FormatSettings(), the one place that holds them. They are read from the system locale
// (QLocale::system()) the first time they are needed, which in the program is at start; tests set
// them explicitly with SetFormatSettings. Everything runs on the one GUI thread, unlocked.

#include "VKMExtended.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <stdexcept>

class QLocale;

// Days from 30 December 1899 (day 0); the fraction is the time of day. 1.0 is 31 December 1899.
using TDateTime = double;

// A colour value: 0x00BBGGRR for a plain colour (red in the lowest byte), 0x80000000 plus the
// system colour number for a colour of the desktop scheme.
using TColor = std::int32_t;

// The desktop scheme's colours used by the own controls (Windows system colour numbers).
constexpr TColor SystemColour(int Index) {
    return static_cast<TColor>(0x80000000u | unsigned(Index));
}
constexpr TColor clWindow = SystemColour(5);
constexpr TColor clWindowText = SystemColour(8);
constexpr TColor clBtnFace = SystemColour(15);
constexpr TColor clBtnShadow = SystemColour(16);
constexpr TColor clGrayText = SystemColour(17);
constexpr TColor clBtnText = SystemColour(18);
constexpr TColor clBtnHighlight = SystemColour(20);

// Horizontal alignment of a control's text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The locale's format settings. ShortDateFormat holds the order of day, month and year and how
// each is written: the tokens d or dd, M or MM, yy or yyyy, separated by "/", which stands for
// DateSeparator (so "dd/MM/yyyy" with DateSeparator "." writes 31.12.1899).
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString CurrencyString = QStringLiteral("$");
    QString ShortDateFormat = QStringLiteral("M/d/yyyy");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
};

// The format settings of Locale: its first decimal point, group separator, date and time
// separators, currency symbol, short date format and AM/PM texts (each falls back to the default
// of TFormatSettings when the locale has none that fits).
TFormatSettings ReadLocaleFormatSettings(const QLocale &Locale);

// The settings every routine reads; read from the system locale on first use.
const TFormatSettings &FormatSettings();
// Replaces them (tests, or a program that wants another locale).
void SetFormatSettings(const TFormatSettings &Settings);

// Fill character of IntToWidthText. Initially a space; the program never changes it.
extern QChar PadChar;
// Money texts show negative amounts in brackets. Initially false; the program never changes it.
extern bool NegativeInBrackets;
// The read-only colour every newly created typed edit takes, in the stored form of VKMColours.h.
// Initially 0xCCBDB5 (red 181, green 189, blue 204); set only through SetEditReadOnlyColour,
// which the settings store calls whenever the preferences change.
extern const TColor &EditReadOnlyColour;
constexpr TColor DefaultEditReadOnlyColour = 0xCCBDB5;
void SetEditReadOnlyColour(TColor Colour);

// The errors that the format layer and the controls let reach the caller. Their texts are those
// the program shows in its error box.
class EIntOverflow : public std::overflow_error {
public:
    EIntOverflow() : std::overflow_error("Integer overflow") {}
};

class ERangeError : public std::out_of_range {
public:
    ERangeError() : std::out_of_range("Range check error") {}
};

class EInvalidOp : public std::domain_error {
public:
    EInvalidOp() : std::domain_error("Invalid floating point operation") {}
};
