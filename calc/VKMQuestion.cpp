/*
 * Turns a line such as "P(2<X<=8)" or "P(X<=x)=0.975" into a range type, its bounds and, for a
 * bound question, the end to solve for with its probability. The line is first stripped of blanks,
 * then cut at "|" into pieces, and each piece is read into a chain of terms and operators. The
 * chains are matched against the shapes the range types allow. Only then is the text behind the
 * closing parenthesis read, since its meaning depends on whether a bound was a letter. A failure
 * comes back as a translated message in place of the question.
 */
#include "VKMQuestion.h"

#include "VKMConvert.h"
#include "VKMExpression.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace {

// The order matters: FromChains uses the value as an index into its list of one-bound range types.
enum TOperator { opEq, opLt, opLe, opGt, opGe };

enum TTermKind { tkVariable, tkNumber, tkUnknown };

struct TTerm {
    TTermKind Kind;
    // Stays 0 for the variable and for a letter; FromChains passes that 0 on as the value of an
    // unknown end.
    Extended Value;
};

// One comparison chain: terms with the operators between them.
struct TChain {
    // A chain returned by ReadChain has one term more than operators, so checking the number of
    // terms is enough before indexing Operators.
    std::vector<TTerm> Terms;
    std::vector<TOperator> Operators;
};

bool IsComparison(QChar c) {
    return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=');
}

// Why a number of the question gives no value, with the place where its reading stopped; empty
// for a missing number, which leaves the question itself unreadable.
QString NumberError(const QString &number, const TNumberReading &reading) {
    if (number.isEmpty())
        return QString();
    // A reading can fail without a message of its own; the text is then read again as an
    // expression to get one.
    const QString why = reading.Error.isEmpty() ? ReadExpression(number).Error : reading.Error;
    return QCoreApplication::translate("VKMQuestion", "Cannot read \"%1\" in the question: %2")
        .arg(QuotedStart(number), why);
}

