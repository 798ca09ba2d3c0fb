/*
 * Evaluates arithmetic typed into a number field. ReadNumberText tries the text as a plain number
 * first and then hands it to TReader, a recursive-descent parser that goes from sums down through
 * products, signs, powers and percent to single numbers, names and parentheses. Its methods share
 * the reading point, the nesting depth, the tally of exact work and one failure record; a step
 * that fails fills that record and returns false, and its callers stop at once. Values are kept as
 * exact GMP fractions while they are small enough, so 0.1+0.2 is rounded once, at the end;
 * irrational constants and functions move the calculation to Extended. The last answer is state of
 * the whole program, not of one reader.
 */
#include "VKMExpression.h"

#include "VKMConvert.h"
#include "VKMGlobals.h"

#include <QCoreApplication>

#include <gmpxx.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Empty until SetLastAnswer gives a value; "ans" is refused until then.
std::optional<Extended> TheLastAnswer;

// The extended format: a 64-bit significand, values below 2^16384, the smallest step 2^-16445.
constexpr long MaxBinaryExponent = 16384;
constexpr long LeastBinaryExponent = -16445;
constexpr int SignificandBits = 64;

// ---- Exact values ---------------------------------------------------------------------------

// 64-bit integers in and out of GMP, whatever the width of the platform's long.
mpz_class FromUint64(std::uint64_t Value) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof Value, 0, 0, &Value);
    return z;
}

// Z must be non-negative and fit 64 bits: mpz_export ignores the sign and writes as many words as
// the number needs, while there is room for one. For 0 it writes none, which the count reveals.
std::uint64_t ToUint64(const mpz_class &Z) {
    std::uint64_t value = 0;
    std::size_t count = 0;
    mpz_export(&value, &count, 1, sizeof value, 0, 0, Z.get_mpz_t());
    return count == 0 ? 0 : value;
}

// GMP reports one digit for 0, hence the special case. The sign does not matter: 5 and -5 both
// have 3 bits.
long BitLength(const mpz_class &Z) {
    return Z == 0 ? 0 : long(mpz_sizeinbase(Z.get_mpz_t(), 2));
}

// Q rounded to the nearest Extended, ties to even; nothing when it lies beyond the extended range
// or is too small for it to hold (but not 0).
std::optional<Extended> Rounded(const mpq_class &Q) {
    if (Q == 0)
        return Extended(0);
    mpz_class num = abs(Q.get_num());
    const mpz_class &den = Q.get_den();
    // 2^(e-1) <= |Q| < 2^e
    long e = BitLength(num) - BitLength(den);
    {
        // The difference of the bit lengths is either e or one too small, and comparing against
        // 2^e settles it. For 3/2 it is 2 - 2 = 0, but 3/2 is not below 2^0, so e becomes 1; for
        // 1/3 it is 1 - 2 = -1, and 1/3 is below 1/2, so it stays.
        mpz_class scaledDen = den;
        mpz_class scaledNum = num;
        if (e >= 0)
            scaledDen <<= e;
        else
            scaledNum <<= -e;
        if (scaledNum >= scaledDen)
            ++e;
    }
    if (e > MaxBinaryExponent)
        return std::nullopt;
    // The significand's last place is 2^(e - 64), or the subnormal step where that is smaller.
    long last = e - SignificandBits;
    // Close to zero the last place cannot go lower, so the quotient below gets fewer than 64 bits,
    // as a subnormal number does.
    if (last < LeastBinaryExponent)
        last = LeastBinaryExponent;
    // Scales the fraction so that the integer quotient counts units of 2^last. For 1/3, e is -1
    // and last is -65, so the quotient is 2^65 / 3 cut to a whole number, which has 64 bits.
    mpz_class scaledNum = num;
    mpz_class scaledDen = den;
    if (last < 0)
        scaledNum <<= -last;
    else
        scaledDen <<= last;
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNum.get_mpz_t(),
                scaledDen.get_mpz_t());
    // Comparing twice the remainder with the divisor tells whether the cut-off part is below, at
    // or above one half, without any further rounding.
    remainder <<= 1;
    const int half = cmp(remainder, scaledDen);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t())))
        ++quotient;
    // Possible only with the raised last place: the value was at most half of the smallest step.
    // Reporting it as unrepresentable keeps a non-zero result from turning into 0 unnoticed.
    if (quotient == 0)
        return std::nullopt;
    if (BitLength(quotient) > SignificandBits) { // rounded up to 2^64
        // The quotient is exactly 2^64 here, so the bit shifted out is 0 and nothing is lost.
        quotient >>= 1;
        ++last;
    }
    const std::uint64_t significand = ToUint64(quotient);
    const Extended value = std::ldexp(Extended(significand), int(last));
    // A value just under 2^16384 passes the test on e and may still round up to 2^16384, which
    // ldexp returns as infinity.
    if (!std::isfinite(value))
        return std::nullopt;
    return Q < 0 ? -value : value;
}

