// The date and time texts of VkmDateTime.

#include "FormatTestLocales.h"
#include "VkmDateTime.h"

#include <QDate>
#include <QStandardPaths>
#include <QTest>

#include <limits>

namespace {

// Checks the conversions between day numbers and date or time texts. A value is a double whose
// whole part counts days from 30 December 1899 and whose fraction is the time of day, so the
// constants here build the expected fractions. Table rows fix single results, and the two round
// trips send a written text back through the reader. The format settings are global: init sets the
// US ones before each run and a test then installs the locale it needs. Unreadable text gives 0.0,
// which is also midnight and day 0.
constexpr double Hour = 1.0 / 24;
constexpr double Minute = Hour / 60;
constexpr double Second = Minute / 60;

// The result is 0 on 30 December 1899 and negative before it; 31 December 1899 is 1 and 15 March
// 2023 is 45000.
double DayNumber(int Year, int Month, int Day) {
    return double(QDate(1899, 12, 30).daysTo(QDate(Year, Month, Day)));
}

// The year a one- or two-digit year stands for: within 50 years of this year.
int WindowYear(int TwoDigits) {
    // The window runs from base to base + 99. With 2024 as the current year base is 1974: 24 first
    // becomes 1924, lies below base and moves to 2024, while 99 stays 1999. TwoDigits must be 0 to
    // 99.
    const int base = QDate::currentDate().year() - 50;
    int year = base / 100 * 100 + TwoDigits;
    if (year < base)
        year += 100;
    // The result depends on the day of the run, so tests compute it here and do not write a year
    // down.
    return year;
}

} // namespace

