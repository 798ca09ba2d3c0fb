/*
 * Converts between day numbers with a day fraction and the locale's date and time texts. The
 * writers take the number apart: the whole part becomes a calendar date, the fraction hours and
 * minutes. The readers first bring the accepted separators to the locale's one, then move a
 * Scanner over the text, asking for its parts in the order they stand, since each match moves the
 * position forward. A result is given only if nothing is left over and the values are in range.
 */
#include "VkmDateTime.h"

#include "VKMConvert.h"

#include <QDate>

#include <cmath>

namespace {

// Day number 0. Both directions count from here, so 1.0 is 31 December 1899 and TextToDate gives
// negative numbers for dates before this one.
const QDate DayZero(1899, 12, 30);
constexpr double LastDay = 2958465.0; // 31 December 9999
constexpr long long MSecsPerDay = 86400000;

// Reads the text left to right the way the date and time readers need it.
class Scanner {
public:
    explicit Scanner(const QString &Text) : m_text(Text) {}

    void SkipBlanks() {
        while (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
    }

    // A number of one to four decimal digits after optional blanks.
    bool Number(int &Value, int &Digits) {
        SkipBlanks();
        Value = 0;
        Digits = 0;
        while (m_pos < m_text.size() && m_text.at(m_pos) >= QLatin1Char('0') &&
               m_text.at(m_pos) <= QLatin1Char('9')) {
            if (++Digits > 4)
                return false;
            Value = Value * 10 + (m_text.at(m_pos).unicode() - u'0');
            ++m_pos;
        }
        return Digits > 0;
    }

    // Ch after optional blanks.
    bool Char(QChar Ch) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == Ch) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Word (any case) after optional blanks.
    bool Word(const QString &Word) {
        SkipBlanks();
        if (Word.isEmpty() || m_text.size() - m_pos < Word.size())
            return false;
        if (QStringView(m_text).mid(m_pos, Word.size()).compare(Word, Qt::CaseInsensitive) != 0)
            return false;
        m_pos += int(Word.size());
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return m_pos == m_text.size();
    }

private:
    // Held by reference, so the text must outlive the scanner; the readers keep it in a named
    // local for that reason.
    const QString &m_text;
    int m_pos = 0;
};

// -1 when no AM/PM marker follows, 0 for AM, 1 for PM.
int ScanAmPm(Scanner &Scan) {
    const TFormatSettings &fs = FormatSettings();
    // The long markers go first: "A" would match the start of "AM" and leave an "M" that fails the
    // check for the end.
    if (Scan.Word(fs.TimeAMString) || Scan.Word(QStringLiteral("AM")))
        return 0;
    if (Scan.Word(fs.TimePMString) || Scan.Word(QStringLiteral("PM")))
        return 1;
    if (Scan.Word(QStringLiteral("A")))
        return 0;
    if (Scan.Word(QStringLiteral("P")))
        return 1;
    return -1;
}

// The order of day, month and year in the short date format: "DMY", "MDY", "YMD" and so on.
QString DateOrder() {
    QString order;
    for (QChar ch : FormatSettings().ShortDateFormat) {
        const QChar field = ch == QLatin1Char('d')   ? QLatin1Char('D')
                            : ch == QLatin1Char('M') ? QLatin1Char('M')
                            : ch == QLatin1Char('y') ? QLatin1Char('Y')
                                                     : QChar();
        if (!field.isNull() && !order.contains(field))
            order += field;
    }
    // Only the first letter of each field counts, so "dd/MM/yyyy" gives DMY. A format lacking one
    // of the three falls back, which keeps the indexes used in TextToDate valid.
    return order.size() == 3 ? order : QStringLiteral("MDY");
}

// Picks the one year with these last two digits in the hundred years that start 50 before the
// current one. In 2025 the start is 1975: 80 becomes 1980, while 30 first becomes 1930 and then
// 2030.
int ExpandYear(int Year) {
    const int centuryBase = QDate::currentDate().year() - 50;
    Year += centuryBase / 100 * 100;
    if (Year < centuryBase)
        Year += 100;
    return Year;
}

} // namespace

