// The expression reader: values against an exact reference (make_expression_reference.py: exact
// fractions rounded once, mpmath at 50 digits for the functions), in a decimal-point and a
// decimal-comma locale; every error with its position; the last answer; texts nobody should type.

#include "FormatTestLocales.h"
#include "VKMConvert.h"
#include "VKMExpression.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Text is written with a decimal point. Exact picks the comparison in ReferenceValues: true
// demands the very same Extended, false allows a small distance measured by UlpsApart.
struct TReferenceCase {
    const char *Text;
    Extended Value;
    bool Exact;
};

// The rows are compiled in from the include, so each must list its initialisers in field order:
// text, value, exact flag.
const TReferenceCase ReferenceCases[] = {
#include "ExpressionReference.inc"
};

// The distance of A from B in units of B's last place.
Extended UlpsApart(Extended A, Extended B) {
    // The unit is the gap from |B| to the next larger Extended. Taking fabs first makes the step
    // lead away from zero for a negative B as well.
    const Extended ulp =
        std::nextafter(std::fabs(B), std::numeric_limits<Extended>::infinity()) - std::fabs(B);
    // The result may be a fraction. If A is NaN the result is NaN too, the caller's "<= 4" is then
    // false, and the case fails as it should.
    return std::fabs(A - B) / ulp;
}

} // namespace

