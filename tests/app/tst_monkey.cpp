// A hostile user at the analysis window: thousands of seeded random steps (distribution, range
// and fixed-end changes, classic and exact values, texts of every kind typed key by key or pasted,
// Accuracy changes, Calculate by every path, the graph window open for part of the run, the list
// and default commands, boxes answered at random). Nothing may escape or abort, and after every
// step:
//
// - a field shows what the user put into it: every key typed, or the text pasted;
// - the Answer is empty, or it is the answer of the inputs on the screen; right after a Calculate
//   it is that answer, or empty beside an error box when those inputs have none;
// - the graph window writes an answer only when it is the answer of the inputs it draws.
//
// What the inputs are comes from the texts the user typed, read by this test's own reader of
// numbers (not the field's), as each distribution reads its fields. What their answer is comes
// from the engine routines called directly: the exact ones in exact values, the classic ones
// combined as the classic formulas combine them, never through the sheet's own calculation.
//
// ZEVIRA_MONKEY_SEED and ZEVIRA_MONKEY_STEPS replay a seed or make a longer run;
// ZEVIRA_MONKEY_TRACE prints what each step did.
#include "FirstEntries.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "VKMCalculate.h"
#include "VKMConvert.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMExact.h"
#include "VKMGlobals.h"
#include "VKMMessages.h"
#include "VKMStatOptions.h"
#include "VKMStatistics.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <variant>