// Each x_data slot fills the table for the slot x, which runs once per row with init before it.
class TestDateTime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each row as well, so a test that installs another locale or an edited format
    // does not affect the next one.
    void init() { SetFormatSettings(FormatTestLocales::Us()); }

    void dateToText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // Values below 1 give an empty text, so day 0, which stands for no date, is not shown as
        // 30 December 1899.
        QTest::newRow("0") << "us" << 0.0 << "";
        QTest::newRow("0.5") << "us" << 0.5 << "";
        QTest::newRow("0.999") << "us" << 0.999 << "";
        QTest::newRow("negative") << "us" << -5.0 << "";
        QTest::newRow("1.0") << "us" << 1.0 << "12/31/1899";
        // The time of day is dropped, not rounded: 1.75 is still the same day as 1.0.
        QTest::newRow("1.75") << "us" << 1.75 << "12/31/1899";
        QTest::newRow("2.0") << "us" << 2.0 << "1/1/1900";
        QTest::newRow("45000") << "us" << 45000.0 << "3/15/2023";
        // 2958465 is the last day with a four-digit year. Its fraction still counts as that day,
        // and the next whole number gives an empty text.
        QTest::newRow("last day") << "us" << 2958465.9 << "12/31/9999";
        QTest::newRow("beyond") << "us" << 2958466.0 << "";
        QTest::newRow("huge") << "us" << 1e300 << "";
        // Infinity and nan must be caught before the value is turned into a whole day number.
        QTest::newRow("inf") << "us" << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("nan") << "us" << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("day first") << "de" << 1.0 << "31.12.1899";
        QTest::newRow("day first padded") << "de" << 45000.0 << "15.03.2023";
        QTest::newRow("year first") << "iso" << 45000.0 << "2023-03-15";
    }
    void dateToText() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(DateToText(value), expected);
    }

    void twoDigitYearFormat() {
        TFormatSettings s = FormatTestLocales::Us();
        s.ShortDateFormat = QStringLiteral("d/M/yy");
        SetFormatSettings(s);
        // Day 1 lies in 1899, so two digits give 99; the second check shows that 2005 keeps its
        // leading zero as 05.
        QCOMPARE(DateToText(1.0), QStringLiteral("31/12/99"));
        QCOMPARE(DateToText(DayNumber(2005, 1, 2)), QStringLiteral("2/1/05"));
    }

    void timeToText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << "us" << 0.0 << "0:00";
        QTest::newRow("0.75") << "us" << 0.75 << "18:00";
        QTest::newRow("0.5") << "us" << 0.5 << "12:00";
        // Seconds are cut off, not rounded, so 59 seconds do not push the text to 9:06.
        QTest::newRow("9:05:59") << "us" << 9 * Hour + 5 * Minute + 59 * Second << "9:05";
        QTest::newRow("with a date") << "us" << 45000 + 9 * Hour + 5 * Minute << "9:05";
        // One millisecond before midnight still belongs to the last minute of the day.
        QTest::newRow("last millisecond") << "us" << 1 - Second / 1000 << "23:59";
        // This is about 9 microseconds short of a full day, less than a millisecond, and it wraps
        // round to 0:00 instead of showing 24:00.
        QTest::newRow("rounds to midnight") << "us" << 0.9999999999 << "0:00";
        // The time comes from the size of the fraction without its sign: 0.25 of a day is 6:00,
        // not 18:00.
        QTest::newRow("negative") << "us" << -0.25 << "6:00";
        // A double this large has no fraction left, so it reads as midnight; nan and infinity
        // below give an empty text instead.
        QTest::newRow("huge") << "us" << 1e300 << "0:00";
        QTest::newRow("nan") << "us" << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("inf") << "us" << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("point separator") << "iso" << 0.75 << "18.00";
    }
    void timeToText() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(TimeToText(value), expected);
    }

    void textToTime_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("18:00") << "us"
                               << "18:00" << 0.75;
        // The point is accepted although the US separator is a colon, and 9.30 means 9 hours 30
        // minutes, not 9.3 hours.
        QTest::newRow("9.30") << "us"
                              << "9.30" << 9.5 * Hour;
        QTest::newRow("9:05:59") << "us"
                                 << "9:05:59" << 9 * Hour + 5 * Minute + 59 * Second;
        QTest::newRow("hours only") << "us"
                                    << "12" << 0.5;
        QTest::newRow("blanks") << "us"
                                << "  9 : 30  " << 9.5 * Hour;
        // On the 12-hour clock 12 AM is hour 0 and 12 PM is hour 12, so adding 12 for PM must
        // leave out the hour 12.
        QTest::newRow("12:00 AM") << "us"
                                  << "12:00 AM" << 0.0;
        QTest::newRow("12:00 PM") << "us"
                                  << "12:00 PM" << 0.5;
        QTest::newRow("1 pm") << "us"
                              << "1 pm" << 13 * Hour;
        // One letter is enough for the marker, and the next row shows that it may also stand
        // before the time.
        QTest::newRow("1p") << "us"
                            << "1p" << 13 * Hour;
        QTest::newRow("PM first") << "us"
                                  << "PM 1:00" << 13 * Hour;
        // An hour above 12 contradicts the marker, so the text is refused and not read as 13:00.
        QTest::newRow("13 PM") << "us"
                               << "13:00 PM" << 0.0;
        QTest::newRow("24:00") << "us"
                               << "24:00" << 0.0;
        QTest::newRow("9:60") << "us"
                              << "9:60" << 0.0;
        QTest::newRow("9:00:60") << "us"
                                 << "9:00:60" << 0.0;
        QTest::newRow("empty") << "us"
                               << "" << 0.0;
        QTest::newRow("separator only") << "us"
                                        << ":" << 0.0;
        // A separator promises another number; without one the whole text fails, although 9 alone
        // would be readable.
        QTest::newRow("9:") << "us"
                            << "9:" << 0.0;
        QTest::newRow("9::") << "us"
                             << "9::" << 0.0;
        QTest::newRow("letters") << "us"
                                 << "noon" << 0.0;
        // The number has the value 9, but five digits are too many for a field.
        QTest::newRow("5 digits") << "us"
                                  << "00009:00" << 0.0;
        QTest::newRow("trailing text") << "us"
                                       << "9:00 x" << 0.0;
        QTest::newRow("point separator") << "iso"
                                         << "18:00" << 0.75;
        QTest::newRow("point separator read") << "iso"
                                              << "18.00" << 0.75;
    }
    void textToTime() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(TextToTime(text), expected);
    }

    void timeRoundTrip() {
        // 7 shares no factor with 60, so the steps reach each minute of the hour. They are whole
        // minutes because TimeToText drops seconds.
        for (int minutes = 0; minutes < 24 * 60; minutes += 7) {
            const double t = minutes * Minute;
            // minutes * Minute may land a few bits below the whole minute, and the text must still
            // show that minute. QCOMPARE allows doubles a tiny relative difference, which covers
            // the way back.
            QCOMPARE(TextToTime(TimeToText(t)), t);
        }
    }

    void textToDate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("12/31/1899") << "us"
                                    << "12/31/1899" << 1.0;
        QTest::newRow("dashes") << "us"
                                << "12-31-1899" << 1.0;
        QTest::newRow("blanks") << "us"
                                << "  12 / 31 / 1899 " << 1.0;
        // 1 January 2000 is day 36526, and 59 days later is 29 February. 1900 in the next row is
        // not a leap year, so the same day is refused.
        QTest::newRow("leap day") << "us"
                                  << "2/29/2000" << 36585.0;
        QTest::newRow("no leap day") << "us"
                                     << "2/29/1900" << 0.0;
        QTest::newRow("month 13") << "us"
                                  << "13/1/2000" << 0.0;
        QTest::newRow("day 0") << "us"
                               << "1/0/2000" << 0.0;
        // Dates before day 0 are read as negative numbers, although DateToText gives an empty text
        // for them.
        QTest::newRow("before day 0") << "us"
                                      << "1/1/1800" << -36522.0;
        QTest::newRow("year 0") << "us"
                                << "1/1/0000" << 0.0;
        QTest::newRow("year 9999") << "us"
                                   << "12/31/9999" << 2958465.0;
        QTest::newRow("five-digit year") << "us"
                                         << "1/1/10000" << 0.0;
        QTest::newRow("empty") << "us"
                               << "" << 0.0;
        QTest::newRow("one number") << "us"
                                    << "12" << 0.0;
        QTest::newRow("empty field") << "us"
                                     << "1//2000" << 0.0;
        QTest::newRow("trailing") << "us"
                                  << "1/1/2000x" << 0.0;
        QTest::newRow("trailing separator") << "us"
                                            << "1/1/2000/" << 0.0;
        QTest::newRow("four numbers") << "us"
                                      << "1/1/2000/1" << 0.0;
        QTest::newRow("day first") << "de"
                                   << "31.12.1899" << 1.0;
        // The locale decides the order of the fields, while the separator may differ from its own.
        QTest::newRow("day first slashes") << "de"
                                           << "31/12/1899" << 1.0;
        QTest::newRow("year first") << "iso"
                                    << "1899-12-31" << 1.0;
        QTest::newRow("year first slashes") << "iso"
                                            << "1899/12/31" << 1.0;
    }
    void textToDate() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        SetFormatSettings(FormatTestLocales::ByName(locale));
        QCOMPARE(TextToDate(text), expected);
    }

    void missingYearAndTwoDigitYears() {
        const int thisYear = QDate::currentDate().year();
        // With two numbers the current year is filled in, and the locale still decides which one
        // is the month.
        QCOMPARE(TextToDate(QStringLiteral("3/15")), DayNumber(thisYear, 3, 15));
        QCOMPARE(TextToDate(QStringLiteral("3/15/24")), DayNumber(WindowYear(24), 3, 15));
        QCOMPARE(TextToDate(QStringLiteral("3/15/99")), DayNumber(WindowYear(99), 3, 15));
        QCOMPARE(TextToDate(QStringLiteral("3/15/5")), DayNumber(WindowYear(5), 3, 15));
        // Three digits are taken as they stand, so 024 is the year 24 and does not go through the
        // window.
        QCOMPARE(TextToDate(QStringLiteral("3/15/024")), DayNumber(24, 3, 15));
        SetFormatSettings(FormatTestLocales::German());
        QCOMPARE(TextToDate(QStringLiteral("15.3")), DayNumber(thisYear, 3, 15));
        SetFormatSettings(FormatTestLocales::Iso());
        QCOMPARE(TextToDate(QStringLiteral("3-15")), DayNumber(thisYear, 3, 15));
    }

    void dateRoundTrip() {
        for (const char *name : {"us", "de", "iso"}) {
            SetFormatSettings(FormatTestLocales::ByName(QLatin1String(name)));
            // Starts at 1 and stops before 2958466, the range in which DateToText gives a text.
            // The step of 997 days spreads the samples over months and years without testing each
            // day.
            for (double day = 1; day < 2958466; day += 997)
                QCOMPARE(TextToDate(DateToText(day + 0.25)), day);
        }
    }
};

// No display is needed, so the tests run on a core application.
QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_datetime.moc"