// A character that a blank beside another such one parts: the pieces of numbers and names.
bool JoinsWithBlank(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Reads a chain such as "2<X<=8" from text[begin, end); a bound is a number or an expression
// (which holds no comparison). Error, when the chain cannot be read for an expression's sake,
// says why.
std::optional<TChain> ReadChain(const QString &text, int begin, int end, QString &error) {
    TChain chain;
    int i = begin;
    bool wantTerm = true;
    while (i < end) {
        const QChar c = text.at(i);
        if (wantTerm) {
            int j = i;
            while (j < end && !IsComparison(text.at(j)))
                ++j;
            const QString term = text.mid(i, j - i);
            // Only the capital X is the variable; "x" falls to the next case and becomes an end to
            // solve for.
            if (term == QLatin1String("X")) {
                chain.Terms.push_back({tkVariable, 0});
            } else if (term.size() == 1 && term.at(0).isLetter()) {
                chain.Terms.push_back({tkUnknown, 0});
            } else {
                const TNumberReading reading = ReadNumberText(term);
                if (!reading.Value) {
                    error = NumberError(term, reading);
                    return std::nullopt;
                }
                chain.Terms.push_back({tkNumber, *reading.Value});
            }
            i = j;
        } else {
            // Only "<" and ">" take a following "=" with them. In "X==4" the second "=" is
            // therefore met where a term is due, and that term is empty.
            const bool orEqual = i + 1 < end && text.at(i + 1) == QLatin1Char('=');
            if (c == QLatin1Char('<'))
                chain.Operators.push_back(orEqual ? opLe : opLt);
            else if (c == QLatin1Char('>'))
                chain.Operators.push_back(orEqual ? opGe : opGt);
            else if (c == QLatin1Char('='))
                chain.Operators.push_back(opEq);
            else
                return std::nullopt;
            i += (c != QLatin1Char('=') && orEqual) ? 2 : 1;
        }
        wantTerm = !wantTerm;
    }
    if (wantTerm) // empty, or ends with an operator
        return std::nullopt;
    return chain;
}

// The index of the parenthesis that closes the one at open, or -1.
int ClosingParenthesis(const QString &text, int open) {
    // The parenthesis at open raises the count to 1, so in "P(X<=(1+2)/3)" the inner pair goes to
    // 2 and back to 1, and the last one reaches 0.
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('('))
            ++depth;
        else if (text.at(i) == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

bool IsBound(const TTerm &term) {
    return term.Kind != tkVariable;
}

// "X op v": the operator and the bound.
bool OneSided(const TChain &chain) {
    return chain.Terms.size() == 2 && chain.Terms[0].Kind == tkVariable && IsBound(chain.Terms[1]);
}

std::optional<TQuestion> FromChains(const std::vector<TChain> &chains) {
    TQuestion q;
    std::array<TTerm, 2> bounds{};
    std::size_t count = 2;
    if (chains.size() == 1 && OneSided(chains[0])) {
        // Listed in the order of TOperator: "X<=5" has opLe, value 2, which picks rtLe.
        static const TRangeType ranges[] = {rtEq, rtLt, rtLe, rtGt, rtGe};
        q.Range = ranges[chains[0].Operators[0]];
        bounds[0] = chains[0].Terms[1];
        count = 1;
    } else if (chains.size() == 1) {
        const TChain &c = chains[0];
        if (c.Terms.size() != 3 || !IsBound(c.Terms[0]) || c.Terms[1].Kind != tkVariable ||
            !IsBound(c.Terms[2]))
            return std::nullopt;
        const TOperator left = c.Operators[0];
        const TOperator right = c.Operators[1];
        // A two-bound chain must be written rising: "2<X<=8" passes, "8>=X>2" is refused. The
        // first term can then be taken as A.
        if ((left != opLt && left != opLe) || (right != opLt && right != opLe))
            return std::nullopt;
        q.Range =
            left == opLt ? (right == opLt ? rtLtLt : rtLtLe) : (right == opLt ? rtLeLt : rtLeLe);
        bounds = {c.Terms[0], c.Terms[2]};
    } else {
        if (chains.size() != 2 || !OneSided(chains[0]) || !OneSided(chains[1]))
            return std::nullopt;
        const TOperator left = chains[0].Operators[0];
        const TOperator right = chains[1].Operators[0];
        // The lower tail must come first: "X<1|X>=3" gives A = 1 and B = 3, while "X>=3|X<1" is
        // refused.
        if ((left != opLt && left != opLe) || (right != opGt && right != opGe))
            return std::nullopt;
        q.Range = left == opLt ? (right == opGt ? rtOutLtGt : rtOutLtGe)
                               : (right == opGt ? rtOutLeGt : rtOutLeGe);
        bounds = {chains[0].Terms[1], chains[1].Terms[1]};
    }
    // With one bound only index 0 is looked at, so its letter is ueA. In "2<X<=x" the letter
    // stands at index 1 and gives ueB; "a<X<b" has two letters and is refused.
    for (std::size_t i = 0; i < count; ++i) {
        if (bounds[i].Kind == tkUnknown) {
            if (q.Unknown != ueNone)
                return std::nullopt; // one end at most is solved for
            q.Unknown = i == 0 ? ueA : ueB;
        }
    }
    q.A = bounds[0].Value;
    if (count > 1)
        q.B = bounds[1].Value;
    return q;
}

} // namespace

TQuestionReading ReadQuestion(const QString &line) {
    // Blanks go, except one between two pieces of a number or a name: "0.9 7" is no 0.97.
    QString text;
    text.reserve(line.size());
    bool blank = false;
    for (const QChar c : line) {
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        // Compares the last character kept with the new one: "2 < X" becomes "2<X", while "0.9 7"
        // keeps a single blank, however many were typed.
        if (blank && !text.isEmpty() && JoinsWithBlank(text.back()) && JoinsWithBlank(c))
            text += QLatin1Char(' ');
        blank = false;
        if (c == QChar(0x2264))
            text += QLatin1String("<=");
        else if (c == QChar(0x2265))
            text += QLatin1String(">=");
        else
            text += c;
    }
    const auto refuse = [&line]() {
        return TQuestionReading{
            std::nullopt,
            QCoreApplication::translate(
                "VKMQuestion",
                "Cannot read the question \"%1\": write it as P(X<=5), P(2<X<=8), P(X<1|X>=3), "
                "P(X=4), or a bound as P(X<=x)=0.975")
                .arg(QuotedStart(line.trimmed()))};
    };
    if (!text.startsWith(QLatin1String("P(")))
        return refuse();
    const int close = ClosingParenthesis(text, 1);
    if (close < 0)
        return refuse();
    std::vector<TChain> chains;
    int begin = 2;
    while (true) {
        // A "|" behind the closing parenthesis is no part of the range and must not cut a piece.
        const int bar = text.indexOf(QLatin1Char('|'), begin);
        const int end = bar >= 0 && bar < close ? bar : close;
        QString error;
        const std::optional<TChain> chain = ReadChain(text, begin, end, error);
        if (!chain)
            return error.isEmpty() ? refuse() : TQuestionReading{std::nullopt, error};
        chains.push_back(*chain);
        if (end == close)
            break;
        // Steps over the "|". When nothing follows it, as in "P(X<1|)", the next piece is empty
        // and ReadChain refuses it.
        begin = end + 1;
    }
    std::optional<TQuestion> question = FromChains(chains);
    if (!question)
        return refuse();
    const QString rest = text.mid(close + 1);
    if (question->Unknown == ueNone) {
        // Without a letter nothing may follow the parenthesis: "P(X<=5)=0.9" is refused.
        if (!rest.isEmpty())
            return refuse();
        return {question, {}};
    }
    if (!rest.startsWith(QLatin1Char('=')))
        return {std::nullopt,
                QCoreApplication::translate(
                    "VKMQuestion", "A bound question needs its probability: P(X<=x)=0.975")};
    const TNumberReading p = ReadNumberText(rest.mid(1));
    if (!p.Value) {
        const QString error = NumberError(rest.mid(1), p);
        return error.isEmpty() ? refuse() : TQuestionReading{std::nullopt, error};
    }
    // FromChains lets "X=x" through as an unknown A, so it is turned away here, once its
    // probability has been read.
    if (question->Range == rtEq)
        return {std::nullopt,
                QCoreApplication::translate(
                    "VKMQuestion", "P(X = A) gives no bound to solve for: ask for a range")};
    question->Probability = *p.Value;
    return {question, {}};
}

// The tests climb through the numbering of TRangeType and each relies on those before it: rtLtLe
// is 6, above rtGe (4) and within rtLeLe (8), hence rcBetween. Reordering the enum would break
// this.
TRangeClass RangeClassOf(TRangeType range) {
    if (range == rtEq)
        return rcPoint;
    if (range <= rtLe)
        return rcBelow;
    if (range <= rtGe)
        return rcAbove;
    if (range <= rtLeLe)
        return rcBetween;
    return rcOutside;
}

bool NeedsB(TRangeType range) {
    return range >= rtLtLt;
}
