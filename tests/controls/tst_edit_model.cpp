// The typed edit's model without a window: kind, key filter, stored values, text and
// value writes, kind changes with the carry-over table, format options, read-only colours.

#include "FormatTestLocales.h"
#include "VKMEditModel.h"

#include <QStandardPaths>
#include <QTest>

#include <climits>
#include <limits>

Q_DECLARE_METATYPE(Extended)
Q_DECLARE_METATYPE(TEditType)

namespace {

// A plain text as the edit box, counting what the model does to it.
class FakeBox : public TVKMEditBox {
public:
    QString text;
    int maxLength = 0;
    int writes = 0;
    int rebuilds = 0;

    QString BoxText() const override { return text; }
    void SetBoxText(const QString &Text) override {
        text = Text;
        ++writes;
    }
    int BoxMaxLength() const override { return maxLength; }
    void RebuildBox() override { ++rebuilds; }
};

// A TVKMEdit3 model of Kind, as a form sets it up.
struct Edit3 {
    FakeBox box;
    TVKMEditModel model{box, TVKMEditModel::lvEdit3};
    explicit Edit3(TEditType Kind = etString, int Decimals = 4) {
        model.SetDecimals(Decimals);
        model.SetEditType(Kind);
    }
    // The user types: the box changes behind the model's back.
    void Type(const QString &Text) { box.text = Text; }
    // Focus loss.
    void Leave() { model.Rerender(); }
};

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
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        SetFormatSettings(FormatTestLocales::Us());
        EnterMovesFocus = true;
        SetEditReadOnlyColour(DefaultEditReadOnlyColour);
    }

    void initialValues() {
        FakeBox box2;
        TVKMEditModel edit2(box2, TVKMEditModel::lvEdit2);
        QCOMPARE(edit2.EditType(), etPositive);
        QCOMPARE(edit2.Alignment(), taLeftJustify);
        QCOMPARE(edit2.UseReadOnlyColours(), false);
        QCOMPARE(edit2.ReadOnlyOnColour(), TColor(0xCCBDB5));
        QCOMPARE(edit2.ReadOnlyOffColour(), clWindow);
        QCOMPARE(edit2.ReadOnly(), false);
        QCOMPARE(KeysOf(edit2.ValidKeys()), QStringLiteral("0123456789"));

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
        SetEditReadOnlyColour(0x123456);
        Edit3 e;
        QCOMPARE(e.model.ReadOnlyOnColour(), TColor(0x123456));
    }

    void validKeys_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TEditType>("kind");
        QTest::addColumn<QString>("keys");
        QTest::newRow("etPositive") << "us" << etPositive << "0123456789";
        QTest::newRow("etInteger") << "us" << etInteger << "+-0123456789";
        QTest::newRow("etPosReal") << "us" << etPosReal << ".0123456789";
        QTest::newRow("etReal") << "us" << etReal << "+-.0123456789";
        QTest::newRow("etReal comma") << "de" << etReal << "+,-0123456789";
        QTest::newRow("etDate") << "us" << etDate << " -/0123456789@";
        QTest::newRow("etDate point") << "de" << etDate << " -./0123456789@";
        QTest::newRow("etTime") << "us" << etTime << " .0123456789:@";
        QTest::newRow("etCurrency") << "us" << etCurrency << " $()+,-.0123456789";
        QTest::newRow("etCurrency apostrophe") << "ch" << etCurrency << " $'()+-.0123456789";
        QTest::newRow("etHex") << "us" << etHex << "0123456789ABCDEFabcdef";
        QTest::newRow("etAVETMISS") << "us" << etAVETMISS << "0123456789@";
    }
    void validKeys() {
        QFETCH(QString, locale);
        QFETCH(TEditType, kind);
        QFETCH(QString, keys);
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
        QVERIFY(keys.Contains(QChar(0x202F)));
        QVERIFY(keys.Contains(QLatin1Char(',')));
        QVERIFY(!keys.Contains(QChar(0x00A0)));
    }

    void choiceKeepsThePreviousKeys() {
        Edit3 e(etHex);
        e.model.SetEditType(etChoice);
        QCOMPARE(KeysOf(e.model.ValidKeys()), QStringLiteral("0123456789ABCDEFabcdef"));
        e.model.SetEditType(etReal);
        e.model.SetEditType(etChoice);
        QCOMPARE(KeysOf(e.model.ValidKeys()), QStringLiteral("+-.0123456789"));
    }

    void keysAreSetWhenTheKindIs() {
        Edit3 e(etReal);
        SetFormatSettings(FormatTestLocales::German());
        QVERIFY(e.model.ValidKeys().Contains(QLatin1Char('.')));
        QVERIFY(!e.model.ValidKeys().Contains(QLatin1Char(',')));
        e.model.SetEditType(etPosReal);
        QVERIFY(e.model.ValidKeys().Contains(QLatin1Char(',')));
    }

    void keyFilter_data() {
        QTest::addColumn<TEditType>("kind");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<int>("action");
        QTest::newRow("positive digit") << etPositive << "" << QChar('5') << int(kaPass);
        QTest::newRow("positive minus") << etPositive << "" << QChar('-') << int(kaSwallow);
        QTest::newRow("positive letter") << etPositive << "" << QChar('a') << int(kaSwallow);
        QTest::newRow("positive point") << etPositive << "" << QChar('.') << int(kaSwallow);
        QTest::newRow("positive backspace") << etPositive << "12" << QChar(8) << int(kaPass);
        QTest::newRow("positive space") << etPositive << "" << QChar(' ') << int(kaPass);
        QTest::newRow("positive ctrl+v") << etPositive << "" << QChar(22) << int(kaPass);
        QTest::newRow("positive euro") << etPositive << "" << QChar(0x20AC) << int(kaSwallow);
        QTest::newRow("enter") << etPositive << "" << QChar(13) << int(kaNextField);
        QTest::newRow("real first point") << etReal << "15" << QChar('.') << int(kaPass);
        QTest::newRow("real second point") << etReal << "1.5" << QChar('.') << int(kaSwallow);
        QTest::newRow("posreal second point") << etPosReal << "1." << QChar('.') << int(kaSwallow);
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
        e.Type(boxText);
        QCOMPARE(int(e.model.FilterKey(key)), action);
    }

    void enterPassesWhenItDoesNotMoveTheFocus() {
        Edit3 e(etReal);
        EnterMovesFocus = false;
        QCOMPARE(e.model.FilterKey(QChar(13)), kaPass);
    }

    void secondDecimalSeparatorInACommaLocale() {
        SetFormatSettings(FormatTestLocales::German());
        Edit3 e(etReal);
        e.Type(QStringLiteral("1,5"));
        QCOMPARE(e.model.FilterKey(QLatin1Char(',')), kaSwallow);
        QCOMPARE(e.model.FilterKey(QLatin1Char('.')), kaSwallow); // not a key of this kind
        e.Type(QStringLiteral("15"));
        QCOMPARE(e.model.FilterKey(QLatin1Char(',')), kaPass);
    }

    // ---- Reading, formatting and the value writes ---------------------------------------------

    void focusLoss_data() {
        QTest::addColumn<TEditType>("kind");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2 in 7 decimals") << etReal << 7 << "2"
                                         << "2.0000000";
        QTest::newRow("letters in 7 decimals") << etReal << 7 << "abc"
                                               << "0.0000000";
        QTest::newRow("pi") << etPosReal << 4 << "3.14159"
                            << "3.1416";
        QTest::newRow("integer") << etInteger << 4 << " -42"
                                 << "-42";
        QTest::newRow("integer unreadable") << etInteger << 4 << "4 2"
                                            << "0";
        QTest::newRow("date") << etDate << 4 << "12-31-1899"
                              << "12/31/1899";
        QTest::newRow("date unreadable") << etDate << 4 << "31/31/31"
                                         << "";
        QTest::newRow("time") << etTime << 4 << "9.5"
                              << "9:05";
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
        QCOMPARE(e.model.CachedText(), shown);
    }

    void valueFollowsTheTextOnlyOnReading() {
        Edit3 e(etReal, 2);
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
        e.model.SetAsFloat(0.00000005L);
        QCOMPARE(e.box.text, QStringLiteral("0.0000001"));
        e.Leave();
        QCOMPARE(e.model.AsFloat(), 0.00000005L);
        e.model.SetDecimals(0);
        QCOMPARE(e.box.text, QStringLiteral("0"));
        e.model.SetDecimals(10);
        QCOMPARE(e.box.text, QStringLiteral("0.0000000500"));
        QCOMPARE(e.model.AsFloat(), 0.00000005L);
        // A typed value too.
        e.Type(QStringLiteral("0.2706705664732254"));
        e.Leave();
        QCOMPARE(e.box.text, QStringLiteral("0.2706705665"));
        e.model.SetDecimals(7);
        e.model.SetDecimals(10);
        QCOMPARE(e.box.text, QStringLiteral("0.2706705665"));
        QCOMPARE(e.model.AsFloat(), 0.2706705664732254L);
    }

    void aTextIsReadOnlyWhenTheUserChangedIt() {
        Edit3 e(etReal, 1);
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
        e.model.SetText(QString());
        QCOMPARE(e.model.AsFloat(), 0.0L);
        e.model.SetDecimals(3);
        e.Leave();
        QCOMPARE(e.box.text, QString());
        e.model.SetAsFloat(0); // unchanged value: nothing to show
        QCOMPARE(e.box.text, QString());
        e.model.SetAsFloat(0.5L);
        QCOMPARE(e.box.text, QStringLiteral("0.500"));
        // Emptied by the user, it reads 0 and shows so on leaving.
        e.Type(QString());
        e.Leave();
        QCOMPARE(e.box.text, QStringLiteral("0.000"));
    }

    void aValueNoTextCanShowIsZero() {
        Edit3 e(etReal, 2);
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
        e.model.SetAsFloat(5e-7L);
        QCOMPARE(e.box.text, QString());
        // Shown blank, the value itself stays.
        QCOMPARE(e.model.AsFloat(), 5e-7L);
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
        e.model.SetAsFloat(0);
        QCOMPARE(e.box.text, QString());
        e.model.Reformat();
        QCOMPARE(e.box.text, QStringLiteral("0.0000"));
    }

    void currencyAsFloat() {
        Edit3 e(etCurrency);
        e.model.SetAsCurrency(12345);
        QCOMPARE(e.box.text, QStringLiteral("123.45"));
        QCOMPARE(e.model.AsFloat(), 123.45L);
        QCOMPARE(e.model.AsInteger(), 12345);
    }

    void writingTheOtherKindsValue() {
        Edit3 e(etCurrency);
        e.model.SetAsCurrency(500);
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
        e.model.SetUseValues(false);
        QCOMPARE(e.model.AsInteger(), 0);
        e.model.SetAsInteger(9);
        QCOMPARE(e.model.AsInteger(), 0);
        QCOMPARE(e.box.text, QStringLiteral("5"));
        e.Type(QStringLiteral("12abc"));
        e.Leave(); // a filtered text box: the text stays as typed
        QCOMPARE(e.box.text, QStringLiteral("12abc"));
        e.model.SetUseValues(true);
        QCOMPARE(e.model.AsInteger(), 0);
        e.Type(QStringLiteral("12"));
        e.model.SetUseValues(false);
        e.model.SetUseValues(true);
        QCOMPARE(e.model.AsInteger(), 12);
    }

    void unchangedWritesDoNothing() {
        Edit3 e(etReal, 2);
        e.model.SetAsFloat(1.5L);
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
        QTest::newRow("commas currency") << etCurrency << 123456789 << "Commas"
                                         << "1,234,567.89";
        QTest::newRow("monetary") << etCurrency << -5 << "Monetary"
                                  << "-$0.05";
        QTest::newRow("monetary commas") << etCurrency << 123456789 << "Monetary+Commas"
                                         << "$1,234,567.89";
        QTest::newRow("zero pad") << etPositive << 42 << "ZeroPad"
                                  << "00042";
        QTest::newRow("zero pad negative") << etInteger << -42 << "ZeroPad"
                                           << "00-42";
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
        e.box.maxLength = 5;
        if (kind == etCurrency)
            e.model.SetAsCurrency(value);
        else
            e.model.SetAsInteger(value);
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
        e.model.SetDecimals(300);
        QCOMPARE(e.model.Decimals(), 255);
        QCOMPARE(e.box.text, QStringLiteral("1.250000000000000000"));
        Edit3 i(etInteger);
        i.model.SetAsInteger(5);
        const int writes = i.box.writes;
        i.model.SetDecimals(7);
        QCOMPARE(i.box.writes, writes);
    }

    void currencyOverflowEscapesReadValue() {
        Edit3 e(etCurrency);
        e.model.SetAsCurrency(100);
        e.Type(QStringLiteral("99999999999"));
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, e.model.ReadValue());
        e.Type(QString(300, '1'));
        QVERIFY_THROWS_EXCEPTION(ERangeError, e.model.ReadValue());
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, e.model.SetText(QStringLiteral("21474836.48")));
    }

    // ---- Kind changes ------------------------------------------------------------------------

    void carryOver_data() {
        QTest::addColumn<TEditType>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TEditType>("to");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("integer");
        QTest::addColumn<Extended>("real");
        QTest::addColumn<double>("dateTime");
        QTest::newRow("real 2.5 to positive")
            << etReal << "2.5" << etPositive << "2" << 2 << 2.0L << 0.0;
        QTest::newRow("real 3.5 to positive")
            << etReal << "3.5" << etPositive << "4" << 4 << 4.0L << 0.0;
        QTest::newRow("real -2.5 to integer")
            << etReal << "-2.5" << etInteger << "-2" << -2 << -2.0L << 0.0;
        QTest::newRow("real to real")
            << etReal << "-2.5" << etPosReal << "-2.5000" << 0 << -2.5L << 0.0;
        QTest::newRow("real to date")
            << etReal << "2.75" << etDate << "1/1/1900" << 0 << 2.75L << 2.75;
        QTest::newRow("real to time")
            << etReal << "0.75" << etTime << "18:00" << 0 << 0.75L << 0.75;
        QTest::newRow("real to currency")
            << etReal << "1.2351" << etCurrency << "1.24" << 124 << 1.24L << 0.0;
        QTest::newRow("real half cent to even")
            << etReal << "0.125" << etCurrency << "0.12" << 12 << 0.12L << 0.0;
        QTest::newRow("real to string") << etReal << "2.5" << etString << "2.5" << 0 << 2.5L << 0.0;
        QTest::newRow("integer to real")
            << etInteger << "7" << etReal << "7.0000" << 0 << 7.0L << 0.0;
        QTest::newRow("integer to currency")
            << etInteger << "5" << etCurrency << "0.05" << 5 << 0.05L << 0.0;
        QTest::newRow("integer to date") << etInteger << "5" << etDate << "" << 0 << 0.0L << 0.0;
        QTest::newRow("integer to integer")
            << etInteger << "-5" << etPositive << "-5" << -5 << -5.0L << 0.0;
        QTest::newRow("integer to hex") << etInteger << "5" << etHex << "5" << 0 << 5.0L << 0.0;
        QTest::newRow("date to real")
            << etDate << "12/31/1899" << etReal << "1.0000" << 0 << 1.0L << 0.0;
        QTest::newRow("time to real")
            << etTime << "18:00" << etReal << "0.7500" << 0 << 0.75L << 0.0;
        QTest::newRow("date to integer")
            << etDate << "12/31/1899" << etInteger << "0" << 0 << 0.0L << 0.0;
        QTest::newRow("date to time")
            << etDate << "12/31/1899" << etTime << "0:00" << 0 << 1.0L << 1.0;
        QTest::newRow("time to date") << etTime << "18:00" << etDate << "" << 0 << 0.75L << 0.75;
        QTest::newRow("currency to integer")
            << etCurrency << "0.05" << etPositive << "5" << 5 << 5.0L << 0.0;
        QTest::newRow("currency to real")
            << etCurrency << "123.45" << etReal << "123.4500" << 0 << 123.45L << 0.0;
        QTest::newRow("currency to date")
            << etCurrency << "1.00" << etDate << "" << 0 << 0.0L << 0.0;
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
        e.model.SetText(typed);
        e.model.SetEditType(to);
        QCOMPARE(e.box.text, shown);
        QCOMPARE(e.model.AsInteger(), integer);
        QCOMPARE(e.model.AsFloat(), real);
        QCOMPARE(e.model.AsDateTime(), dateTime);
    }

    void realToPositiveAndBack() {
        Edit3 e(etReal, 3);
        e.model.SetAsFloat(2.5L);
        e.model.SetEditType(etPositive);
        QCOMPARE(e.box.text, QStringLiteral("2"));
        e.model.SetEditType(etReal);
        QCOMPARE(e.box.text, QStringLiteral("2.000"));
        QCOMPARE(e.model.AsFloat(), 2.0L);
    }

    void floatThatDoesNotFitIn32Bits_data() {
        QTest::addColumn<Extended>("value");
        QTest::addColumn<TEditType>("to");
        QTest::addColumn<bool>("carried");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3e9 to integer") << 3e9L << etInteger << false << "0";
        QTest::newRow("999999999999 to positive") << 999999999999.0L << etPositive << false << "0";
        QTest::newRow("-3e9 to integer") << -3e9L << etInteger << false << "0";
        QTest::newRow("3e7 to currency") << 3e7L << etCurrency << false << "0.00";
        QTest::newRow("largest whole number") << 2147483647.4L << etInteger << true << "2147483647";
        QTest::newRow("smallest whole number")
            << -2147483648.5L << etInteger << true << "-2147483648";
        QTest::newRow("half to even") << 2.5L << etInteger << true << "2";
    }
    void floatThatDoesNotFitIn32Bits() {
        // The kind changes whatever the value; one that does not fit leaves 0 behind.
        QFETCH(Extended, value);
        QFETCH(TEditType, to);
        QFETCH(bool, carried);
        QFETCH(QString, shown);
        Edit3 e(etReal);
        e.model.SetAsFloat(value);
        QCOMPARE(e.model.SetEditType(to), carried);
        QCOMPARE(e.model.EditType(), to);
        QCOMPARE(e.box.text, shown);
        if (!carried)
            QCOMPARE(TVKMEditModel::CarryOverError(),
                     QStringLiteral("Invalid floating point operation"));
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
        c.Type(QStringLiteral("-1.234,5"));
        c.Leave();
        QCOMPARE(c.box.text, QString::fromUtf8("-€1.234,50"));
        QCOMPARE(c.model.AsCurrency(), -123450);
    }

    // ---- Read-only colours -------------------------------------------------------------------

    void readOnlyColours() {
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
        edit2.SetUseReadOnlyColours(true);
        QCOMPARE(edit2.Colour(), DefaultEditReadOnlyColour);
    }
};

QTEST_GUILESS_MAIN(TestEditModel)
#include "tst_edit_model.moc"
