#pragma once
// Format settings that the conversion and edit tests pin, by name: a test never depends on the
// machine's own locale.

#include "VKMGlobals.h"

#include <QString>

namespace FormatTestLocales {

// "." and ",", month first: the settings most expected texts of these tests are written in.
inline TFormatSettings Us() {
    TFormatSettings s;
    s.DecimalSeparator = QLatin1Char('.');
    s.ThousandSeparator = QLatin1Char(',');
    s.DateSeparator = QLatin1Char('/');
    s.TimeSeparator = QLatin1Char(':');
    s.CurrencyString = QStringLiteral("$");
    s.ShortDateFormat = QStringLiteral("M/d/yyyy");
    return s;
}

// Decimal comma, thousands point, day first with "." between.
inline TFormatSettings German() {
    TFormatSettings s = Us();
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QLatin1Char('.');
    s.DateSeparator = QLatin1Char('.');
    s.CurrencyString = QStringLiteral("\u20AC");
    s.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    return s;
}

// Decimal comma, narrow no-break space (U+202F) as the thousands separator.
inline TFormatSettings French() {
    TFormatSettings s = German();
    s.ThousandSeparator = QChar(0x202F);
    s.DateSeparator = QLatin1Char('/');
    return s;
}

// Decimal point, apostrophe as the thousands separator, a currency text of three letters.
inline TFormatSettings Swiss() {
    TFormatSettings s = Us();
    s.ThousandSeparator = QLatin1Char('\'');
    s.DateSeparator = QLatin1Char('.');
    s.CurrencyString = QStringLiteral("CHF");
    s.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    return s;
}

// Year first with "-" between, "." as the time separator, space as the thousands separator.
inline TFormatSettings Iso() {
    TFormatSettings s = Us();
    s.ThousandSeparator = QLatin1Char(' ');
    s.DateSeparator = QLatin1Char('-');
    s.TimeSeparator = QLatin1Char('.');
    s.CurrencyString = QStringLiteral("kr");
    s.ShortDateFormat = QStringLiteral("yyyy/MM/dd");
    return s;
}

inline TFormatSettings ByName(const QString &Name) {
    if (Name == QLatin1String("de"))
        return German();
    if (Name == QLatin1String("fr"))
        return French();
    if (Name == QLatin1String("ch"))
        return Swiss();
    if (Name == QLatin1String("iso"))
        return Iso();
    return Us();
}

} // namespace FormatTestLocales
