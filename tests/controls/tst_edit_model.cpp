// The typed edit's model without a window: kind and key filter, kind changes with the carry-over
// table, read-only colours. Its reading, formatting and value writes are in tst_edit_values.

#include "EditModelFake.h"
#include "FormatTestLocales.h"

#include <QStandardPaths>
#include <QTest>

// Drives the edit model through a fake box and checks three areas: which characters a kind lets
// through, what value and text survive a change of kind, and which colour the read-only switches
// select. Cases either ask the model directly or play the user, typing into the box and then
// leaving it, which is when typed text is read. The data tables carry Extended and TEditType
// values, hence the metatype declarations. Format settings, the shared colour and the Enter switch
// are process-wide, so init() has to run between cases.
Q_DECLARE_METATYPE(Extended)
Q_DECLARE_METATYPE(TEditType)

namespace {

// Walks the codes from 0 to 255 upwards, so an expected string must list its characters in code
// order: the US date keys read space, minus, slash, digits, at sign (32, 45, 47, 48 to 57, 64).
// Characters above 255 are not reported and have to be tested with Contains.
QString KeysOf(const TKeySet &Keys) {
    QString text;
    for (int c = 0; c < 256; ++c)
        if (Keys.Contains(QChar(c)))
            text += QChar(c);
    return text;
}

} // namespace

class TestEditModel : public QObject {
    Q_OBJECT

private slots:
    // Points QStandardPaths at its test locations, so settings files found through it are not the
    // user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each test function and each data row. Cases below change global
    // settings and do not restore them.
    void init() { ResetEditSettings(); }

    void initialValues() {
        FakeBox box2;
        TVKMEditModel edit2(box2, TVKMEditModel::lvEdit2);
        QCOMPARE(edit2.EditType(), etPositive);
        QCOMPARE(edit2.Alignment(), taLeftJustify);
        QCOMPARE(edit2.UseReadOnlyColours(), false);
        QCOMPARE(edit2.ReadOnlyOnColour(), TColor(0xCCBDB5));
        QCOMPARE(edit2.ReadOnlyOffColour(), clWindow);
        QCOMPARE(edit2.ReadOnly(), false);
        QCOMPARE(KeysOf(edit2.ValidKeys()), KeysOf(ValidKeysFor(etString, TKeySet())));

        Edit3 e;
        QCOMPARE(e.model.EditType(), etString);
        QCOMPARE(e.model.UseReadOnlyColours(), true);
        QCOMPARE(e.model.Decimals(), 4);
        QCOMPARE(e.model.ZeroPad(), false);
        QCOMPARE(e.model.Commas(), false);
        QCOMPARE(e.model.BlankIfZero(), false);
        QCOMPARE(e.model.Monetary(), false);
        QCOMPARE(e.model.UseValues(), true);
        QCOMPARE(e.model.AsInteger(), 0);
        QCOMPARE(e.model.AsFloat(), 0.0L);
        QCOMPARE(e.model.AsDateTime(), 0.0);
        // Construction does not apply the colours.
        QCOMPARE(e.box.rebuilds, 0);
        QCOMPARE(e.model.Colour(), clWindow);
    }

    void newEditsTakeTheSharedReadOnlyColour() {
        // Set before the edit is built, because the model takes the shared colour over at
        // construction.
        SetEditReadOnlyColour(0x123456);
        Edit3 e;
        QCOMPARE(e.model.ReadOnlyOnColour(), TColor(0x123456));
    }

