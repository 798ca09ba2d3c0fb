// The expression reader, on the input text in a decimal-point or a decimal-comma locale: every
// text gives a finite value or an error at a position within the text (or just past it) that its
// message names; a plain number reads as the conversion routines read it; the whole-number reading
// and the command line's questions stand on the same reader.

#include "FuzzTargets.h"
#include "VKMConvert.h"
#include "VKMEditModel.h"
#include "VKMExpression.h"
#include "VKMQuestion.h"

#include <QString>

#include <cmath>
#include <cstdint>

int FuzzExpression(const std::uint8_t *Data, std::size_t Size) {
    if (Size == 0)
        return 0;
    // The first byte: the locale, whether there is a last answer, and whether the rest is UTF-8
    // or bytes mapped onto the reader's own alphabet (which random changes reach more often).
    const std::uint8_t control = Data[0];
    TFormatSettings settings;
    if (control & 1) {
        settings.DecimalSeparator = QLatin1Char(',');
        settings.ThousandSeparator = QLatin1Char('.');
    }
    SetFormatSettings(settings);
    SetLastAnswer(control & 2 ? std::optional<Extended>(0.25L) : std::nullopt);
    QString text;
    if (control & 4) {
        static const char alphabet[] = "0123456789.,eE+-*/^%() pisqrtexplnlog10absan\t";
        for (std::size_t i = 1; i < Size; ++i)
            text += QLatin1Char(alphabet[Data[i] % (sizeof alphabet - 1)]);
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char *>(Data + 1), int(Size - 1));
    }

    const TExpressionResult result = ReadExpression(text);
    if (result.Value) {
        FUZZ_CHECK(std::isfinite(*result.Value));
        FUZZ_CHECK(result.Error.isEmpty());
    } else {
        FUZZ_CHECK(result.ErrorPosition >= 1 && result.ErrorPosition <= text.size() + 1);
        FUZZ_CHECK(result.Error.contains(QString::number(result.ErrorPosition)));
    }

    const TNumberReading reading = ReadNumberText(text);
    const std::optional<Extended> plain = TryTextToReal(text);
    if (plain) {
        FUZZ_CHECK(reading.Value && *reading.Value == *plain && !reading.Expression);
    } else if (!text.trimmed().isEmpty()) {
        FUZZ_CHECK(bool(reading.Value) == bool(result.Value));
        FUZZ_CHECK(!reading.Value || *reading.Value == *result.Value);
        FUZZ_CHECK(reading.Error.isEmpty() || reading.Error == result.Error);
    }

    int whole = 0;
    const TReadError error = ReadWholeNumber(text, whole);
    if (error == reNone)
        FUZZ_CHECK(reading.Value && Extended(whole) == *reading.Value);

    const TQuestionReading question = ReadQuestion(QStringLiteral("P(X<=") + text + ')');
    FUZZ_CHECK(bool(question.Question) != !question.Error.isEmpty());
    SetLastAnswer(std::nullopt);
    return 0;
}
