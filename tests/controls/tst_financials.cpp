// Money amounts of VKMFinancials.

#include "FormatTestLocales.h"
#include "VKMFinancials.h"

#include <QStandardPaths>
#include <QTest>

#include <climits>

// Checks the conversion between int cent amounts and text in both directions: four writers that
// differ in grouping and currency sign, and the reader TextToCents with its two exceptions. The
// data functions supply rows, and the matching slots install the row's locale with
// SetFormatSettings, convert and compare. The writers and the reader depend on two settings shared
// by the whole process, the format settings and NegativeInBrackets, so both must be set before a
// conversion is called. roundTrip() joins the two directions by feeding the writers' output back
// to the reader.
class TestFinancials : public QObject {
    Q_OBJECT

private slots:
    // Test mode redirects the standard paths to separate test locations, so a run neither reads
    // nor changes the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each data row, not just once per function. A row that installs
    // another locale therefore can't leak into the next one, and tests such as
    // textToCentsOverflows(), which never choose a locale, can rely on the US one.
    void init() {
        SetFormatSettings(FormatTestLocales::Us());
        NegativeInBrackets = false;
    }
    void cleanup() { NegativeInBrackets = false; }

    // Qt Test calls this once and then runs formats() for each row. Values are streamed in the
    // order of the columns, and their types must match exactly, so a new column has to be filled
    // in every row.
    void formats_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("brackets");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("groupedMoney");
        QTest::newRow("7") << "us" << false << 7 << "0.07"
                           << "0.07"
                           << "$0.07"
                           << "$0.07";
        QTest::newRow("-5") << "us" << false << -5 << "-0.05"
                            << "-0.05"
                            << "-$0.05"
                            << "-$0.05";
        QTest::newRow("12345") << "us" << false << 12345 << "123.45"
                               << "123.45"
                               << "$123.45"
                               << "$123.45";
        QTest::newRow("0") << "us" << false << 0 << "0.00"
                           << "0.00"
                           << "$0.00"
                           << "$0.00";
        QTest::newRow("100") << "us" << false << 100 << "1.00"
                             << "1.00"
                             << "$1.00"
                             << "$1.00";
        QTest::newRow("110") << "us" << false << 110 << "1.10"
                             << "1.10"
                             << "$1.10"
                             << "$1.10";
        QTest::newRow("123456789") << "us" << false << 123456789 << "1234567.89"
                                   << "1,234,567.89"
                                   << "$1234567.89"
                                   << "$1,234,567.89";
        QTest::newRow("max") << "us" << false << INT_MAX << "21474836.47"
                             << "21,474,836.47"
                             << "$21474836.47"
                             << "$21,474,836.47";
        // INT_MIN has no positive counterpart in an int, so a writer that simply negated the
        // amount before splitting off the cents would overflow here.
        QTest::newRow("min") << "us" << false << INT_MIN << "-21474836.48"
                             << "-21,474,836.48"
                             << "-$21474836.48"
                             << "-$21,474,836.48";
        QTest::newRow("brackets -5") << "us" << true << -5 << "(0.05)"
                                     << "(0.05)"
                                     << "($0.05)"
                                     << "($0.05)";
        // With brackets on, a positive amount ends in a space where a negative one has its closing
        // bracket: "0.05 " against "(0.05)". The last digits thus stay in line when the texts are
        // right-aligned in a fixed-width font.
        QTest::newRow("brackets 5") << "us" << true << 5 << "0.05 "
                                    << "0.05 "
                                    << "$0.05 "
                                    << "$0.05 ";
        QTest::newRow("brackets -123456789") << "us" << true << -123456789 << "(1234567.89)"
                                             << "(1,234,567.89)"
                                             << "($1234567.89)"
                                             << "($1,234,567.89)";
        QTest::newRow("comma locale") << "de" << false << -123456789 << "-1234567,89"
                                      << "-1.234.567,89" << QString::fromUtf8("-€1234567,89")
                                      << QString::fromUtf8("-€1.234.567,89");
        QTest::newRow("narrow space")
            << "fr" << false << 123456789 << "1234567,89"
            << QString::fromUtf8("1\u202F234\u202F567,89") << QString::fromUtf8("€1234567,89")
            << QString::fromUtf8("€1\u202F234\u202F567,89");
        // Combines a currency sign of several letters with brackets: the opening bracket comes
        // before CHF, and no space separates CHF from the digits.
        QTest::newRow("apostrophe") << "ch" << true << -123456 << "(1234.56)"
                                    << "(1'234.56)"
                                    << "(CHF1234.56)"
                                    << "(CHF1'234.56)";
    }
    void formats() {
        QFETCH(QString, locale);
        QFETCH(bool, brackets);
        QFETCH(int, amount);
        QFETCH(QString, plain);
        QFETCH(QString, grouped);
        QFETCH(QString, money);
        QFETCH(QString, groupedMoney);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        NegativeInBrackets = brackets;
        QCOMPARE(CentsToText(amount), plain);
        QCOMPARE(CentsToGroupedText(amount), grouped);
        QCOMPARE(CentsToMoneyText(amount), money);
        QCOMPARE(CentsToGroupedMoneyText(amount), groupedMoney);
    }

    // These rows fix the reader's rules. Decimals count by position, so 1.2 is 120 cents and 1.05
    // is 105, and a third decimal is cut off, not rounded. Brackets or a leading minus make the
    // amount negative. Characters that mean nothing to the reader are skipped instead of rejected,
    // which is why a text without usable digits gives 0 and no error.
    void textToCents_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << "us"
                               << "" << 0;
        QTest::newRow("(12.50)") << "us"
                                 << "(12.50)" << -1250;
        QTest::newRow("12-") << "us"
                             << "12-" << -1200;
        // The rows expect a trailing minus to count after a whole number or after zero decimals,
        // but not after other decimals: 12- gives -1200 and 1.00- gives -100, while 12.5- stays
        // 1250.
        QTest::newRow("12.5-") << "us"
                               << "12.5-" << 1250;
        QTest::newRow("1.2") << "us"
                             << "1.2" << 120;
        QTest::newRow("1.05") << "us"
                              << "1.05" << 105;
        QTest::newRow("1.05-") << "us"
                               << "1.05-" << 105;
        QTest::newRow("1.00-") << "us"
                               << "1.00-" << -100;
        QTest::newRow("third decimal ignored") << "us"
                                               << "1.239" << 123;
        QTest::newRow("grouped money") << "us"
                                       << "$1,234.56" << 123456;
        QTest::newRow("bracketed money") << "us"
                                         << "($1,234.56)" << -123456;
        QTest::newRow("-0.05") << "us"
                               << "-0.05" << -5;
        QTest::newRow("spaces and controls") << "us"
                                             << " \t12.34\r\n"
                                             << 1234;
        QTest::newRow("letters skipped") << "us"
                                         << "USD 12.34 only" << 1234;
        QTest::newRow("plus skipped") << "us"
                                      << "+12" << 1200;
        QTest::newRow("separator alone") << "us"
                                         << "." << 0;
        // The second separator is skipped and the digits after it go on filling the decimals, so
        // 1.2.3 reads like 1.23.
        QTest::newRow("two separators") << "us"
                                        << "1.2.3" << 123;
        QTest::newRow("max") << "us"
                             << "21474836.47" << INT_MAX;
        QTest::newRow("-max") << "us"
                              << "-21,474,836.47" << -INT_MAX;
        QTest::newRow("non-ascii digits skipped") << "us" << QString::fromUtf8("\uFF11\uFF12") << 0;
        // The text has 257 characters, but the outer spaces don't count towards the limit. The
        // remaining 255 are still accepted.
        QTest::newRow("255 characters") << "us"
                                        << " " + QString(255, 'x') + " " << 0;
        QTest::newRow("comma locale") << "de" << QString::fromUtf8("-€1.234,56") << -123456;
        // The point groups thousands in this locale and is skipped, leaving the whole number 1234,
        // or 123400 cents.
        QTest::newRow("point in comma locale") << "de"
                                               << "12.34" << 123400;
        QTest::newRow("narrow space") << "fr" << QString::fromUtf8("1\u202F234,5") << 123450;
    }
    void textToCents() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(TextToCents(text), expected);
    }

    void textToCentsOverflows_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("max + 1 cent") << "21474836.48";
        // The amount would fit into an int, yet the reader is expected to refuse it. CentsToText
        // can write INT_MIN, but TextToCents can't read it back.
        QTest::newRow("min") << "-21474836.48";
        QTest::newRow("whole part") << "99999999999";
        // At 200 digits the text is still within the length limit, so it must fail as an overflow
        // and not as a range error.
        QTest::newRow("whole part only digits") << QString(200, '9');
        QTest::newRow("grouped") << "$100,000,000.00";
    }
    void textToCentsOverflows() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, TextToCents(text));
        // Catching the standard type also checks that EIntOverflow can be handled as
        // std::overflow_error. Otherwise the exception would leave the test function.
        try {
            TextToCents(text);
        } catch (const std::overflow_error &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Integer overflow"));
        }
    }

    void textToCentsRangeError() {
        // This text is both too long and too large. ERangeError is expected, so the length has to
        // be checked before the digits are added up.
        QVERIFY_THROWS_EXCEPTION(ERangeError, TextToCents(QString(256, '1')));
        QVERIFY_THROWS_EXCEPTION(ERangeError, TextToCents("1" + QString(254, 'x') + "2"));
        QCOMPARE(TextToCents("  " + QString(255, 'x') + "\n"), 0);
        try {
            TextToCents(QString(1000, ' ') + QString(300, '-'));
        } catch (const std::out_of_range &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Range check error"));
        }
    }

    // What the formatters write reads back to the same amount, in every locale and sign style.
    void roundTrip() {
        // INT_MIN is left out because the reader reports an overflow for it, so -INT_MAX is the
        // lowest amount that can make the round trip.
        const int amounts[] = {0,    1,     -1,     7,         -5,         99,      100,
                               -100, 12345, -12345, 123456789, -123456789, INT_MAX, -INT_MAX};
        for (const char *name : {"us", "de", "fr", "ch", "iso"}) {
            SetFormatSettings(FormatTestLocales::ByName(QLatin1String(name)));
            for (bool brackets : {false, true}) {
                // With brackets on, the reader meets the trailing space of positive amounts and
                // the brackets of negative ones. A failing QCOMPARE leaves the function at once,
                // and cleanup() then resets the flag.
                NegativeInBrackets = brackets;
                for (int amount : amounts) {
                    QCOMPARE(TextToCents(CentsToText(amount)), amount);
                    QCOMPARE(TextToCents(CentsToGroupedText(amount)), amount);
                    QCOMPARE(TextToCents(CentsToMoneyText(amount)), amount);
                    QCOMPARE(TextToCents(CentsToGroupedMoneyText(amount)), amount);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFinancials)
#include "tst_financials.moc"
