// The integer and plain text routines of VKMConvert and the locale reading of VKMGlobals. The
// floating routines are in tst_convert_float.

#include "FormatTestLocales.h"
#include "VKMConvert.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>

// Checks conversions between integers and text, the padding and cutting of plain text, and the
// format settings read from a locale. Most tests are tables: a _data slot lists inputs with the
// expected results, and the slot of the same name runs once per row. The routines work on
// program-wide format settings and a pad character, so the US settings are pinned before the first
// test and both values are restored after each row. A test may therefore change these two freely,
// but has to restore any other global itself.
class TestConvert : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the standard paths at separate test folders, away from the user's own
    // files. The settings are pinned here too because cleanup() first runs after a test.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SetFormatSettings(FormatTestLocales::Us());
    }
    // Runs after every row, including one that failed and returned early, so a German or French
    // row cannot affect the next test.
    void cleanup() {
        SetFormatSettings(FormatTestLocales::Us());
        PadChar = QLatin1Char(' ');
    }

    // Space padding, a minus sign and the light greyish blue of read-only fields, until the
    // program's preferences change them.
    void globalsStartAtTheirDefaults() {
        // Slots run in the order of their declaration, and this one has to stay the first test:
        // after a cleanup() the pad character would be the restored one and no longer the start
        // value.
        QCOMPARE(PadChar, QLatin1Char(' '));
        QCOMPARE(NegativeInBrackets, false);
        QCOMPARE(EditReadOnlyColour, TColor(0xCCBDB5));
        // The colour is packed with red in the lowest byte: 0xB5 is 181, 0xBD is 189 and 0xCC is
        // 204, which makes blue the strongest part.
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
        // Each separator is checked twice, against what Qt reports for the locale and against the
        // character in the table. The second check catches a locale that Qt resolved to something
        // else.
        QCOMPARE(s.DecimalSeparator, qlocale.decimalPoint().at(0));
        QCOMPARE(s.ThousandSeparator, qlocale.groupSeparator().at(0));
        QCOMPARE(s.DecimalSeparator, decimal);
        QCOMPARE(s.ThousandSeparator, thousands);
        QCOMPARE(s.DateSeparator, date);
        QCOMPARE(s.CurrencyString, qlocale.currencySymbol(QLocale::CurrencySymbol));
        // Collects each letter of the date format once, in upper case and in order of appearance:
        // "M/d/yyyy" gives "MDY" and "dd/MM/yyyy" gives "DMY". One-digit and two-digit forms thus
        // count as the same order.
        QString fields;
        for (QChar ch : s.ShortDateFormat)
            if (ch.isLetter() && !fields.contains(ch.toUpper()))
                fields += ch.toUpper();
        QCOMPARE(fields, order);
        // The format keeps "/" as a placeholder in every locale, even where the date separator is
        // "." or "-". The real separator is held only in DateSeparator.
        QCOMPARE(s.ShortDateFormat.count(QLatin1Char('/')), 2);
    }

    void textToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("spaces only") << "   " << 0;
        QTest::newRow("42") << "42" << 42;
        QTest::newRow("two spaces 42") << "  42" << 42;
        // Blanks are skipped in front of a number, but one behind it makes the whole text invalid.
        QTest::newRow("42 space") << "42 " << 0;
        QTest::newRow("+7") << "+7" << 7;
        QTest::newRow("-7") << "-7" << -7;
        QTest::newRow("space between sign") << "- 7" << 0;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("two signs") << "--7" << 0;
        QTest::newRow("max") << "2147483647" << INT_MAX;
        // One past the largest int gives 0. The value is neither clamped to the limit nor wrapped
        // round to a negative number.
        QTest::newRow("max+1") << "2147483648" << 0;
        QTest::newRow("min") << "-2147483648" << INT_MIN;
        QTest::newRow("min-1") << "-2147483649" << 0;
        // The value decides, not the number of digits: these 22 digits are a valid 42, while the
        // 400 nines of the next row must give 0 however far they run past the range.
        QTest::newRow("leading zeros") << "0000000000000000000042" << 42;
        QTest::newRow("long digit run") << QString(400, QLatin1Char('9')) << 0;
        QTest::newRow("$1F") << "$1F" << 31;
        QTest::newRow("$1f") << "$1f" << 31;
        QTest::newRow("  $ff") << "  $ff" << 255;
        QTest::newRow("$7FFFFFFF") << "$7FFFFFFF" << INT_MAX;
        // Hexadecimal text is read as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is the
        // smallest int. $100000000 needs a 33rd bit and gives 0, while leading zeros do not count
        // towards the limit.
        QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << -1;
        QTest::newRow("$80000000") << "$80000000" << INT_MIN;
        QTest::newRow("$100000000") << "$100000000" << 0;
        QTest::newRow("$000000001F") << "$000000001F" << 31;
        QTest::newRow("$ alone") << "$" << 0;
        // A sign is accepted only with decimal digits, and "$" is the only hexadecimal prefix, so
        // "0x1F" fails as well.
        QTest::newRow("-$1F") << "-$1F" << 0;
        QTest::newRow("$1G") << "$1G" << 0;
        QTest::newRow("0x1F") << "0x1F" << 0;
        // Grouped text is refused although the comma is the thousands separator in force here.
        // What IntToGroupedText writes with separators can't be read back with TextToInt.
        QTest::newRow("1,000") << "1,000" << 0;
        QTest::newRow("1.0") << "1.0" << 0;
        // Only the space counts as a leading blank, and only the digits 0 to 9 of ASCII count as
        // digits, as the two rows after this one show.
        QTest::newRow("tab") << "\t42" << 0;
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF14\uFF12") << 0;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0664") << 0;
        // The length of 3 is passed explicitly because the text would otherwise end at the NUL and
        // be read as a valid 4.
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
        // Every spelling of zero has to hold a value. An empty optional is not equal to one that
        // holds 0, so the comparison tells the two apart.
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
        // Reading the text back must give the same number over the whole range, including the
        // smallest int, whose magnitude does not fit in an int.
        QCOMPARE(TextToInt(IntToText(value)), value);
    }

    void intToGroupedText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << "us" << 0 << "0";
        QTest::newRow("999") << "us" << 999 << "999";
        // The sign is not counted as a digit when the groups are formed; otherwise this would be
        // "-,999" and -123456 would start with "-,123".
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
        // ByName falls back to the US settings for a name it does not know, which is how "us"
        // works. A misspelt name in the table would therefore test the US format unnoticed.
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(IntToGroupedText(value), expected);
    }
    void intToGroupedTextBeyond32Bits() {
        // Memory sizes in kilobytes pass the 32-bit range on large machines.
        QCOMPARE(IntToGroupedText(std::int64_t(5368709120)), QStringLiteral("5,368,709,120"));
        // The magnitude of this number is one more than the largest 64-bit int, so the digits
        // can't come from simply negating the value.
        QCOMPARE(IntToGroupedText(std::numeric_limits<std::int64_t>::min()),
                 QStringLiteral("-9,223,372,036,854,775,808"));
    }

    // The result has exactly the asked number of characters: short numbers are filled on the left,
    // long ones lose their end, so 12345 in 3 becomes "123". A width of zero or less gives an
    // empty text.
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
        // The sign belongs to the text being padded, so the zeros go in front of it: "00-5" and
        // not "-005".
        QTest::newRow("-5 in 4") << -5 << 4 << "  -5"
                                 << "00-5";
        QTest::newRow("-12345 in 3") << -12345 << 3 << "-12"
                                     << "-12";
        QTest::newRow("-5 in 1") << -5 << 1 << "-"
                                 << "-";
        // The number takes 11 characters, which leaves 244 of the 255 for padding.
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

    // The pad character applies to IntToWidthText alone; IntToZeroText keeps filling with "0". The
    // cleanup puts the space back.
    void padCharFillsWidthTexts() {
        PadChar = QLatin1Char('*');
        QCOMPARE(IntToWidthText(7, 3), QStringLiteral("**7"));
        QCOMPARE(IntToZeroText(7, 3), QStringLiteral("007"));
    }

    void plainTextRoutines() {
        QCOMPARE(LeftText(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
        QCOMPARE(LeftText(QStringLiteral("ab"), 3), QStringLiteral("ab"));
        QCOMPARE(LeftText(QStringLiteral("ab"), 0), QString());
        // Extreme counts must act like any other negative or oversized one: INT_MIN takes nothing
        // and INT_MAX takes the whole text.
        QCOMPARE(LeftText(QStringLiteral("ab"), INT_MIN), QString());
        QCOMPARE(LeftText(QStringLiteral("ab"), INT_MAX), QStringLiteral("ab"));
        QCOMPARE(ReplaceChar(QStringLiteral("1.2.3"), '.', ':'), QStringLiteral("1:2:3"));
        QCOMPARE(ReplaceChar(QString(), '.', ':'), QString());
        QCOMPARE(ReplaceChar(QStringLiteral("a.b"), '.', '.'), QStringLiteral("a.b"));
        QCOMPARE(RepeatChar('x', 3), QStringLiteral("xxx"));
        QCOMPARE(RepeatChar('x', 0), QString());
        QCOMPARE(RepeatChar('x', -1), QString());
        QCOMPARE(PadLeft(QStringLiteral("7"), '0', 3), QStringLiteral("007"));
        // PadLeft only ever adds characters. A text already longer than the width comes back
        // whole, whereas the width routines above cut it.
        QCOMPARE(PadLeft(QStringLiteral("1234"), '0', 3), QStringLiteral("1234"));
        // Subtracting the length from this width would overflow an int, so it guards the order of
        // comparing and subtracting.
        QCOMPARE(PadLeft(QStringLiteral("12"), '0', INT_MIN), QStringLiteral("12"));
        QCOMPARE(PadLeft(QString(), ' ', 2), QStringLiteral("  "));
    }
};

// The guiless main creates only a core application, so these tests run without a display and must
// not use widgets.
QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
