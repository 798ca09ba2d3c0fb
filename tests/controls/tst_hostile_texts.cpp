// Every reader of the conversion routines against texts nobody should type, and every writer
// against values nobody should pass: they give 0 or the empty text (TextToCents its two documented
// errors) and never crash. The same checks run under libFuzzer in tests/fuzz/ when the compiler is
// clang.

#include "FormatTestLocales.h"
#include "VKMConvert.h"
#include "VKMExpression.h"
#include "VKMFinancials.h"
#include "VkmDateTime.h"

#include <QStandardPaths>
#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Each entry must read as 0 by TextToInt, TextToReal, TextToTime and TextToDate in all five
// locales of readers(). A text that is valid in just one of them makes that row fail, so it does
// not belong here.
QStringList HostileTexts() {
    // Lone surrogates are built from QChar because they have no valid UTF-8 form. The texts with a
    // zero character pass their length explicitly, since fromUtf16 would otherwise stop at the
    // zero.
    QStringList texts = {
        QString(),
        QStringLiteral(""),
        QStringLiteral(" "),
        QString(10000, ' '),
        QStringLiteral("+"),
        QStringLiteral("-"),
        QStringLiteral("+-"),
        QStringLiteral("-+"),
        QStringLiteral("--"),
        QStringLiteral("++1"),
        QStringLiteral("$"),
        QStringLiteral("$$"),
        QStringLiteral("$-"),
        QStringLiteral("."),
        QStringLiteral(","),
        QStringLiteral(".,.,"),
        QStringLiteral(":"),
        QStringLiteral("/"),
        QStringLiteral("::::"),
        QStringLiteral("//"),
        QStringLiteral("e"),
        QStringLiteral("E+"),
        QStringLiteral("-e-"),
        QStringLiteral("1e"),
        QStringLiteral("1e+"),
        QStringLiteral("()"),
        QStringLiteral("(-)"),
        QStringLiteral("AM"),
        QStringLiteral("PM PM"),
        QStringLiteral("nan"),
        QStringLiteral("-inf"),
        QStringLiteral("infinity"),
        QStringLiteral("0x7fffffff"),
        QString::fromUtf8("\u00A0"),
        QString::fromUtf8("\u202F"),
        QString::fromUtf8("\uFF11\uFF12\uFF13"),
        QString::fromUtf8("\u0661\u0662"),
        QString::fromUtf8("\u00B9\u00B2"),
        QString::fromUtf8("\u2212"
                          "1"),
        QString::fromUtf8("\U0001F600"),
        QString(QChar(0xD800)),
        QString(QChar(0xDC00)) + QStringLiteral("1"),
        QString(QChar(0xFFFF)),
        QString::fromUtf16(u"\u0000", 1),
        QString::fromUtf16(u"1\u00002", 3),
        QStringLiteral("\t\r\n\x1b"),
        QString(100000, '9'),
        QStringLiteral("-") + QString(100000, '0') + QStringLiteral("1x"),
        QStringLiteral("$") + QString(100000, 'F'),
        QStringLiteral("1e") + QString(5000, '9'),
        QStringLiteral("1e-") + QString(5000, '9'),
        QStringLiteral("0.") + QString(100000, '0') + QStringLiteral("1"),
        QString(50000, '.'),
        QString(50000, '-'),
        QString(50000, '('),
        QString(1000, ':') + QStringLiteral("1"),
        QStringLiteral("99999:99999:99999"),
        QStringLiteral("9999/9999/9999"),
        QStringLiteral("0/0/0"),
        QStringLiteral("-1/-1/-1"),
        QStringLiteral("2147483648/1/1"),
        QStringLiteral("1 2 3"),
    };
    return texts;
}

// A reader that must give 0 for every hostile text.
template <typename Reader>
void ExpectZero(const QString &Text, Reader Read, const char *Name) {
    // The type is deduced, so one helper serves readers that return an integer, a real or a date.
    const auto value = Read(Text);
    // Negative zero passes, because it compares equal to 0, while NaN differs from 0 and fails.
    // QFAIL leaves only this helper, so the caller goes on with its next check. The message shows
    // 40 characters at most, as some texts have 100000.
    if (value != 0)
        QFAIL(
            qPrintable(QStringLiteral("%1(%2) is not 0").arg(QLatin1String(Name), Text.left(40))));
}

