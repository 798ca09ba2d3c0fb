// The typed edit's model without a window: reading a changed text, formatting the stored value,
// the value writes and the format options.

#include "EditModelFake.h"

#include <QStandardPaths>
#include <QTest>

#include <limits>

// Checks how the edit model turns text into a value and a value into text. Two paths recur: the
// user types into the fake box and leaves it, so the changed text is read and rendered anew, or
// the program writes a value or a text through a setter, which acts at once if it changes
// anything. The stored value, the cached text and the box text are separate, and many cases check
// which of them moves. Reading a whole number and wording its errors are also tested as free
// functions.
Q_DECLARE_METATYPE(Extended)
Q_DECLARE_METATYPE(TEditType)
Q_DECLARE_METATYPE(TReadError)

class TestEditValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // No case here chooses a locale, so the expected texts rely on the settings that init leaves:
    // decimal point, comma between thousands, dollar sign and month-first dates.
    void init() { ResetEditSettings(); }

    void focusLoss_data() {
        QTest::addColumn<TEditType>("kind");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2 in 7 decimals") << etReal << 7 << "2"
                                         << "2.0000000";
        QTest::newRow("letters in 7 decimals") << etReal << 7 << "abc"
                                               << "abc";
        // A real edit does not read grouped digits, so the text is left as typed, like the letters
        // above.
        QTest::newRow("grouped in 7 decimals") << etReal << 7 << "1,000.5"
                                               << "1,000.5";
        QTest::newRow("blanks around") << etReal << 2 << "  1.5  "
                                       << "1.50";
        QTest::newRow("typed exponent") << etReal << 3 << "2e-1"
                                        << "0.200";
        QTest::newRow("pi") << etPosReal << 4 << "3.14159"
                            << "3.1416";
        QTest::newRow("integer") << etInteger << 4 << " -42"
                                 << "-42";
        QTest::newRow("integer unreadable") << etInteger << 4 << "4 2"
                                            << "4 2";
        QTest::newRow("integer not whole") << etPositive << 4 << "2.5"
                                           << "2.5";
        QTest::newRow("integer beyond 32 bits") << etPositive << 4 << "2147483648"
                                                << "2147483648";
        QTest::newRow("integer written as a real") << etPositive << 4 << "2e3 "
                                                   << "2000";
        QTest::newRow("date") << etDate << 4 << "12-31-1899"
                              << "12/31/1899";
        // An unreadable date is cleared, whereas an unreadable number stays in the box as typed.
        QTest::newRow("date unreadable") << etDate << 4 << "31/31/31"
                                         << "";
        // The point divides hours from minutes: 9.5 is 9 hours and 5 minutes, not half past nine.
        QTest::newRow("time") << etTime << 4 << "9.5"
                              << "9:05";
        // Parentheses mean a negative amount, and dollar sign and comma are accepted on input.
        // They are not written back, because Monetary and Commas are off.
        QTest::newRow("currency") << etCurrency << 4 << "$(1,234.5)"
                                  << "-1234.50";
        QTest::newRow("string") << etString << 4 << " as typed "
                                << " as typed ";
        QTest::newRow("hex") << etHex << 4 << "1F"
                             << "1F";
    }
    void focusLoss() {
        QFETCH(TEditType, kind);
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Edit3 e(kind, decimals);
        e.Type(typed);
        e.Leave();
        QCOMPARE(e.box.text, shown);
        // The cache must match the box after reading, even where the text was refused, since
        // SetText compares with it.
        QCOMPARE(e.model.CachedText(), shown);
    }

    void readWholeNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TReadError>("error");
        QTest::addColumn<int>("value");
        // The value column is -1 wherever an error is expected: the caller's variable starts as -1
        // and must be left alone.
        QTest::newRow("blanks around") << "  42 " << reNone << 42;
        QTest::newRow("plus") << "+7" << reNone << 7;
        QTest::newRow("hexadecimal") << "$1F" << reNotANumber << -1;
        QTest::newRow("written as a real") << "2e3" << reNone << 2000;
        QTest::newRow("point zero") << "5.0" << reNone << 5;
        QTest::newRow("largest") << "2147483647" << reNone << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so the literal cannot
        // simply be negated.
        QTest::newRow("smallest") << "-2147483648" << reNone << int(-2147483647 - 1);
        QTest::newRow("not whole") << "2.5" << reNotWhole << -1;
        QTest::newRow("one above") << "2147483648" << reNotWhole << -1;
        QTest::newRow("one below") << "-2147483649" << reNotWhole << -1;
        // 1e10 is a number, just not one that fits 32 bits, so it is reNotWhole. 1e5000 exceeds
        // even Extended and counts as no number.
        QTest::newRow("ten digits of exponent") << "1e10" << reNotWhole << -1;
        QTest::newRow("comma in C") << "5,0" << reNotANumber << -1;
        QTest::newRow("letters") << "abc" << reNotANumber << -1;
        QTest::newRow("beyond the extended range") << "1e5000" << reNotANumber << -1;
        QTest::newRow("empty") << "   " << reEmpty << -1;
        QTest::newRow("whole power") << "10^6" << reNone << 1000000;
        QTest::newRow("whole product") << " 2*50 " << reNone << 100;
        // 0.1 has no exact binary form, so the product need not be exactly 3; it must still be
        // accepted as whole.
        QTest::newRow("fraction that is whole") << "0.1*30" << reNone << 3;
        QTest::newRow("root that is whole") << "sqrt(16)" << reNone << 4;
        QTest::newRow("negative power of two") << "-2^31" << reNone << int(-2147483647 - 1);
        QTest::newRow("expression not whole") << "5/2" << reNotWhole << -1;
        // 2^31 is 2147483648, one too many, while -2^31 is just the smallest int.
        QTest::newRow("expression one above") << "2^31" << reNotWhole << -1;
        QTest::newRow("expression not whole in Extended") << "pi" << reNotWhole << -1;
        // reExpression is for an expression that gives no value. One that gives a value but not a
        // whole number, such as 5/2, is reNotWhole.
        QTest::newRow("expression dividing by zero") << "1/0" << reExpression << -1;
        QTest::newRow("expression that cannot be read") << "(2" << reExpression << -1;
    }
    void readWholeNumber() {
        QFETCH(QString, text);
        QFETCH(TReadError, error);
        QFETCH(int, value);
        int read = -1;
        QCOMPARE(ReadWholeNumber(text, read), error);
        QCOMPARE(read, value); // untouched unless it is a value
    }

    void readErrorMessages() {
        QCOMPARE(ReadErrorMessage(reNone, QStringLiteral("A"), QStringLiteral("1")), QString());
        QCOMPARE(ReadErrorMessage(reNotANumber, QStringLiteral("A"), QStringLiteral("x")),
                 QStringLiteral("A: \"x\" is not a number within the program's range"));
        // A long text is named by its first 40 characters.
        const QString longText(100, QLatin1Char('7'));
        QCOMPARE(ReadErrorMessage(reNotANumber, QStringLiteral("B"), longText),
                 QStringLiteral("B: \"%1\u2026\" is not a number within the program's range")
                     .arg(QString(40, QLatin1Char('7'))));
        QCOMPARE(ReadErrorMessage(reNotWhole, QStringLiteral("n"), QStringLiteral("2.5")),
                 QStringLiteral("n must be a whole number from -2147483648 to 2147483647"));
        QCOMPARE(ReadErrorMessage(reEmpty, QStringLiteral("p"), QString()),
                 QStringLiteral("p is empty: type a number"));
        // The detail is the caller's text, placed in the message as it is, while the quoted
        // expression loses the blanks around it.
        QCOMPARE(ReadErrorMessage(reExpression, QStringLiteral("B"), QStringLiteral(" (1+2)) "),
                                  QStringLiteral("cannot read ')' at position 7")),
                 QStringLiteral("B: cannot read ')' at position 7 in \"(1+2))\""));
        int value = 0;
        QString detail;
        bool expression = false;
        QCOMPARE(ReadWholeNumber(QStringLiteral("4/(2-2)"), value, &detail, &expression),
                 reExpression);
        // Position 2 is the slash, counted from 1.
        QCOMPARE(detail, QStringLiteral("division by zero at position 2"));
        QVERIFY(expression);
        // The flag is written for a plain number as well, so the true left by the previous call
        // does not survive.
        QCOMPARE(ReadWholeNumber(QStringLiteral("12"), value, &detail, &expression), reNone);
        QVERIFY(!expression);
    }

    // The expression stays with its value through the program's re-renders and a kind change
    // within the group; another group's value, or a value the program writes, is no longer what
    // it says.
    void expressionFollowsItsValue() {
        Edit3 e(etReal, 3);
        // The expression is kept without the blanks around it, and the box shows its value, 1/8 =
        // 0.125, in 3 decimals.
        e.Type(QStringLiteral(" 1/8 "));
        e.Leave();
        QCOMPARE(e.box.text, QStringLiteral("0.125"));
        QCOMPARE(e.model.Expression(), QStringLiteral("1/8"));
        // ShowExpression puts 1/8 back in the box without marking it as edited, so Leave goes back
        // to showing the stored value.
        e.model.ShowExpression();
        QCOMPARE(e.box.text, QStringLiteral("1/8"));
        QVERIFY(e.model.ShowsExpression());
        QVERIFY(!e.model.Edited());
        e.Leave();
        QCOMPARE(e.box.text, QStringLiteral("0.125"));
        e.model.SetDecimals(5);
        QCOMPARE(e.box.text, QStringLiteral("0.12500"));
        QCOMPARE(e.model.Expression(), QStringLiteral("1/8"));
        // etReal and etPosReal form one group, so the expression survives. Moving to etPositive
        // rounds 0.125 to 0, which 1/8 no longer describes, and drops it.
        e.model.SetEditType(etPosReal);
        QCOMPARE(e.model.Expression(), QStringLiteral("1/8"));
        e.model.SetEditType(etPositive);
        QCOMPARE(e.box.text, QStringLiteral("0"));
        QCOMPARE(e.model.Expression(), QString());

        Edit3 f(etInteger);
        f.Type(QStringLiteral("2*21"));
        f.Leave();
        QCOMPARE(f.model.AsInteger(), 42);
        QCOMPARE(f.model.Expression(), QStringLiteral("2*21"));
        f.model.SetAsInteger(7);
        QCOMPARE(f.model.Expression(), QString());
        // A text the program writes is read as typed: an expression's value, kept with it.
        f.model.SetText(QStringLiteral("6*7"));
        QCOMPARE(f.model.AsInteger(), 42);
        QCOMPARE(f.model.Expression(), QStringLiteral("6*7"));
        // SetText left 6*7 standing in the box; Reformat replaces it with the value 42 but keeps
        // the expression.
        f.model.Reformat();
        QCOMPARE(f.box.text, QStringLiteral("42"));
        QCOMPARE(f.model.Expression(), QStringLiteral("6*7"));
        // A plain number is no expression, and neither is an expression that gives no value.
        f.Type(QStringLiteral("8"));
        f.Leave();
        QCOMPARE(f.model.Expression(), QString());
        f.Type(QStringLiteral("8/0"));
        f.Leave();
        QCOMPARE(f.model.Expression(), QString());
        QCOMPARE(f.model.ReadError(), reExpression);
        // With no expression stored, ShowExpression leaves the box alone, so the refused text
        // stays.
        f.model.ShowExpression();
        QCOMPARE(f.box.text, QStringLiteral("8/0"));
    }

    void valueFollowsTheTextOnlyOnReading() {
        Edit3 e(etReal, 2);
        // SetText reads its text at once, while Type merely changes the box until Leave reads it.
        e.model.SetText(QStringLiteral("1.5"));
        QCOMPARE(e.model.AsFloat(), 1.5L);
        e.Type(QStringLiteral("2.5"));
        QCOMPARE(e.model.AsFloat(), 1.5L); // behind the text while the user types
        e.Leave();
        QCOMPARE(e.model.AsFloat(), 2.5L);
        QCOMPARE(e.box.text, QStringLiteral("2.50"));
    }

    void decimalsNeverChangeAValue() {
        // Written, re-rendered with fewer and more decimals, left without typing: the value
        // stays what was written, and the text follows the decimals.
        Edit3 e(etReal, 7);
        // Half of the last of 7 decimals shows as 0.0000001. If Leave read that text back, the
        // value would double.
        e.model.SetAsFloat(0.00000005L);
        QCOMPARE(e.box.text, QStringLiteral("0.0000001"));
        e.Leave();
        QCOMPARE(e.model.AsFloat(), 0.00000005L);
        // No decimal shows a digit of it: it is written with its own.
        e.model.SetDecimals(0);
        QCOMPARE(e.box.text, QStringLiteral("5e-8"));
        e.model.SetDecimals(10);
        QCOMPARE(e.box.text, QStringLiteral("0.0000000500"));
        QCOMPARE(e.model.AsFloat(), 0.00000005L);
        // A typed value too.
        e.Type(QStringLiteral("0.2706705664732254"));
        e.Leave();
        QCOMPARE(e.box.text, QStringLiteral("0.2706705665"));
        // A value read back from 7 decimals would be 0.2706706 and show as 0.2706706000
        // afterwards; the expected text proves that the stored value is rendered.
        e.model.SetDecimals(7);
        e.model.SetDecimals(10);
        QCOMPARE(e.box.text, QStringLiteral("0.2706705665"));
        QCOMPARE(e.model.AsFloat(), 0.2706705664732254L);
    }

    void aTextIsReadOnlyWhenTheUserChangedIt() {
        Edit3 e(etReal, 1);
        // 1.25 is exact in binary, so 1.3 shows that the text rounds a half up, unlike the half to
        // even of a change to a whole-number kind.
        e.model.SetAsFloat(1.25L);
        QCOMPARE(e.box.text, QStringLiteral("1.3"));
        QVERIFY(!e.model.Edited());
        e.Type(QStringLiteral("1.3"));
        QVERIFY(!e.model.Edited()); // the same text, and a box that cannot tell it was typed
        e.Type(QStringLiteral("2.25"));
        QVERIFY(e.model.Edited());
        // An option change while the user is typing takes the typed text in first.
        e.model.SetDecimals(3);
        QCOMPARE(e.box.text, QStringLiteral("2.250"));
        QCOMPARE(e.model.AsFloat(), 2.25L);
        // A value the program writes replaces a typed text.
        e.Type(QStringLiteral("9"));
        e.model.SetAsFloat(4);
        QCOMPARE(e.box.text, QStringLiteral("4.000"));
        QCOMPARE(e.model.AsFloat(), 4.0L);
    }

    void anEmptiedFieldStaysEmpty() {
        Edit3 e(etReal, 7);
        e.model.SetAsFloat(0.25L);
        // An empty text stores 0 but the box stays empty, so neither SetDecimals nor Leave turns
        // it into 0.000.
        e.model.SetText(QString());
        QCOMPARE(e.model.AsFloat(), 0.0L);
        e.model.SetDecimals(3);
        e.Leave();
        QCOMPARE(e.box.text, QString());
        e.model.SetAsFloat(0); // unchanged value: nothing to show
        QCOMPARE(e.box.text, QString());
        e.model.SetAsFloat(0.5L);
        QCOMPARE(e.box.text, QStringLiteral("0.500"));
        QVERIFY(e.model.Valid());
        // Emptied by the user, it stays empty, holds no value and says so.
        e.Type(QString());
        e.Leave();
        QCOMPARE(e.box.text, QString());
        QCOMPARE(e.model.ReadError(), reEmpty);
        QCOMPARE(e.model.ReadErrorMessage(QStringLiteral("A")),
                 QStringLiteral("A is empty: type a number"));
    }

    void aValueNoTextCanShowIsZero() {
        Edit3 e(etReal, 2);
        // Infinity and NaN are replaced by 0 and the box is emptied, so AsFloat returns a finite
        // number afterwards.
        e.model.SetAsFloat(std::numeric_limits<Extended>::infinity());
        QCOMPARE(e.box.text, QString());
        QCOMPARE(e.model.AsFloat(), 0.0L);
        e.model.SetAsFloat(std::numeric_limits<Extended>::quiet_NaN());
        QCOMPARE(e.box.text, QString());
        QCOMPARE(e.model.AsFloat(), 0.0L);
    }

    void blankIfZero() {
        Edit3 e(etReal, 7);
        e.model.SetBlankIfZero(true);
        QCOMPARE(e.box.text, QString());
        e.model.SetAsFloat(1);
        QCOMPARE(e.box.text, QStringLiteral("1.0000000"));
        // Seven decimals could show 0.0000005, but the value counts as zero for this option and is
        // blanked. The limit lies somewhere between it and the 0.000002 shown below.
        e.model.SetAsFloat(5e-7L);
        QCOMPARE(e.box.text, QString());
        // Shown blank, the value itself stays.
        QCOMPARE(e.model.AsFloat(), 5e-7L);
        // Leaving does not read the blank as an empty field, or 5e-7 would be lost.
        e.Leave();
        QCOMPARE(e.box.text, QString());
        QCOMPARE(e.model.AsFloat(), 5e-7L);
        e.model.SetAsFloat(2e-6L);
        QCOMPARE(e.box.text, QStringLiteral("0.0000020"));

        Edit3 i(etInteger);
        i.model.SetBlankIfZero(true);
        QCOMPARE(i.box.text, QString());
        i.model.SetAsInteger(3);
        QCOMPARE(i.box.text, QStringLiteral("3"));
        i.model.SetAsInteger(0);
        QCOMPARE(i.box.text, QString());

        Edit3 d(etDate);
        d.model.SetBlankIfZero(true);
        d.model.SetAsDateTime(1);
        QCOMPARE(d.box.text, QStringLiteral("12/31/1899"));
        Edit3 c(etCurrency);
        c.model.SetBlankIfZero(true);
        QCOMPARE(c.box.text, QString());
    }

    void reformatShowsAnUnchangedValue() {
        Edit3 e(etReal, 4);
        QCOMPARE(e.box.text, QStringLiteral("0.0000"));
        e.model.SetText(QString());
        QCOMPARE(e.box.text, QString());
        // SetAsFloat(0) finds the value already 0 and leaves the empty box alone. Reformat renders
        // without that comparison, so it is the way to bring the text back.
        e.model.SetAsFloat(0);
        QCOMPARE(e.box.text, QString());
        e.model.Reformat();
        QCOMPARE(e.box.text, QStringLiteral("0.0000"));
    }

    void currencyAsFloat() {
        Edit3 e(etCurrency);
        // Currency is a whole count of cents: 12345 reads as 123.45 through AsFloat and unchanged
        // through AsInteger.
        e.model.SetAsCurrency(12345);
        QCOMPARE(e.box.text, QStringLiteral("123.45"));
        QCOMPARE(e.model.AsFloat(), 123.45L);
        QCOMPARE(e.model.AsInteger(), 12345);
    }

    void writingTheOtherKindsValue() {
        Edit3 e(etCurrency);
        e.model.SetAsCurrency(500);
        // A write through another kind's setter clears the stored value and does not touch the
        // text. Here AsCurrency falls to 0 while 5.00 stays in the box.
        e.model.SetAsInteger(7);
        QCOMPARE(e.model.AsCurrency(), 0);
        QCOMPARE(e.box.text, QStringLiteral("5.00"));
        Edit3 i(etInteger);
        i.model.SetAsInteger(5);
        i.model.SetAsCurrency(9);
        QCOMPARE(i.model.AsInteger(), 0);
        QCOMPARE(i.box.text, QStringLiteral("5"));
        i.model.SetAsFloat(2.5L);
        i.model.SetAsDateTime(3);
        QCOMPARE(i.model.AsDateTime(), 0.0);
        QCOMPARE(i.box.text, QStringLiteral("5"));
    }

    void valueWritesWithoutValues() {
        Edit3 e(etInteger);
        e.model.SetAsInteger(5);
        // With values off the edit is a plain text box: AsInteger reads as 0, a write to it is
        // ignored and the text is left as it is.
        e.model.SetUseValues(false);
        QCOMPARE(e.model.AsInteger(), 0);
        e.model.SetAsInteger(9);
        QCOMPARE(e.model.AsInteger(), 0);
        QCOMPARE(e.box.text, QStringLiteral("5"));
        e.Type(QStringLiteral("12abc"));
        e.Leave(); // a filtered text box: the text stays as typed
        QCOMPARE(e.box.text, QStringLiteral("12abc"));
        // With values on again the box still holds 12abc, which is no number, so the value is 0.
        e.model.SetUseValues(true);
        QCOMPARE(e.model.AsInteger(), 0);
        e.Type(QStringLiteral("12"));
        // 12 was typed but not left; it still is the value once values are on again.
        e.model.SetUseValues(false);
        e.model.SetUseValues(true);
        QCOMPARE(e.model.AsInteger(), 12);
    }

    void unchangedWritesDoNothing() {
        Edit3 e(etReal, 2);
        e.model.SetAsFloat(1.5L);
        // Counted after the first write, so the setters below, given the values already in force,
        // are expected to add nothing.
        const int writes = e.box.writes;
        e.model.SetAsFloat(1.5L);
        e.model.SetDecimals(2);
        e.model.SetEditType(etReal);
        e.model.SetBlankIfZero(false);
        e.model.SetCommas(false);
        e.model.SetZeroPad(false);
        e.model.SetMonetary(false);
        e.model.SetUseValues(true);
        QCOMPARE(e.box.writes, writes);
        const int rebuilds = e.box.rebuilds;
        e.model.SetAlignment(taLeftJustify);
        e.model.SetReadOnly(false);
        e.model.SetUseReadOnlyColours(true);
        e.model.SetReadOnlyOnColour(e.model.ReadOnlyOnColour());
        e.model.SetReadOnlyOffColour(clWindow);
        QCOMPARE(e.box.rebuilds, rebuilds);
    }

    void textWriteOfTheCachedTextKeepsWhatWasTyped() {
        Edit3 e(etInteger);
        e.model.SetText(QStringLiteral("5"));
        e.Type(QStringLiteral("77"));
        // SetText compares with the cached text, still 5, not with the 77 in the box, so nothing
        // happens. Once Text() has cached 77, the same call does write.
        e.model.SetText(QStringLiteral("5"));
        QCOMPARE(e.box.text, QStringLiteral("77"));
        QCOMPARE(e.model.AsInteger(), 5);
        // Reading Text refreshes the cached text.
        QCOMPARE(e.model.Text(), QStringLiteral("77"));
        e.model.SetText(QStringLiteral("5"));
        QCOMPARE(e.box.text, QStringLiteral("5"));
    }

    void textKindsReadTheirFloatFromTheBox() {
        Edit3 e(etString);
        // No Leave is needed: a text kind converts the box text when AsFloat is called, and text
        // that is no number gives 0.
        e.Type(QStringLiteral("2.5"));
        QCOMPARE(e.model.AsFloat(), 2.5L);
        e.Type(QStringLiteral("x"));
        QCOMPARE(e.model.AsFloat(), 0.0L);
    }

    void options_data() {
        QTest::addColumn<TEditType>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        QTest::newRow("commas integer") << etInteger << 1234567 << "Commas"
                                        << "1,234,567";
        // Currency rows give the value in cents, so 123456789 shows as 1,234,567.89.
        QTest::newRow("commas currency") << etCurrency << 123456789 << "Commas"
                                         << "1,234,567.89";
        QTest::newRow("monetary") << etCurrency << -5 << "Monetary"
                                  << "-$0.05";
        QTest::newRow("monetary commas") << etCurrency << 123456789 << "Monetary+Commas"
                                         << "$1,234,567.89";
        QTest::newRow("zero pad") << etPositive << 42 << "ZeroPad"
                                  << "00042";
        // The zeros go in front of the finished text, sign included: -42 has 3 characters, so a
        // width of 5 adds two.
        QTest::newRow("zero pad negative") << etInteger << -42 << "ZeroPad"
                                           << "00-42";
        // Monetary has no effect on an integer and ZeroPad none on a currency, as the last two
        // rows show.
        QTest::newRow("monetary on integer") << etInteger << 42 << "Monetary"
                                             << "42";
        QTest::newRow("zero pad on currency") << etCurrency << 42 << "ZeroPad"
                                              << "0.42";
    }
    void options() {
        QFETCH(TEditType, kind);
        QFETCH(int, value);
        QFETCH(QString, option);
        QFETCH(QString, shown);
        Edit3 e(kind);
        // The box's maximum length is the width ZeroPad fills, so it is set before the option is
        // applied.
        e.box.maxLength = 5;
        if (kind == etCurrency)
            e.model.SetAsCurrency(value);
        else
            e.model.SetAsInteger(value);
        // Options are set after the value, so their setters have to render the stored value again.
        // Matching by substring lets one row turn on two options.
        if (option.contains(QLatin1String("Commas")))
            e.model.SetCommas(true);
        if (option.contains(QLatin1String("Monetary")))
            e.model.SetMonetary(true);
        if (option.contains(QLatin1String("ZeroPad")))
            e.model.SetZeroPad(true);
        QCOMPARE(e.box.text, shown);
    }

    void groupedIntegersKeepTheirValue() {
        // TextToInt does not accept the grouped form; a grouped text the user has not changed is
        // never read back, so the value stays.
        Edit3 e(etInteger);
        e.model.SetAsInteger(1234);
        e.model.SetCommas(true);
        QCOMPARE(e.box.text, QStringLiteral("1,234"));
        e.Leave();
        QCOMPARE(e.model.AsInteger(), 1234);
    }

    void zeroPadWidthLimits() {
        Edit3 e(etInteger);
        e.model.SetAsInteger(42);
        e.box.maxLength = 0; // no limit: width 0
        e.model.SetZeroPad(true);
        QCOMPARE(e.box.text, QString());
        e.model.SetZeroPad(false);
        // Padding is off while the length changes, so the exception can come from SetZeroPad
        // alone, which refuses a width of 256.
        e.box.maxLength = 256;
        e.model.SetAsInteger(42);
        QVERIFY_THROWS_EXCEPTION(ERangeError, e.model.SetZeroPad(true));
    }

    void decimalsOnlyRerenderFloats() {
        Edit3 e(etReal, 2);
        e.model.SetAsFloat(1.25L);
        QCOMPARE(e.box.text, QStringLiteral("1.25"));
        e.model.SetDecimals(1);
        QCOMPARE(e.box.text, QStringLiteral("1.3"));
        QCOMPARE(e.model.AsFloat(), 1.25L);
        // The setting is capped at 255 and the text stops at far fewer places, so Decimals() does
        // not tell the length of the text.
        e.model.SetDecimals(300);
        QCOMPARE(e.model.Decimals(), 255);
        QCOMPARE(e.box.text, QStringLiteral("1.250000000000000000"));
        Edit3 i(etInteger);
        i.model.SetAsInteger(5);
        const int writes = i.box.writes;
        // Decimals do not affect a whole number, so the box must not be written again.
        i.model.SetDecimals(7);
        QCOMPARE(i.box.writes, writes);
    }

    void currencyOverflowEscapesReadValue() {
        Edit3 e(etCurrency);
        e.model.SetAsCurrency(100);
        // An amount too large for the cents throws to the caller: 99999999999 becomes
        // 9999999999900 cents, beyond 32 bits. The text of 300 digits fails with another exception
        // type, so a handler must expect both.
        e.Type(QStringLiteral("99999999999"));
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, e.model.ReadValue());
        e.Type(QString(300, '1'));
        QVERIFY_THROWS_EXCEPTION(ERangeError, e.model.ReadValue());
        // SetText reads at once and so throws as well. 21474836.48 is 2147483648 cents, one above
        // the largest int.
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, e.model.SetText(QStringLiteral("21474836.48")));
    }
};

QTEST_GUILESS_MAIN(TestEditValues)
#include "tst_edit_values.moc"
