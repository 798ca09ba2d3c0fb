// The conversion routines: every reader on the input text in one of several locales, every writer
// on numbers made of the input's bytes.

#include "FuzzTargets.h"
#include "VKMConvert.h"
#include "VKMFinancials.h"
#include "VkmDateTime.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Which % 4 picks the case, so only the two lowest bits of the byte matter: 0x13 is 19, and 19 % 4
// = 3 gives the Arabic separators. Fields a case does not set keep the TFormatSettings defaults.
TFormatSettings Locale(std::uint8_t Which) {
    TFormatSettings s;
    switch (Which % 4) {
    case 1: // decimal comma, thousands point, day first
        s.DecimalSeparator = QLatin1Char(',');
        s.ThousandSeparator = QLatin1Char('.');
        s.DateSeparator = QLatin1Char('.');
        s.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
        s.CurrencyString = QStringLiteral("\u20AC");
        break;
    case 2: // narrow no-break space as the thousands separator, year first
        s.DecimalSeparator = QLatin1Char(',');
        s.ThousandSeparator = QChar(0x202F);
        s.DateSeparator = QLatin1Char('-');
        s.TimeSeparator = QLatin1Char('.');
        s.ShortDateFormat = QStringLiteral("yyyy/MM/dd");
        break;
    case 3: // Arabic separators
        s.DecimalSeparator = QChar(0x066B);
        s.ThousandSeparator = QChar(0x066C);
        s.ShortDateFormat = QStringLiteral("d/M/yy");
        break;
    default:
        break;
    }
    return s;
}

} // namespace

int FuzzConvert(const std::uint8_t *Data, std::size_t Size) {
    if (Size == 0)
        return 0;
    SetFormatSettings(Locale(Data[0]));
    NegativeInBrackets = (Data[0] & 0x10) != 0;
    ++Data;
    --Size;

    // Readers: the bytes as UTF-8 and as Latin-1.
    for (const QString &text :
         {QString::fromUtf8(reinterpret_cast<const char *>(Data), int(Size)),
          QString::fromLatin1(reinterpret_cast<const char *>(Data), int(Size))}) {
        const int integer = TextToInt(text);
        if (integer != 0)
            FUZZ_CHECK(TextToInt(IntToText(integer)) == integer);
        FUZZ_CHECK(std::isfinite(TextToReal(text)));
        const TDateTime time = TextToTime(text);
        FUZZ_CHECK(time >= 0 && time < 1);
        const TDateTime date = TextToDate(text);
        FUZZ_CHECK(date == std::trunc(date) && date <= 2958465);
        try {
            const int cents = TextToCents(text);
            FUZZ_CHECK(cents != INT32_MIN);
        } catch (const EIntOverflow &) {
        } catch (const ERangeError &) {
        }
    }

    // Writers: the first bytes as numbers.
    if (Size >= sizeof(long double) + 4) {
        long double real = 0;
        std::memcpy(&real, Data, 10); // the 80 bits of an x87 extended value
        std::int32_t integer = 0;
        std::memcpy(&integer, Data + sizeof(long double), 4);
        const int decimals = Data[sizeof(long double)] % 40 - 10;
        const QString fixed = FloatToFixedText(real, decimals);
        FUZZ_CHECK(std::isfinite(real) ? !fixed.isEmpty() : fixed.isEmpty());
        if (std::isfinite(real) && !fixed.contains(QLatin1Char('E')) && decimals >= 0)
            FUZZ_CHECK(FloatToFixedText(TextToReal(fixed), decimals) == fixed);
        // The shown form is a number the program reads again, with a digit of every value
        // that is not zero.
        const QString shown = FloatToShownText(real, decimals);
        FUZZ_CHECK(std::isfinite(real) ? !shown.isEmpty() : shown.isEmpty());
        if (std::isfinite(real) && std::fabs(real) < 1e4900L)
            FUZZ_CHECK(TryTextToReal(shown).has_value());
        if (std::isfinite(real) && real != 0)
            FUZZ_CHECK(std::any_of(shown.begin(), shown.end(), [](QChar Ch) {
                return Ch >= QLatin1Char('1') && Ch <= QLatin1Char('9');
            }));
        FUZZ_CHECK(TextToInt(IntToText(integer)) == integer);
        FUZZ_CHECK(IntToWidthText(integer, decimals).size() == (decimals < 0 ? 0 : decimals));
        (void)IntToGroupedText(integer);
        const QString money = CentsToGroupedMoneyText(integer);
        if (integer != INT32_MIN)
            FUZZ_CHECK(TextToCents(money) == integer);
        double day = 0;
        std::memcpy(&day, Data, sizeof day);
        const QString dateText = DateToText(day);
        if (!dateText.isEmpty() && FormatSettings().ShortDateFormat.contains(QLatin1String("yyyy")))
            FUZZ_CHECK(TextToDate(dateText) == std::floor(day));
        (void)TimeToText(day);
    }
    return 0;
}
