#pragma once
// The mathematical signs the program writes into captions and reports, named once so that the
// labels and the printed answer show the same characters.

#include <QChar>

namespace MathSign {
constexpr QChar LessOrEqual(char16_t(0x2264));    // less-than or equal to
constexpr QChar GreaterOrEqual(char16_t(0x2265)); // greater-than or equal to
constexpr QChar Mu(char16_t(0x03BC));             // Greek small letter mu
constexpr QChar Sigma(char16_t(0x03C3));          // Greek small letter sigma
} // namespace MathSign