// Locale and last answer are global state that the reader consults, so the tests share them. Each
// test sets what it needs after init has put both back to a known start.
class TestExpression : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SetFormatSettings(FormatTestLocales::Us());
        SetLastAnswer(std::nullopt);
    }
    // QVERIFY and QCOMPARE leave a test function at the first failure, so a reset at the end of
    // the test itself could be skipped. QtTest calls this after every data row, failed or not.
    void cleanup() {
        SetFormatSettings(FormatTestLocales::Us());
        SetLastAnswer(std::nullopt);
    }

    void ReferenceValues_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("decimal point") << false;
        QTest::newRow("decimal comma") << true;
    }
    // Exact arithmetic is rounded once, to the very Extended nearest the value; the functions
    // stay within a few units in the last place.
    void ReferenceValues() {
        QFETCH(bool, german);
        if (german)
            SetFormatSettings(FormatTestLocales::German());
        for (const TReferenceCase &c : ReferenceCases) {
            QString text = QString::fromUtf8(c.Text);
            // The point is read in the German locale too, so without this replacement the second
            // row would not exercise the comma at all: "0.5" has to arrive as "0,5".
            if (german)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            const TExpressionResult result = ReadExpression(text);
            // This check must come before the dereferences below, because Value is empty on an
            // error. A failure leaves the function, so the remaining cases of that row are not
            // run.
            QVERIFY2(result.Value, qPrintable(text + QLatin1String(": ") + result.Error));
            if (c.Exact)
                QVERIFY2(*result.Value == c.Value, qPrintable(text));
            else
                QVERIFY2(UlpsApart(*result.Value, c.Value) <= 4, qPrintable(text));
        }
    }

    // The decimal point "." is read in every locale, as a field reads it.
    void PointInEveryLocale() {
        SetFormatSettings(FormatTestLocales::German());
        // Both separators stand in one text: 1.5 and 1,5 are each read as one and a half, giving
        // 3.
        QCOMPARE(*ReadExpression(QStringLiteral("1.5+1,5")).Value, Extended(3));
    }

    void Errors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("error");
        // Positions count characters from 1. The texts go through fromUtf8 because they arrive as
        // plain char pointers and some hold non-ASCII characters.
        const auto row = [](const char *name, const char *text, int position, const char *error) {
            QTest::newRow(name) << QString::fromUtf8(text) << position << QString::fromUtf8(error);
        };
        row("extra closing parenthesis", "(1+2))", 6, "cannot read ')' at position 6");
        row("closing after a sum", "2*(3+4))", 8, "cannot read ')' at position 8");
        // An arithmetic error is placed at the operator, not at the operand that caused it. In
        // "4/(2-2)" the slash is character 2, though the zero comes from the parentheses after it.
        row("division by zero", "1/0", 2, "division by zero at position 2");
        row("division by a sum that is zero", "4/(2-2)", 2, "division by zero at position 2");
        row("division by zero in Extended", "pi/(1-1)", 3, "division by zero at position 3");
        row("zero to a negative power", "0^-1", 2, "division by zero at position 2");
        // The 2 is read as a number by itself, and the "e" is what cannot be read. With "2e+" the
        // position stays on the "e" and does not move to the sign.
        row("e without exponent digits", "2e", 2, "cannot read 'e' at position 2");
        row("e with a sign but no digits", "2e+", 2, "cannot read 'e' at position 2");
        row("no implicit product", "2 e", 3, "cannot read 'e' at position 3");
        // Missing input is reported one past the last character: "2+" has two characters, so 3;
        // the empty text gives 1 and three blanks give 4.
        row("operator at the end", "2+", 3, "something is missing at position 3");
        row("empty", "", 1, "something is missing at position 1");
        row("blanks", "   ", 4, "something is missing at position 4");
        // Errors of a function's value point at the first letter of its name, not at the argument.
        row("root of a negative", "sqrt(-1)", 1, "no real value at position 1");
        row("logarithm of zero", "ln(0)", 1, "no real value at position 1");
        row("log10 of a negative", "log10(-2)", 1, "no real value at position 1");
        // The exponent 1/3 is not an integer, so a negative base gives no real value here,
        // although -2 is a cube root of -8. Position 5 is the caret after the four characters
        // "(-8)".
        row("odd root of a negative", "(-8)^(1/3)", 5, "no real value at position 5");
        // Powers group from the right: 10^(10^10) fails at the first caret, position 3. Grouped
        // from the left it would be 10^100, which is well within the range.
        row("huge power", "10^10^10", 3, "the value leaves the program's range at position 3");
        row("power beyond the range", "2^16384", 2,
            "the value leaves the program's range at position 2");
        row("tiny power", "0.5^100000", 4, "the value leaves the program's range at position 4");
        // A literal that does not fit is reported at its own first character, since no operator is
        // involved.
        row("number beyond the range", "1e5000", 1,
            "the value leaves the program's range at position 1");
        row("number below the range", "1e-5000", 1,
            "the value leaves the program's range at position 1");
        // Each factor fits, but the product 10^8000 does not, so the error belongs to the "*" at
        // position 8 and not to either power.
        row("exact product beyond the range", "10^4000*10^4000", 8,
            "the value leaves the program's range at position 8");
        row("exact product below the range", "1e-3000*1e-3000", 8,
            "the value leaves the program's range at position 8");
        // The first product, about 3.14e-4940, is still a subnormal Extended. The second would
        // vanish, and that must be an error at the second "*", not a silent 0.
        row("Extended product below the range", "pi*1e-4940*1e-20", 11,
            "the value leaves the program's range at position 11");
        row("exp beyond the range", "exp(20000)", 1,
            "the value leaves the program's range at position 1");
        row("unknown function", "foo(2)", 1, "cannot read 'foo' at position 1");
        row("function without parentheses", "sqrt 2", 6, "cannot read '2' at position 6");
        row("two numbers", "2 3", 3, "cannot read '3' at position 3");
        row("comma in a decimal-point locale", "1,5", 2, "cannot read ',' at position 2");
        row("two percent signs", "5%%", 3, "cannot read '%' at position 3");
        row("a percent sign with digits after it", "5%1", 3, "cannot read '1' at position 3");
        row("a percent sign alone", "%2", 1, "cannot read '%' at position 1");
        row("empty parentheses", "()", 2, "cannot read ')' at position 2");
        row("unclosed parenthesis", "(1+2", 5, "something is missing at position 5");
        row("no answer yet", "1-ans", 3, "there is no answer yet for 'ans' at position 3");
        // A quoted name is cut after 20 characters, here "a" to "t", and an ellipsis is added, so
        // a long text cannot swell the message.
        row("a long name is cut short", "2*abcdefghijklmnopqrstuvwxyz", 3,
            "cannot read 'abcdefghijklmnopqrst\u2026' at position 3");
        // QChar::isDigit accepts a fullwidth digit, so this row would fail if the reader relied on
        // it to recognise numbers.
        row("unicode digits", "\uff11", 1, "cannot read '\uff11' at position 1");
    }
    void Errors() {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, error);
        const TExpressionResult result = ReadExpression(text);
        QVERIFY(!result.Value);
        QCOMPARE(result.ErrorPosition, position);
        QCOMPARE(result.Error, error);
    }

    // Unicode operators as pasted from a page, zero with any exponent, values near the ends of
    // the range (the subnormal ones against the C library's own correctly rounded reading).
    void Edges() {
        // 6 times 2 is 12, 3 divided by 4 is 0.75, and the difference is 11.25, so the pasted
        // signs also keep their precedence.
        QCOMPARE(*ReadExpression(QStringLiteral("6\u00d72\u22123\u00f74")).Value, 11.25L);
        // Zero is exempt from the range check on exponents: "1e-5000" is an error, while this is
        // simply 0.
        QCOMPARE(*ReadExpression(QStringLiteral("0e-99999")).Value, Extended(0));
        QCOMPARE(*ReadExpression(QStringLiteral("1e-4944*0.1")).Value,
                 *TryTextToReal(QStringLiteral("1e-4945")));
        QCOMPARE(*ReadExpression(QStringLiteral("3^-10000")).Value,
                 *TryTextToReal(QStringLiteral("6.129891723952414599871152924084381637194e-4772")));
        QCOMPARE(*ReadExpression(QStringLiteral("1.18e4932")).Value,
                 *TryTextToReal(QStringLiteral("1.18e4932")));
        QCOMPARE(*ReadExpression(QStringLiteral("(-1)^1000001")).Value, Extended(-1));
        // The exponent 10^100 fits no machine integer, yet the result is 1, so the size of an
        // exponent alone must not count as a range error.
        QCOMPARE(*ReadExpression(QStringLiteral("1^(10^100)")).Value, Extended(1));
        QCOMPARE(*ReadExpression(QStringLiteral("0^0")).Value, Extended(1));
        QCOMPARE(*ReadExpression(QStringLiteral(" ( 2 ^ 3 ) % ")).Value, 0.08L);
        // The percent sign applies before the power: 50% is 0.5, and its square is 0.25.
        QCOMPARE(*ReadExpression(QStringLiteral("50%^2")).Value, 0.25L);
    }

    // The underscore matters: a member called LastAnswer would hide the global name that the first
    // check uses.
    void LastAnswer_() {
        QVERIFY(!LastAnswer);
        SetLastAnswer(0.975L);
        QCOMPARE(*ReadExpression(QStringLiteral("ans")).Value, 0.975L);
        // 1 - ans is worked exactly from the answer's binary value and rounded once.
        QCOMPARE(*ReadExpression(QStringLiteral("1-ANS")).Value, 1 - 0.975L);
        SetLastAnswer(std::nullopt);
        QVERIFY(!ReadExpression(QStringLiteral("ans")).Value);
    }

    void Nesting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // The limit is 100 levels, so the 101st opening parenthesis is the first one refused.
        QTest::newRow("10,000 parentheses")
            << QString(10000, '(') + QLatin1Char('1') + QString(10000, ')') << 101;
        QTest::newRow("a million minus signs") << QString(1000000, '-') + QLatin1Char('1') << 101;
        QString powers = QStringLiteral("2");
        for (int i = 0; i < 200; ++i)
            powers += QStringLiteral("^1");
        // Each caret opens a level because powers group from the right. Caret n stands at position
        // 2n, so the 101st is at 202.
        QTest::newRow("200 powers") << powers << 202;
        QString roots;
        for (int i = 0; i < 150; ++i)
            roots += QStringLiteral("sqrt(");
        // The level is counted at the parenthesis, not at the name: "sqrt(" has five characters,
        // so the 101st parenthesis is at 5 * 101 = 505.
        QTest::newRow("150 roots") << roots + QLatin1Char('4') << 505;
    }
    // Nesting deeper than the limit is an error where it goes deeper, never a stack overflow.
    void Nesting() {
        QFETCH(QString, text);
        QFETCH(int, position);
        const TExpressionResult result = ReadExpression(text);
        QVERIFY(!result.Value);
        QCOMPARE(result.ErrorPosition, position);
        QCOMPARE(result.Error, QStringLiteral("the expression nests deeper than 100 levels at "
                                              "position %1")
                                   .arg(position));
    }

    // The limit itself still reads.
    void NestingAtTheLimit() {
        const QString text = QString(100, '(') + QLatin1Char('7') + QString(100, ')');
        QCOMPARE(*ReadExpression(text).Value, Extended(7));
        // A hundred minus signs are an even number, so they cancel and the value is 7 again.
        QCOMPARE(*ReadExpression(QString(100, '-') + QLatin1Char('7')).Value, Extended(7));
    }

    // Texts of a million characters give a value or an error like any other.
    void LongTexts() {
        QString sum = QStringLiteral("1");
        int ones = 1;
        // The counter starts at 1 for the leading "1" and follows each appended term. The loop
        // ends with 500001 ones in 1000001 characters.
        for (; sum.size() < 1000000; ++ones)
            sum += QStringLiteral("+1");
        QCOMPARE(*ReadExpression(sum).Value, Extended(ones));
        // A quarter of a million tenths, added exactly: the Extended nearest their sum.
        QString tenths = QStringLiteral("0.1");
        int count = 1;
        for (; tenths.size() < 1000000; ++count)
            tenths += QStringLiteral("+0.1");
        // The expected text is put together from integers, so no rounding enters it: 250001 tenths
        // become "25000.1". Multiplying count by 0.1 would bring in an error of its own.
        QCOMPARE(*ReadExpression(tenths).Value,
                 *TryTextToReal(QString::number(count / 10) + QLatin1Char('.') +
                                QString::number(count % 10)));
        // A million digits: far beyond the range, or a million-digit fraction rounded once.
        const TExpressionResult digits = ReadExpression(QString(1000000, '7'));
        QCOMPARE(digits.Error,
                 QStringLiteral("the value leaves the program's range at position 1"));
        const QString longFraction = QStringLiteral("0.") + QString(999998, '3');
        QCOMPARE(*ReadExpression(longFraction).Value, *TryTextToReal(longFraction));
        // Fractions whose denominators would grow without end are rounded on the way.
        QString reciprocals = QStringLiteral("1/2");
        // The loop runs to about 1/123457, where the sum is near 11.3. The tolerance of 1 below
        // checks only the magnitude, since rounding on the way is allowed.
        for (int k = 3; reciprocals.size() < 1000000; ++k)
            reciprocals += QStringLiteral("+1/%1").arg(k);
        const TExpressionResult harmonic = ReadExpression(reciprocals);
        QVERIFY(harmonic.Value);
        QVERIFY(std::fabs(*harmonic.Value - 11.2L) < 1);
        // Large exact values a hundred thousand times over: once the text's exact work is spent,
        // the rest is worked in Extended, still close to the true sum.
        QString powers = QStringLiteral("3^10000");
        int terms = 1;
        for (; powers.size() < 1000000; ++terms)
            powers += QStringLiteral("+3^10000");
        const TExpressionResult big = ReadExpression(powers);
        QVERIFY(big.Value);
        const Extended expected = Extended(terms) * std::pow(3.0L, 10000.0L);
        // The bound is relative because the sum is about 2e4776, where a fixed tolerance would
        // mean nothing. It also covers the rounding in std::pow and in the product with terms.
        QVERIFY(std::fabs(*big.Value - expected) <= 1e-13L * expected);
        QString junk(1000000, QLatin1Char('\x01'));
        QCOMPARE(ReadExpression(junk).ErrorPosition, 1);
    }

    // The flags tell three outcomes apart: a value, arithmetic that failed and has an error to
    // show, and text that is neither, which gives no value and no error.
    void NumberText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<bool>("expression");
        QTest::addColumn<bool>("hasError");
        QTest::newRow("plain number") << "2.5" << true << false << false;
        QTest::newRow("plain with sign and exponent") << " -2.5e-3 " << true << false << false;
        QTest::newRow("fraction") << "1/6" << true << true << false;
        QTest::newRow("constant") << "pi" << true << true << false;
        QTest::newRow("percent") << "30%" << true << true << false;
        QTest::newRow("empty") << "  " << false << false << false;
        QTest::newRow("letters") << "abc" << false << false << false;
        QTest::newRow("hexadecimal") << "$1F" << false << false << false;
        QTest::newRow("number with a word") << "20 trials" << false << false << false;
        // ReadExpression reports a range error for this text. ReadNumberText treats it as a plain
        // number that did not read, so no error comes with it.
        QTest::newRow("beyond the range") << "1e5000" << false << false << false;
        // Neither the leading minus nor the one in the exponent makes this arithmetic, so it is
        // handled like the unsigned number above.
        QTest::newRow("below the range, signed exponent") << "-1e-5000" << false << false << false;
        QTest::newRow("e without digits") << "2e" << false << false << false;
        QTest::newRow("bad arithmetic") << "(1+2))" << false << true << true;
        QTest::newRow("division by zero") << "1/0" << false << true << true;
        QTest::newRow("no answer yet") << "ans" << false << true << true;
    }
    // One reading for every window: a plain number as before, an expression with its error.
    void NumberText() {
        QFETCH(QString, text);
        QFETCH(bool, hasValue);
        QFETCH(bool, expression);
        QFETCH(bool, hasError);
        const TNumberReading reading = ReadNumberText(text);
        // Only the presence of a value is checked here, not which value it is.
        QCOMPARE(bool(reading.Value), hasValue);
        QCOMPARE(reading.Expression, expression);
        QCOMPARE(!reading.Error.isEmpty(), hasError);
    }
};

QTEST_GUILESS_MAIN(TestExpression)
#include "tst_expression.moc"