QString DateToText(TDateTime Value) {
    // Written as negations so that NaN, for which both comparisons are false, is refused too; the
    // + 1 admits any time of day on the last date.
    if (!(Value >= 1.0) || !(Value < LastDay + 1))
        return QString();
    const QDate date = DayZero.addDays(static_cast<qint64>(std::floor(Value)));
    if (!date.isValid())
        return QString();
    const TFormatSettings &fs = FormatSettings();
    const QString &format = fs.ShortDateFormat;
    QString text;
    for (int i = 0; i < format.size();) {
        const QChar ch = format.at(i);
        // A run of equal letters is one field: 45000 (15 March 2023) gives 15/3/23 for "d/M/yy"
        // when the separator is "/".
        int run = 1;
        while (i + run < format.size() && format.at(i + run) == ch)
            ++run;
        if (ch == QLatin1Char('d')) {
            text += run == 1 ? IntToText(date.day()) : IntToZeroText(date.day(), 2);
        } else if (ch == QLatin1Char('M')) {
            text += run == 1 ? IntToText(date.month()) : IntToZeroText(date.month(), 2);
        } else if (ch == QLatin1Char('y')) {
            text += run <= 2 ? IntToZeroText(date.year() % 100, 2) : IntToZeroText(date.year(), 4);
        } else {
            text += ch == QLatin1Char('/') ? QString(run, fs.DateSeparator) : QString(run, ch);
        }
        i += run;
    }
    return text;
}

QString TimeToText(TDateTime Value) {
    if (!std::isfinite(Value))
        return QString();
    const double magnitude = std::fabs(Value);
    const double fraction = magnitude - std::trunc(magnitude);
    // Rounding comes before the split into hours and minutes, since a fraction stored slightly too
    // small would otherwise show the minute before.
    long long msecs = static_cast<long long>(std::nearbyint(fraction * double(MSecsPerDay)));
    // A fraction less than half a millisecond short of midnight rounds up to a full day and wraps
    // to 0:00.
    msecs %= MSecsPerDay;
    const int hours = static_cast<int>(msecs / 3600000);
    const int minutes = static_cast<int>(msecs % 3600000 / 60000);
    return IntToText(hours) + FormatSettings().TimeSeparator + IntToZeroText(minutes, 2);
}

TDateTime TextToTime(const QString &Text) {
    const QChar separator = FormatSettings().TimeSeparator;
    const QString text =
        ReplaceChar(ReplaceChar(Text, QLatin1Char('.'), separator), QLatin1Char(':'), separator);
    Scanner scan(text);
    int amPm = ScanAmPm(scan);
    int hour = 0, minute = 0, second = 0, digits = 0;
    if (!scan.Number(hour, digits))
        return 0;
    if (scan.Char(separator)) {
        if (!scan.Number(minute, digits))
            return 0;
        if (scan.Char(separator) && !scan.Number(second, digits))
            return 0;
    }
    // Looked for behind the numbers only if none stood in front, so a marker on both sides fails
    // the check for the end.
    if (amPm < 0)
        amPm = ScanAmPm(scan);
    if (!scan.AtEnd())
        return 0;
    if (amPm >= 0) {
        if (hour > 12)
            return 0;
        // 12 counts as 0 before the shift: 12:30 AM is 0:30, 12:30 PM is 12:30, and 7:30 PM is
        // 19:30, or 0.8125.
        if (hour == 12)
            hour = 0;
        if (amPm == 1)
            hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59)
        return 0;
    return double(hour * 3600000LL + minute * 60000LL + second * 1000LL) / double(MSecsPerDay);
}

TDateTime TextToDate(const QString &Text) {
    const QChar separator = FormatSettings().DateSeparator;
    const QString text =
        ReplaceChar(ReplaceChar(Text, QLatin1Char('-'), separator), QLatin1Char('/'), separator);
    Scanner scan(text);
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    if (!scan.Number(n[0], digits[0]) || !scan.Char(separator) || !scan.Number(n[1], digits[1]))
        return 0;
    const bool haveYear = scan.Char(separator);
    if (haveYear && !scan.Number(n[2], digits[2]))
        return 0;
    if (!scan.AtEnd())
        return 0;

    const QString order = DateOrder();
    int day = 0, month = 0, year = 0, yearDigits = 0;
    if (haveYear) {
        for (int i = 0; i < 3; ++i) {
            const QChar field = order.at(i);
            if (field == QLatin1Char('D'))
                day = n[i];
            else if (field == QLatin1Char('M'))
                month = n[i];
            else {
                year = n[i];
                yearDigits = digits[i];
            }
        }
        // The number of digits typed decides, not the value: "25" is expanded, "0025" stays the
        // year 25.
        if (yearDigits <= 2)
            year = ExpandYear(year);
    } else {
        // Day and month in the order they have in the format; the year is this year.
        const bool dayFirst = order.indexOf(QLatin1Char('D')) < order.indexOf(QLatin1Char('M'));
        day = dayFirst ? n[0] : n[1];
        month = dayFirst ? n[1] : n[0];
        year = QDate::currentDate().year();
    }
    if (year < 1 || !QDate::isValid(year, month, day))
        return 0;
    return static_cast<TDateTime>(DayZero.daysTo(QDate(year, month, day)));
}