// A finite Extended as the fraction it is exactly.
mpq_class ExactOf(Extended Value) {
    // Value must be finite. frexp gives a fraction from 0.5 up to 1, and 2^64 times that is a
    // whole number for a 64-bit significand. For 0.75 the exponent is 0, the significand 3 * 2^62
    // and the shift -64, which reduces to 3/4.
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(Value), &exponent);
    const std::uint64_t significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    mpz_class num = FromUint64(significand);
    mpz_class den(1);
    const long shift = long(exponent) - 64;
    if (shift >= 0)
        num <<= shift;
    else
        den <<= -shift;
    mpq_class q(num, den);
    q.canonicalize();
    return Value < 0 ? mpq_class(-q) : q;
}

// A value on the way: exact while it can be, else Extended; Position is where it was made.
struct TValue {
    // Q counts while Exact is true and X once it is false; the other one may be stale. A fresh
    // TValue is an exact 0.
    bool Exact = true;
    mpq_class Q;
    Extended X = 0;
    int Position = 1;
};

bool TooLarge(const mpq_class &Q) {
    return BitLength(Q.get_num()) > MaxExactBits || BitLength(Q.get_den()) > MaxExactBits;
}

// ---- The reader -----------------------------------------------------------------------------

struct TFailure {
    int Position;
    QString Text;
};

// Reads one text once: the reading point and the counters are not reset, so each text needs a new
// reader. The text is held by reference and must outlive the reader. The Read methods return true
// with the reading point behind what they took, or false with m_failure filled in.
class TReader {
public:
    explicit TReader(const QString &Text)
        : m_text(Text), m_point(FormatSettings().DecimalSeparator) {}

    TExpressionResult Read() {
        TExpressionResult result;
        TValue value;
        SkipBlanks();
        if (!ReadSum(value))
            return Fail(result);
        SkipBlanks();
        // A complete sum may be followed by blanks alone. In "2 3" the reading stops at position
        // 3, since there is no implied multiplication.
        if (m_at < m_text.size()) {
            CannotRead(m_at);
            return Fail(result);
        }
        // An exact result gets its rounding here. It may have been small enough to keep as a
        // fraction and still lie beyond the extended range, so this step can fail too.
        std::optional<Extended> x =
            value.Exact ? Rounded(value.Q) : std::optional<Extended>(value.X);
        if (!x) {
            OutOfRange(value.Position);
            return Fail(result);
        }
        result.Value = *x;
        return result;
    }

private:
    TExpressionResult Fail(TExpressionResult &Result) const {
        Result.ErrorPosition = m_failure.Position;
        Result.Error = m_failure.Text;
        return Result;
    }

    // Takes an index from 0 and reports a position from 1. The result is false so that callers can
    // return the call directly.
    bool Failed(int Index, const QString &Why) {
        m_failure = {Index + 1, Why.arg(Index + 1)};
        return false;
    }

    bool CannotRead(int Index) {
        if (Index >= m_text.size())
            return Failed(Index, QCoreApplication::translate(
                                     "VKMExpression", "something is missing at position %1"));
        // The piece that cannot be read: a name or a number whole, any other character alone.
        int end = Index + 1;
        if (IsLetter(m_text.at(Index)) || IsDigit(m_text.at(Index)))
            while (end < m_text.size() && (IsLetter(m_text.at(end)) || IsDigit(m_text.at(end))))
                ++end;
        constexpr int Longest = 20;
        QString piece = m_text.mid(Index, end - Index);
        if (piece.size() > Longest)
            piece = piece.left(Longest) + QChar(0x2026);
        m_failure = {Index + 1,
                     QCoreApplication::translate("VKMExpression", "cannot read '%1' at position %2")
                         .arg(piece, QString::number(Index + 1))};
        return false;
    }

