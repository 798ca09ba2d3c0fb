// The floating routines of VKMConvert: FloatToFixedText against an independent rounding of the
// exact digits, and TextToReal reading what it writes.

#include "FormatTestLocales.h"
#include "VKMConvert.h"

#include <QStandardPaths>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

// Checks the conversions between Extended values and text, first with tables of chosen cases, then
// with computed and random values. For the latter, Oracle18 takes 18 digits from snprintf and
// ExpectedFixed lays them out as text, which is compared with the routine's result. The format
// settings are global: table tests set them per row, and cleanup puts the US ones back, which the
// oracle tests rely on because their expected texts use a decimal point. The metatype declaration
// lets Extended be a column type in the test tables.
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
    // Index 18 is the 19th digit. 1234567890123456785 has a 5 there and then zeros, so it is
    // refused; 1234567890123456784.875 has a 4 there and passes.
    if (all[18] == '5' && all.find_first_not_of('0', 19) == std::string::npos)
        return false;
    // One digit before the point and 17 after make 18. A carry through all nines is already
    // reflected in the printed exponent, so digits and exponent must both come from this second
    // text.
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(Value));
    const std::string rounded(buffer);
    Digits = rounded.substr(0, 1) + rounded.substr(2, 17);
    Exponent = std::stoi(rounded.substr(rounded.find('e') + 1));
    return true;
}

// The fixed text FloatToFixedText must give for the 18 digits Digits x 10^(Exponent - 17), built
// by plain string rounding, a way to the answer independent of the routine's own.
QString ExpectedFixed(bool Negative, std::string Digits, int Exponent, int Decimals) {
    // From 10^18 on the whole part has more than 18 digits, so the scientific form is used,
    // Decimals is ignored and trailing zeros go: digits 243290200817664000 with exponent 18 give
    // 2.43290200817664E18.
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
    // Values below 1 get leading zeros so that one digit stands before the point. For 0.00125 the
    // exponent is -3 and point is -2, so three zeros go in front: 000125..., read as 0.00125...
    if (point <= 0) {
        Digits.insert(0, std::size_t(1 - point), '0');
        point = 1;
    }
    // The digits to keep are those before the point plus Decimals. 999999999999999999 to 2
    // decimals needs 20, so two zeros are appended to the 18 digits.
    const std::size_t keep = std::size_t(point + Decimals);
    if (Digits.size() < keep)
        Digits.append(keep - Digits.size(), '0');
    if (Digits.size() > keep) {
        // This is a second rounding, made on the 18 digits and not on the binary value. 1.005
        // therefore becomes 1.01 at two decimals, whichever side of 1.005 the stored value lies
        // on.
        const bool up = Digits[keep] >= '5';
        Digits.resize(keep);
        if (up) {
            int i = int(keep) - 1;
            while (i >= 0 && Digits[std::size_t(i)] == '9')
                Digits[std::size_t(i--)] = '0';
            // The carry ran past the first digit, so the number gains a place: 9.999 to 2 decimals
            // keeps 999, turns it into 000, then 1000 with the point after two digits, which is
            // 10.00. For 0.96 to 1 decimal the leading zero takes the carry and point stays as it
            // is.
            if (i < 0) {
                Digits.insert(0, 1, '1');
                ++point;
            } else {
                ++Digits[std::size_t(i)];
            }
        }
    }
    std::string whole = Digits.substr(0, std::size_t(point));
    // The bound of size - 1 keeps one digit, so a whole part of zero stays "0" and does not become
    // empty.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const std::string fraction = Digits.substr(std::size_t(point));
    // The sign depends on the rounded digits: -0.001 to 2 decimals is 0.00 without a minus, while
    // -0.005 rounds to -0.01 and keeps it.
    const bool zero = Digits.find_first_not_of('0') == std::string::npos;
    QString text = Negative && !zero ? QStringLiteral("-") : QString();
    text += QString::fromStdString(whole);
    if (Decimals > 0)
        text += QLatin1Char('.') + QString::fromStdString(fraction);
    return text;
}

} // namespace