// Every reader on Text; TextToCents may only fail with its two errors.
void ReadEverything(const QString &Text) {
    (void)TextToInt(Text);
    const Extended real = TextToReal(Text);
    // Digits far beyond the range must not come back as infinity, nor may a text such as "nan"
    // come back as NaN.
    QVERIFY(std::isfinite(real));
    const TDateTime time = TextToTime(Text);
    // A time is a fraction of a day, so 0 is allowed but 1, which would be the next day, is not.
    QVERIFY(time >= 0 && time < 1);
    const TDateTime date = TextToDate(Text);
    // A date is a whole number of days, so any fraction means that a time of day has leaked in.
    // The bounds catch a day count that ran away on absurd years.
    QVERIFY(date == std::trunc(date) && date > -700000 && date <= 2958465);
    // Only these two exception types are accepted. Any other leaves the function and fails the
    // test.
    try {
        (void)TextToCents(Text);
    } catch (const EIntOverflow &) {
    } catch (const ERangeError &) {
    }
}

// The expression reader on Text: a finite value, or an error at a position within the text or
// just past it, which its message names.
void ReadAsExpression(const QString &Text) {
    // A result has either a value or an error, so the checks on position and message below apply
    // only when there is no value.
    const TExpressionResult result = ReadExpression(Text);
    if (result.Value) {
        QVERIFY(std::isfinite(*result.Value));
        return;
    }
    // The extra 1 is for input that ends too early: "2+" has size 2 and its error is at position
    // 3.
    QVERIFY(result.ErrorPosition >= 1 && result.ErrorPosition <= Text.size() + 1);
    // The message and ErrorPosition must agree, as a user sees the one and code uses the other.
    QVERIFY(result.Error.endsWith(QStringLiteral("position %1").arg(result.ErrorPosition)));
}

// The generator is passed by reference, so each call continues its sequence. A copy would produce
// the same text every time.
QString RandomText(std::mt19937 &Random) {
    // The ten digits appear four times, making 40 of the 67 characters, so many texts come close
    // to real numbers, dates and times instead of failing at the first character. Each character
    // is a single UTF-16 unit, which lets at() pick any of them whole.
    static const QString alphabet =
        QString::fromUtf8("0123456789012345678901234567890123456789+-$.,:/ "
                          "()eEaApPmMxF\t\u00A0\u202F\u20AC\uFF11\u0661'");
    std::uniform_int_distribution<int> lengths(0, 24);
    // The distribution includes both of its ends, hence the minus 1. Length 0 is possible as well,
    // so the empty text turns up now and then.
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    QString text;
    const int length = lengths(Random);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(pick(Random));
    return text;
}

} // namespace