    // Positions are passed here as stored in TValue, counted from 1, unlike the index that Failed
    // and CannotRead take; hence the subtraction.
    bool OutOfRange(int Position) {
        return Failed(Position - 1,
                      QCoreApplication::translate(
                          "VKMExpression", "the value leaves the program's range at position %1"));
    }
    bool NoRealValue(int Position) {
        return Failed(Position - 1,
                      QCoreApplication::translate("VKMExpression", "no real value at position %1"));
    }
    bool DivisionByZero(int Position) {
        return Failed(Position - 1, QCoreApplication::translate("VKMExpression",
                                                                "division by zero at position %1"));
    }

    // ASCII digits only, because ReadNumber narrows them to char for GMP. QChar::isDigit would let
    // in digits of other scripts.
    static bool IsDigit(QChar Ch) { return Ch >= QLatin1Char('0') && Ch <= QLatin1Char('9'); }
    static bool IsLetter(QChar Ch) {
        return (Ch >= QLatin1Char('a') && Ch <= QLatin1Char('z')) ||
               (Ch >= QLatin1Char('A') && Ch <= QLatin1Char('Z'));
    }
    // The full stop works beside the locale's separator, so with a decimal comma both 1,5 and 1.5
    // are read.
    bool IsPoint(QChar Ch) const { return Ch == m_point || Ch == QLatin1Char('.'); }

    void SkipBlanks() {
        while (m_at < m_text.size() && m_text.at(m_at).isSpace())
            ++m_at;
    }

    // The operator at the reading point, as one of "+-*/^%()", or 0.
    char OperatorHere() const {
        // Looks without moving m_at; the caller steps over the operator once it has decided to
        // take it. The typographic minus, times and division signs are folded into the plain ones.
        if (m_at >= m_text.size())
            return 0;
        switch (m_text.at(m_at).unicode()) {
        case u'+':
            return '+';
        case u'-':
        case u'\u2212':
            return '-';
        case u'*':
        case u'\u00d7':
            return '*';
        case u'/':
        case u'\u00f7':
            return '/';
        case u'^':
            return '^';
        case u'%':
            return '%';
        case u'(':
            return '(';
        case u')':
            return ')';
        default:
            return 0;
        }
    }

    // Bounds the recursion, so a long row of "(" or "-" ends in a message instead of exhausting
    // the stack. Callers lower m_depth again on success alone, as a failure ends the whole
    // reading.
    bool Deeper(int Index) {
        if (++m_depth <= MaxExpressionDepth)
            return true;
        m_failure = {Index + 1, QCoreApplication::translate(
                                    "VKMExpression",
                                    "the expression nests deeper than %1 levels at position %2")
                                    .arg(MaxExpressionDepth)
                                    .arg(Index + 1)};
        return false;
    }

    // sum := product (("+" | "-") product)*
    bool ReadSum(TValue &Value) {
        if (!ReadProduct(Value))
            return false;
        while (true) {
            SkipBlanks();
            const char op = OperatorHere();
            if (op != '+' && op != '-')
                return true;
            // Taken before stepping over the operator, so that an error in the operation points at
            // the operator itself.
            const int position = m_at + 1;
            ++m_at;
            TValue right;
            if (!ReadProduct(right))
                return false;
            // Each step folds into Value, which makes the operators group from the left: 10-4-3 is
            // (10-4)-3 = 3.
            if (!Combine(op, Value, right, position))
                return false;
        }
    }

    // product := signed (("*" | "/") signed)*
    bool ReadProduct(TValue &Value) {
        if (!ReadSigned(Value))
            return false;
        while (true) {
            SkipBlanks();
            const char op = OperatorHere();
            if (op != '*' && op != '/')
                return true;
            const int position = m_at + 1;
            ++m_at;
            TValue right;
            if (!ReadSigned(right))
                return false;
            if (!Combine(op, Value, right, position))
                return false;
        }
    }

    // signed := ("+" | "-") signed | power
    bool ReadSigned(TValue &Value) {
        SkipBlanks();
        const char op = OperatorHere();
        if (op != '+' && op != '-')
            return ReadPower(Value);
        const int position = m_at + 1;
        // Signs nest through recursion, so "--3" uses two levels while it is being read.
        if (!Deeper(m_at))
            return false;
        ++m_at;
        if (!ReadSigned(Value))
            return false;
        --m_depth;
        if (op == '-') {
            if (Value.Exact)
                Value.Q = -Value.Q;
            else
                Value.X = -Value.X;
        }
        Value.Position = position;
        return true;
    }

