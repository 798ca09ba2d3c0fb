#include "VKMConvert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

namespace {

bool IsDigit(QChar Ch) {
    return Ch >= QLatin1Char('0') && Ch <= QLatin1Char('9');
}

int HexDigit(QChar Ch) {
    const char16_t c = Ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// ---- The 18-significant-digit decimal form of an extended value ------------------------------

// A decimal number: Digits (no leading zeros, no trailing zeros; empty for zero) with the decimal
// point after the first PointPos digits (PointPos may be negative or beyond the digits).
struct DecimalForm {
    std::string Digits;
    int PointPos = 0;
};

// Count significant digits of a positive finite Value, correctly rounded to nearest by the C
// library (exact binary value, ties to even): the digits and the decimal exponent of the first.
DecimalForm PrintedDigits(Extended Value, int Count) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", Count - 1, Value);
    // d<point>ddd...e<sign>x; the point is whatever the C locale makes it, so skip non-digits.
    DecimalForm form;
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            form.Digits += *p;
    form.PointPos = *p == 'e' ? std::atoi(p + 1) + 1 : 1;
    return form;
}

// True when the positive finite Value is exactly Integer x 10^Power, for an odd Integer.
bool ExactlyEquals(Extended Value, std::uint64_t Integer, int Power) {
    int exponent = 0;
    const Extended fraction = std::frexp(Value, &exponent); // Value = fraction * 2^exponent
    // Every significand fits in 64 bits, so this scaling is exact.
    std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    int binaryExponent = exponent - 64;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    // mantissa x 2^b = Integer x 2^Power x 5^Power with both odd parts odd: the powers of two
    // agree, and the odd part with the factors of five divides down to the other.
    if (binaryExponent != Power)
        return false;
    std::uint64_t larger = Power >= 0 ? mantissa : Integer;
    const std::uint64_t smaller = Power >= 0 ? Integer : mantissa;
    for (int i = Power >= 0 ? Power : -Power; i > 0; --i) {
        if (larger % 5u != 0)
            return false;
        larger /= 5u;
    }
    return larger == smaller;
}

// Keeps the first Keep digits of Form, a first dropped digit of 5 or more rounding away from zero.
void RoundDigits(DecimalForm &Form, int Keep) {
    if (static_cast<int>(Form.Digits.size()) <= Keep)
        return;
    if (Keep < 0) {
        Form = DecimalForm();
        return;
    }
    const bool up = Form.Digits[std::size_t(Keep)] >= '5';
    Form.Digits.resize(std::size_t(Keep));
    if (up) {
        int i = Keep - 1;
        while (i >= 0 && Form.Digits[std::size_t(i)] == '9')
            --i;
        if (i < 0) {
            Form.Digits = "1";
            ++Form.PointPos;
        } else {
            ++Form.Digits[std::size_t(i)];
            Form.Digits.resize(std::size_t(i) + 1);
        }
    }
    while (!Form.Digits.empty() && Form.Digits.back() == '0')
        Form.Digits.pop_back();
    if (Form.Digits.empty())
        Form.PointPos = 0;
}

// The digit of Form at Index (0 is its first significant digit); 0 outside the digits.
char DigitAt(const DecimalForm &Form, int Index) {
    return Index >= 0 && Index < static_cast<int>(Form.Digits.size())
               ? Form.Digits[std::size_t(Index)]
               : '0';
}

constexpr int SignificantDigits = 18;

// The first 18 significant digits of the magnitude of a finite Value, rounded to nearest with
// ties away from zero on its exact binary value. The C library rounds ties to even, so a value
// that lies exactly halfway between two 18-digit forms is caught first: it has exactly 19
// significant digits, the last a 5, which the 19-digit printing shows exactly.
DecimalForm SignificantForm(Extended Value) {
    Value = std::fabs(Value);
    if (Value == 0)
        return DecimalForm();
    DecimalForm form = PrintedDigits(Value, SignificantDigits + 1);
    const bool tie =
        form.Digits.back() == '5' &&
        ExactlyEquals(Value, std::stoull(form.Digits), form.PointPos - 1 - SignificantDigits);
    if (!tie)
        form = PrintedDigits(Value, SignificantDigits);
    RoundDigits(form, SignificantDigits);
    while (!form.Digits.empty() && form.Digits.back() == '0')
        form.Digits.pop_back();
    return form;
}

} // namespace

