// The integer, floating and plain text routines of VKMConvert and the locale reading of
// VKMGlobals.

#include "FormatTestLocales.h"
#include "VKMConvert.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

Q_DECLARE_METATYPE(Extended)

namespace {

// glibc's exact conversion, as a second opinion: the 18 significant digits of |Value| rounded to
// nearest and its decimal exponent; false when Value lies exactly on a tie between two 18-digit
// forms (glibc rounds those to even, the routine away from zero).
bool Oracle18(Extended Value, std::string &Digits, int &Exponent) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.60Le", std::fabs(Value));
    const std::string full(buffer);
    // d.ddd...e+X: the digits after the 18th must not be exactly 5000...
    const std::string mantissa = full.substr(0, full.find('e'));
    std::string all = mantissa.substr(0, 1) + mantissa.substr(2);
    if (all[18] == '5' && all.find_first_not_of('0', 19) == std::string::npos)
        return false;
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(Value));
    const std::string rounded(buffer);
    Digits = rounded.substr(0, 1) + rounded.substr(2, 17);
    Exponent = std::stoi(rounded.substr(rounded.find('e') + 1));
    return true;
}

// The fixed text FloatToFixedText must give for the 18 digits Digits x 10^(Exponent - 17), built
// by plain string rounding, a way to the answer independent of the routine's own.
QString ExpectedFixed(bool Negative, std::string Digits, int Exponent, int Decimals) {
    if (Exponent >= 18) {
        while (Digits.size() > 1 && Digits.back() == '0')
            Digits.pop_back();
        QString text = Negative ? QStringLiteral("-") : QString();
        text += QChar::fromLatin1(Digits[0]);
        if (Digits.size() > 1)
            text += QLatin1Char('.') + QString::fromStdString(Digits.substr(1));
        return text + QLatin1Char('E') + QString::number(Exponent);
    }
    // Put all digits on a grid with the point after position "point".
    int point = Exponent + 1;
    if (point <= 0) {
        Digits.insert(0, std::size_t(1 - point), '0');
        point = 1;
    }
    const std::size_t keep = std::size_t(point + Decimals);
    if (Digits.size() < keep)
        Digits.append(keep - Digits.size(), '0');
    if (Digits.size() > keep) {
        const bool up = Digits[keep] >= '5';
        Digits.resize(keep);
        if (up) {
            int i = int(keep) - 1;
            while (i >= 0 && Digits[std::size_t(i)] == '9')
                Digits[std::size_t(i--)] = '0';
            if (i < 0) {
                Digits.insert(0, 1, '1');
                ++point;
            } else {
                ++Digits[std::size_t(i)];
            }
        }
    }
    std::string whole = Digits.substr(0, std::size_t(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const std::string fraction = Digits.substr(std::size_t(point));
    const bool zero = Digits.find_first_not_of('0') == std::string::npos;
    QString text = Negative && !zero ? QStringLiteral("-") : QString();
    text += QString::fromStdString(whole);
    if (Decimals > 0)
        text += QLatin1Char('.') + QString::fromStdString(fraction);
    return text;
}

} // namespace

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SetFormatSettings(FormatTestLocales::Us());
    }
    void cleanup() {
        SetFormatSettings(FormatTestLocales::Us());
        PadChar = QLatin1Char(' ');
    }

    // Space padding, a minus sign and the light greyish blue of read-only fields, until the
    // program's preferences change them.
    void globalsStartAtTheirDefaults() {
        QCOMPARE(PadChar, QLatin1Char(' '));
        QCOMPARE(NegativeInBrackets, false);
        QCOMPARE(EditReadOnlyColour, TColor(0xCCBDB5));
        QCOMPARE(EditReadOnlyColour & 0xFF, 181);
        QCOMPARE((EditReadOnlyColour >> 8) & 0xFF, 189);
        QCOMPARE((EditReadOnlyColour >> 16) & 0xFF, 204);
    }

    void localeSettings_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousands");
        QTest::addColumn<QChar>("date");
        QTest::addColumn<QString>("order");
        QTest::newRow("en_US") << "en_US" << QChar('.') << QChar(',') << QChar('/') << "MDY";
        QTest::newRow("en_GB") << "en_GB" << QChar('.') << QChar(',') << QChar('/') << "DMY";
        QTest::newRow("de_DE") << "de_DE" << QChar(',') << QChar('.') << QChar('.') << "DMY";
        QTest::newRow("sv_SE") << "sv_SE" << QChar(',') << QChar(0xA0) << QChar('-') << "YMD";
        QTest::newRow("de_CH") << "de_CH" << QChar('.') << QChar(0x2019) << QChar('.') << "DMY";
    }
    void localeSettings() {
        QFETCH(QString, locale);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousands);
        QFETCH(QChar, date);
        QFETCH(QString, order);
        const QLocale qlocale(locale);
        const TFormatSettings s = ReadLocaleFormatSettings(qlocale);
        QCOMPARE(s.DecimalSeparator, qlocale.decimalPoint().at(0));
        QCOMPARE(s.ThousandSeparator, qlocale.groupSeparator().at(0));
        QCOMPARE(s.DecimalSeparator, decimal);
        QCOMPARE(s.ThousandSeparator, thousands);
        QCOMPARE(s.DateSeparator, date);
        QCOMPARE(s.CurrencyString, qlocale.currencySymbol(QLocale::CurrencySymbol));
        QString fields;
        for (QChar ch : s.ShortDateFormat)
            if (ch.isLetter() && !fields.contains(ch.toUpper()))
                fields += ch.toUpper();
        QCOMPARE(fields, order);
        QCOMPARE(s.ShortDateFormat.count(QLatin1Char('/')), 2);
    }

    void textToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("spaces only") << "   " << 0;
        QTest::newRow("42") << "42" << 42;
        QTest::newRow("two spaces 42") << "  42" << 42;
        QTest::newRow("42 space") << "42 " << 0;
        QTest::newRow("+7") << "+7" << 7;
        QTest::newRow("-7") << "-7" << -7;
        QTest::newRow("space between sign") << "- 7" << 0;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("two signs") << "--7" << 0;
        QTest::newRow("max") << "2147483647" << INT_MAX;
        QTest::newRow("max+1") << "2147483648" << 0;
        QTest::newRow("min") << "-2147483648" << INT_MIN;
        QTest::newRow("min-1") << "-2147483649" << 0;
        QTest::newRow("leading zeros") << "0000000000000000000042" << 42;
        QTest::newRow("long digit run") << QString(400, QLatin1Char('9')) << 0;
        QTest::newRow("$1F") << "$1F" << 31;
        QTest::newRow("$1f") << "$1f" << 31;
        QTest::newRow("  $ff") << "  $ff" << 255;
        QTest::newRow("$7FFFFFFF") << "$7FFFFFFF" << INT_MAX;
        QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << -1;
        QTest::newRow("$80000000") << "$80000000" << INT_MIN;
        QTest::newRow("$100000000") << "$100000000" << 0;
        QTest::newRow("$000000001F") << "$000000001F" << 31;
        QTest::newRow("$ alone") << "$" << 0;
        QTest::newRow("-$1F") << "-$1F" << 0;
        QTest::newRow("$1G") << "$1G" << 0;
        QTest::newRow("0x1F") << "0x1F" << 0;
        QTest::newRow("1,000") << "1,000" << 0;
        QTest::newRow("1.0") << "1.0" << 0;
        QTest::newRow("tab") << "\t42" << 0;
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF14\uFF12") << 0;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0664") << 0;
        QTest::newRow("nul inside") << QString::fromUtf16(u"4\u00002", 3) << 0;
    }
    void textToInt() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(TextToInt(text), expected);
    }

    // A written zero is a value; a text that is no integer is none (where TextToInt says 0).
    void tryTextToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("value");
        QTest::addRow("digits") << "12" << std::optional<int>(12);
        QTest::addRow("leading blanks") << "  3" << std::optional<int>(3);
        QTest::addRow("zero") << "0" << std::optional<int>(0);
        QTest::addRow("signed zero") << "-00" << std::optional<int>(0);
        QTest::addRow("plus zero") << "+0" << std::optional<int>(0);
        QTest::addRow("hex zero") << "  $0" << std::optional<int>(0);
        QTest::addRow("negative") << "-4" << std::optional<int>(-4);
        QTest::addRow("hex") << "$10" << std::optional<int>(16);
        QTest::addRow("empty") << "" << std::optional<int>();
        QTest::addRow("spaces only") << "   " << std::optional<int>();
        QTest::addRow("letters") << "two" << std::optional<int>();
        QTest::addRow("trailing junk") << "3x" << std::optional<int>();
        QTest::addRow("decimal") << "1.5" << std::optional<int>();
        QTest::addRow("too large") << "99999999999" << std::optional<int>();
        QTest::addRow("hex too long") << "$100000000" << std::optional<int>();
    }
    void tryTextToInt() {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, value);
        QCOMPARE(TryTextToInt(text), value);
    }

    void intToText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1234567") << 1234567 << "1234567";
        QTest::newRow("-5") << -5 << "-5";
        QTest::newRow("min") << INT_MIN << "-2147483648";
        QTest::newRow("max") << INT_MAX << "2147483647";
    }
    void intToText() {
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(IntToText(value), expected);
        QCOMPARE(TextToInt(IntToText(value)), value);
    }

    void floatToFixedText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Extended>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        const Extended inf = std::numeric_limits<Extended>::infinity();
        QTest::newRow("2.5 to 0") << "us" << 2.5L << 0 << "3";
        QTest::newRow("-2.5 to 0") << "us" << -2.5L << 0 << "-3";
        QTest::newRow("3.5 to 0") << "us" << 3.5L << 0 << "4";
        QTest::newRow("1234.5678 to 2") << "us" << 1234.5678L << 2 << "1234.57";
        QTest::newRow("0.125 to 2") << "us" << 0.125L << 2 << "0.13";
        QTest::newRow("-0.125 to 2") << "us" << -0.125L << 2 << "-0.13";
        QTest::newRow("1.005 to 2 (18 digits first)") << "us" << 1.005L << 2 << "1.01";
        QTest::newRow("0 to 0") << "us" << 0.0L << 0 << "0";
        QTest::newRow("0 to 7") << "us" << 0.0L << 7 << "0.0000000";
        QTest::newRow("-0 to 2") << "us" << -0.0L << 2 << "0.00";
        QTest::newRow("-0.001 to 2") << "us" << -0.001L << 2 << "0.00";
        QTest::newRow("-0.005 to 2") << "us" << -0.005L << 2 << "-0.01";
        QTest::newRow("0.5 to 0") << "us" << 0.5L << 0 << "1";
        QTest::newRow("0.49999 to 0") << "us" << 0.49999L << 0 << "0";
        QTest::newRow("0.96 to 1") << "us" << 0.96L << 1 << "1.0";
        QTest::newRow("9.999 to 2") << "us" << 9.999L << 2 << "10.00";
        QTest::newRow("2 to 7") << "us" << 2.0L << 7 << "2.0000000";
        QTest::newRow("pi to 7") << "us" << 3.14159265L << 7 << "3.1415927";
        QTest::newRow("1/3 to 18") << "us" << 1.0L / 3 << 18 << "0.333333333333333333";
        QTest::newRow("2/3 to 18") << "us" << 2.0L / 3 << 18 << "0.666666666666666667";
        QTest::newRow("decimals above 18") << "us" << 0.3L << 255 << "0.300000000000000000";
        QTest::newRow("negative decimals") << "us" << 2.5L << -3 << "3";
        QTest::newRow("1e-30 to 5") << "us" << 1e-30L << 5 << "0.00000";
        QTest::newRow("18 digits") << "us" << 123456789012345678.0L << 0 << "123456789012345678";
        QTest::newRow("18 nines") << "us" << 999999999999999999.0L << 2 << "999999999999999999.00";
        QTest::newRow("19th digit rounds")
            << "us" << 123456789012345678.9L << 1 << "123456789012345679.0";
        QTest::newRow("tie at the 19th digit")
            << "us" << 100000000000000000.5L << 1 << "100000000000000001.0";
        QTest::newRow("tie at the 19th digit, even 18th")
            << "us" << 1234567890123456785.0L << 0 << "1.23456789012345679E18";
        QTest::newRow("just below a tie at the 19th digit")
            << "us" << 1234567890123456784.875L << 0 << "1.23456789012345678E18";
        QTest::newRow("just above a tie at the 19th digit")
            << "us" << 1234567890123456785.125L << 0 << "1.23456789012345679E18";
        QTest::newRow("1E18") << "us" << 1e18L << 2 << "1E18";
        QTest::newRow("carry to 19 digits") << "us" << 999999999999999999.5L << 0 << "1E18";
        QTest::newRow("20!") << "us" << 2432902008176640000.0L << 0 << "2.43290200817664E18";
        QTest::newRow("-1E19") << "us" << -1e19L << 0 << "-1E19";
        QTest::newRow("LDBL_MAX") << "us" << LDBL_MAX << 0 << "1.18973149535723177E4932";
        QTest::newRow("denormal") << "us" << std::numeric_limits<Extended>::denorm_min() << 18
                                  << "0.000000000000000000";
        QTest::newRow("-denormal")
            << "us" << -std::numeric_limits<Extended>::denorm_min() << 3 << "0.000";
        QTest::newRow("inf") << "us" << inf << 2 << "";
        QTest::newRow("-inf") << "us" << -inf << 2 << "";
        QTest::newRow("nan") << "us" << std::numeric_limits<Extended>::quiet_NaN() << 2 << "";
        QTest::newRow("comma locale") << "de" << 1234.5678L << 2 << "1234,57";
        QTest::newRow("comma locale 20!")
            << "de" << 2432902008176640000.0L << 0 << "2,43290200817664E18";
        QTest::newRow("no grouping") << "fr" << 1234567.0L << 1 << "1234567,0";
    }
    void floatToFixedText() {
        QFETCH(QString, locale);
        QFETCH(Extended, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(FloatToFixedText(value, decimals), expected);
    }

    // 1547!, the largest factorial the list window shows, has 4265 digits.
    void floatToFixedTextOf1547Factorial() {
        Extended f = 1;
        for (int k = 2; k <= 1547; ++k)
            f *= k;
        const QString text = FloatToFixedText(f, 0);
        QVERIFY2(text.startsWith(QLatin1String("1.9134198456044")), qPrintable(text));
        QVERIFY2(text.endsWith(QLatin1String("E4264")), qPrintable(text));
        std::string digits;
        int exponent = 0;
        QVERIFY(Oracle18(f, digits, exponent));
        QCOMPARE(text, ExpectedFixed(false, digits, exponent, 0));
        // And every factorial before it.
        f = 1;
        for (int k = 1; k <= 1547; ++k) {
            f *= k;
            if (!Oracle18(f, digits, exponent))
                continue;
            QCOMPARE(FloatToFixedText(f, 0), ExpectedFixed(false, digits, exponent, 0));
        }
    }

    // Random values of every magnitude against glibc's exact conversion.
    void floatToFixedTextAgainstOracle() {
        std::mt19937_64 random(20240601);
        std::uniform_int_distribution<int> exponents(-90, 90);
        std::uniform_int_distribution<int> wide(-16440, 16380);
        std::uniform_int_distribution<int> decimalCount(0, 18);
        int checked = 0;
        for (int i = 0; i < 30000; ++i) {
            const std::uint64_t bits = random() | (std::uint64_t(1) << 63);
            const int e = i % 10 == 0 ? wide(random) : exponents(random);
            Extended value = std::ldexp(static_cast<Extended>(bits), e - 63);
            if (i % 7 == 0) // short values: many exact decimals, many ties at the Decimals digit
                value = std::ldexp(static_cast<Extended>(bits >> 50), e / 8);
            if (i % 2)
                value = -value;
            const int decimals = decimalCount(random);
            std::string digits;
            int exponent = 0;
            if (value == 0 || !Oracle18(value, digits, exponent))
                continue;
            const QString expected = ExpectedFixed(value < 0, digits, exponent, decimals);
            const QString actual = FloatToFixedText(value, decimals);
            if (actual != expected) {
                char buffer[80];
                std::snprintf(buffer, sizeof buffer, "%.25Le", value);
                QFAIL(qPrintable(QStringLiteral("%1 to %2: %3, expected %4")
                                     .arg(QLatin1String(buffer))
                                     .arg(decimals)
                                     .arg(actual, expected)));
            }
            ++checked;
        }
        QVERIFY(checked > 25000);
    }

    // Values exactly halfway between two 18-digit forms, of every size of fraction: Mantissa /
    // 2^k = Mantissa x 5^k / 10^k with a 19-digit Mantissa x 5^k ending in 5. They round away from
    // zero, where the C library would round to even.
    void floatToFixedTextRoundsExactTiesAwayFromZero() {
        std::mt19937_64 random(19);
        std::uniform_int_distribution<int> decimalCount(0, 18);
        const std::uint64_t low = 1000000000000000000u;
        const std::uint64_t high = 9999999999999999999u;
        std::uint64_t five = 1;
        for (int k = 1; k <= 27; ++k) {
            five *= 5;
            if (five > high / 3)
                break;
            for (int i = 0; i < 200; ++i) {
                const std::uint64_t first = (low + five - 1) / five;
                const std::uint64_t last = high / five;
                std::uint64_t mantissa =
                    first + std::uniform_int_distribution<std::uint64_t>(0, last - first)(random);
                mantissa |= 1u;
                if (mantissa > last)
                    mantissa -= 2;
                const std::uint64_t tie = mantissa * five; // 19 digits, the last a 5
                QCOMPARE(tie % 10, std::uint64_t(5));
                std::uint64_t rounded = tie / 10 + 1; // 18 digits, away from zero
                int exponent = 18 - k;
                if (rounded == low) {
                    rounded /= 10;
                    ++exponent;
                }
                Extended value = std::ldexp(static_cast<Extended>(mantissa), -k);
                const bool negative = i % 2;
                if (negative)
                    value = -value;
                const int decimals = decimalCount(random);
                QCOMPARE(FloatToFixedText(value, decimals),
                         ExpectedFixed(negative, std::to_string(rounded), exponent, decimals));
            }
        }
    }

    void textToReal_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Extended>("expected");
        QTest::newRow("1.5") << "us"
                             << "1.5" << 1.5L;
        QTest::newRow("spaces both sides") << "us"
                                           << "   -1.5e3  " << -1500.0L;
        QTest::newRow("+.5") << "us"
                             << "+.5" << 0.5L;
        QTest::newRow("5.") << "us"
                            << "5." << 5.0L;
        QTest::newRow("1E+2") << "us"
                              << "1E+2" << 100.0L;
        QTest::newRow("2e-3") << "us"
                              << "2e-3" << 0.002L;
        QTest::newRow("extended digits")
            << "us"
            << "3.14159265358979323846264338" << 3.14159265358979323846264338L;
        QTest::newRow("0.1 exactly as the literal") << "us"
                                                    << "0.1" << 0.1L;
        QTest::newRow("1e4932 in range") << "us"
                                         << "1e4932" << 1e4932L;
        QTest::newRow("1e4933 out of range") << "us"
                                             << "1e4933" << 0.0L;
        QTest::newRow("-1e5000") << "us"
                                 << "-1e5000" << 0.0L;
        QTest::newRow("1e-5000 underflows") << "us"
                                            << "1e-5000" << 0.0L;
        QTest::newRow("comma in us") << "us"
                                     << "1,5" << 0.0L;
        QTest::newRow("grouping") << "us"
                                  << "1,000.5" << 0.0L;
        QTest::newRow("empty") << "us"
                               << "" << 0.0L;
        QTest::newRow("spaces") << "us"
                                << "   " << 0.0L;
        QTest::newRow("point alone") << "us"
                                     << "." << 0.0L;
        QTest::newRow("sign alone") << "us"
                                    << "-" << 0.0L;
        QTest::newRow("sign point") << "us"
                                    << "-." << 0.0L;
        QTest::newRow("e5") << "us"
                            << "e5" << 0.0L;
        QTest::newRow("1e") << "us"
                            << "1e" << 0.0L;
        QTest::newRow("1e+") << "us"
                             << "1e+" << 0.0L;
        QTest::newRow("two points") << "us"
                                    << "1.2.3" << 0.0L;
        QTest::newRow("two signs") << "us"
                                   << "--1" << 0.0L;
        QTest::newRow("space inside") << "us"
                                      << "1 000" << 0.0L;
        QTest::newRow("hex") << "us"
                             << "0x10" << 0.0L;
        QTest::newRow("inf") << "us"
                             << "inf" << 0.0L;
        QTest::newRow("nan") << "us"
                             << "nan" << 0.0L;
        QTest::newRow("trailing letter") << "us"
                                         << "1.5x" << 0.0L;
        QTest::newRow("tab") << "us"
                             << "\t1" << 0.0L;
        QTest::newRow("fullwidth") << "us" << QString::fromUtf8("\uFF11") << 0.0L;
        QTest::newRow("comma locale") << "de"
                                      << "1,5" << 1.5L;
        QTest::newRow("point in comma locale") << "de"
                                               << "1.5" << 0.0L;
        QTest::newRow("comma locale exponent") << "de"
                                               << " -2,5E-1 " << -0.25L;
        QTest::newRow("narrow space not grouping")
            << "fr" << QString::fromUtf8("1\u202F000") << 0.0L;
    }
    void textToReal() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(Extended, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(TextToReal(text), expected);
    }

    void textToRealReadsWhatFloatToFixedTextWrites() {
        for (const char *name : {"us", "de", "fr"}) {
            SetFormatSettings(FormatTestLocales::ByName(QLatin1String(name)));
            for (Extended v : {0.0L, 1.25L, -1234.5L, 2432902008176640000.0L, 1e300L, -7e-3L}) {
                const QString text = FloatToFixedText(v, 3);
                QCOMPARE(FloatToFixedText(TextToReal(text), 3), text);
            }
        }
    }

    void intToGroupedText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << "us" << 0 << "0";
        QTest::newRow("999") << "us" << 999 << "999";
        QTest::newRow("-999") << "us" << -999 << "-999";
        QTest::newRow("1000") << "us" << 1000 << "1,000";
        QTest::newRow("-1000") << "us" << -1000 << "-1,000";
        QTest::newRow("1234567") << "us" << 1234567 << "1,234,567";
        QTest::newRow("-123456") << "us" << -123456 << "-123,456";
        QTest::newRow("max") << "us" << INT_MAX << "2,147,483,647";
        QTest::newRow("min") << "us" << INT_MIN << "-2,147,483,648";
        QTest::newRow("point") << "de" << 1234567 << "1.234.567";
        QTest::newRow("narrow space")
            << "fr" << -1234567 << QString::fromUtf8("-1\u202F234\u202F567");
        QTest::newRow("apostrophe") << "ch" << 12345 << "12'345";
    }
    void intToGroupedText() {
        QFETCH(QString, locale);
        QFETCH(int, value);
        QFETCH(QString, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(IntToGroupedText(value), expected);
    }
    void intToGroupedTextBeyond32Bits() {
        // Memory sizes in kilobytes pass the 32-bit range on large machines.
        QCOMPARE(IntToGroupedText(std::int64_t(5368709120)), QStringLiteral("5,368,709,120"));
        QCOMPARE(IntToGroupedText(std::numeric_limits<std::int64_t>::min()),
                 QStringLiteral("-9,223,372,036,854,775,808"));
    }

    void widthTexts_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("spaces");
        QTest::addColumn<QString>("zeros");
        QTest::newRow("7 in 3") << 7 << 3 << "  7"
                                << "007";
        QTest::newRow("12345 in 3") << 12345 << 3 << "123"
                                    << "123";
        QTest::newRow("5 in 2") << 5 << 2 << " 5"
                                << "05";
        QTest::newRow("width 0") << 42 << 0 << ""
                                 << "";
        QTest::newRow("negative width") << 42 << -4 << ""
                                        << "";
        QTest::newRow("-5 in 4") << -5 << 4 << "  -5"
                                 << "00-5";
        QTest::newRow("-12345 in 3") << -12345 << 3 << "-12"
                                     << "-12";
        QTest::newRow("-5 in 1") << -5 << 1 << "-"
                                 << "-";
        QTest::newRow("min in 255") << INT_MIN << 255 << QString(244, ' ') + "-2147483648"
                                    << QString(244, '0') + "-2147483648";
    }
    void widthTexts() {
        QFETCH(int, value);
        QFETCH(int, width);
        QFETCH(QString, spaces);
        QFETCH(QString, zeros);
        QCOMPARE(IntToWidthText(value, width), spaces);
        QCOMPARE(IntToZeroText(value, width), zeros);
    }

    void padCharFillsWidthTexts() {
        PadChar = QLatin1Char('*');
        QCOMPARE(IntToWidthText(7, 3), QStringLiteral("**7"));
        QCOMPARE(IntToZeroText(7, 3), QStringLiteral("007"));
    }

    void plainTextRoutines() {
        QCOMPARE(LeftText(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
        QCOMPARE(LeftText(QStringLiteral("ab"), 3), QStringLiteral("ab"));
        QCOMPARE(LeftText(QStringLiteral("ab"), 0), QString());
        QCOMPARE(LeftText(QStringLiteral("ab"), INT_MIN), QString());
        QCOMPARE(LeftText(QStringLiteral("ab"), INT_MAX), QStringLiteral("ab"));
        QCOMPARE(ReplaceChar(QStringLiteral("1.2.3"), '.', ':'), QStringLiteral("1:2:3"));
        QCOMPARE(ReplaceChar(QString(), '.', ':'), QString());
        QCOMPARE(ReplaceChar(QStringLiteral("a.b"), '.', '.'), QStringLiteral("a.b"));
        QCOMPARE(RepeatChar('x', 3), QStringLiteral("xxx"));
        QCOMPARE(RepeatChar('x', 0), QString());
        QCOMPARE(RepeatChar('x', -1), QString());
        QCOMPARE(PadLeft(QStringLiteral("7"), '0', 3), QStringLiteral("007"));
        QCOMPARE(PadLeft(QStringLiteral("1234"), '0', 3), QStringLiteral("1234"));
        QCOMPARE(PadLeft(QStringLiteral("12"), '0', INT_MIN), QStringLiteral("12"));
        QCOMPARE(PadLeft(QString(), ' ', 2), QStringLiteral("  "));
    }
};

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