    void validKeys_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TEditType>("kind");
        QTest::addColumn<QString>("keys");
        // A locale's date separator joins minus and slash rather than replacing them: German dates
        // gain the point.
        QTest::newRow("etDate") << "us" << etDate << " -/0123456789@";
        QTest::newRow("etDate point") << "de" << etDate << " -./0123456789@";
        QTest::newRow("etTime") << "us" << etTime << " .0123456789:@";
        QTest::newRow("etCurrency") << "us" << etCurrency << " $()+,-.0123456789";
        // The thousands separator comes from the locale, so here the apostrophe is accepted and
        // the comma is not.
        QTest::newRow("etCurrency apostrophe") << "ch" << etCurrency << " $'()+-.0123456789";
        QTest::newRow("etHex") << "us" << etHex << "0123456789ABCDEFabcdef";
        QTest::newRow("etAVETMISS") << "us" << etAVETMISS << "0123456789@";
    }
    void validKeys() {
        QFETCH(QString, locale);
        QFETCH(TEditType, kind);
        QFETCH(QString, keys);
        // Must come before ValidKeysFor, which takes the separators in force at the time of the
        // call.
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(KeysOf(ValidKeysFor(kind, TKeySet())), keys);
    }

    void stringKeysAreEveryPrintableCharacter() {
        const TKeySet keys = ValidKeysFor(etString, TKeySet());
        QVERIFY(!keys.Contains(QChar(31)));
        for (int c = 32; c < 256; ++c)
            QVERIFY(keys.Contains(QChar(c)));
        QVERIFY(keys.Contains(QChar(0x20AC)));
    }

    void separatorsAboveLatin1() {
        SetFormatSettings(FormatTestLocales::French());
        const TKeySet keys = ValidKeysFor(etCurrency, TKeySet());
        // French groups digits with the narrow no-break space U+202F, above the range KeysOf
        // covers. The ordinary no-break space U+00A0 is not taken in its place.
        QVERIFY(keys.Contains(QChar(0x202F)));
        QVERIFY(keys.Contains(QLatin1Char(',')));
        QVERIFY(!keys.Contains(QChar(0x00A0)));
    }

    void numberKindsKeepEveryCharacter_data() {
        QTest::addColumn<TEditType>("kind");
        QTest::newRow("etPositive") << etPositive;
        QTest::newRow("etInteger") << etInteger;
        QTest::newRow("etPosReal") << etPosReal;
        QTest::newRow("etReal") << etReal;
    }
    void numberKindsKeepEveryCharacter() {
        QFETCH(TEditType, kind);
        // A character dropped from a number would join the digits on either side.
        const TKeySet keys = ValidKeysFor(kind, TKeySet());
        // With its comma dropped, 1,5 would become 15. KeysOf stops at 255, so the characters
        // beyond are checked separately.
        QCOMPARE(KeysOf(keys), KeysOf(ValidKeysFor(etString, TKeySet())));
        QVERIFY(keys.ContainsEverythingAbove255());
    }

    void choiceKeepsThePreviousKeys() {
        // etChoice brings no key set of its own and keeps whatever the kind before it had: hex
        // digits after etHex, then the date keys after etDate.
        Edit3 e(etHex);
        e.model.SetEditType(etChoice);
        QCOMPARE(KeysOf(e.model.ValidKeys()), QStringLiteral("0123456789ABCDEFabcdef"));
        e.model.SetEditType(etDate);
        e.model.SetEditType(etChoice);
        QCOMPARE(KeysOf(e.model.ValidKeys()), QStringLiteral(" -/0123456789@"));
    }

    void keysAreSetWhenTheKindIs() {
        Edit3 e(etDate);
        // The locale changes after the kind was set, and the key set stays as it was: slash in,
        // point out. SetEditType rebuilds it. The detour through etTime makes the second etDate a
        // real change of kind.
        SetFormatSettings(FormatTestLocales::German());
        QVERIFY(e.model.ValidKeys().Contains(QLatin1Char('/')));
        QVERIFY(!e.model.ValidKeys().Contains(QLatin1Char('.')));
        e.model.SetEditType(etTime);
        e.model.SetEditType(etDate);
        QVERIFY(e.model.ValidKeys().Contains(QLatin1Char('.')));
    }

    void keyFilter_data() {
        QTest::addColumn<TEditType>("kind");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<int>("action");
        QTest::newRow("positive digit") << etPositive << "" << QChar('5') << int(kaPass);
        // A sign is kept as typed, for the command to refuse a negative value visibly.
        QTest::newRow("positive minus") << etPositive << "" << QChar('-') << int(kaPass);
        QTest::newRow("posreal minus") << etPosReal << "" << QChar('-') << int(kaPass);
        QTest::newRow("positive letter") << etPositive << "" << QChar('a') << int(kaPass);
        QTest::newRow("positive point") << etPositive << "2" << QChar('.') << int(kaPass);
        // Backspace (8) and Ctrl+V (22) reach the filter as control characters and must pass, or
        // deleting and pasting would stop working.
        QTest::newRow("positive backspace") << etPositive << "12" << QChar(8) << int(kaPass);
        QTest::newRow("positive space") << etPositive << "" << QChar(' ') << int(kaPass);
        QTest::newRow("positive ctrl+v") << etPositive << "" << QChar(22) << int(kaPass);
        QTest::newRow("positive euro") << etPositive << "" << QChar(0x20AC) << int(kaPass);
        // Holds while EnterMovesFocus is on; with it off the same key passes.
        QTest::newRow("enter") << etPositive << "" << QChar(13) << int(kaNextField);
        QTest::newRow("real first point") << etReal << "15" << QChar('.') << int(kaPass);
        QTest::newRow("real second point") << etReal << "1.5" << QChar('.') << int(kaPass);
        QTest::newRow("posreal second point") << etPosReal << "1." << QChar('.') << int(kaPass);
        QTest::newRow("real comma in C") << etReal << "0" << QChar(',') << int(kaPass);
        QTest::newRow("real exponent e") << etReal << "2" << QChar('e') << int(kaPass);
        QTest::newRow("real exponent E") << etPosReal << "2" << QChar('E') << int(kaPass);
        QTest::newRow("real exponent sign") << etReal << "2e" << QChar('-') << int(kaPass);
        QTest::newRow("real letter") << etReal << "2" << QChar('x') << int(kaPass);
        // Currency refuses a second decimal point when the box holds one, unlike the real kinds,
        // where 1.5 followed by a point passes.
        QTest::newRow("currency second point")
            << etCurrency << ".5" << QChar('.') << int(kaSwallow);
        QTest::newRow("currency comma") << etCurrency << "1,000" << QChar(',') << int(kaPass);
        QTest::newRow("time second point") << etTime << "9.30" << QChar('.') << int(kaPass);
        QTest::newRow("string anything") << etString << "" << QChar(0x00E9) << int(kaPass);
        QTest::newRow("hex G") << etHex << "" << QChar('G') << int(kaSwallow);
        QTest::newRow("hex f") << etHex << "" << QChar('f') << int(kaPass);
    }
    void keyFilter() {
        QFETCH(TEditType, kind);
        QFETCH(QString, boxText);
        QFETCH(QChar, key);
        QFETCH(int, action);
        Edit3 e(kind);
        // FilterKey judges a key against the text already in the box, as the currency rows need,
        // so the box is filled first.
        e.Type(boxText);
        QCOMPARE(int(e.model.FilterKey(key)), action);
    }

    void enterPassesWhenItDoesNotMoveTheFocus() {
        Edit3 e(etReal);
        // Changed after the edit exists, so the switch has to be read at the key press, not at
        // construction.
        EnterMovesFocus = false;
        QCOMPARE(e.model.FilterKey(QChar(13)), kaPass);
    }

    void everyPointIsKeptInACommaLocale() {
        SetFormatSettings(FormatTestLocales::German());
        Edit3 e(etReal);
        e.Type(QStringLiteral("1,5"));
        QCOMPARE(e.model.FilterKey(QLatin1Char(',')), kaPass);
        QCOMPARE(e.model.FilterKey(QLatin1Char('.')), kaPass);
        // Kept, a second point makes a text that is no number: refused, never another number.
        e.Type(QStringLiteral("1,5,2"));
        e.Leave();
        QVERIFY(!e.model.Valid());
        QCOMPARE(e.box.text, QStringLiteral("1,5,2"));
    }

    // ---- Kind changes ------------------------------------------------------------------------

    void carryOver_data() {
        // The four results are read after the change of kind. In these rows AsInteger is 0 unless
        // the new kind is a whole number or a currency, and AsDateTime is 0 unless it is a date or
        // a time. A value that cannot be carried leaves 0 in all three.
        QTest::addColumn<TEditType>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TEditType>("to");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("integer");
        QTest::addColumn<Extended>("real");
        QTest::addColumn<double>("dateTime");
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. AsFloat
        // follows the rounded value.
        QTest::newRow("real 2.5 to positive")
            << etReal << "2.5" << etPositive << "2" << 2 << 2.0L << 0.0;
        QTest::newRow("real 3.5 to positive")
            << etReal << "3.5" << etPositive << "4" << 4 << 4.0L << 0.0;
        QTest::newRow("real -2.5 to integer")
            << etReal << "-2.5" << etInteger << "-2" << -2 << -2.0L << 0.0;
        // The sign is not checked: etPosReal keeps -2.5, as etPositive keeps -5 further down. The
        // text gains the default 4 decimals.
        QTest::newRow("real to real")
            << etReal << "-2.5" << etPosReal << "-2.5000" << 0 << -2.5L << 0.0;
        // Day 0 is 12/30/1899, so 2.75 is 1/1/1900 at 18:00. The date text drops the time of day
        // but the value keeps it.
        QTest::newRow("real to date")
            << etReal << "2.75" << etDate << "1/1/1900" << 0 << 2.75L << 2.75;
        QTest::newRow("real to time")
            << etReal << "0.75" << etTime << "18:00" << 0 << 0.75L << 0.75;
        // Currency is held in whole cents: 1.2351 is 123.51 cents and becomes 124, so the
        // remainder is gone from AsFloat too. In the next row 12.5 cents go to the even 12.
        QTest::newRow("real to currency")
            << etReal << "1.2351" << etCurrency << "1.24" << 124 << 1.24L << 0.0;
        QTest::newRow("real half cent to even")
            << etReal << "0.125" << etCurrency << "0.12" << 12 << 0.12L << 0.0;
        QTest::newRow("real to string") << etReal << "2.5" << etString << "2.5" << 0 << 2.5L << 0.0;
        QTest::newRow("integer to real")
            << etInteger << "7" << etReal << "7.0000" << 0 << 7.0L << 0.0;
        // An integer is taken as a count of cents, so 5 becomes 0.05, and currency to integer
        // turns 0.05 back into 5.
        QTest::newRow("integer to currency")
            << etInteger << "5" << etCurrency << "0.05" << 5 << 0.05L << 0.0;
        QTest::newRow("integer to date") << etInteger << "5" << etDate << "" << 0 << 0.0L << 0.0;
        QTest::newRow("integer to integer")
            << etInteger << "-5" << etPositive << "-5" << -5 << -5.0L << 0.0;
        // The hex edit keeps the text as it stands and takes AsFloat from it, so AsFloat is 5
        // while AsInteger is 0.
        QTest::newRow("integer to hex") << etInteger << "5" << etHex << "5" << 0 << 5.0L << 0.0;
        QTest::newRow("date to real")
            << etDate << "12/31/1899" << etReal << "1.0000" << 0 << 1.0L << 0.0;
        QTest::newRow("time to real")
            << etTime << "18:00" << etReal << "0.7500" << 0 << 0.75L << 0.0;
        QTest::newRow("date to integer")
            << etDate << "12/31/1899" << etInteger << "0" << 0 << 0.0L << 0.0;
        QTest::newRow("date to time")
            << etDate << "12/31/1899" << etTime << "0:00" << 0 << 1.0L << 1.0;
        // The value 0.75 has a time but falls on day 0, which is shown as an empty date.
        // AsDateTime still returns it.
        QTest::newRow("time to date") << etTime << "18:00" << etDate << "" << 0 << 0.75L << 0.75;
        QTest::newRow("currency to integer")
            << etCurrency << "0.05" << etPositive << "5" << 5 << 5.0L << 0.0;
        QTest::newRow("currency to real")
            << etCurrency << "123.45" << etReal << "123.4500" << 0 << 123.45L << 0.0;
        QTest::newRow("currency to date")
            << etCurrency << "1.00" << etDate << "" << 0 << 0.0L << 0.0;
        // A string is not read as a number on leaving the kind: even 2.5 starts the real edit at
        // 0.
        QTest::newRow("string to real")
            << etString << "2.5" << etReal << "0.0000" << 0 << 0.0L << 0.0;
        QTest::newRow("string to integer")
            << etString << "abc" << etInteger << "0" << 0 << 0.0L << 0.0;
    }
    void carryOver() {
        QFETCH(TEditType, from);
        QFETCH(QString, typed);
        QFETCH(TEditType, to);
        QFETCH(QString, shown);
        QFETCH(int, integer);
        QFETCH(Extended, real);
        QFETCH(double, dateTime);
        Edit3 e(from);
        // SetText reads the value at once, where typed text waits to be read, so SetEditType has a
        // current value to carry over.
        e.model.SetText(typed);
        e.model.SetEditType(to);
        QCOMPARE(e.box.text, shown);
        QCOMPARE(e.model.AsInteger(), integer);
        QCOMPARE(e.model.AsFloat(), real);
        QCOMPARE(e.model.AsDateTime(), dateTime);
    }

    void realToPositiveAndBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("back");
        QTest::newRow("half to even") << "2.5" << 2.5L << "2"
                                      << "2.500";
        QTest::newRow("sigma 3.7") << "3.7" << 3.7L << "4"
                                   << "3.700";
        QTest::newRow("A 1.96") << "1.96" << 1.96L << "2"
                                << "1.960";
        QTest::newRow("more digits than shown") << "1.23456789" << 1.23456789L << "1"
                                                << "1.235";
        // No digit of 1e-300 shows in 3 decimals, so the text switches to exponent form.
        QTest::newRow("tiny") << "1e-300" << 1e-300L << "0"
                              << "1.000e-300";
    }
    void realToPositiveAndBack() {
        // The whole-number view rounds what it shows; the real value stays behind it.
        QFETCH(QString, typed);
        QFETCH(Extended, value);
        QFETCH(QString, whole);
        QFETCH(QString, back);
        Edit3 e(etReal, 3);
        e.Type(typed);
        e.Leave();
        e.model.SetEditType(etPositive);
        QCOMPARE(e.box.text, whole);
        QCOMPARE(e.model.AsInteger(), whole.toInt());
        // Nothing was typed in the whole-number view, so the hidden real value returns: 3.7 shown
        // as 4 comes back as 3.700, not 4.000.
        e.model.SetEditType(etReal);
        QCOMPARE(e.box.text, back);
        QCOMPARE(e.model.AsFloat(), value);
        // A whole number typed in the view is what comes back.
        e.model.SetEditType(etPositive);
        e.Type(QStringLiteral("7"));
        e.Leave();
        e.model.SetEditType(etReal);
        QCOMPARE(e.box.text, QStringLiteral("7.000"));
        QCOMPARE(e.model.AsFloat(), 7.0L);
    }

    void floatThatDoesNotFitIn32Bits_data() {
        QTest::addColumn<Extended>("value");
        QTest::addColumn<TEditType>("to");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3e9 to integer") << 3e9L << etInteger << false << "3000000000";
        QTest::newRow("999999999999 to positive")
            << 999999999999.0L << etPositive << false << "999999999999";
        QTest::newRow("-3e9 to integer") << -3e9L << etInteger << false << "-3000000000";
        // In cents this is 3000000000, above 2147483647, although 30000000 itself would fit.
        QTest::newRow("3e7 to currency") << 3e7L << etCurrency << false << "30000000.00";
        // The range applies to the rounded value: 2147483647.4 rounds down to the largest int, and
        // -2147483648.5 goes to the even -2147483648, the smallest.
        QTest::newRow("largest whole number") << 2147483647.4L << etInteger << true << "2147483647";
        QTest::newRow("smallest whole number")
            << -2147483648.5L << etInteger << true << "-2147483648";
        QTest::newRow("half to even") << 2.5L << etInteger << true << "2";
    }
    void floatThatDoesNotFitIn32Bits() {
        // The kind changes whatever the value; one that does not fit shows its own digits and is
        // no value of the new kind, never a 0 of its own.
        QFETCH(Extended, value);
        QFETCH(TEditType, to);
        QFETCH(bool, valid);
        QFETCH(QString, shown);
        Edit3 e(etReal);
        e.model.SetAsFloat(value);
        e.model.SetEditType(to);
        QCOMPARE(e.model.EditType(), to);
        QCOMPARE(e.box.text, shown);
        QCOMPARE(e.model.Valid(), valid);
        if (!valid) {
            QCOMPARE(e.model.ReadError(), reNotWhole);
            QCOMPARE(e.model.ReadErrorMessage(QStringLiteral("n")),
                     QStringLiteral("n must be a whole number from -2147483648 to 2147483647"));
            // A refused value also reads as 0, so a caller has to ask Valid() to tell it from a
            // real zero.
            QCOMPARE(e.model.AsInteger(), 0);
        }
    }

    void commaLocaleRoundTrip() {
        SetFormatSettings(FormatTestLocales::German());
        Edit3 e(etReal, 2);
        e.Type(QStringLiteral("1234,567"));
        e.Leave();
        QCOMPARE(e.box.text, QStringLiteral("1234,57"));
        Edit3 c(etCurrency);
        c.model.SetCommas(true);
        c.model.SetMonetary(true);
        // Here the point groups and the comma divides: 1234.50 is 123450 cents. On output the
        // minus goes before the euro sign.
        c.Type(QStringLiteral("-1.234,5"));
        c.Leave();
        QCOMPARE(c.box.text, QString::fromUtf8("-€1.234,50"));
        QCOMPARE(c.model.AsCurrency(), -123450);
    }

    // ---- Read-only colours -------------------------------------------------------------------

    void readOnlyColours() {
        // One long sequence in which the steps start from the colours left by those before them,
        // so reordering or removing a line changes the later expectations.
        Edit3 e(etReal);
        e.model.SetReadOnlyOnColour(0x00FF00);
        QCOMPARE(e.model.Colour(), clWindow); // read-only is off
        e.model.SetReadOnly(true);
        QCOMPARE(e.model.Colour(), TColor(0x00FF00));
        e.model.SetReadOnlyOnColour(0x0000FF);
        QCOMPARE(e.model.Colour(), TColor(0x0000FF));
        e.model.SetReadOnly(false);
        QCOMPARE(e.model.Colour(), clWindow);
        e.model.SetReadOnlyOffColour(0x808080);
        QCOMPARE(e.model.Colour(), TColor(0x808080));
        e.model.SetUseReadOnlyColours(false);
        QCOMPARE(e.model.Colour(), clWindow); // NormalColour, from construction
        // With the read-only colours off, SetColour changes the current colour but not
        // NormalColour. The next SetReadOnly applies NormalColour again, so 0x123456 is lost and
        // has to be set once more below.
        e.model.SetColour(0x123456);
        e.model.SetReadOnly(true);
        QCOMPARE(e.model.Colour(), clWindow);
        e.model.SetReadOnly(false);
        e.model.SetColour(0x123456);
        e.model.SetUseReadOnlyColours(true); // copies the current colour into NormalColour
        QCOMPARE(e.model.NormalColour(), TColor(0x123456));
        QCOMPARE(e.model.Colour(), TColor(0x808080));
        e.model.SetUseReadOnlyColours(false);
        QCOMPARE(e.model.Colour(), TColor(0x123456));
    }

    void edit2UsesTheNormalColourUntilColoursAreOn() {
        FakeBox box;
        TVKMEditModel edit2(box, TVKMEditModel::lvEdit2);
        edit2.SetReadOnly(true);
        QCOMPARE(edit2.Colour(), clWindow);
        QVERIFY(box.rebuilds >= 1);
        // The edit is already read-only here, so turning the colours on must apply the read-only
        // colour without another SetReadOnly.
        edit2.SetUseReadOnlyColours(true);
        QCOMPARE(edit2.Colour(), DefaultEditReadOnlyColour);
    }
};

// Needs no GUI application, since the model works on a fake box. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEditModel)
#include "tst_edit_model.moc"