    // power := postfix ("^" signed)?   -- so 2^3^2 is 2^(3^2) and -2^2 is -(2^2)
    bool ReadPower(TValue &Value) {
        if (!ReadPostfix(Value))
            return false;
        SkipBlanks();
        if (OperatorHere() != '^')
            return true;
        const int position = m_at + 1;
        if (!Deeper(m_at))
            return false;
        ++m_at;
        TValue exponent;
        // Reading the exponent as a signed value admits 2^-1 without parentheses, which gives
        // exactly 1/2.
        if (!ReadSigned(exponent))
            return false;
        --m_depth;
        return Power(Value, exponent, position);
    }

    // postfix := primary "%"?
    bool ReadPostfix(TValue &Value) {
        if (!ReadPrimary(Value))
            return false;
        SkipBlanks();
        // The percent sign divides what stands directly before it by 100 and nothing more: 200+10%
        // is 200.1 and 200*10% is 20. One sign is taken; in "5%%" the second stops the reading.
        if (OperatorHere() != '%')
            return true;
        const int position = m_at + 1;
        ++m_at;
        TValue hundred;
        hundred.Q = 100;
        return Combine('/', Value, hundred, position);
    }

    // primary := number | name | function "(" sum ")" | "(" sum ")"
    bool ReadPrimary(TValue &Value) {
        SkipBlanks();
        if (m_at >= m_text.size())
            return CannotRead(m_at);
        const QChar ch = m_text.at(m_at);
        if (IsDigit(ch) || IsPoint(ch))
            return ReadNumber(Value);
        if (OperatorHere() == '(') {
            if (!Deeper(m_at))
                return false;
            ++m_at;
            if (!ReadSum(Value) || !Close())
                return false;
            --m_depth;
            return true;
        }
        if (IsLetter(ch))
            return ReadName(Value);
        return CannotRead(m_at);
    }

    bool Close() {
        // A text that ends before its parenthesis is reported as missing something: "(1+2" at
        // position 5.
        SkipBlanks();
        if (OperatorHere() != ')')
            return CannotRead(m_at);
        ++m_at;
        return true;
    }