class TestConvertFloat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Test mode points the standard paths at separate test locations, away from the user's own
        // settings. It is switched on before the first call into the code under test.
        QStandardPaths::setTestModeEnabled(true);
        SetFormatSettings(FormatTestLocales::Us());
    }
    // Runs after each row as well as after each plain test, so a "de" or "fr" row cannot leave its
    // decimal comma to the tests that follow.
    void cleanup() { SetFormatSettings(FormatTestLocales::Us()); }

    // The values carry the L suffix because Qt Test checks the type of each cell against its
    // column; a plain double would not match Extended.
    void floatToFixedText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Extended>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        const Extended inf = std::numeric_limits<Extended>::infinity();
        // Halves go away from zero in both directions. Rounding to even would give 2 here, but
        // still 4 for 3.5.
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
        // Decimals is limited at both ends: 255 gives 18 places, and -3 in the next row acts as 0.
        QTest::newRow("decimals above 18") << "us" << 0.3L << 255 << "0.300000000000000000";
        QTest::newRow("negative decimals") << "us" << 2.5L << -3 << "3";
        QTest::newRow("1e-30 to 5") << "us" << 1e-30L << 5 << "0.00000";
        QTest::newRow("18 digits") << "us" << 123456789012345678.0L << 0 << "123456789012345678";
        QTest::newRow("18 nines") << "us" << 999999999999999999.0L << 2 << "999999999999999999.00";
        QTest::newRow("19th digit rounds")
            << "us" << 123456789012345678.9L << 1 << "123456789012345679.0";
        QTest::newRow("tie at the 19th digit")
            << "us" << 100000000000000000.5L << 1 << "100000000000000001.0";
        // The 18th digit is an even 8, so rounding to even would keep ...678. The expected ...679
        // shows the tie going away from zero.
        QTest::newRow("tie at the 19th digit, even 18th")
            << "us" << 1234567890123456785.0L << 0 << "1.23456789012345679E18";
        // At this size a 64-bit significand leaves three bits for the fraction, so steps are
        // 0.125. This value and the one in the next row are the direct neighbours of the tie
        // above.
        QTest::newRow("just below a tie at the 19th digit")
            << "us" << 1234567890123456784.875L << 0 << "1.23456789012345678E18";
        QTest::newRow("just above a tie at the 19th digit")
            << "us" << 1234567890123456785.125L << 0 << "1.23456789012345679E18";
        QTest::newRow("1E18") << "us" << 1e18L << 2 << "1E18";
        // The choice of form follows the rounding: the value is below 10^18, but its 18 digits
        // round up to it, so it is written as 1E18 and not as 19 digits.
        QTest::newRow("carry to 19 digits") << "us" << 999999999999999999.5L << 0 << "1E18";
        QTest::newRow("20!") << "us" << 2432902008176640000.0L << 0 << "2.43290200817664E18";
        QTest::newRow("-1E19") << "us" << -1e19L << 0 << "-1E19";
        QTest::newRow("LDBL_MAX") << "us" << LDBL_MAX << 0 << "1.18973149535723177E4932";
        QTest::newRow("denormal") << "us" << std::numeric_limits<Extended>::denorm_min() << 18
                                  << "0.000000000000000000";
        QTest::newRow("-denormal")
            << "us" << -std::numeric_limits<Extended>::denorm_min() << 3 << "0.000";
        // Infinities and NaN have no digits to show and give an empty text.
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

    // The rows cover both reasons for leaving the fixed form: a nonzero value that would show as
    // zero, and a text wider than the room. The scientific form has a small e, while the E of the
    // fixed routine's large values stays a capital.
    void floatToShownText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Extended>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("room"); // characters that fit; 0 for no limit
        QTest::addColumn<QString>("expected");
        // The exact normal tail above 40: 3.6558935409150297037e-350 (mpmath).
        QTest::newRow("tail above 40")
            << "us" << 3.6558935409150297037e-350L << 7 << 0 << "3.6558935e-350";
        QTest::newRow("tail above 40, comma")
            << "de" << 3.6558935409150297037e-350L << 7 << 0 << "3,6558935e-350";
        QTest::newRow("exact zero") << "us" << 0.0L << 7 << 0 << "0.0000000";
        QTest::newRow("negative zero") << "us" << -0.0L << 7 << 0 << "0.0000000";
        QTest::newRow("p at no decimals") << "us" << 0.3L << 0 << 0 << "3e-1";
        QTest::newRow("tiny deviation") << "us" << 1e-300L << 10 << 0 << "1.0000000000e-300";
        // At 7 decimals 0.00000005 still rounds up to a visible 1. The 0.00000004 in the next row
        // would show zeros alone, so it switches to 4.0000000e-8.
        QTest::newRow("a digit shows") << "us" << 0.00000005L << 7 << 0 << "0.0000001";
        QTest::newRow("no digit shows") << "us" << 0.00000004L << 7 << 0 << "4.0000000e-8";
        QTest::newRow("negative tiny") << "us" << -1e-10L << 7 << 0 << "-1.0000000e-10";
        // Rounding the mantissa 9.99999999999 to 7 decimals gives 10, which must be renormalised
        // to 1.0000000 with the exponent raised from -9 to -8.
        QTest::newRow("carry in the mantissa")
            << "us" << 9.99999999999e-9L << 7 << 0 << "1.0000000e-8";
        QTest::newRow("huge keeps its digits") << "us" << 1e4000L << 7 << 0 << "1E4000";
        QTest::newRow("infinity") << "us" << std::numeric_limits<Extended>::infinity() << 7 << 0
                                  << "";
        QTest::newRow("fits") << "us" << 1.5L << 7 << 12 << "1.5000000";
        // The fixed text takes 19 characters. The scientific one with all 7 decimals takes exactly
        // the 12 allowed, so a text as long as the room still fits.
        QTest::newRow("does not fit") << "us" << 98765432101.0L << 7 << 12 << "9.8765432e10";
        QTest::newRow("does not fit, negative") << "us" << -98765432101.0L << 2 << 12 << "-9.88e10";
        // With 7 decimals the scientific text needs 12 characters. Cutting to 4 gives 1 + 1 + 4 +
        // 3 = 9, and the exponent is never shortened.
        QTest::newRow("scientific too wide: fewer decimals")
            << "us" << 98765432101.0L << 7 << 9 << "9.8765e10";
        QTest::newRow("tiny and too wide: the exponent whole")
            << "us" << -1.2345678901e-4000L << 10 << 14 << "-1.23457e-4000";
        // With no decimals 9.88e10 rounds to 1e11. Its 4 characters exceed the room of 3, yet it
        // is returned rather than a cut or empty text.
        QTest::newRow("nothing fits: the shortest scientific form")
            << "us" << 98765432101.0L << 7 << 3 << "1e11";
    }
    void floatToShownText() {
        QFETCH(QString, locale);
        QFETCH(Extended, value);
        QFETCH(int, decimals);
        QFETCH(int, room);
        QFETCH(QString, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        const auto fits = [room](const QString &Text) { return Text.size() <= room; };
        // A room of 0 has to take the call without a fit test, because the lambda would then
        // refuse every text that is not empty.
        QCOMPARE(room == 0 ? FloatToShownText(value, decimals)
                           : FloatToShownText(value, decimals, fits),
                 expected);
    }

    // The scientific form against glibc's correctly rounded %.*Le, wherever the 18-digit form
    // the routine rounds from does not itself decide a tie.
    void floatToScientificTextAgainstOracle() {
        // The constant seed repeats the same sequence on each run, so a failure can be reproduced.
        std::mt19937_64 random(20270104);
        std::uniform_int_distribution<int> exponents(-16440, 16380);
        std::uniform_int_distribution<int> decimalCount(0, 17);
        int checked = 0;
        for (int i = 0; i < 20000; ++i) {
            // Setting the top bit makes the significand a full 64 bits, so the value lies between
            // 2^e and 2^(e+1) for the drawn exponent e. The lowest exponents reach into the
            // denormal range.
            const std::uint64_t bits = random() | (std::uint64_t(1) << 63);
            Extended value = std::ldexp(static_cast<Extended>(bits), exponents(random) - 63);
            if (i % 2)
                value = -value;
            const int decimals = decimalCount(random);
            char buffer[128];
            std::snprintf(buffer, sizeof buffer, "%.40Le", std::fabs(value));
            const std::string full(buffer);
            const std::string all = full.substr(0, 1) + full.substr(2, 40);
            // Digits decimals + 1 .. 17 of the exact value: a 5 then zeros, or a 4 then nines,
            // is a tie the 18-digit rounding may have made or unmade.
            const std::string rest =
                all.substr(std::size_t(decimals) + 1, std::size_t(17 - decimals));
            // Double rounding is the reason to skip. With 15 decimals, a rest of 49 followed by a
            // 7 becomes 50 in the 18-digit form, which then rounds up, while glibc rounds the
            // exact value down. At 17 decimals the rest is empty and nothing needs skipping.
            if (!rest.empty() &&
                ((rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos) ||
                 (rest[0] == '4' && rest.find_first_not_of('9', 1) == std::string::npos)))
                continue;
            std::snprintf(buffer, sizeof buffer, "%.*Le", decimals, value);
            QString expected = QString::fromLatin1(buffer);
            const int e = expected.indexOf(QLatin1Char('e'));
            // printf writes a sign and at least two exponent digits. Going through an integer
            // turns e+05 into e5 and e-08 into e-8, the form the routine uses.
            expected = expected.left(e + 1) + QString::number(expected.mid(e + 1).toInt());
            QCOMPARE(FloatToScientificText(value, decimals), expected);
            ++checked;
        }
        // Guards against a skip condition that grows too wide and leaves the test passing with
        // little compared.
        QVERIFY(checked > 19000);
    }

    // 1547!, the largest factorial the list window shows, has 4265 digits.
    void floatToFixedTextOf1547Factorial() {
        Extended f = 1;
        for (int k = 2; k <= 1547; ++k)
            f *= k;
        const QString text = FloatToFixedText(f, 0);
        // Each multiplication rounds, so the product is not the exact factorial. The leading 14
        // digits are compared with a literal, and the full text with the oracle's digits of the
        // same computed product.
        QVERIFY2(text.startsWith(QLatin1String("1.9134198456044")), qPrintable(text));
        QVERIFY2(text.endsWith(QLatin1String("E4264")), qPrintable(text));
        std::string digits;
        int exponent = 0;
        QVERIFY(Oracle18(f, digits, exponent));
        QCOMPARE(text, ExpectedFixed(false, digits, exponent, 0));
        // And every factorial before it.
        f = 1;
        // The run crosses the change of form: 19! has 18 digits and is written out, 20! has 19 and
        // takes the E form.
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
            // One value in ten spans nearly the whole range of the type. The others stay within
            // about 10^-27 to 10^27, where plain digits, the E form and rounding to zero all
            // occur.
            const int e = i % 10 == 0 ? wide(random) : exponents(random);
            Extended value = std::ldexp(static_cast<Extended>(bits), e - 63);
            // The shift leaves 14 bits, a number from 8192 to 16383. With a small negative power
            // such values have few decimals: 8193 / 16 = 512.0625 is an exact tie at 3 decimals
            // and must give 512.063.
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
            // Compared by hand so that the message can show the value to 26 digits and the
            // decimals, which a plain text comparison would leave out.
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
        // The smallest and largest 19-digit numbers; both fit in 64 unsigned bits.
        const std::uint64_t low = 1000000000000000000u;
        const std::uint64_t high = 9999999999999999999u;
        std::uint64_t five = 1;
        for (int k = 1; k <= 27; ++k) {
            five *= 5;
            // Stops while at least three multiples of the power still have 19 digits or fewer, so
            // that an odd one can be picked. The last power used is 5^26, with mantissas from 1 to
            // 6.
            if (five > high / 3)
                break;
            for (int i = 0; i < 200; ++i) {
                // Rounded up, and the upper bound rounded down, so that the product of any
                // mantissa between them and the power of five has exactly 19 digits.
                const std::uint64_t first = (low + five - 1) / five;
                const std::uint64_t last = high / five;
                std::uint64_t mantissa =
                    first + std::uniform_int_distribution<std::uint64_t>(0, last - first)(random);
                // An odd mantissa times a power of five ends in 5; an even one would end in 0 and
                // be no tie. Setting the bit can step one past the upper bound, and taking off 2
                // keeps it odd.
                mantissa |= 1u;
                if (mantissa > last)
                    mantissa -= 2;
                const std::uint64_t tie = mantissa * five; // 19 digits, the last a 5
                QCOMPARE(tie % 10, std::uint64_t(5));
                std::uint64_t rounded = tie / 10 + 1; // 18 digits, away from zero
                // The value is tie / 10^k, so its leading digit stands at 10^(18 - k). For k = 1
                // and mantissa 200000000000000001, tie is 1000000000000000005, the value
                // 100000000000000000.5, and the rounded digits 100000000000000001 with exponent
                // 17.
                int exponent = 18 - k;
                // Eighteen nines plus 1 make a 19-digit 10^18. Dividing by ten restores the 18
                // digits ExpectedFixed counts on, and the exponent takes up the difference.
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

    // Text that is not a number as a whole gives 0, so a caller cannot tell it from a typed zero.
    // No valid beginning is used: "1.5x" gives 0 and not 1.5.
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
        // The largest Extended is about 1.19e4932. Beyond it the result is 0, not infinity, for
        // both signs.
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
        // The C library's strtold would accept this text, as well as inf and nan below; here they
        // count as invalid.
        QTest::newRow("hex") << "us"
                             << "0x10" << 0.0L;
        QTest::newRow("inf") << "us"
                             << "inf" << 0.0L;
        QTest::newRow("nan") << "us"
                             << "nan" << 0.0L;
        QTest::newRow("trailing letter") << "us"
                                         << "1.5x" << 0.0L;
        QTest::newRow("tab") << "us"
                             << "\t1\t" << 1.0L;
        // U+FF11 is a digit to Unicode, but it is not accepted as one here.
        QTest::newRow("fullwidth") << "us" << QString::fromUtf8("\uFF11") << 0.0L;
        QTest::newRow("comma locale") << "de"
                                      << "1,5" << 1.5L;
        // In a comma locale a point also serves as the decimal separator. It is not read as
        // grouping, so "1.5" is 1.5, and a text with both separators, as in the next row, gives 0.
        QTest::newRow("point in comma locale") << "de"
                                               << "1.5" << 1.5L;
        QTest::newRow("point and comma in comma locale") << "de"
                                                         << "1.000,5" << 0.0L;
        QTest::newRow("point exponent in comma locale") << "de"
                                                        << "-2.5e-1" << -0.25L;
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

    // Compares texts and not values, since three decimals may drop digits of the value. The list
    // takes in the E form, whose mantissa has the locale's separator, and a negative value below
    // 1.
    void textToRealReadsWhatFloatToFixedTextWrites() {
        for (const char *name : {"us", "de", "fr"}) {
            SetFormatSettings(FormatTestLocales::ByName(QLatin1String(name)));
            for (Extended v : {0.0L, 1.25L, -1234.5L, 2432902008176640000.0L, 1e300L, -7e-3L}) {
                const QString text = FloatToFixedText(v, 3);
                QCOMPARE(FloatToFixedText(TextToReal(text), 3), text);
            }
        }
    }
};

// The guiless main creates a core application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestConvertFloat)
#include "tst_convert_float.moc"