// The locale and NegativeInBrackets are globals that outlast a test function. Tests change them
// freely and rely on cleanup, which also runs after a failure, to put them back.
class TestHostileTexts : public QObject {
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths return separate test locations, so nothing reached through it
    // touches the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() {
        SetFormatSettings(FormatTestLocales::Us());
        NegativeInBrackets = false;
    }

    void readers_data() {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"us", "de", "fr", "ch", "iso"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void readers() {
        QFETCH(QString, locale);
        // This has to come first, because the separators and the currency text fetched below
        // belong to the locale just set.
        SetFormatSettings(FormatTestLocales::ByName(locale));
        const QString decimal = FormatSettings().DecimalSeparator;
        const QString thousands = FormatSettings().ThousandSeparator;
        QStringList texts = HostileTexts();
        // A separator alone is the nearest thing to a number without being one, and it differs by
        // locale, so these texts cannot be in the fixed list. The thousand separator must not be
        // empty, as its first character is taken.
        texts << decimal << thousands << decimal + decimal << QString(1000, thousands.at(0))
              << FormatSettings().CurrencyString << decimal + QStringLiteral("e5");
        for (const QString &text : texts) {
            ReadEverything(text);
            ExpectZero(text, TextToInt, "TextToInt");
            ExpectZero(text, TextToReal, "TextToReal");
            ExpectZero(text, TextToTime, "TextToTime");
            ExpectZero(text, TextToDate, "TextToDate");
            ReadAsExpression(text);
        }
    }

    // Texts made to hurt an expression reader: deep nesting (an error where it goes too deep,
    // never a stack overflow), a million characters, powers beyond any range, every piece
    // alone and doubled.
    void expressions() {
        const QString million(1000000, QLatin1Char('('));
        // The cases aim at separate limits: nesting, results beyond the range, exponents whose 21
        // digits overflow a 64-bit integer, and functions without a real value. The last one,
        // "abs(" with 99 more parentheses, nests exactly 100 levels deep.
        QStringList texts = {
            QString(10000, '(') + QLatin1Char('1') + QString(10000, ')'),
            QString(10000, ')'),
            million,
            QString(1000000, '-') + QLatin1Char('1'),
            QString(500000, '-') + QString(500000, '+'),
            QStringLiteral("10^10^10"),
            QStringLiteral("10^10^10^10^10"),
            QStringLiteral("(-10)^10^10"),
            QStringLiteral("0.5^-(10^10)"),
            QStringLiteral("2^(2^31)"),
            QStringLiteral("2^-(2^31)"),
            QStringLiteral("(1/3)^20000"),
            QStringLiteral("9^9^9"),
            QStringLiteral("1e999999999999999999999"),
            QStringLiteral("1e-999999999999999999999*1e999999999999999999999"),
            QStringLiteral("sqrt(") + QString(5000, 's'),
            QStringLiteral("%^*/()+-"),
            QStringLiteral("ans ans"),
            QStringLiteral("pi pi"),
            QStringLiteral("ln(-0)"),
            QStringLiteral("exp(1e4000)"),
            QStringLiteral("0/0"),
            QStringLiteral("0^-0.5"),
            QStringLiteral("(-1)^0.5"),
            QStringLiteral("abs(") + QString(99, '(') + QStringLiteral("1") + QString(100, ')'),
        };
        QString powers = QStringLiteral("2");
        while (powers.size() < 1000000)
            powers += QStringLiteral("^2");
        texts << powers;
        // The value stays near 1.01, but each factor adds seven decimals, so the exact product of
        // about 100001 factors would need some 700000 digits. The range check cannot end this one
        // early.
        QString products = QStringLiteral("1.0000001");
        while (products.size() < 1000000)
            products += QStringLiteral("*1.0000001");
        texts << products;
        // Repeating a piece 100000 times tests the reader's loops and recursion on input that has
        // no valid structure.
        for (const char *piece : {"(", ")", "+", "-", "*", "/", "^", "%", "e", "E", ".", ",", "pi",
                                  "sqrt", "exp", "ln", "log10", "abs", "ans"}) {
            texts << QString::fromLatin1(piece) << QString::fromLatin1(piece).repeated(2)
                  << QString::fromLatin1(piece).repeated(100000);
        }
        for (const char *name : {"us", "de"}) {
            SetFormatSettings(FormatTestLocales::ByName(QLatin1String(name)));
            for (const QString &text : texts) {
                ReadAsExpression(text);
                // A failed check in ReadAsExpression leaves only that helper. Asking here stops
                // the loop and adds which text was at fault.
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("with the text [%1]").arg(text.left(40))));
            }
        }
        // The deep ones fail where they go deeper than the limit.
        QCOMPARE(ReadExpression(million).ErrorPosition, MaxExpressionDepth + 1);
        // In "2^2^2..." caret n stands at position 2n, and the first one too deep is number 101,
        // at 202, which is twice the limit plus 2.
        QCOMPARE(ReadExpression(powers).ErrorPosition, 2 * MaxExpressionDepth + 2);
    }

    // Random texts from an alphabet of everything the readers look at.
    void randomTexts() {
        // The fixed seed repeats the same texts on each run with the same standard library, so a
        // failure can be reproduced. The generator lives outside the locale loop, so every locale
        // gets different texts.
        std::mt19937 random(1547);
        for (const char *name : {"us", "de", "fr", "iso"}) {
            SetFormatSettings(FormatTestLocales::ByName(QLatin1String(name)));
            for (int i = 0; i < 40000; ++i) {
                const QString text = RandomText(random);
                ReadEverything(text);
                ReadAsExpression(text);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("with the text [%1]").arg(text)));
                // A text TextToInt reads is exactly an integer that IntToText writes, give or
                // take leading spaces, zeros and a plus sign.
                const int value = TextToInt(text);
                // Zero is skipped because it also stands for a text that was not read, and texts
                // with "$" because they are hexadecimal. What is compared is the value, not the
                // text: " +007" gives 7, which is written as "7" and must read as 7 again.
                if (value != 0 && !text.trimmed().startsWith('$'))
                    QCOMPARE(TextToInt(IntToText(value)), value);
            }
        }
    }

    void writersOfExtremeValues() {
        // The last value lies halfway between eighteen nines and 10^18, so rounding it to no
        // decimals can add a digit. Negative zero and both kinds of NaN are here because ordinary
        // comparisons do not single them out.
        const Extended extremes[] = {0.0L,
                                     -0.0L,
                                     LDBL_MAX,
                                     -LDBL_MAX,
                                     LDBL_MIN,
                                     std::numeric_limits<Extended>::denorm_min(),
                                     std::numeric_limits<Extended>::infinity(),
                                     -std::numeric_limits<Extended>::infinity(),
                                     std::numeric_limits<Extended>::quiet_NaN(),
                                     std::numeric_limits<Extended>::signaling_NaN(),
                                     1e18L,
                                     -999999999999999999.5L};
        for (const Extended value : extremes) {
            for (int decimals : {INT_MIN, -1, 0, 1, 17, 18, 19, 255, 256, INT_MAX}) {
                const QString text = FloatToFixedText(value, decimals);
                // LDBL_MAX written out in full has 4933 digits, and the number of decimals may be
                // INT_MAX, so the length must stay bounded whatever is asked for.
                QVERIFY(text.size() <= 40);
                if (std::isfinite(value))
                    QVERIFY(!text.isEmpty());
                else
                    QVERIFY(text.isEmpty());
            }
        }
        // Converted to double, LLONG_MAX rounds up to 2^63, one more than a 64-bit integer holds,
        // so a range check done carelessly in double would let it through. DateToText only has to
        // return; its text is not checked.
        for (const double value :
             {-1e308, -1.0, 0.0, 1e308, double(LLONG_MAX), std::numeric_limits<double>::quiet_NaN(),
              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min()}) {
            (void)DateToText(value);
            const QString time = TimeToText(value);
            // Five characters are enough for hours and minutes, as in "23:59"; a value that is no
            // time may give the empty text.
            QVERIFY(time.isEmpty() || time.size() <= 5);
        }
        for (int value : {INT_MIN, -1, 0, 1, INT_MAX}) {
            for (int width : {INT_MIN, -1, 0, 1, 2, 11, 12, 255}) {
                // The width is exact, not a minimum. INT_MIN needs 11 characters, so 11 just fits,
                // 12 leaves one over, and 2 must still give two characters. A negative width
                // counts as 0.
                QCOMPARE(IntToWidthText(value, width).size(), qsizetype(width < 0 ? 0 : width));
                QCOMPARE(IntToZeroText(value, width).size(), qsizetype(width < 0 ? 0 : width));
            }
            // Both styles of negative amounts must cope with INT_MIN, whose magnitude does not fit
            // in an int. The loop ends with brackets switched on, and cleanup switches them off.
            for (bool brackets : {false, true}) {
                NegativeInBrackets = brackets;
                QVERIFY(!CentsToGroupedMoneyText(value).isEmpty());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestHostileTexts)
#include "tst_hostile_texts.moc"
