#pragma once
// Arithmetic where a number goes: the expression reader behind every numeric field, the "Up to N"
// query, the distribution table's find field and the command line's values and questions.
//
//   numbers     as a field reads them: digits with the locale's decimal separator or ".", an
//               optional exponent ("2e3", "1.5E-7"); "e" or "E" directly after a number starts
//               its exponent, which needs digits ("2e" cannot be read at the "e"; the constant
//               is "2*e")
//   operators   + - * / ^ with the usual precedence; ^ binds tighter than a sign and groups to
//               the right (-2^2 is -4, 2^3^2 is 512, 2^-1 is 0.5); "−" "×" "÷" read as - * /
//   postfix %   after a number, a name or a closing parenthesis: 30% is 0.3
//   names       pi, e, ans (the last answer), and the functions sqrt, exp, ln, log10, abs, each
//               with its argument in parentheses; names are read in any case ("PI", "Sqrt")
//   blanks      anywhere between the pieces, none inside a number or a name
//
// Numbers, + - * / and whole powers are worked out exactly (as fractions) and rounded once to
// Extended at the end, so that 1/3, 0.1+0.2 and 2^-20 are the Extended nearest the exact value.
// The functions, pi, e and powers that are not whole are worked in Extended arithmetic, and a
// value that has once been rounded stays in Extended. An exact value that would need more than
// MaxExactBits bits in its numerator or denominator is rounded too, and once the exact values of
// one text have together taken ExactWorkBits bits, the rest of it is worked in Extended: no text
// can make the reader work without end.
//
// Every text gives a value or an error at a 1-based position: a value beyond the extended range
// (or too small for it to hold, other than 0), a division by zero, a function or power with no
// real value, nesting deeper than MaxExpressionDepth, "ans" while there is no answer yet, or
// something that cannot be read. The reader never recurses deeper than MaxExpressionDepth levels
// and works in time about linear in the text's length.

#include "VKMExtended.h"

#include <QString>

#include <optional>

// Parentheses, signs, function calls and powers, each one level, nested at most this deep.
constexpr int MaxExpressionDepth = 100;
// The largest numerator or denominator (in bits) an exact value may have.
constexpr int MaxExactBits = 20000;
// The bits of all the exact values one text may make, far beyond what any typed text needs.
constexpr long long ExactWorkBits = 1LL << 26;

struct TExpressionResult {
    std::optional<Extended> Value;
    int ErrorPosition = 0; // 1-based, when Value is empty; one past the end for a missing piece
    QString Error;         // "cannot read ')' at position 7", "division by zero at position 4", ...
};

TExpressionResult ReadExpression(const QString &Text);

// The last answer, which "ans" reads: nothing until the program has given one. Set only through
// SetLastAnswer (the calculation that gives an answer calls it).
extern const std::optional<Extended> &LastAnswer;
void SetLastAnswer(std::optional<Extended> Value);

// A text typed where a number goes, as every window reads it.
struct TNumberReading {
    std::optional<Extended> Value;
    // True when the text is an expression rather than a plain number (TryTextToReal's syntax),
    // whether or not it gave a value.
    bool Expression = false;
    // Why an expression gave no value: the reader's error text. Empty for a plain number, and for
    // a text that does not look like arithmetic at all (no operator, parenthesis or name the
    // reader knows: "abc", "$1F", "1e5000"), which is simply not a number.
    QString Error;
};

// Blanks-only texts are no number (Value empty, no Error); the callers decide what empty means.
TNumberReading ReadNumberText(const QString &Text);