namespace {

using TRandom = std::mt19937_64;

int Pick(TRandom &random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// A text of one of the kinds a hostile user types or pastes.
QString RandomText(TRandom &random) {
    static const char *const fixed[] = {
        "",           "0",           "-0",           "1",
        "2",          "0.5",         ".5",           "0.00000005",
        "-1",         "1.5",         "999999999999", "2147483647",
        "2147483648", "-2147483648", "-2147483649",  "1e9",
        "1E-9",       "2e-1",        "1e4000",       "1e-4900",
        "9e4932",     "abc",         "1.2.3",        "--5",
        "+7",         " 3 ",         "0,5",          "1 000",
        "π",          "$12.50",      "$1F",          "5000",
        "20000",      "100000000",   "0.999999",     "1.96",
        "-1.96",      "12.5",        "2.5",          "5.0",
        "2e3",        "3",           "0.3",          "-5",
        "1e",         "e5",          "-.5e-3",       "0.975",
    };
    switch (Pick(random, 16)) {
    case 0: // 100,000 digits, with or without a point
        return QString(100000, QLatin1Char('9')) +
               (Pick(random, 2) ? QStringLiteral(".5") : QString());
    case 1: { // a random number of any size and sign
        std::uniform_real_distribution<double> mantissa(-10, 10);
        const int exponent = Pick(random, 40) - 20;
        return QString::number(mantissa(random) * std::pow(10.0, exponent), 'g',
                               1 + Pick(random, 17));
    }
    case 2: { // random printable characters
        QString text;
        const int length = Pick(random, 12);
        for (int i = 0; i < length; ++i)
            text += QChar(char16_t(32 + Pick(random, 95)));
        return text;
    }
    case 3:
    case 4:
    case 5:
        return QString::fromUtf8(fixed[Pick(random, int(std::size(fixed)))]);
    case 6:
    case 7:
    case 8: // a probability
        return QString::number(Pick(random, 1000) / 1000.0, 'g', 3);
    case 9:
    case 10:
    case 11: // a count
        return QString::number(Pick(random, 41));
    default: // a value near the middle of a normal distribution, or its spread
        return QString::number((Pick(random, 2001) - 1000) / 200.0, 'g', 4);
    }
}

// A text that suits field F (0 Mean, 1 SDev, 2 A, 3 B) of the distribution Kind, so that many
// questions have an answer.
QString AptText(TRandom &random, TDistributionKind kind, std::size_t f) {
    // Written with either decimal point.
    const auto real = [&random](int from, int to, int steps) {
        QString text =
            QString::number(from + (to - from) * Pick(random, steps + 1) / double(steps), 'g', 6);
        if (Pick(random, 2))
            text.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
        return text;
    };
    switch (kind) {
    case dkNormal:
        return f == 1 ? real(0, 10, 400) : real(-20, 20, 800);
    case dkInverseNormal:
        return f == 0   ? real(-20, 20, 800)
               : f == 1 ? real(0, 10, 400)
               : f == 2 ? real(0, 1, 1000)
                        : real(-3, 3, 600);
    case dkBinomial:
        return f == 0 ? real(0, 1, 1000) : QString::number(Pick(random, f == 1 ? 200 : 60));
    case dkPoisson:
        return f == 0 ? real(0, 60, 600) : QString::number(Pick(random, 80));
    }
    return QString();
}

// ---- Reading the user's texts, as the program promises to read them --------------------------

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsPoint(QChar c) {
    return c == QLatin1Char('.') || c == FormatSettings().DecimalSeparator;
}

// A real number: blanks around it, a sign, digits with one decimal point (either kind), at least
// one digit, an exponent; within the extended range.
std::optional<Extended> ReadReal(const QString &text) {
    int begin = 0;
    int end = int(text.size());
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    std::string c; // the same number as strtold reads it
    int i = begin;
    if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        c += char(text.at(i++).unicode());
    int digits = 0;
    bool nonZero = false;
    while (i < end && IsAsciiDigit(text.at(i))) {
        nonZero = nonZero || text.at(i) != QLatin1Char('0');
        c += char(text.at(i++).unicode());
        ++digits;
    }
    if (i < end && IsPoint(text.at(i))) {
        c += '.';
        ++i;
        while (i < end && IsAsciiDigit(text.at(i))) {
            nonZero = nonZero || text.at(i) != QLatin1Char('0');
            c += char(text.at(i++).unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < end && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        c += 'e';
        ++i;
        if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            c += char(text.at(i++).unicode());
        int exponent = 0;
        while (i < end && IsAsciiDigit(text.at(i))) {
            c += char(text.at(i++).unicode());
            ++exponent;
        }
        if (exponent == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    const Extended value =
        std::strtold(c.c_str(), nullptr); // the C locale: the test never sets one
    // Beyond the range either way: too large, or a number that is not 0 held as 0.
    if (!std::isfinite(value) || (nonZero && value == 0))
        return std::nullopt;
    return value;
}

// A 32-bit whole number: blanks around it; a real number that is whole and in range.
std::optional<int> ReadWhole(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const std::optional<Extended> real = ReadReal(t);
    if (!real || *real != std::floor(*real) || *real < Extended(INT_MIN) ||
        *real > Extended(INT_MAX))
        return std::nullopt;
    return static_cast<int>(*real);
}

// A real value seen as a whole number: rounded, ties to even; none beyond 32 bits.
std::optional<int> Rounded(Extended value) {
    const Extended whole = std::nearbyint(value); // the default rounding: to nearest, ties even
    if (!(whole >= Extended(INT_MIN) && whole <= Extended(INT_MAX)))
        return std::nullopt;
    return static_cast<int>(whole);
}

bool WholeKind(TEditType kind) {
    return kind == etPositive || kind == etInteger;
}

// What the user has put into one field: a text, and whether it stands for a whole number (typed
// into a whole-number field, or read as one since) or for a real one.
struct TUserText {
    QString text = QStringLiteral("0");
    bool typedWhole = false;

    // The field has turned from real to whole numbers or back. A value it holds is carried over
    // (a real one stays behind its whole-number view); a text it could not read is read again by
    // the new kind, and what that reads is the field's value from then on.
    void KindChanged(bool whole) {
        if (whole == typedWhole)
            return;
        if (std::holds_alternative<std::monostate>(Value(typedWhole ? etPositive : etReal)))
            typedWhole = whole;
    }

    // The value the field holds for a distribution that reads it as Kind; none for a text that is
    // no value of that kind.
    std::variant<std::monostate, Extended, int> Value(TEditType kind) const {
        if (WholeKind(kind)) {
            if (!typedWhole) {
                // A real value keeps its precision behind the whole number shown for it; a text
                // that was no real number is read again as a whole one.
                if (const std::optional<Extended> real = ReadReal(text)) {
                    if (const std::optional<int> whole = Rounded(*real))
                        return *whole;
                    return {};
                }
            }
            if (const std::optional<int> whole = ReadWhole(text))
                return *whole;
            return {};
        }
        if (typedWhole)
            if (const std::optional<int> whole = ReadWhole(text))
                return Extended(*whole);
        if (const std::optional<Extended> real = ReadReal(text))
            return *real;
        return {};
    }
};

// ---- The answers, from the engine routines ----------------------------------------------------

// The question on the screen, in the values each distribution reads.
struct TMonkeyQuestion {
    TDistributionKind kind = dkNormal;
    TRangeType range = rtEq;
    TFixEnd fix = feFixA;
    Extended mean = 0;
    Extended sd = 0;
    int n = 0;
    Extended a = 0;
    Extended b = 0;
    int wholeA = 0;
    int wholeB = 0;
};

// The answer, or none when the question has none (an error box is due).
struct TExpected {
    bool Has = false;
    Extended Value = 0;
    TExpected() = default;
    TExpected(std::nullopt_t) {}
    TExpected(Extended value) : Has(true), Value(value) {}
    explicit operator bool() const { return Has; }
};

TExactRange ShapeOf(TRangeType range) {
    switch (range) {
    case rtEq:
        return {rsPoint, true, false};
    case rtLt:
        return {rsBelow, false, false};
    case rtLe:
        return {rsBelow, true, false};
    case rtGt:
        return {rsAbove, false, false};
    case rtGe:
        return {rsAbove, true, false};
    case rtLtLt:
        return {rsBetween, false, false};
    case rtLtLe:
        return {rsBetween, false, true};
    case rtLeLt:
        return {rsBetween, true, false};
    case rtLeLe:
        return {rsBetween, true, true};
    case rtOutLtGt:
        return {rsOutside, false, false};
    case rtOutLtGe:
        return {rsOutside, false, true};
    case rtOutLeGt:
        return {rsOutside, true, false};
    case rtOutLeGe:
        return {rsOutside, true, true};
    }
    return {};
}

TExpected FromExact(const TExactAnswer &answer) {
    if (answer.Status != xsOk)
        return std::nullopt;
    return answer.Value;
}

TExpected ExactExpected(const TMonkeyQuestion &q) {
    const TExactRange shape = ShapeOf(q.range);
    switch (q.kind) {
    case dkNormal:
        return FromExact(ExactNormalRange(q.mean, q.sd, shape, q.a, q.b));
    case dkInverseNormal:
        return FromExact(ExactInverseNormalRange(q.mean, q.sd, shape.Shape,
                                                 q.fix == feFixA ? fxA : fxB, q.a, q.b));
    case dkBinomial:
        return FromExact(ExactBinomialRange(q.n, q.mean, shape, q.wholeA, q.wholeB));
    case dkPoisson:
        return FromExact(ExactPoissonRange(q.mean, shape, q.wholeA, q.wholeB));
    }
    return std::nullopt;
}

// The classic discrete table: Prob(k), L(a) = P(X < a), U(a) = P(X > a); a bound at the end of the
// 32-bit range, where a + 1 or a - 1 does not exist, adds its own term to the strict sum.
template <typename TProb, typename TBelow, typename TAbove>
Extended ClassicDiscrete(TRangeType r, int a, int b, TProb prob, TBelow below, TAbove above) {
    const auto atMost = [&](int k) { return k < INT_MAX ? below(k + 1) : below(k) + prob(k); };
    const auto atLeast = [&](int k) { return k > INT_MIN ? above(k - 1) : above(k) + prob(k); };
    switch (r) {
    case rtEq:
        return prob(a);
    case rtLt:
        return below(a);
    case rtLe:
        return atMost(a);
    case rtGt:
        return above(a);
    case rtGe:
        return atLeast(a);
    case rtLtLt:
        return b <= a ? 0 : below(b) - atMost(a);
    case rtLtLe:
        return b <= a ? 0 : atMost(b) - atMost(a);
    case rtLeLt:
        return b <= a ? 0 : below(b) - below(a);
    case rtLeLe:
        return b < a ? 0 : atMost(b) - below(a);
    case rtOutLtGt:
        return b < a ? 1 : below(a) + above(b);
    case rtOutLtGe:
        return b < a ? 1 : below(a) + atLeast(b);
    case rtOutLeGt:
        return b < a ? 1 : atMost(a) + above(b);
    case rtOutLeGe:
        return b <= a ? 1 : atMost(a) + atLeast(b);
    }
    return 0;
}

TExpected ClassicExpected(const TMonkeyQuestion &q) {
    const TRangeClass rangeClass = RangeClassOf(q.range);
    switch (q.kind) {
    case dkNormal: {
        if (q.sd < 0)
            return std::nullopt;
        const Extended pa = NormalBelow(q.mean, q.sd, q.a);
        const Extended pb = NeedsB(q.range) ? NormalBelow(q.mean, q.sd, std::max(q.a, q.b)) : 0;
        switch (rangeClass) {
        case rcPoint:
            return Extended(0);
        case rcBelow:
            return pa;
        case rcAbove:
            return 1 - pa;
        case rcBetween:
            return pb - pa;
        case rcOutside:
            return pa + (1 - pb);
        }
        return std::nullopt;
    }
    case dkInverseNormal: {
        const Extended p = q.a;
        if (q.sd < 0 || rangeClass == rcPoint || !(p > 0 && p < 1))
            return std::nullopt;
        if (rangeClass == rcBelow)
            return InverseNormal(true, q.mean, q.sd, p);
        if (rangeClass == rcAbove)
            return InverseNormal(false, q.mean, q.sd, p);
        const Extended below = NormalBelow(q.mean, q.sd, q.b);
        const bool fixA = q.fix == feFixA;
        // Between: the other end cuts off its own tail beyond the fixed end's; outside: the rest.
        const bool lower = rangeClass == rcBetween ? fixA : !fixA;
        const Extended tail = rangeClass == rcBetween ? (fixA ? below + p : (1 - below) + p)
                                                      : (fixA ? p - below : p - (1 - below));
        if (!(tail > 0 && tail < 1))
            return std::nullopt;
        return InverseNormal(lower, q.mean, q.sd, tail);
    }
    case dkBinomial: {
        if (!(q.mean >= 0 && q.mean <= 1) || q.n < 0)
            return std::nullopt;
        return ClassicDiscrete(
            q.range, q.wholeA, q.wholeB, [&](int k) { return BinomialProb(q.n, k, q.mean); },
            [&](int k) { return BinomialBelow(q.n, k, q.mean); },
            [&](int k) { return BinomialAbove(q.n, k, q.mean); });
    }
    case dkPoisson: {
        if (!(q.mean >= 0))
            return std::nullopt;
        return ClassicDiscrete(
            q.range, q.wholeA, q.wholeB, [&](int k) { return PoissonProb(k, q.mean); },
            [&](int k) { return PoissonBelow(k, q.mean); },
            [&](int k) { return PoissonAbove(k, q.mean); });
    }
    }
    return std::nullopt;
}

TExpected Expected(const TMonkeyQuestion &question, bool exact) {
    try {
        return exact ? ExactExpected(question) : ClassicExpected(question);
    } catch (const std::exception &) {
        return std::nullopt; // an overflow of the extended range: the error box
    }
}

// The graph's inputs as a question.
TMonkeyQuestion QuestionOf(const TGraphInput &input) {
    TMonkeyQuestion q;
    const TSheetQuestion &asked = input.Question;
    q.kind = static_cast<TDistributionKind>(EntryOf(asked));
    q.range = asked.Range;
    q.fix = asked.FixEnd;
    // The binomial row lists n before p; the sheet's fields hold p, then n.
    const bool trialsFirst = q.kind == dkBinomial;
    q.mean = asked.Params[trialsFirst ? 1 : 0];
    q.sd = asked.Params[trialsFirst ? 0 : 1];
    q.n = static_cast<int>(std::llround(q.sd));
    q.a = asked.A;
    q.b = asked.B;
    q.wholeA = static_cast<int>(asked.A);
    q.wholeB = static_cast<int>(asked.B);
    return q;
}

bool Same(Extended x, Extended y) {
    return x == y || (std::isnan(x) && std::isnan(y));
}

// Answers every box at random and records the errors shown.
class TRandomResponder : public TMessageResponder {
public:
    explicit TRandomResponder(TRandom &random) : m_random(random) {}
    int Errors = 0;
    QString LastError;

    TMessageButton Message(TMessageKind kind, const QString &text) override {
        if (kind == mkError) {
            ++Errors;
            LastError = text;
        }
        const TMessageButton buttons[] = {mbNone, mbYes, mbNo, mbOk};
        return buttons[Pick(m_random, 4)];
    }
    std::optional<QString> Input(const TInputRequest &) override {
        if (Pick(m_random, 5) == 0)
            return std::nullopt;
        if (Pick(m_random, 4) == 0)
            return RandomText(m_random).left(40);
        return QString::number(Pick(m_random, 1700) - 50);
    }

private:
    TRandom &m_random;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;

private slots:
    void initTestCase() {
        SetEditErrorHandler(ErrorBoxLater);
        SetPreferences(EnhancedDefaults);
    }
    void init() { TWidgetTestFixture::FreshSettings(); }

    // The program's own number formats: the decimal point of the C locale the tests run in, and
    // a decimal comma, where "." and "," are both decimal points.
    void randomSteps() { Run(false); }
    void randomStepsWithDecimalCommas() { Run(true); }
    // The other rows of the table: every entry, both questions, their own fields.
    void randomStepsOnEveryRow();

private:
    void Run(bool decimalComma) {
        const TFormatSettings formats = FormatSettings();
        if (decimalComma) {
            TFormatSettings comma = formats;
            comma.DecimalSeparator = QLatin1Char(',');
            comma.ThousandSeparator = QLatin1Char('.');
            SetFormatSettings(comma);
        }
        const auto restore = qScopeGuard([formats] { SetFormatSettings(formats); });
        const quint64 seed = (qEnvironmentVariableIsSet("ZEVIRA_MONKEY_SEED")
                                  ? qEnvironmentVariable("ZEVIRA_MONKEY_SEED").toULongLong()
                                  : 20270104) +
                             (decimalComma ? 1 : 0);
        const int steps = qEnvironmentVariableIsSet("ZEVIRA_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("ZEVIRA_MONKEY_STEPS")
                              : 1000;
        // ZEVIRA_MONKEY_TRACE prints every step, for a replay.
        const bool trace = qEnvironmentVariableIsSet("ZEVIRA_MONKEY_TRACE");
        // Printed first, so that even an abort names the seed to replay.
        qInfo("monkey seed %llu, %d steps", static_cast<unsigned long long>(seed), steps);
        TRandom random(seed);
        TRandomResponder responder(random);
        TMessageResponderScope scope(responder);
        int beeps = 0;
        const TEditBeepHandler oldBeep = SetEditBeepHandler([&beeps] { ++beeps; });

        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *chooser = form.findChild<QComboBox *>(QStringLiteral("PDFType"));
        auto *accuracy = form.findChild<QSpinBox *>(QStringLiteral("Accuracy"));
        auto *calcBtn = form.findChild<QAbstractButton *>(QStringLiteral("CalcBtn"));
        auto *calcItem = form.findChild<QAction *>(QStringLiteral("CalcItem"));
        auto *exactItem = form.findChild<QAction *>(QStringLiteral("ExactItem"));
        const QList<QAbstractButton *> ranges =
            form.findChild<QWidget *>(QStringLiteral("PDFRange"))
                ->findChildren<QAbstractButton *>();
        const QList<QAbstractButton *> fixEnds =
            form.findChild<QWidget *>(QStringLiteral("FixType"))->findChildren<QAbstractButton *>();
        const std::array<TVKMEdit3 *, 4> fields = {
            form.findChild<TVKMEdit3 *>(QStringLiteral("Mean")),
            form.findChild<TVKMEdit3 *>(QStringLiteral("SDev")),
            form.findChild<TVKMEdit3 *>(QStringLiteral("A")),
            form.findChild<TVKMEdit3 *>(QStringLiteral("B"))};
        auto *answer = form.findChild<TVKMEdit3 *>(QStringLiteral("Answer"));
        QVERIFY(chooser && accuracy && calcBtn && calcItem && exactItem && answer &&
                ranges.size() == 13 && fixEnds.size() == 2);

        // Every calculation, whichever way it came.
        int calculations = 0;
        connect(calcBtn, &QAbstractButton::clicked, &form, [&calculations] { ++calculations; });
        connect(calcItem, &QAction::triggered, &form, [&calculations] { ++calculations; });
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Dialogs a command opens (Preferences, a list window) are closed at random.
        TDialogScript closer;
        closer.Always("QDialog", [&random](QWidget *window) {
            auto *dialog = static_cast<QDialog *>(window);
            Pick(random, 2) ? dialog->reject() : dialog->accept();
        });

        std::array<TUserText, 4> user;
        // Whether each field takes whole numbers, as the distributions make them: Mean never, SDev
        // for the binomial n (the Poisson distribution leaves it as it was), A and B for the two
        // discrete distributions.
        std::array<bool, 4> wholeField{};
        // Each distribution keeps its own parameters (Mean, and SDev where it has one) while
        // another is shown: the normal and inverse normal entries share theirs. A and B are
        // shared.
        const auto rowOf = [](TDistributionKind kind) {
            return kind == dkInverseNormal ? dkNormal : kind;
        };
        const auto parameterFields = [](TDistributionKind row) {
            return row == dkPoisson ? std::size_t(1) : std::size_t(2);
        };
        std::array<std::array<TUserText, 2>, 4> kept{};
        TDistributionKind shownRow = dkNormal;
        const auto followKinds = [&] {
            const TDistributionKind kind = static_cast<TDistributionKind>(chooser->currentIndex());
            const bool discrete = kind == dkBinomial || kind == dkPoisson;
            const std::array<bool, 4> now = {
                false, kind == dkPoisson ? wholeField[1] : kind == dkBinomial, discrete, discrete};
            std::array<bool, 4> swapped{};
            if (rowOf(kind) != shownRow) {
                for (std::size_t f = 0; f < parameterFields(shownRow); ++f)
                    kept[shownRow][f] = user[f];
                shownRow = rowOf(kind);
                for (std::size_t f = 0; f < parameterFields(shownRow); ++f) {
                    user[f] = kept[shownRow][f];
                    swapped[f] = true;
                }
            }
            for (std::size_t f = 0; f < user.size(); ++f)
                if (now[f] != wholeField[f] && !swapped[f])
                    user[f].KindChanged(now[f]);
            wholeField = now;
        };
        // The graph is open for the middle half of the run, opened and closed by its key.
        const int graphFrom = steps / 4;
        const int graphTo = steps * 3 / 4;
        QElapsedTimer clock;
        clock.start();
        // What was checked, for the closing line: answers compared, answers the graph wrote.
        int answersChecked = 0;
        int graphAnswersChecked = 0;
        int refusedCalculations = 0;

        // The question on the screen, from what the user put into the fields; none while a field
        // that the distribution reads holds no value of its kind.
        const auto screenQuestion = [&]() -> std::optional<TMonkeyQuestion> {
            TMonkeyQuestion q;
            q.kind = static_cast<TDistributionKind>(chooser->currentIndex());
            for (int r = 0; r < ranges.size(); ++r)
                if (ranges.at(r)->isChecked())
                    q.range = *RangeTypeFromIndex(r);
            q.fix = fixEnds.at(1)->isChecked() ? feFixB : feFixA;
            const bool discrete = q.kind == dkBinomial || q.kind == dkPoisson;
            const auto value = [&](std::size_t f, TEditType kind) { return user[f].Value(kind); };
            const auto mean = value(0, etReal);
            if (!std::holds_alternative<Extended>(mean))
                return std::nullopt;
            q.mean = std::get<Extended>(mean);
            if (q.kind != dkPoisson) {
                const auto sd = value(1, q.kind == dkBinomial ? etPositive : etPosReal);
                if (std::holds_alternative<std::monostate>(sd))
                    return std::nullopt;
                if (q.kind == dkBinomial)
                    q.n = std::get<int>(sd);
                else
                    q.sd = std::get<Extended>(sd);
            }
            for (std::size_t f : {std::size_t(2), std::size_t(3)}) {
                if (f == 3 && !NeedsB(q.range))
                    continue;
                const auto bound = value(f, discrete ? etPositive : etReal);
                if (std::holds_alternative<std::monostate>(bound))
                    return std::nullopt;
                if (discrete)
                    (f == 2 ? q.wholeA : q.wholeB) = std::get<int>(bound);
                else
                    (f == 2 ? q.a : q.b) = std::get<Extended>(bound);
            }
            return q;
        };

        for (int step = 0; step < steps; ++step) {
            QString where = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
            const int errorsBefore = responder.Errors;
            const int calculationsBefore = calculations;
            QString did; // what this step did, for the failure's message
            try {
                auto *graph = form.findChild<TPDFGraphForm *>();
                const bool graphOpen = graph && graph->isVisible();
                if ((step >= graphFrom && step < graphTo) != graphOpen) {
                    did = graphOpen ? QStringLiteral("close the graph")
                                    : QStringLiteral("open the graph");
                    if (graphOpen)
                        graph->close();
                    else
                        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                                    : &form,
                                        Qt::Key_G, Qt::ControlModifier);
                    form.activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(&form));
                }
                switch (Pick(random, 16)) {
                case 0:
                    did = QStringLiteral("distribution %1").arg(chooser->currentIndex());
                    chooser->setCurrentIndex(Pick(random, 4));
                    break;
                case 1:
                    ranges.at(Pick(random, 13))->click();
                    break;
                case 2:
                    if (fixEnds.first()->isVisible())
                        fixEnds.at(Pick(random, 2))->click();
                    break;
                case 3:
                case 4:
                case 5:
                case 6: { // type or paste into a field, then stay or leave
                    const std::size_t f = std::size_t(Pick(random, 4));
                    TVKMEdit3 *field = fields[f];
                    if (!field->isVisible() || !field->isEnabled())
                        break;
                    const QString text =
                        Pick(random, 3) == 0
                            ? AptText(random,
                                      static_cast<TDistributionKind>(chooser->currentIndex()), f)
                            : RandomText(random);
                    field->setFocus();
                    field->selectAll();
                    const QString before = field->QLineEdit::text();
                    const bool whole = wholeField[f];
                    const bool typeable =
                        text.size() <= 30 && std::all_of(text.begin(), text.end(), [](QChar c) {
                            return c.unicode() >= 32 && c.unicode() < 127;
                        });
                    QString put; // what the field is to show
                    if (!typeable || Pick(random, 4) == 0) {
                        did = QStringLiteral("paste '%1' into field %2").arg(text.left(30)).arg(f);
                        QApplication::clipboard()->setText(text);
                        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                        put = text.left(field->maxLength());
                        user[f] = {put, whole};
                    } else {
                        did = QStringLiteral("type '%1' into field %2").arg(text).arg(f);
                        // Key by key: a number field keeps every key as typed (a key it dropped
                        // would join the digits beside it into another number), so nothing
                        // beeps; the first key replaces the selected text.
                        const int beepsBefore = beeps;
                        for (QChar c : text) {
                            put += c;
                            QTest::keyClick(field, char(c.unicode()));
                        }
                        QVERIFY2(beeps == beepsBefore,
                                 qPrintable(where + QStringLiteral(": %1: %2 beeps")
                                                        .arg(did)
                                                        .arg(beeps - beepsBefore)));
                        if (put.isEmpty())
                            put = before; // nothing taken: the text stays
                        else
                            user[f] = {put, whole};
                    }
                    QVERIFY2(field->QLineEdit::text() == put,
                             qPrintable(where + QStringLiteral(": %1: the field shows '%2'")
                                                    .arg(did, field->QLineEdit::text().left(40))));
                    if (Pick(random, 2))
                        QTest::keyClick(field, Pick(random, 2) ? Qt::Key_Tab : Qt::Key_Return);
                    break;
                }
                case 7:
                    if (Pick(random, 2))
                        accuracy->setValue(Pick(random, 13) - 1);
                    else
                        QTest::keyClick(accuracy, Pick(random, 2) ? Qt::Key_Up : Qt::Key_Down);
                    break;
                case 8:
                case 9:
                case 10:
                case 11: { // Calculate, by every path
                    const int way = Pick(random, 32);
                    did = QStringLiteral("calculate by way %1").arg(way);
                    if (way == 0) {
                        // The accelerator animates the button and clicks it after a moment.
                        const int before = calculations;
                        form.activateWindow();
                        QVERIFY(QTest::qWaitForWindowActive(&form));
                        QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
                        QTRY_VERIFY2_WITH_TIMEOUT(calculations > before || !calcBtn->isEnabled(),
                                                  qPrintable(where + ": Alt+C did nothing"), 2000);
                    } else if (way < 11) {
                        QTest::mouseClick(calcBtn, Qt::LeftButton);
                    } else if (way < 21) {
                        calcItem->trigger();
                    } else {
                        calcBtn->setFocus();
                        QTest::keyClick(calcBtn, Qt::Key_Return);
                    }
                    break;
                }
                case 12:
                    if (Pick(random, 8) == 0)
                        form.findChild<QAction *>(Pick(random, 2) ? QStringLiteral("BinomItem")
                                                                  : QStringLiteral("FactItem"))
                            ->trigger();
                    break;
                case 13:
                    form.findChild<QAction *>(Pick(random, 2) ? QStringLiteral("Def1Btn")
                                                              : QStringLiteral("Def2Btn"))
                        ->trigger();
                    break;
                case 14:
                    if (Pick(random, 8) == 0) {
                        form.findChild<QAction *>(QStringLiteral("OptBtn"))->trigger();
                    } else if (Pick(random, 3) == 0) {
                        did = QStringLiteral("Ctrl+E");
                        QWidget *focused = QApplication::focusWidget();
                        QTest::keyClick(focused && form.isAncestorOf(focused) ? focused : &form,
                                        Qt::Key_E, Qt::ControlModifier);
                    }
                    break;
                default: { // a range caption, or the focus somewhere else
                    if (Pick(random, 2))
                        QTest::mouseClick(form.findChild<QWidget *>(RangeLabelName(
                                              static_cast<TRangeType>(Pick(random, 13)))),
                                          Qt::LeftButton);
                    else
                        QTest::mouseClick(answer, Qt::LeftButton);
                    break;
                }
                }
                QCoreApplication::processEvents(); // the deferred error boxes
            } catch (const std::exception &error) {
                QFAIL(qPrintable(where + QStringLiteral(": escaped: ") + error.what()));
            } catch (...) {
                QFAIL(qPrintable(where + QStringLiteral(": an unknown exception escaped")));
            }
            if (QTest::currentTestFailed())
                return;
            followKinds();
            if (trace)
                qInfo("%d: %s", step, qPrintable(did));
            int range = -1;
            for (int r = 0; r < ranges.size(); ++r)
                if (ranges.at(r)->isChecked())
                    range = r;
            where += QStringLiteral(" (%1; distribution %2, range %3, fields '%4' '%5' '%6' '%7', "
                                    "answer '%8')")
                         .arg(did)
                         .arg(chooser->currentIndex())
                         .arg(range)
                         .arg(user[0].text.left(20), user[1].text.left(20), user[2].text.left(20),
                              user[3].text.left(20), answer->text());

            const bool exact = exactItem->isChecked();
            const std::optional<TMonkeyQuestion> question = screenQuestion();
            const TExpected expected = question ? Expected(*question, exact) : std::nullopt;
            const bool calculated = calculations > calculationsBefore;
            const QString shown = answer->text();
            if (shown.isEmpty()) {
                // Right after a Calculate, only a question without an answer leaves it empty,
                // and it says so.
                if (calculated) {
                    QVERIFY2(!expected,
                             qPrintable(where + QStringLiteral(": no answer, expected %1")
                                                    .arg(double(expected.Value), 0, 'g', 19)));
                    QVERIFY2(responder.Errors > errorsBefore,
                             qPrintable(where + ": empty answer without an error"));
                    ++refusedCalculations;
                }
            } else {
                QVERIFY2(expected, qPrintable(where + QStringLiteral(": an answer beside inputs "
                                                                     "without one (%1)")
                                                          .arg(responder.LastError)));
                QVERIFY2(Same(answer->AsFloat(), expected.Value),
                         qPrintable(where + QStringLiteral(": answer %1, expected %2")
                                                .arg(double(answer->AsFloat()), 0, 'g', 19)
                                                .arg(double(expected.Value), 0, 'g', 19)));
                // Shown with its digits: the fixed decimals, or the scientific form of the same
                // value where those would not show it or not fit (with fewer decimals in its
                // mantissa where even that form is too wide for the field).
                const Extended value = expected.Value;
                const QString fixedForm = FloatToShownText(value, accuracy->value());
                bool scientific = false;
                for (int decimals = accuracy->value(); decimals >= 0 && !scientific; --decimals)
                    scientific = shown == FloatToScientificText(value, decimals);
                ++answersChecked;
                QVERIFY2(
                    shown == fixedForm || scientific,
                    qPrintable(where + QStringLiteral(": shows %1 for %2").arg(shown, fixedForm)));
            }

            // The graph writes only the answer of what it draws.
            if (auto *graph = form.findChild<TPDFGraphForm *>(); graph && graph->isVisible()) {
                const TGraphInput &drawn = graph->Input();
                if (drawn.Answer) {
                    ++graphAnswersChecked;
                    const TExpected own = Expected(QuestionOf(drawn), exact);
                    QVERIFY2(own && Same(drawn.Answer.value_or(0), own.Value),
                             qPrintable(where +
                                        QStringLiteral(": the graph writes %1 for "
                                                       "inputs whose answer is %2")
                                            .arg(double(drawn.Answer.value_or(0)), 0, 'g', 19)
                                            .arg(own ? QString::number(double(own.Value), 'g', 19)
                                                     : QStringLiteral("none"))));
                }
            }
        }
        SetEditBeepHandler(oldBeep);
        qInfo("%d steps in %lld ms: %d calculations, %d refused; %d answers and %d graph answers "
              "checked",
              steps, static_cast<long long>(clock.elapsed()), calculations, refusedCalculations,
              answersChecked, graphAnswersChecked);
    }
};

// Random steps over every chooser entry, both questions, every range and fixed end, texts of
// every kind in each row's own fields. A row's fields keep what was typed for it while another row
// is shown; A and B are shared. After every step the Answer is empty or the answer of the inputs
// on the screen; right after a Calculate it is that answer, or empty beside an error box. The
// answers of the rows beyond the first four come from CalculateQuestion on the values this test
// reads from the typed texts (the first four are checked against the engine above).
void TestMonkey::randomStepsOnEveryRow() {
    const quint64 seed = (qEnvironmentVariableIsSet("ZEVIRA_MONKEY_SEED")
                              ? qEnvironmentVariable("ZEVIRA_MONKEY_SEED").toULongLong()
                              : 20270104) +
                         2;
    const int steps = qEnvironmentVariableIsSet("ZEVIRA_MONKEY_STEPS")
                          ? qEnvironmentVariableIntValue("ZEVIRA_MONKEY_STEPS")
                          : 1000;
    qInfo("monkey seed %llu, %d steps", static_cast<unsigned long long>(seed), steps);
    TRandom random(seed);
    TRandomResponder responder(random);
    TMessageResponderScope scope(responder);

    TPDFMainForm form(m_dataLite, m_data);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *chooser = form.findChild<QComboBox *>(QStringLiteral("PDFType"));
    auto *accuracy = form.findChild<QSpinBox *>(QStringLiteral("Accuracy"));
    auto *calcBtn = form.findChild<QAbstractButton *>(QStringLiteral("CalcBtn"));
    auto *bound = form.findChild<QAbstractButton *>(QStringLiteral("BoundQuestion"));
    auto *probability = form.findChild<QAbstractButton *>(QStringLiteral("ProbabilityQuestion"));
    auto *answer = form.findChild<TVKMEdit3 *>(QStringLiteral("Answer"));
    const QList<QAbstractButton *> ranges =
        form.findChild<QWidget *>(QStringLiteral("PDFRange"))->findChildren<QAbstractButton *>();
    const QList<QAbstractButton *> fixEnds =
        form.findChild<QWidget *>(QStringLiteral("FixType"))->findChildren<QAbstractButton *>();
    const char *const fieldNames[] = {"Mean", "SDev", "Param3", "A", "B"};
    std::array<TVKMEdit3 *, 5> fields{};
    for (std::size_t f = 0; f < fields.size(); ++f)
        fields[f] = form.findChild<TVKMEdit3 *>(QString::fromLatin1(fieldNames[f]));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // What the user put into each row's parameter fields (the rows' start values until then),
    // and into A and B.
    const std::vector<TDistribution> &rows = Distributions();
    std::vector<std::array<QString, 3>> rowTexts(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < rows[r].Parameters.size(); ++i)
            rowTexts[r][rows[r].Parameters[i].Sheet.Field] =
                QString::number(double(StartParams(rows[r])[i]), 'g', 17);
    std::array<TUserText, 2> bounds;
    std::array<bool, 2> boundWhole{};
    int calculations = 0;
    connect(calcBtn, &QAbstractButton::clicked, &form, [&calculations] { ++calculations; });
    int answersChecked = 0;

    const auto entryShown = [&]() -> int {
        const QString caption = chooser->currentText();
        const std::vector<TSheetEntry> &entries = SheetEntries();
        for (int e = 0; e < int(entries.size()); ++e)
            if (EntryCaption(entries[e]) == caption)
                return e;
        return -1;
    };
    // The values the screen's question reads from the typed texts; none where one is no value.
    const auto screenQuestion = [&]() -> std::optional<TSheetQuestion> {
        TSheetQuestion q;
        const int entry = entryShown();
        if (entry < 0)
            return std::nullopt;
        q.Row = SheetEntries()[entry].Row;
        q.Bound = bound->isChecked();
        for (int r = 0; r < ranges.size(); ++r)
            if (ranges.at(r)->isChecked())
                q.Range = static_cast<TRangeType>(r);
        q.FixEnd = fixEnds.at(1)->isChecked() ? feFixB : feFixA;
        const TDistribution &row = rows[q.Row];
        for (std::size_t i = 0; i < row.Parameters.size(); ++i) {
            const TSheetParameter &sheet = row.Parameters[i].Sheet;
            const QString &text = rowTexts[q.Row][sheet.Field];
            if (sheet.Kind == fkWhole) {
                // A whole-number field of a row reads its text as a whole number.
                const std::optional<int> whole = ReadWhole(text);
                if (!whole)
                    return std::nullopt;
                q.Params[i] = *whole;
            } else {
                const std::optional<Extended> real = ReadReal(text);
                if (!real)
                    return std::nullopt;
                q.Params[i] = *real;
            }
        }
        for (std::size_t f = 0; f < 2; ++f) {
            if (f == 1 && !NeedsB(q.Range))
                continue;
            const auto value = bounds[f].Value(boundWhole[f] ? etPositive : etReal);
            if (std::holds_alternative<std::monostate>(value))
                return std::nullopt;
            const Extended v = std::holds_alternative<int>(value) ? Extended(std::get<int>(value))
                                                                  : std::get<Extended>(value);
            (f == 0 ? q.A : q.B) = v;
        }
        q.Exact = true;
        return q;
    };
    const auto expectedAnswer = [&](const TSheetQuestion &q) -> std::optional<TQuestionAnswer> {
        const TDistribution &row = rows[q.Row];
        if (SheetParameterError(row, q.Params))
            return std::nullopt;
        TQuestionAnswer found = CalculateQuestion(row, q.Params, AsQuestion(q), false);
        if (!found.Ok)
            return std::nullopt;
        // A count beyond 32 bits shows as any real value does.
        if (found.Whole && std::fabs(found.Value) > INT_MAX)
            found.Whole = false;
        return found;
    };
    // Shown with its digits: the whole number, the fixed decimals, or the scientific form of the
    // same value where those would not fit the field (with fewer decimals where even that is too
    // wide).
    const auto showsAnswer = [&](const QString &shown, const TQuestionAnswer &found) {
        if (found.Whole || shown == AnswerText(found, accuracy->value()))
            return shown == AnswerText(found, accuracy->value());
        for (int decimals = accuracy->value(); decimals >= 0; --decimals)
            if (shown == FloatToScientificText(found.Value, decimals))
                return true;
        return false;
    };

    for (int step = 0; step < steps; ++step) {
        QString where = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
        const int errorsBefore = responder.Errors;
        const int calculationsBefore = calculations;
        QString did;
        switch (Pick(random, 9)) {
        case 0: {
            const int item = Pick(random, chooser->count());
            did = QStringLiteral("choose item %1").arg(item);
            chooser->setCurrentIndex(item);
            break;
        }
        case 1:
            did = QStringLiteral("question");
            (Pick(random, 2) ? bound : probability)->click();
            break;
        case 2:
            did = QStringLiteral("range");
            ranges.at(Pick(random, 13))->click();
            break;
        case 3:
            if (fixEnds.first()->isVisible())
                fixEnds.at(Pick(random, 2))->click();
            break;
        case 4:
        case 5: { // type into a field and leave it
            const std::size_t f = std::size_t(Pick(random, 5));
            TVKMEdit3 *field = fields[f];
            if (!field->isVisible() || !field->isEnabled())
                break;
            QString text = RandomText(random).left(30);
            if (Pick(random, 2))
                text = Pick(random, 2) ? QString::number(Pick(random, 1000) / 1000.0, 'g', 3)
                                       : QString::number(Pick(random, 30) + 1);
            did =
                QStringLiteral("paste '%1' into %2").arg(text, QString::fromLatin1(fieldNames[f]));
            field->setFocus();
            field->selectAll();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            const QString put = text.left(field->maxLength());
            QVERIFY2(field->QLineEdit::text() == put,
                     qPrintable(where + QStringLiteral(": %1: the field shows '%2'")
                                            .arg(did, field->QLineEdit::text().left(40))));
            if (f < 3)
                rowTexts[SheetEntries()[entryShown()].Row][f] = put;
            else
                bounds[f - 3] = {put, boundWhole[f - 3]};
            QTest::keyClick(field, Qt::Key_Tab);
            break;
        }
        case 6:
            accuracy->setValue(Pick(random, 11));
            break;
        default:
            did = QStringLiteral("calculate");
            QTest::mouseClick(calcBtn, Qt::LeftButton);
            break;
        }
        QCoreApplication::processEvents();
        if (QTest::currentTestFailed())
            return;
        // A and B change kind with the row and the question, as in the run above.
        const int entry = entryShown();
        QVERIFY2(entry >= 0, qPrintable(where + QStringLiteral(": the chooser shows a heading")));
        const bool discrete = rows[SheetEntries()[entry].Row].Discrete;
        const std::array<bool, 2> now = {discrete && !bound->isChecked(), discrete};
        for (std::size_t f = 0; f < 2; ++f)
            if (now[f] != boundWhole[f])
                bounds[f].KindChanged(now[f]);
        boundWhole = now;

        where += QStringLiteral(" (%1; entry %2, fields '%3' '%4' '%5', A '%6', B '%7')")
                     .arg(did)
                     .arg(entry)
                     .arg(rowTexts[SheetEntries()[entry].Row][0].left(20),
                          rowTexts[SheetEntries()[entry].Row][1].left(20),
                          rowTexts[SheetEntries()[entry].Row][2].left(20), bounds[0].text.left(20),
                          bounds[1].text.left(20));
        const std::optional<TSheetQuestion> question = screenQuestion();
        const std::optional<TQuestionAnswer> expected =
            question ? expectedAnswer(*question) : std::optional<TQuestionAnswer>();
        const QString expectedText =
            expected ? AnswerText(*expected, accuracy->value()) : QStringLiteral("none");
        const QString shown = answer->text();
        const bool calculated = calculations > calculationsBefore;
        const bool firstFour = entry < 4;
        if (shown.isEmpty()) {
            if (calculated && !firstFour) {
                QVERIFY2(!expected, qPrintable(where + QStringLiteral(": no answer, expected ") +
                                               expectedText));
                QVERIFY2(responder.Errors > errorsBefore,
                         qPrintable(where + ": empty answer without an error"));
            }
        } else if (!firstFour) {
            ++answersChecked;
            QVERIFY2(
                expected && showsAnswer(shown, *expected),
                qPrintable(where + QStringLiteral(": shows %1 for %2").arg(shown, expectedText)));
        }
    }
    qInfo("%d steps: %d calculations, %d answers checked", steps, calculations, answersChecked);
    QVERIFY(answersChecked > steps / 20);
}

ZEVIRA_WIDGET_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