    // Collects the digits without the point and counts those behind it. "12.50e1" gives the digits
    // 1250 with 2 behind the point and exponent 1, so the scale is -1 and the value 1250/10 = 125,
    // exactly.
    bool ReadNumber(TValue &Value) {
        const int start = m_at;
        std::string digits;
        long fractionDigits = 0;
        bool any = false;
        while (m_at < m_text.size() && IsDigit(m_text.at(m_at))) {
            digits += char(m_text.at(m_at++).unicode());
            any = true;
        }
        if (m_at < m_text.size() && IsPoint(m_text.at(m_at))) {
            ++m_at;
            while (m_at < m_text.size() && IsDigit(m_text.at(m_at))) {
                digits += char(m_text.at(m_at++).unicode());
                ++fractionDigits;
                any = true;
            }
        }
        // A point with no digit on either side is no number.
        if (!any)
            return CannotRead(start);
        long exponent = 0;
        if (m_at < m_text.size() &&
            (m_text.at(m_at) == QLatin1Char('e') || m_text.at(m_at) == QLatin1Char('E'))) {
            int i = m_at + 1;
            bool negative = false;
            if (i < m_text.size() &&
                (m_text.at(i) == QLatin1Char('+') || m_text.at(i) == QLatin1Char('-'))) {
                negative = m_text.at(i) == QLatin1Char('-');
                ++i;
            }
            // An "e" straight after a number is taken as its exponent, so "2e" is refused at the
            // "e" and not read as 2 beside the constant.
            if (i >= m_text.size() || !IsDigit(m_text.at(i)))
                return CannotRead(m_at);
            // Beyond a billion the exponent only says "far out of range".
            for (; i < m_text.size() && IsDigit(m_text.at(i)); ++i)
                if (exponent < 1000000000L)
                    exponent = exponent * 10 + (m_text.at(i).unicode() - u'0');
            if (negative)
                exponent = -exponent;
            m_at = i;
        }
        Value = TValue();
        Value.Position = start + 1;
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos)
            return true; // zero, whatever its exponent
        // Leading zeros must go before the digits are counted: 0.001 leaves the single digit 1
        // with scale -3.
        digits.erase(0, first);
        const long scale = exponent - fractionDigits;
        // The decimal exponent of the leading digit tells a number the range cannot hold.
        const long magnitude = long(digits.size()) + scale;
        // Checked before the power of ten is built, otherwise "1e999999999" would ask GMP for a
        // number of a billion digits. The limits are slightly wide; Rounded decides the cases at
        // the edge.
        if (magnitude > 4934 || magnitude < -4952)
            return OutOfRange(Value.Position);
        mpz_class num(digits, 10);
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
        if (scale >= 0)
            Value.Q = mpq_class(num * power);
        else
            Value.Q = mpq_class(num, power);
        // GMP's rational arithmetic requires reduced fractions, and Power relies on it too when it
        // recognises a whole exponent by its denominator of 1.
        Value.Q.canonicalize();
        return Settle(Value);
    }

    bool ReadName(TValue &Value) {
        const int start = m_at;
        int end = m_at;
        // Digits belong to the name so that "log10" is one word. It follows that "pi2" is an
        // unknown name and not a product.
        while (end < m_text.size() && (IsLetter(m_text.at(end)) || IsDigit(m_text.at(end))))
            ++end;
        const QString name = m_text.mid(start, end - start).toLower();
        Value = TValue();
        Value.Position = start + 1;
        if (name == QLatin1String("pi")) {
            m_at = end;
            // An irrational constant has no exact fraction, so whatever is combined with it is
            // calculated in Extended.
            Value.Exact = false;
            Value.X = 3.14159265358979323846264338327950288L;
            return true;
        }
        if (name == QLatin1String("e")) {
            m_at = end;
            Value.Exact = false;
            Value.X = 2.71828182845904523536028747135266250L;
            return true;
        }
        if (name == QLatin1String("ans")) {
            if (!TheLastAnswer)
                return Failed(
                    start, QCoreApplication::translate(
                               "VKMExpression", "there is no answer yet for 'ans' at position %1"));
            m_at = end;
            // The answer as the binary value it is, so that 1-ans is rounded only once.
            Value.Q = ExactOf(*TheLastAnswer);
            return true;
        }
        enum { fnSqrt, fnExp, fnLn, fnLog10, fnAbs, fnNone } function = fnNone;
        if (name == QLatin1String("sqrt"))
            function = fnSqrt;
        else if (name == QLatin1String("exp"))
            function = fnExp;
        else if (name == QLatin1String("ln"))
            function = fnLn;
        else if (name == QLatin1String("log10"))
            function = fnLog10;
        else if (name == QLatin1String("abs"))
            function = fnAbs;
        if (function == fnNone)
            return CannotRead(start);
        m_at = end;
        SkipBlanks();
        if (OperatorHere() != '(')
            return CannotRead(m_at);
        if (!Deeper(m_at))
            return false;
        ++m_at;
        TValue argument;
        if (!ReadSum(argument) || !Close())
            return false;
        --m_depth;
        const int position = start + 1;
        // The absolute value needs no rounding, so abs returns before the conversion below and
        // keeps an exact argument exact.
        if (function == fnAbs) {
            Value = argument;
            if (Value.Exact)
                Value.Q = abs(Value.Q);
            else
                Value.X = std::fabs(Value.X);
            Value.Position = position;
            return true;
        }
        // The remaining functions work on Extended, so an exact argument is rounded here, after
        // its own arithmetic is done.
        std::optional<Extended> x = ToExtended(argument);
        if (!x)
            return false;
        Value.Exact = false;
        switch (function) {
        case fnSqrt:
            if (*x < 0)
                return NoRealValue(position);
            Value.X = std::sqrt(*x);
            break;
        case fnExp:
            Value.X = std::exp(*x);
            // An exponential is above 0, so a 0 means the result was too small to hold, as for
            // exp(-20000). It is refused, not passed on as 0.
            if (Value.X == 0)
                return OutOfRange(position);
            break;
        case fnLn:
        case fnLog10:
            if (*x <= 0)
                return NoRealValue(position);
            Value.X = function == fnLn ? std::log(*x) : std::log10(*x);
            break;
        default:
            break;
        }
        // Catches the opposite end: exp(20000) overflows to infinity and is reported as out of
        // range.
        return Finite(Value, position);
    }

    // V as an Extended; fails (out of range at V's position) when it cannot be one.
    std::optional<Extended> ToExtended(const TValue &V) {
        if (!V.Exact)
            return V.X;
        std::optional<Extended> x = Rounded(V.Q);
        if (!x)
            OutOfRange(V.Position);
        return x;
    }

    // An exact value too large to keep exactly goes over to Extended.
    bool Settle(TValue &V) {
        if (!V.Exact)
            return true;
        // Two limits apply: the size of this value, and the bits of all exact values made so far.
        // The second keeps a long text of moderately large fractions from taking ever more time.
        m_exactWork += BitLength(V.Q.get_num()) + BitLength(V.Q.get_den());
        if (!TooLarge(V.Q) && m_exactWork <= ExactWorkBits)
            return true;
        const std::optional<Extended> x = ToExtended(V);
        if (!x)
            return false;
        V.Exact = false;
        V.X = *x;
        return true;
    }

    bool Finite(TValue &V, int Position) {
        V.Position = Position;
        if (std::isnan(V.X))
            return NoRealValue(Position);
        if (!std::isfinite(V.X))
            return OutOfRange(Position);
        return true;
    }

    bool Combine(char Op, TValue &Left, const TValue &Right, int Position) {
        // With the fractions, 1/3*3 is exactly 1. Once the work limit is passed, even two exact
        // operands go on to the Extended branch below.
        if (Left.Exact && Right.Exact && m_exactWork <= ExactWorkBits) {
            switch (Op) {
            case '+':
                Left.Q += Right.Q;
                break;
            case '-':
                Left.Q -= Right.Q;
                break;
            case '*':
                Left.Q *= Right.Q;
                break;
            // Division, which also serves the percent sign. The zero test must come first, since
            // GMP raises a fatal error on a zero divisor.
            default:
                if (Right.Q == 0)
                    return DivisionByZero(Position);
                Left.Q /= Right.Q;
                break;
            }
            Left.Position = Position;
            return Settle(Left);
        }
        const std::optional<Extended> a = ToExtended(Left);
        if (!a)
            return false;
        const std::optional<Extended> b = ToExtended(Right);
        if (!b)
            return false;
        Left.Exact = false;
        switch (Op) {
        case '+':
            Left.X = *a + *b;
            break;
        case '-':
            Left.X = *a - *b;
            break;
        case '*':
            Left.X = *a * *b;
            // A product of non-zero factors that comes out as 0 was too small to hold. It is
            // refused, because a 0 would look like a true result.
            if (Left.X == 0 && *a != 0 && *b != 0)
                return OutOfRange(Position);
            break;
        default:
            if (*b == 0)
                return DivisionByZero(Position);
            Left.X = *a / *b;
            if (Left.X == 0 && *a != 0)
                return OutOfRange(Position);
            break;
        }
        return Finite(Left, Position);
    }

    bool Power(TValue &Base, const TValue &Exponent, int Position) {
        if (Base.Exact && Exponent.Exact && Exponent.Q.get_den() == 1) {
            const mpz_class &n = Exponent.Q.get_num();
            // With the base 0, the power 0 gives 1, a positive one gives 0, and a negative one
            // would divide by 0. Settling this here also keeps the swap further down from making a
            // zero denominator.
            if (Base.Q == 0) {
                if (n < 0)
                    return DivisionByZero(Position);
                Base.Q = n == 0 ? 1 : 0;
                Base.Position = Position;
                return true;
            }
            // For 1 and -1 just the parity of the exponent matters, so even an enormous exponent
            // gives an exact answer without multiplying.
            if (abs(Base.Q) == 1) {
                if (Base.Q < 0 && mpz_even_p(n.get_mpz_t()))
                    Base.Q = 1;
                Base.Position = Position;
                return true;
            }
            const long longest = std::max(BitLength(Base.Q.get_num()), BitLength(Base.Q.get_den()));
            // The size of the result is estimated before it is calculated: 3^5 is allowed 5 * 2 =
            // 10 bits and 243 takes 8. The limit on n's own length keeps it within an unsigned
            // long of 32 bits.
            if (BitLength(n) < 32 && abs(n) * longest <= MaxExactBits &&
                m_exactWork <= ExactWorkBits) {
                const unsigned long k = static_cast<unsigned long>(ToUint64(abs(n)));
                mpz_class num;
                mpz_class den;
                mpz_pow_ui(num.get_mpz_t(), Base.Q.get_num_mpz_t(), k);
                mpz_pow_ui(den.get_mpz_t(), Base.Q.get_den_mpz_t(), k);
                // A negative exponent swaps the two parts: (2/3)^-2 is calculated as 4 and 9 and
                // becomes 9/4. For a negative base, canonicalize moves the sign back to the
                // numerator.
                Base.Q = n < 0 ? mpq_class(den, num) : mpq_class(num, den);
                Base.Q.canonicalize();
                Base.Position = Position;
                return Settle(Base);
            }
        }
        // Fractional exponents, inexact operands and powers too large to keep exactly end up here.
        const std::optional<Extended> a = ToExtended(Base);
        if (!a)
            return false;
        const std::optional<Extended> b = ToExtended(Exponent);
        if (!b)
            return false;
        // Tested before pow, whose infinity would otherwise be reported as leaving the range.
        if (*a == 0 && *b < 0)
            return DivisionByZero(Position);
        Base.Exact = false;
        Base.X = std::pow(*a, *b);
        if (Base.X == 0 && *a != 0)
            return OutOfRange(Position);
        // A negative base with a fractional exponent, as in (-8)^(1/3), makes pow return NaN,
        // which Finite turns into "no real value".
        return Finite(Base, Position);
    }

    const QString &m_text;
    const QChar m_point;
    int m_at = 0;
    int m_depth = 0;
    long long m_exactWork = 0; // the bits of every exact value made so far
    TFailure m_failure{1, QString()};
};

