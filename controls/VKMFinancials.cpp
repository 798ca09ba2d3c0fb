/*
 * Converts between a count of cents and its decimal text. The four writers differ only in the
 * grouping and currency flags they pass to one formatter, which splits the amount by 100 and sets
 * the sign outside the currency symbol. The reader scans the text once, gathers units and cents
 * apart, and joins them at the end. Both directions take the decimal separator from
 * FormatSettings().
 */
#include "VKMFinancials.h"

#include "VKMConvert.h"

#include <climits>
#include <cstdint>

namespace {

QString Format(int Amount, bool Grouped, bool Money) {
    const bool negative = Amount < 0;
    // Widened to 64 bits before negating, because -INT_MIN does not fit in an int; -2147483648
    // splits into 21474836 and 48.
    const std::int64_t magnitude = negative ? -std::int64_t(Amount) : std::int64_t(Amount);
    const int whole = static_cast<int>(magnitude / 100);
    const int cents = static_cast<int>(magnitude % 100);
    const TFormatSettings &fs = FormatSettings();
    const QString text = (Grouped ? IntToGroupedText(whole) : IntToText(whole)) +
                         fs.DecimalSeparator + IntToZeroText(cents, 2);
    const QString symbol = Money ? fs.CurrencyString : QString();
    if (NegativeInBrackets)
        return negative ? QLatin1Char('(') + symbol + text + QLatin1Char(')')
                        : symbol + text + QLatin1Char(' ');
    return negative ? QLatin1Char('-') + symbol + text : symbol + text;
}

// Whole * 10 + Digit, or EIntOverflow when that leaves the 32-bit range.
int Accumulate(int Value, int Factor, int Digit) {
    // The product is formed in 64 bits so that it can be compared with INT_MAX before narrowing.
    // The callers pass no negative numbers, so the upper bound is the only one tested.
    const std::int64_t result = std::int64_t(Value) * Factor + Digit;
    if (result > INT_MAX)
        throw EIntOverflow();
    return static_cast<int>(result);
}

} // namespace

QString CentsToText(int Amount) {
    return Format(Amount, false, false);
}
QString CentsToGroupedText(int Amount) {
    return Format(Amount, true, false);
}
QString CentsToMoneyText(int Amount) {
    return Format(Amount, false, true);
}
QString CentsToGroupedMoneyText(int Amount) {
    return Format(Amount, true, true);
}

int TextToCents(const QString &Text) {
    int begin = 0;
    int end = Text.size();
    while (begin < end && Text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && Text.at(end - 1).unicode() <= 32)
        --end;
    if (end - begin > 255)
        throw ERangeError();

    const QChar separator = FormatSettings().DecimalSeparator;
    int whole = 0;
    int cents = 0;
    int decimals = 0; // digits read after the separator
    bool negative = false;
    bool afterSeparator = false;
    // With "." as the separator, "-1,234.567" sets negative, builds whole up to 1234, makes cents
    // 50 and then 56, drops the 7 and returns -123456.
    for (int i = begin; i < end; ++i) {
        const QChar ch = Text.at(i);
        if (ch == separator) {
            afterSeparator = true;
        } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            const int digit = ch.unicode() - u'0';
            if (!afterSeparator)
                whole = Accumulate(whole, 10, digit);
            else if (decimals == 0)
                cents = digit * 10;
            else if (decimals == 1)
                cents += digit;
            if (afterSeparator)
                ++decimals;
        } else if ((ch == QLatin1Char('(') || ch == QLatin1Char('-')) && cents == 0) {
            negative = true;
        }
    }
    // Units that fitted in the loop can still overflow here: 21474837 is accepted as whole but not
    // once multiplied by 100.
    const int amount = Accumulate(whole, 100, cents);
    return negative ? -amount : amount;
}
