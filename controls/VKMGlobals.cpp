#include "VKMGlobals.h"

#include <QLocale>
#include <QStringList>

QChar PadChar = QLatin1Char(' ');
bool NegativeInBrackets = false;

namespace {

TColor TheEditReadOnlyColour = DefaultEditReadOnlyColour;

// The first character of a locale text, or Fallback when it has none.
QChar FirstChar(const QString &Text, QChar Fallback) {
    return Text.isEmpty() ? Fallback : Text.at(0);
}

bool IsFormatLetter(QChar Ch) {
    return Ch.isLetter();
}

// The separator between the fields of a Qt date or time format: the first character after the
// first field that is neither a letter, a space, a quote nor an invisible format mark (the
// right-to-left marks of Arabic formats).
QChar FieldSeparator(const QString &Format, QChar Fallback) {
    bool seenField = false;
    bool quoted = false;
    for (QChar ch : Format) {
        if (ch == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (IsFormatLetter(ch)) {
            seenField = true;
            continue;
        }
        if (seenField && !ch.isSpace() && ch.category() != QChar::Other_Format)
            return ch;
    }
    return Fallback;
}

// A Qt short date format ("dd.MM.yy", "M/d/yy", "yyyy-MM-dd", "yy. M. d.") as the order of day,
// month and year with "/" between them; empty when the format does not hold all three.
QString DateOrder(const QString &Format) {
    QString day, month, year;
    QStringList order;
    bool quoted = false;
    for (int i = 0; i < Format.size();) {
        const QChar ch = Format.at(i);
        if (ch == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        int run = 1;
        while (i + run < Format.size() && Format.at(i + run) == ch)
            ++run;
        i += run;
        if (quoted)
            continue;
        if (ch == QLatin1Char('d') && run <= 2 && day.isEmpty()) {
            day = QString(run, ch);
            order << day;
        } else if (ch == QLatin1Char('M') && month.isEmpty()) {
            month = run == 1 ? QStringLiteral("M") : QStringLiteral("MM");
            order << month;
        } else if (ch == QLatin1Char('y') && year.isEmpty()) {
            year = run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            order << year;
        }
    }
    if (order.size() != 3)
        return QString();
    return order.join(QLatin1Char('/'));
}

TFormatSettings &Settings() {
    static TFormatSettings settings = ReadLocaleFormatSettings(QLocale::system());
    return settings;
}

} // namespace

const TColor &EditReadOnlyColour = TheEditReadOnlyColour;

void SetEditReadOnlyColour(TColor Colour) {
    TheEditReadOnlyColour = Colour;
}

TFormatSettings ReadLocaleFormatSettings(const QLocale &Locale) {
    TFormatSettings s;
    s.DecimalSeparator = FirstChar(Locale.decimalPoint(), s.DecimalSeparator);
    s.ThousandSeparator = FirstChar(Locale.groupSeparator(), s.ThousandSeparator);
    const QString dateFormat = Locale.dateFormat(QLocale::ShortFormat);
    s.DateSeparator = FieldSeparator(dateFormat, s.DateSeparator);
    const QString order = DateOrder(dateFormat);
    if (!order.isEmpty())
        s.ShortDateFormat = order;
    s.TimeSeparator = FieldSeparator(Locale.timeFormat(QLocale::ShortFormat), s.TimeSeparator);
    const QString currency = Locale.currencySymbol(QLocale::CurrencySymbol);
    if (!currency.isEmpty())
        s.CurrencyString = currency;
    if (!Locale.amText().isEmpty())
        s.TimeAMString = Locale.amText();
    if (!Locale.pmText().isEmpty())
        s.TimePMString = Locale.pmText();
    return s;
}

const TFormatSettings &FormatSettings() {
    return Settings();
}

void SetFormatSettings(const TFormatSettings &NewSettings) {
    Settings() = NewSettings;
}