std::optional<int> TryTextToInt(const QString &Text) {
    const int length = Text.size();
    int i = 0;
    while (i < length && Text.at(i) == QLatin1Char(' '))
        ++i;
    if (i == length)
        return std::nullopt;
    if (Text.at(i) == QLatin1Char('$')) {
        ++i;
        if (i == length)
            return std::nullopt;
        std::uint32_t value = 0;
        for (; i < length; ++i) {
            const int digit = HexDigit(Text.at(i));
            if (digit < 0 || (value >> 28) != 0)
                return std::nullopt;
            value = (value << 4) | std::uint32_t(digit);
        }
        return static_cast<int>(static_cast<std::int32_t>(value));
    }
    bool negative = false;
    if (Text.at(i) == QLatin1Char('+') || Text.at(i) == QLatin1Char('-')) {
        negative = Text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == length)
        return std::nullopt;
    const std::int64_t limit = negative ? -std::int64_t(INT_MIN) : std::int64_t(INT_MAX);
    std::int64_t value = 0;
    for (; i < length; ++i) {
        const QChar ch = Text.at(i);
        if (!IsDigit(ch))
            return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

int TextToInt(const QString &Text) {
    return TryTextToInt(Text).value_or(0);
}

QString IntToText(int Value) {
    return QString::number(Value);
}

QString FloatToFixedText(Extended Value, int Decimals) {
    if (!std::isfinite(Value))
        return QString();
    Decimals = Decimals < 0 ? 0 : (Decimals > SignificantDigits ? SignificantDigits : Decimals);
    const QChar separator = FormatSettings().DecimalSeparator;

    DecimalForm form = SignificantForm(Value);
    QString text;
    if (form.PointPos > SignificantDigits) {
        // Scientific form: d.ddd...E<exponent>.
        if (std::signbit(Value))
            text += QLatin1Char('-');
        text += QLatin1Char(form.Digits[0]);
        if (form.Digits.size() > 1) {
            text += separator;
            text += QString::fromLatin1(form.Digits.data() + 1, int(form.Digits.size()) - 1);
        }
        text += QLatin1Char('E');
        text += QString::number(form.PointPos - 1);
        return text;
    }
    RoundDigits(form, form.PointPos + Decimals);
    if (std::signbit(Value) && !form.Digits.empty())
        text += QLatin1Char('-');
    if (form.PointPos <= 0) {
        text += QLatin1Char('0');
    } else {
        for (int i = 0; i < form.PointPos; ++i)
            text += QLatin1Char(DigitAt(form, i));
    }
    if (Decimals > 0) {
        text += separator;
        for (int i = 0; i < Decimals; ++i)
            text += QLatin1Char(DigitAt(form, form.PointPos + i));
    }
    return text;
}

QString FloatToScientificText(Extended Value, int Decimals) {
    if (!std::isfinite(Value))
        return QString();
    Decimals =
        Decimals < 0 ? 0 : (Decimals > SignificantDigits - 1 ? SignificantDigits - 1 : Decimals);
    DecimalForm form = SignificantForm(Value);
    RoundDigits(form, Decimals + 1);
    QString text;
    if (std::signbit(Value) && !form.Digits.empty())
        text += QLatin1Char('-');
    text += QLatin1Char(DigitAt(form, 0));
    if (Decimals > 0) {
        text += FormatSettings().DecimalSeparator;
        for (int i = 1; i <= Decimals; ++i)
            text += QLatin1Char(DigitAt(form, i));
    }
    text += QLatin1Char('e');
    text += QString::number(form.Digits.empty() ? 0 : form.PointPos - 1);
    return text;
}

QString FloatToShownText(Extended Value, int Decimals,
                         const std::function<bool(const QString &)> &Fits) {
    const QString fixed = FloatToFixedText(Value, Decimals);
    if (fixed.isEmpty())
        return fixed;
    const bool showsADigit = std::any_of(fixed.begin(), fixed.end(), [](QChar Ch) {
        return Ch >= QLatin1Char('1') && Ch <= QLatin1Char('9');
    });
    if ((showsADigit || Value == 0) && (!Fits || Fits(fixed)))
        return fixed;
    // Where even the scientific form is too wide, its mantissa gives up digits: a cut-off
    // exponent would show another number.
    QString scientific = FloatToScientificText(Value, Decimals);
    for (int decimals = Decimals - 1; Fits && decimals >= 0 && !Fits(scientific); --decimals)
        scientific = FloatToScientificText(Value, decimals);
    return scientific;
}

std::optional<Extended> TryTextToReal(const QString &Text) {
    const QChar separator = FormatSettings().DecimalSeparator;
    // Any white space around the number is a blank: a pasted spreadsheet cell ends in a line
    // break, a number copied from a page may be wrapped in no-break spaces.
    const auto isBlank = [](QChar Ch) { return Ch.isSpace(); };
    const auto isPoint = [separator](QChar Ch) {
        return Ch == separator || Ch == QLatin1Char('.');
    };
    int begin = 0;
    int end = Text.size();
    while (begin < end && isBlank(Text.at(begin)))
        ++begin;
    while (end > begin && isBlank(Text.at(end - 1)))
        --end;

    std::string number; // the same number in the C locale's syntax
    int i = begin;
    if (i < end && (Text.at(i) == QLatin1Char('+') || Text.at(i) == QLatin1Char('-')))
        number += char(Text.at(i++).unicode());
    int digits = 0;
    for (; i < end && IsDigit(Text.at(i)); ++i, ++digits)
        number += char(Text.at(i).unicode());
    if (i < end && isPoint(Text.at(i))) {
        number += '.';
        for (++i; i < end && IsDigit(Text.at(i)); ++i, ++digits)
            number += char(Text.at(i).unicode());
    }
    if (digits == 0)
        return std::nullopt;
    if (i < end && (Text.at(i) == QLatin1Char('E') || Text.at(i) == QLatin1Char('e'))) {
        number += 'e';
        ++i;
        if (i < end && (Text.at(i) == QLatin1Char('+') || Text.at(i) == QLatin1Char('-')))
            number += char(Text.at(i++).unicode());
        int exponentDigits = 0;
        for (; i < end && IsDigit(Text.at(i)); ++i, ++exponentDigits)
            number += char(Text.at(i).unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    std::istringstream stream(number);
    stream.imbue(std::locale::classic());
    Extended value = 0;
    stream >> value;
    if (stream.fail() || !std::isfinite(value))
        return std::nullopt;
    // A number too small for the extended range to hold is beyond it as well: read, it would
    // become 0. Only the mantissa tells a zero: "0e5" is one, "1e-5000" is none.
    const std::string mantissa = number.substr(0, number.find('e'));
    const bool zero = std::none_of(mantissa.begin(), mantissa.end(),
                                   [](char Ch) { return Ch >= '1' && Ch <= '9'; });
    if (!zero && value == 0)
        return std::nullopt;
    return value;
}

Extended TextToReal(const QString &Text) {
    return TryTextToReal(Text).value_or(0);
}

QString IntToWidthText(int Value, int Width) {
    return PadLeft(LeftText(IntToText(Value), Width), PadChar, Width);
}

QString IntToZeroText(int Value, int Width) {
    return PadLeft(LeftText(IntToText(Value), Width), QLatin1Char('0'), Width);
}

QString IntToGroupedText(std::int64_t Value) {
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    const std::uint64_t magnitude =
        Value < 0 ? 0 - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
    const QString digits = QString::number(magnitude);
    const QChar separator = FormatSettings().ThousandSeparator;
    const int length = digits.size();
    QString text;
    if (Value < 0)
        text += QLatin1Char('-');
    const int leading = (length - 1) % 3 + 1;
    text += digits.left(leading);
    for (int i = leading; i < length; i += 3) {
        text += separator;
        text += digits.mid(i, 3);
    }
    return text;
}

QString LeftText(const QString &Text, int Count) {
    return Count <= 0 ? QString() : Text.left(Count);
}

QString QuotedStart(const QString &Text) {
    constexpr int Longest = 40;
    return Text.size() > Longest ? Text.left(Longest) + QChar(0x2026) : Text;
}

QString ReplaceChar(const QString &Text, QChar OldChar, QChar NewChar) {
    QString text = Text;
    text.replace(OldChar, NewChar);
    return text;
}

QString RepeatChar(QChar Ch, int Count) {
    return Count <= 0 ? QString() : QString(Count, Ch);
}

QString PadLeft(const QString &Text, QChar Ch, int Width) {
    return Text.size() >= Width ? Text : RepeatChar(Ch, Width - int(Text.size())) + Text;
}