// A word the reader knows, standing on its own (not the "e" of an exponent).
bool HasKnownName(const QString &Text) {
    static const char *const names[] = {"pi", "e", "ans", "sqrt", "exp", "ln", "log10", "abs"};
    const auto isLetter = [](QChar Ch) { return Ch.isLetter(); };
    for (int i = 0; i < Text.size();) {
        // A word starts at a letter with no letter or digit before it. That passes over the "e" of
        // "2e5" but finds the "pi" in "2*pi".
        if (!isLetter(Text.at(i)) || (i > 0 && Text.at(i - 1).isLetterOrNumber())) {
            ++i;
            continue;
        }
        int end = i;
        // The word runs over letters of any script, so a known name inside a longer word does not
        // match.
        while (end < Text.size() && Text.at(end).isLetterOrNumber())
            ++end;
        const QString word = Text.mid(i, end - i).toLower();
        for (const char *name : names)
            if (word == QLatin1String(name))
                return true;
        i = end;
    }
    return false;
}

// True when Text uses the reader's syntax beyond a plain number: an operator or parenthesis other
// than a leading sign and an exponent's sign, or a name the reader knows.
bool LooksLikeArithmetic(const QString &Text) {
    const QString text = Text.trimmed();
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const bool sign = ch == QLatin1Char('+') || ch == QLatin1Char('-');
        if (sign && i == 0)
            continue;
        // At this point i is at least 1, because a leading sign has been skipped above. So "-5"
        // and "2e-5" are plain, while "2-5" is arithmetic.
        if (sign && (text.at(i - 1) == QLatin1Char('e') || text.at(i - 1) == QLatin1Char('E')))
            continue;
        if (sign || QStringLiteral("*/^%()\u2212\u00d7\u00f7").contains(ch))
            return true;
    }
    return HasKnownName(text);
}

} // namespace

// A read-only view of the stored answer: it follows each SetLastAnswer and offers no way to change
// it.
const std::optional<Extended> &LastAnswer = TheLastAnswer;

// A given value must be finite, since ExactOf takes it apart when "ans" is read. Passing nothing
// withdraws the answer.
void SetLastAnswer(std::optional<Extended> Value) {
    TheLastAnswer = Value;
}

TExpressionResult ReadExpression(const QString &Text) {
    return TReader(Text).Read();
}

TNumberReading ReadNumberText(const QString &Text) {
    TNumberReading reading;
    if (Text.trimmed().isEmpty())
        return reading;
    // A plain number is settled here with Expression false and does not reach the parser.
    reading.Value = TryTextToReal(Text);
    if (reading.Value)
        return reading;
    const TExpressionResult result = ReadExpression(Text);
    reading.Value = result.Value;
    reading.Expression = LooksLikeArithmetic(Text);
    // The parser's message is passed on only for a text that looks like arithmetic: "1/0" gets
    // one, while "12abc" comes back with neither value nor message, which callers take as "not a
    // number".
    if (!result.Value && reading.Expression)
        reading.Error = result.Error;
    // A text that is no plain number but reads as one without arithmetic ("e", "PI") is an
    // expression all the same: its value is not what it says in digits.
    if (result.Value)
        reading.Expression = true;
    return reading;
}
