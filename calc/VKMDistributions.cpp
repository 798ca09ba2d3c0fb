/*
 * Defines the table of distributions and the helpers that check, describe and look up its rows.
 * Each row joins parameter descriptions, support, moments and function pointers; the small
 * adapters here unpack the parameter array for the numerical engine, and a caller works through
 * the row without knowing which distribution it has. Parameters are positional: v[0] is the row's
 * first parameter, in the order listed. Adapters convert to integers without checking, so
 * ParameterError has to accept the values before any row function is called. The table is built
 * once, on the first call of Distributions, and does not change afterwards.
 */
#include "VKMDistributions.h"

#include "VKMContinuous.h"
#include "VKMHypergeometric.h"
#include "VKMStatistics.h"
#include "VKMWaitingTimes.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// Infinity serves as the open end of a domain or support and as the value of a moment that
// diverges. NaN means that there is no number, either because the engine gave none or because the
// moment does not exist.
constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended SqrtTwoPi = 2.506628274631000502415765284811045253L;

// An infinite end is marked as not included, so Within refuses infinite parameters while any
// finite number passes.
constexpr TDomain AnyReal{-Infinity, false, Infinity, false};
constexpr TDomain NotNegative{0, true, Infinity, false};
constexpr TDomain Positive{0, false, Infinity, false};
constexpr TDomain UnitClosed{0, true, 1, true};
constexpr TDomain UnitOpenClosed{0, false, 1, true};
// The upper limit INT_MAX is what allows the adapters to convert such a parameter to int.
constexpr TDomain Counts{0, true, INT_MAX, true};

Extended Zero(const TParams &) {
    return 0;
}
Extended Endless(const TParams &) {
    return Infinity;
}
Extended EndlessBelow(const TParams &) {
    return -Infinity;
}
// An empty text means no error, which is how ParameterError reads it. Rows whose parameters do not
// depend on each other use this.
const char *NoJointError(const TParams &) {
    return "";
}

// The row's tail and quantile functions return a bare number, so a status other than xsOk has to
// become NaN here. The reason for the refusal is lost on the way, and callers then show a general
// text.
Extended ValueOf(const TExactAnswer &answer) {
    return answer.Status == xsOk ? answer.Value : NaN;
}

// A quantile can be calculated and still not exist, for instance when no count reaches the
// probability, so Exists is required as well as the status.
Extended CountOf(const TExactCount &count) {
    return count.Status == xsOk && count.Exists ? Extended(count.Value) : NaN;
}

// A bound of a discrete range as the engine's int routines take it: outside [-1, High] every
// bound gives the same sets of outcomes as the nearest end of that interval.
int ClampedBound(Extended x, Extended High) {
    // For a binomial with n = 10, High is 11: a bound of 500 becomes 11 and one of -7 becomes -1.
    // The clamp comes before the conversion because converting a number outside int's range is
    // undefined.
    return int(std::clamp<Extended>(x, -1, std::min<Extended>(High, INT_MAX - 1)));
}

// ---- The classic formulas (VKMStatistics), range types numbered as on the sheet -----------------
//
// The answers as the sheet's calculate command has always formed them: an inverted normal interval
// is empty, the discrete ranges come from the strict sums P(X < a) and P(X > a).
TExactAnswer ClassicAnswer(Extended value) {
    return {xsOk, value};
}

bool TwoBounds(int rangeType) {
    return rangeType >= 5;
}

// The thirteen ranges of a discrete distribution from Prob(k) = P(X = k), Below(a) = P(X < a)
// and Above(a) = P(X > a); inverted or empty intervals give their fixed answer first.
template <typename TProb, typename TBelow, typename TAbove>
Extended DiscreteAnswer(TProb prob, TBelow below, TAbove above, int range, int a, int b) {
    // P(X <= k) is the strict sum at k + 1. At INT_MAX that step would overflow, so the point is
    // added to the strict sum instead.
    const auto atMost = [&](int k) -> Extended {
        if (k < INT_MAX)
            return below(k + 1);
        const Extended part = below(k);
        return prob(k) + part;
    };
    // The mirror image of atMost: P(X >= k) is the strict sum above k - 1, and at INT_MIN the
    // point is added instead.
    const auto atLeast = [&](int k) -> Extended {
        if (k > INT_MIN)
            return above(k - 1);
        const Extended part = above(k);
        return prob(k) + part;
    };
    // Holding the first sum in a variable fixes the order in which the two sums are calculated;
    // within a single expression the language leaves that order open.
    Extended first = 0;
    switch (range) {
    case 0:
        return prob(a);
    case 1:
        return below(a);
    case 2:
        return atMost(a);
    case 3:
        return above(a);
    case 4:
        return atLeast(a);
    // Cases 5 to 8 are the between ranges, formed as one lower sum minus another. For 2 < X < 5,
    // below(5) - atMost(2) leaves the points 3 and 4. An inverted interval must return first, or
    // the difference would be negative.
    case 5:
        if (b <= a)
            return 0;
        first = below(b);
        return first - atMost(a);
    case 6:
        if (b <= a)
            return 0;
        first = atMost(b);
        return first - atMost(a);
    case 7:
        if (b <= a)
            return 0;
        first = below(b);
        return first - below(a);
    // With both ends included, b equal to a is still one point, so only b < a is empty; the other
    // three between ranges are empty already at b = a.
    case 8:
        if (b < a)
            return 0;
        first = atMost(b);
        return first - below(a);
    // Cases 9 to 12 are the outside ranges, formed as a lower sum plus an upper one. With b < a
    // the two parts overlap and together cover every count, so 1 is returned before anything is
    // counted twice.
    case 9:
        if (b < a)
            return 1;
        first = below(a);
        return first + above(b);
    case 10:
        if (b < a)
            return 1;
        first = below(a);
        return first + atLeast(b);
    case 11:
        if (b < a)
            return 1;
        first = atMost(a);
        return first + above(b);
    // With both ends included the parts already share a point at b = a, so the test is b <= a here
    // and not b < a as in cases 9 to 11.
    default:
        if (b <= a)
            return 1;
        first = atMost(a);
        return first + atLeast(b);
    }
}

// Clamping before the conversion keeps a bound outside int's range defined. CalculateQuestion
// already refuses such bounds for a classic discrete question.
int WholeBound(Extended x) {
    return int(std::clamp<Extended>(x, INT_MIN, INT_MAX));
}

// Strict and inclusive ends give the same answer, so the thirteen types fall into five groups.
// Taking the larger of A and B makes pb equal to pa for an inverted interval, so that between
// gives pa - pa = 0 and outside gives pa + (1 - pa), which is 1.
TExactAnswer ClassicNormalRange(const TParams &v, int rangeType, Extended A, Extended B) {
    const Extended pa = NormalBelow(v[0], v[1], A);
    Extended pb = 0;
    if (TwoBounds(rangeType))
        pb = NormalBelow(v[0], v[1], std::max(A, B)); // an inverted interval is empty
    if (rangeType == 0)
        return ClassicAnswer(0);
    if (rangeType <= 2)
        return ClassicAnswer(pa);
    if (rangeType <= 4)
        return ClassicAnswer(1 - pa);
    if (rangeType <= 8)
        return ClassicAnswer(pb - pa);
    return ClassicAnswer(pa + (1 - pb));
}

// Each range is reduced to one tail that the unknown end must cut off, and InverseNormal solves
// for that tail; its first argument chooses the lower or the upper one. For a one-bound range the
// tail is P itself and F is not used.
TExactAnswer ClassicNormalBound(const TParams &v, int rangeType, TFixedEnd fixed, Extended P,
                                Extended F) {
    const Extended mean = v[0];
    const Extended sd = v[1];
    // A single value has probability 0 whatever it is: there is no bound to find.
    if (rangeType == 0)
        return {xsPointQuantile, 0};
    // The classic routine answers 0 for a probability outside (0, 1); that 0 would read as a
    // bound, so such a question is refused as the exact routines refuse it.
    if (!(P > 0 && P < 1))
        return {xsProbabilityOutside, 0};
    if (rangeType <= 2)
        return ClassicAnswer(InverseNormal(true, mean, sd, P));
    if (rangeType <= 4)
        return ClassicAnswer(InverseNormal(false, mean, sd, P));
    const Extended belowFixed = NormalBelow(mean, sd, F);
    // The tail the other end must cut off; outside (0, 1) the probability cannot be reached from
    // the fixed end.
    bool lower = true;
    // Take P(X <= F) = 0.2. Between with A fixed and P = 0.5 needs a lower tail of 0.2 + 0.5 = 0.7
    // at the other end. Outside with A fixed and P = 0.3 needs an upper tail of 0.3 - 0.2 = 0.1.
    // With B fixed, the roles of the tails are exchanged.
    Extended tail = 0;
    if (rangeType <= 8) {
        lower = fixed == fxA;
        tail = lower ? belowFixed + P : (1 - belowFixed) + P;
    } else {
        lower = fixed != fxA;
        tail = lower ? P - (1 - belowFixed) : P - belowFixed;
    }
    if (!(tail > 0 && tail < 1))
        return {xsUnreachable, 0};
    return ClassicAnswer(InverseNormal(lower, mean, sd, tail));
}

// The three strict sums are bound to n and p here, and DiscreteAnswer combines them for the range
// type. The conversion of n relies on the Counts domain and the whole-number check.
TExactAnswer ClassicBinomialRange(const TParams &v, int rangeType, Extended A, Extended B) {
    const int n = int(v[0]);
    const Extended p = v[1];
    return ClassicAnswer(DiscreteAnswer(
        [&](int k) { return BinomialProb(n, k, p); }, [&](int a) { return BinomialBelow(n, a, p); },
        [&](int a) { return BinomialAbove(n, a, p); }, rangeType, WholeBound(A), WholeBound(B)));
}

TExactAnswer ClassicPoissonRange(const TParams &v, int rangeType, Extended A, Extended B) {
    const Extended m = v[0];
    return ClassicAnswer(DiscreteAnswer(
        [&](int k) { return PoissonProb(k, m); }, [&](int a) { return PoissonBelow(a, m); },
        [&](int a) { return PoissonAbove(a, m); }, rangeType, WholeBound(A), WholeBound(B)));
}

// ---- Normal (mean, sd) -------------------------------------------------------------------------

TExactAnswer NormalRange(const TParams &v, TExactRange range, Extended a, Extended b) {
    return ExactNormalRange(v[0], v[1], range, a, b);
}
// Rows with a Bound routine bypass ContinuousBound, so for the normal distribution the engine
// solves for the end directly.
TExactAnswer NormalBound(const TParams &v, TRangeShape shape, TFixedEnd fixed, Extended p,
                         Extended f) {
    return ExactInverseNormalRange(v[0], v[1], shape, fixed, p, f);
}
// The tails of a row have to be complements, P(X <= x) and P(X > x), so one is asked as inclusive
// below and the other as strict above. A one-bound range has no B, and x simply fills that place.
Extended NormalLower(const TParams &v, Extended x) {
    return ValueOf(ExactNormalRange(v[0], v[1], {rsBelow, true, false}, x, x));
}
Extended NormalUpper(const TParams &v, Extended x) {
    return ValueOf(ExactNormalRange(v[0], v[1], {rsAbove, false, false}, x, x));
}
Extended NormalDensity(const TParams &v, Extended x) {
    const Extended z = (x - v[0]) / v[1];
    return std::exp(-z * z / 2) / (v[1] * SqrtTwoPi);
}
// Only the shape and p matter for a one-bound quantile; fxA and 0 fill the arguments for a fixed
// end that does not exist.
Extended NormalLowerQuantile(const TParams &v, Extended p) {
    return ValueOf(ExactInverseNormalRange(v[0], v[1], rsBelow, fxA, p, 0));
}
Extended NormalUpperQuantile(const TParams &v, Extended p) {
    return ValueOf(ExactInverseNormalRange(v[0], v[1], rsAbove, fxA, p, 0));
}
// The standard deviation is passed along with the variance because its square can overflow or
// vanish while sd itself is an ordinary number. VarianceOutOfRange depends on this.
TMoments NormalMoments(const TParams &v) {
    return {v[0], v[1] * v[1], v[1]};
}

// ---- Binomial (n, p) ---------------------------------------------------------------------------

int Trials(const TParams &v) {
    return int(v[0]);
}
// The clamp goes up to n + 1, one count past the support, so that a strict upper bound there still
// takes in X = n. The tails and the point below go through this function and therefore share the
// clamp.
TExactAnswer BinomialRange(const TParams &v, TExactRange range, Extended a, Extended b) {
    return ExactBinomialRange(Trials(v), v[1], range, ClampedBound(a, v[0] + 1),
                              ClampedBound(b, v[0] + 1));
}
Extended BinomialLower(const TParams &v, Extended x) {
    return ValueOf(BinomialRange(v, {rsBelow, true, false}, x, x));
}
Extended BinomialUpper(const TParams &v, Extended x) {
    return ValueOf(BinomialRange(v, {rsAbove, false, false}, x, x));
}
Extended BinomialPoint(const TParams &v, Extended x) {
    return ValueOf(BinomialRange(v, {rsPoint, true, false}, x, x));
}
// The flag selects the tail: false asks for the lower quantile, true for the upper one. CountOf
// turns a quantile that does not exist into NaN, which DiscreteBound explains to the user.
Extended BinomialLowerQuantile(const TParams &v, Extended p) {
    return CountOf(ExactBinomialQuantile(Trials(v), v[1], false, p));
}
Extended BinomialUpperQuantile(const TParams &v, Extended p) {
    return CountOf(ExactBinomialQuantile(Trials(v), v[1], true, p));
}
Extended BinomialHigh(const TParams &v) {
    return v[0];
}
// No standard deviation is given, so StandardDeviation takes the root of the variance.
TMoments BinomialMoments(const TParams &v) {
    return {v[0] * v[1], v[0] * v[1] * (1 - v[1])};
}

// ---- Poisson (mean) ----------------------------------------------------------------------------

TExactAnswer PoissonRange(const TParams &v, TExactRange range, Extended a, Extended b) {
    return ExactPoissonRange(v[0], range, ClampedBound(a, INT_MAX), ClampedBound(b, INT_MAX));
}
// The tails count in long long and so serve bounds beyond int. Negative counts are answered first:
// nothing lies at or below them, and everything lies above.
Extended PoissonLower(const TParams &v, Extended x) {
    return x < 0 ? 0 : ExactPoissonAtMost((long long)x, v[0]);
}
// P(X > x) is asked as P(X >= x + 1), so x = 3 becomes at least 4.
Extended PoissonUpper(const TParams &v, Extended x) {
    return x < 0 ? 1 : ExactPoissonAtLeast((long long)x + 1, v[0]);
}
Extended PoissonPoint(const TParams &v, Extended x) {
    return x < 0 ? 0 : ExactPoissonProb((long long)x, v[0]);
}
Extended PoissonLowerQuantile(const TParams &v, Extended p) {
    return CountOf(ExactPoissonQuantile(v[0], false, p));
}
Extended PoissonUpperQuantile(const TParams &v, Extended p) {
    return CountOf(ExactPoissonQuantile(v[0], true, p));
}
TMoments PoissonMoments(const TParams &v) {
    return {v[0], v[0]};
}

// ---- The rows built on the tails of VKMContinuous and VKMWaitingTimes --------------------------

const char *UniformJointError(const TParams &v) {
    return v[0] < v[1]
               ? ""
               : QT_TRANSLATE_NOOP("VKMDistributions",
                                   "The lower end a (lower) must be below the upper end b (upper)");
}

// Stands for a moment that does not exist, as opposed to one that is infinite; ShownMoments gives
// the two different texts.
Extended Undefined() {
    return NaN;
}

// The rows are filled by position, so the order of the initialisers must follow the members of
// TDistribution. The function list runs: lower tail, upper tail, density or point, lower quantile,
// upper quantile, then the row's own Range and Bound. These rows leave the last two null, so
// VKMCalculate forms ranges and bounds from the tails and quantiles. An empty Classic makes it
// refuse classic questions.
void AddNewRows(std::vector<TDistribution> &rows) {
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Student t Distribution"),
         "t",
         {{"df",
           QT_TRANSLATE_NOOP("VKMDistributions", "Degrees of freedom"),
           "ν",
           Positive,
           pkReal,
           10,
           QT_TRANSLATE_NOOP("VKMDistributions", "The degrees of freedom ν (df) must be above 0"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Degrees of freedom (ν):"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Degrees of Freedom ν. Must be above 0"),
            fkPosReal}}},
         "all real numbers",
         "",
         false,
         EndlessBelow,
         Endless,
         NoJointError,
         [](const TParams &v) -> TMoments {
             const Extended nu = v[0];
             // The variance is finite only above 2 degrees of freedom, infinite above 1 and up to
             // 2, and does not exist at 1 or below. The default of 10 gives 10 / 8 = 1.25.
             const Extended variance = nu > 2 ? nu / (nu - 2) : nu > 1 ? Infinity : Undefined();
             // The mean is 0 by symmetry, but it exists only above 1 degree of freedom.
             return {nu > 1 ? 0 : Undefined(), variance};
         },
         {[](const TParams &v, Extended x) { return StudentTail(v[0], x, false); },
          [](const TParams &v, Extended x) { return StudentTail(v[0], x, true); },
          [](const TParams &v, Extended x) { return StudentDensity(v[0], x); },
          [](const TParams &v, Extended p) { return StudentLowerQuantile(v[0], p); },
          [](const TParams &v, Extended p) { return StudentUpperQuantile(v[0], p); }, nullptr,
          nullptr},
         std::nullopt});
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Chi-Square Distribution"),
         "chisq",
         {{"df",
           QT_TRANSLATE_NOOP("VKMDistributions", "Degrees of freedom"),
           "k",
           Positive,
           pkReal,
           5,
           QT_TRANSLATE_NOOP("VKMDistributions", "The degrees of freedom k (df) must be above 0"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Degrees of freedom (k):"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Degrees of Freedom k. Must be above 0"),
            fkPosReal}}},
         "x ≥ 0",
         "",
         false,
         Zero,
         Endless,
         NoJointError,
         [](const TParams &v) -> TMoments {
             // Chi-square with k degrees of freedom is the gamma distribution with shape k / 2 and
             // scale 2, which is how the functions below call it. For k = 5 the mean is 5 and the
             // variance 10.
             return {v[0], 2 * v[0]};
         },
         {[](const TParams &v, Extended x) { return GammaTail(v[0] / 2, 2, x, false); },
          [](const TParams &v, Extended x) { return GammaTail(v[0] / 2, 2, x, true); },
          [](const TParams &v, Extended x) { return GammaDensity(v[0] / 2, 2, x); },
          [](const TParams &v, Extended p) { return GammaLowerQuantile(v[0] / 2, 2, p); },
          [](const TParams &v, Extended p) { return GammaUpperQuantile(v[0] / 2, 2, p); }, nullptr,
          nullptr},
         std::nullopt});
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "F Distribution"),
         "f",
         {{"df1",
           QT_TRANSLATE_NOOP("VKMDistributions", "Numerator degrees of freedom"),
           "d1",
           Positive,
           pkReal,
           5,
           QT_TRANSLATE_NOOP("VKMDistributions", "The degrees of freedom d1 (df1) must be above 0"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Numerator df (d1):"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Degrees of Freedom d1 of the Numerator. Must be above 0"),
            fkPosReal}},
          {"df2",
           QT_TRANSLATE_NOOP("VKMDistributions", "Denominator degrees of freedom"),
           "d2",
           Positive,
           pkReal,
           10,
           QT_TRANSLATE_NOOP("VKMDistributions", "The degrees of freedom d2 (df2) must be above 0"),
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "Denominator df (d2):"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Degrees of Freedom d2 of the Denominator. Must be above 0"),
            fkPosReal}}},
         "x ≥ 0",
         "",
         false,
         Zero,
         Endless,
         NoJointError,
         [](const TParams &v) -> TMoments {
             const Extended d1 = v[0];
             const Extended d2 = v[1];
             // The mean depends only on d2 and exists only above 2. For d2 = 10 it is 10 / 8 =
             // 1.25.
             const Extended mean = d2 > 2 ? d2 / (d2 - 2) : Undefined();
             Extended variance = Undefined();
             // The variance is finite only for d2 above 4; from there down to 2 it is infinite,
             // and at 2 or below it does not exist, like the mean. With d1 = 5 and d2 = 10 it is 2
             // * 100 * 13 / (5 * 64 * 6), about 1.354. Testing d2 first also keeps the factors d2
             // - 2 and d2 - 4 away from 0.
             if (d2 > 4)
                 variance = 2 * d2 * d2 * (d1 + d2 - 2) / (d1 * (d2 - 2) * (d2 - 2) * (d2 - 4));
             else if (d2 > 2)
                 variance = Infinity;
             return {mean, variance};
         },
         {[](const TParams &v, Extended x) { return FisherTail(v[0], v[1], x, false); },
          [](const TParams &v, Extended x) { return FisherTail(v[0], v[1], x, true); },
          [](const TParams &v, Extended x) { return FisherDensity(v[0], v[1], x); },
          [](const TParams &v, Extended p) { return FisherLowerQuantile(v[0], v[1], p); },
          [](const TParams &v, Extended p) { return FisherUpperQuantile(v[0], v[1], p); }, nullptr,
          nullptr},
         std::nullopt});
    rows.push_back({QT_TRANSLATE_NOOP("VKMDistributions", "Exponential Distribution"),
                    "exponential",
                    {{"rate",
                      QT_TRANSLATE_NOOP("VKMDistributions", "Rate"),
                      "λ",
                      Positive,
                      pkReal,
                      1,
                      QT_TRANSLATE_NOOP("VKMDistributions", "The rate λ (rate) must be above 0"),
                      {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Rate (λ):"),
                       QT_TRANSLATE_NOOP("VKMDistributions",
                                         "The Rate λ: Events per Unit of Time. Must be above 0"),
                       fkPosReal}}},
                    "x ≥ 0",
                    "",
                    false,
                    Zero,
                    Endless,
                    NoJointError,
                    [](const TParams &v) -> TMoments {
                        // For a very small rate the square underflows and the variance becomes
                        // infinite, while 1 / λ is still a number. The standard deviation is given
                        // separately so that it survives.
                        return {1 / v[0], 1 / (v[0] * v[0]), 1 / v[0]};
                    },
                    {[](const TParams &v, Extended x) { return ExponentialTail(v[0], x, false); },
                     [](const TParams &v, Extended x) { return ExponentialTail(v[0], x, true); },
                     [](const TParams &v, Extended x) { return ExponentialDensity(v[0], x); },
                     [](const TParams &v, Extended p) { return ExponentialLowerQuantile(v[0], p); },
                     [](const TParams &v, Extended p) { return ExponentialUpperQuantile(v[0], p); },
                     nullptr, nullptr},
                    std::nullopt});
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Uniform Distribution"),
         "uniform",
         {{"lower",
           QT_TRANSLATE_NOOP("VKMDistributions", "Lower end"),
           "a",
           AnyReal,
           pkReal,
           0,
           "",
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Lower end (a):"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Lower End a of the Interval"), fkReal}},
          {"upper",
           QT_TRANSLATE_NOOP("VKMDistributions", "Upper end"),
           "b",
           AnyReal,
           pkReal,
           1,
           "",
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "Upper end (b):"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Upper End b of the Interval. Must be above a"),
            fkReal}}},
         "a ≤ x ≤ b",
         "",
         false,
         [](const TParams &v) { return v[0]; },
         [](const TParams &v) { return v[1]; },
         UniformJointError,
         [](const TParams &v) -> TMoments {
             const Extended width = v[1] - v[0];
             return {v[0] + width / 2, width * width / 12, width / std::sqrt(Extended(12))};
         },
         {[](const TParams &v, Extended x) { return UniformTail(v[0], v[1], x, false); },
          [](const TParams &v, Extended x) { return UniformTail(v[0], v[1], x, true); },
          [](const TParams &v, Extended x) { return UniformDensity(v[0], v[1], x); },
          [](const TParams &v, Extended p) { return UniformLowerQuantile(v[0], v[1], p); },
          [](const TParams &v, Extended p) { return UniformUpperQuantile(v[0], v[1], p); }, nullptr,
          nullptr},
         std::nullopt});
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Gamma Distribution"),
         "gamma",
         {{"shape",
           QT_TRANSLATE_NOOP("VKMDistributions", "Shape"),
           "k",
           Positive,
           pkReal,
           2,
           QT_TRANSLATE_NOOP("VKMDistributions", "The shape k (shape) must be above 0"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Shape (k):"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Shape k. Must be above 0"), fkPosReal}},
          {"scale",
           QT_TRANSLATE_NOOP("VKMDistributions", "Scale"),
           "θ",
           Positive,
           pkReal,
           1,
           QT_TRANSLATE_NOOP("VKMDistributions", "The scale θ (scale) must be above 0"),
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "Scale (θ):"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Scale θ. Must be above 0"), fkPosReal}}},
         "x ≥ 0",
         "",
         false,
         Zero,
         Endless,
         NoJointError,
         [](const TParams &v) -> TMoments {
             // The standard deviation is the root of the shape times the scale, calculated without
             // squaring the scale, which could overflow. The default shape 2 and scale 1 give a
             // mean and a variance of 2.
             return {v[0] * v[1], v[0] * v[1] * v[1], std::sqrt(v[0]) * v[1]};
         },
         {[](const TParams &v, Extended x) { return GammaTail(v[0], v[1], x, false); },
          [](const TParams &v, Extended x) { return GammaTail(v[0], v[1], x, true); },
          [](const TParams &v, Extended x) { return GammaDensity(v[0], v[1], x); },
          [](const TParams &v, Extended p) { return GammaLowerQuantile(v[0], v[1], p); },
          [](const TParams &v, Extended p) { return GammaUpperQuantile(v[0], v[1], p); }, nullptr,
          nullptr},
         std::nullopt});
    rows.push_back({QT_TRANSLATE_NOOP("VKMDistributions", "Beta Distribution"),
                    "beta",
                    {{"alpha",
                      QT_TRANSLATE_NOOP("VKMDistributions", "Shape"),
                      "α",
                      Positive,
                      pkReal,
                      2,
                      QT_TRANSLATE_NOOP("VKMDistributions", "The shape α (alpha) must be above 0"),
                      {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Shape (α):"),
                       QT_TRANSLATE_NOOP("VKMDistributions", "The First Shape α. Must be above 0"),
                       fkPosReal}},
                     {"beta",
                      QT_TRANSLATE_NOOP("VKMDistributions", "Shape"),
                      "β",
                      Positive,
                      pkReal,
                      2,
                      QT_TRANSLATE_NOOP("VKMDistributions", "The shape β (beta) must be above 0"),
                      {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "Shape (β):"),
                       QT_TRANSLATE_NOOP("VKMDistributions", "The Second Shape β. Must be above 0"),
                       fkPosReal}}},
                    "0 ≤ x ≤ 1",
                    "",
                    false,
                    Zero,
                    [](const TParams &) -> Extended { return 1; },
                    NoJointError,
                    [](const TParams &v) -> TMoments {
                        // For α = β = 2 the sum is 4, the mean 0.5 and the variance 4 / (16 * 5) =
                        // 0.05.
                        const Extended sum = v[0] + v[1];
                        return {v[0] / sum, v[0] * v[1] / (sum * sum * (sum + 1))};
                    },
                    {[](const TParams &v, Extended x) { return BetaTail(v[0], v[1], x, false); },
                     [](const TParams &v, Extended x) { return BetaTail(v[0], v[1], x, true); },
                     [](const TParams &v, Extended x) { return BetaDensity(v[0], v[1], x); },
                     [](const TParams &v, Extended p) { return BetaLowerQuantile(v[0], v[1], p); },
                     [](const TParams &v, Extended p) { return BetaUpperQuantile(v[0], v[1], p); },
                     nullptr, nullptr},
                    std::nullopt});
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Lognormal Distribution"),
         "lognormal",
         {{"meanlog",
           QT_TRANSLATE_NOOP("VKMDistributions", "Mean of the logarithm"),
           "μ",
           AnyReal,
           pkReal,
           0,
           "",
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Log mean (^m):"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Mean μ of the Logarithm of X"), fkReal}},
          {"sdlog",
           QT_TRANSLATE_NOOP("VKMDistributions", "Standard deviation of the logarithm"),
           "σ",
           Positive,
           pkReal,
           1,
           QT_TRANSLATE_NOOP("VKMDistributions",
                             "The standard deviation σ of the logarithm (sdlog) must be above 0"),
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "Log std dev (^s):"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Standard Deviation σ of the Logarithm of X. Must be above 0"),
            fkPosReal}}},
         "x > 0",
         "",
         false,
         Zero,
         Endless,
         NoJointError,
         [](const TParams &v) -> TMoments {
             // expm1 keeps the digits of exp(s2) - 1 when σ is small, where a plain subtraction
             // would cancel them. The standard deviation is formed from its own, smaller exponent,
             // so it can stay finite after the variance has overflowed. For μ = 0 and σ = 1 the
             // mean is about 1.649 and the variance about 4.671.
             const Extended s2 = v[1] * v[1];
             return {std::exp(v[0] + s2 / 2), std::expm1(s2) * std::exp(2 * v[0] + s2),
                     std::sqrt(std::expm1(s2)) * std::exp(v[0] + s2 / 2)};
         },
         {[](const TParams &v, Extended x) { return LognormalTail(v[0], v[1], x, false); },
          [](const TParams &v, Extended x) { return LognormalTail(v[0], v[1], x, true); },
          [](const TParams &v, Extended x) { return LognormalDensity(v[0], v[1], x); },
          [](const TParams &v, Extended p) { return LognormalLowerQuantile(v[0], v[1], p); },
          [](const TParams &v, Extended p) { return LognormalUpperQuantile(v[0], v[1], p); },
          nullptr, nullptr},
         std::nullopt});
    // The support starts at 1 because X counts the successful trial itself. The moments, the
    // support and the engine's functions have to agree on this: counting failures instead would
    // lower the mean by 1.
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Geometric Distribution"),
         "geometric",
         {{"p",
           QT_TRANSLATE_NOOP("VKMDistributions", "Probability of success"),
           "p",
           UnitOpenClosed,
           pkReal,
           0.5L,
           QT_TRANSLATE_NOOP("VKMDistributions", "p must be in (0, 1]"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "p :"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Probability of Success. Must be in (0, 1]"),
            fkPosReal}}},
         "1, 2, 3, …",
         "X counts the trials up to and including the first success; some texts count the "
         "failures before it instead (0, 1, 2, …)",
         true,
         [](const TParams &) -> Extended { return 1; },
         Endless,
         NoJointError,
         [](const TParams &v) -> TMoments {
             // For p = 0.5 the mean and the variance are both 2. At p = 1 the first trial always
             // succeeds and the spread is exactly 0; the domain excludes p = 0, so there is no
             // division by zero.
             return {1 / v[0], (1 - v[0]) / (v[0] * v[0]), std::sqrt(1 - v[0]) / v[0]};
         },
         {[](const TParams &v, Extended k) { return GeometricLower(v[0], k); },
          [](const TParams &v, Extended k) { return GeometricUpper(v[0], k); },
          [](const TParams &v, Extended k) { return GeometricPoint(v[0], k); },
          [](const TParams &v, Extended p) { return GeometricLowerQuantile(v[0], p); },
          [](const TParams &v, Extended p) { return GeometricUpperQuantile(v[0], p); }, nullptr,
          nullptr},
         std::nullopt});
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Negative Binomial Distribution"),
         "negbinomial",
         {{"r",
           QT_TRANSLATE_NOOP("VKMDistributions", "Number of successes"),
           "r",
           Positive,
           pkReal,
           5,
           QT_TRANSLATE_NOOP("VKMDistributions", "The number of successes r must be above 0"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "r :"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Number of Successes r. Must be above 0"),
            fkPosReal}},
          {"p",
           QT_TRANSLATE_NOOP("VKMDistributions", "Probability of success"),
           "p",
           UnitOpenClosed,
           pkReal,
           0.5L,
           QT_TRANSLATE_NOOP("VKMDistributions", "p must be in (0, 1]"),
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "p :"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Probability of Success. Must be in (0, 1]"),
            fkPosReal}}},
         "0, 1, 2, …",
         "X counts the failures before the r-th success; some texts count the trials "
         "(r, r + 1, …)",
         true,
         Zero,
         Endless,
         NoJointError,
         [](const TParams &v) -> TMoments {
             // For r = 5 and p = 0.5 the mean is 5 * 0.5 / 0.5 = 5 and the variance 5 * 0.5 / 0.25
             // = 10. At p = 1 there are no failures and each moment is 0.
             const Extended q = 1 - v[1];
             return {v[0] * q / v[1], v[0] * q / (v[1] * v[1]), std::sqrt(v[0] * q) / v[1]};
         },
         {[](const TParams &v, Extended k) { return NegBinomialLower(v[0], v[1], k); },
          [](const TParams &v, Extended k) { return NegBinomialUpper(v[0], v[1], k); },
          [](const TParams &v, Extended k) { return NegBinomialPoint(v[0], v[1], k); },
          [](const TParams &v, Extended p) { return NegBinomialLowerQuantile(v[0], v[1], p); },
          [](const TParams &v, Extended p) { return NegBinomialUpperQuantile(v[0], v[1], p); },
          nullptr, nullptr},
         std::nullopt});
}

// ---- Hypergeometric (N, K, n) ------------------------------------------------------------------

long long Whole(Extended v) {
    // The conversion drops a fraction, so it relies on ParameterError having refused parameters
    // that are not whole.
    return (long long)v;
}

// The lower limit 0 comes from the Counts domain, so only the comparison with N is left.
// ParameterError calls this after each parameter has passed on its own.
const char *HypergeometricJointError(const TParams &v) {
    if (v[1] > v[0])
        return QT_TRANSLATE_NOOP("VKMDistributions",
                                 "The successes K must be from 0 to the population N");
    if (v[2] > v[0])
        return QT_TRANSLATE_NOOP("VKMDistributions",
                                 "The draws n must be from 0 to the population N");
    return "";
}

// The lowest count is above 0 when the draws outnumber the failures in the population: N = 50, K =
// 48 and n = 5 leave only 2 failures, so at least 3 successes are drawn. The highest count is
// limited by both the draws and the successes.
void AddHypergeometric(std::vector<TDistribution> &rows) {
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Hypergeometric Distribution"),
         "hypergeometric",
         {{"N",
           QT_TRANSLATE_NOOP("VKMDistributions", "Population"),
           "N",
           Counts,
           pkWhole,
           50,
           QT_TRANSLATE_NOOP("VKMDistributions", "The population N must be from 0 to 2147483647"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "N :"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Size N of the Population. Must be a Positive Integer"),
            fkWhole}},
          {"K",
           QT_TRANSLATE_NOOP("VKMDistributions", "Successes in the population"),
           "K",
           Counts,
           pkWhole,
           10,
           QT_TRANSLATE_NOOP("VKMDistributions",
                             "The successes K must be from 0 to the population N"),
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "K :"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Number K of Successes in the Population. Must be from 0 to N"),
            fkWhole}},
          {"n",
           QT_TRANSLATE_NOOP("VKMDistributions", "Draws"),
           "n",
           Counts,
           pkWhole,
           5,
           QT_TRANSLATE_NOOP("VKMDistributions", "The draws n must be from 0 to the population N"),
           {sfParam3, QT_TRANSLATE_NOOP("VKMDistributions", "n :"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Number n of Draws. Must be from 0 to N"),
            fkWhole}}},
         "max(0, n + K − N), …, min(n, K)",
         "",
         true,
         [](const TParams &v) { return std::max<Extended>(0, v[2] + v[1] - v[0]); },
         [](const TParams &v) { return std::min(v[2], v[1]); },
         HypergeometricJointError,
         [](const TParams &v) -> TMoments {
             // N = 0 and N = 1 are allowed, and the two conditions avoid dividing by zero there.
             // The factor finite is the correction for drawing without replacement: N = 50, K = 10
             // and n = 5 give a share of 0.2, a mean of 1, a factor of 45 / 49 and a variance of
             // about 0.735.
             const Extended N = v[0];
             const Extended share = N > 0 ? v[1] / N : 0;
             const Extended finite = N > 1 ? (N - v[2]) / (N - 1) : 0;
             return {v[2] * share, v[2] * share * (1 - share) * finite};
         },
         {[](const TParams &v, Extended k) {
              return HypergeometricLower(Whole(v[0]), Whole(v[1]), Whole(v[2]), k);
          },
          [](const TParams &v, Extended k) {
              return HypergeometricUpper(Whole(v[0]), Whole(v[1]), Whole(v[2]), k);
          },
          [](const TParams &v, Extended k) {
              return HypergeometricPoint(Whole(v[0]), Whole(v[1]), Whole(v[2]), k);
          },
          [](const TParams &v, Extended p) {
              return HypergeometricLowerQuantile(Whole(v[0]), Whole(v[1]), Whole(v[2]), p);
          },
          [](const TParams &v, Extended p) {
              return HypergeometricUpperQuantile(Whole(v[0]), Whole(v[1]), Whole(v[2]), p);
          },
          nullptr, nullptr},
         std::nullopt});
}

// Normal, binomial and Poisson come first and are the rows with classic formulas and with Range
// routines of their own; the others follow. Rows are found by name, and callers that list the
// table see them in this order.
std::vector<TDistribution> MakeTable() {
    std::vector<TDistribution> rows;
    // The only row whose Bound routines are both set, the exact and the classic one. The numbers
    // in the last list are parameter indices, 0 for the mean and 1 for the standard deviation, so
    // they must follow the order of the parameters above.
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Normal Distribution"),
         "normal",
         {{"mean",
           QT_TRANSLATE_NOOP("VKMDistributions", "Mean"),
           "μ",
           AnyReal,
           pkReal,
           0,
           "",
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Mean (^m):"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Mean of the Normal Distribution"), fkReal}},
          {"sd",
           QT_TRANSLATE_NOOP("VKMDistributions", "Standard Dev"),
           "σ",
           NotNegative,
           pkReal,
           1,
           QT_TRANSLATE_NOOP("VKMDistributions", "The standard deviation must not be negative"),
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "Standard Dev (^s):"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Standard Deviation of the Normal Distribution"),
            fkPosReal}}},
         "all real numbers",
         "",
         false,
         EndlessBelow,
         Endless,
         NoJointError,
         NormalMoments,
         {NormalLower, NormalUpper, NormalDensity, NormalLowerQuantile, NormalUpperQuantile,
          NormalRange, NormalBound},
         TClassicFunctions{ClassicNormalRange, ClassicNormalBound},
         QT_TRANSLATE_NOOP("VKMDistributions", "Inverse Normal Distribution"),
         {{0, QT_TRANSLATE_NOOP("VKMDistributions", "Mean (%1): ")},
          {1, QT_TRANSLATE_NOOP("VKMDistributions", "Standard Deviation (%1): ")}}});
    // The parameter order and the sheet's order differ here: n is v[0] but sits in the field
    // sfSDev, while p is v[1] in sfMean, and the last list names p before n. Code that starts from
    // a field therefore has to go through ParameterOfField. The null classic Bound makes
    // CalculateQuestion refuse a classic inverse question.
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Binomial Distribution"),
         "binomial",
         {{"n",
           QT_TRANSLATE_NOOP("VKMDistributions", "Number of trials"),
           "n",
           Counts,
           pkWhole,
           10,
           QT_TRANSLATE_NOOP("VKMDistributions",
                             "The number of trials n must be from 0 to 2147483647"),
           {sfSDev, QT_TRANSLATE_NOOP("VKMDistributions", "n :"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "The Number of Trials. Must be a Positive Integer"),
            fkWhole}},
          {"p",
           QT_TRANSLATE_NOOP("VKMDistributions", "Probability of success"),
           "p",
           UnitClosed,
           pkReal,
           0.5L,
           QT_TRANSLATE_NOOP("VKMDistributions", "p must be in [0, 1]"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "p :"),
            QT_TRANSLATE_NOOP("VKMDistributions", "The Probability of Success. Must be in [0, 1]"),
            fkPosReal}}},
         "0, 1, …, n",
         "",
         true,
         Zero,
         BinomialHigh,
         NoJointError,
         BinomialMoments,
         {BinomialLower, BinomialUpper, BinomialPoint, BinomialLowerQuantile, BinomialUpperQuantile,
          BinomialRange, nullptr},
         TClassicFunctions{ClassicBinomialRange, nullptr},
         "",
         {{1, QT_TRANSLATE_NOOP("VKMDistributions", "Probability of Success (p):")},
          {0, QT_TRANSLATE_NOOP("VKMDistributions", "Number of Tests (n):")}}});
    // The number after the null Bound is the RangeLimit, and it has to equal the largest bound
    // that PoissonRange passes on. A higher limit would let larger bounds be clamped and answered
    // as if they were smaller.
    rows.push_back(
        {QT_TRANSLATE_NOOP("VKMDistributions", "Poisson Distribution"),
         "poisson",
         {{"mean",
           QT_TRANSLATE_NOOP("VKMDistributions", "Mean"),
           "μ",
           NotNegative,
           pkReal,
           1,
           QT_TRANSLATE_NOOP("VKMDistributions", "The mean must not be negative"),
           {sfMean, QT_TRANSLATE_NOOP("VKMDistributions", "Mean (^m):"),
            QT_TRANSLATE_NOOP("VKMDistributions",
                              "Average Number of Successes in given Time Period"),
            fkPosReal}}},
         "0, 1, 2, …",
         "",
         true,
         Zero,
         Endless,
         NoJointError,
         PoissonMoments,
         {PoissonLower, PoissonUpper, PoissonPoint, PoissonLowerQuantile, PoissonUpperQuantile,
          PoissonRange, nullptr, INT_MAX - 1},
         TClassicFunctions{ClassicPoissonRange, nullptr},
         "",
         {{0, QT_TRANSLATE_NOOP("VKMDistributions",
                                "Average Number of Successes in a given period (%1): ")}}});
    AddNewRows(rows);
    AddHypergeometric(rows);
    return rows;
}

} // namespace

// NaN fails every comparison and is therefore outside every domain, including AnyReal.
bool Within(const TDomain &d, Extended x) {
    const bool aboveLow = d.LowIncluded ? x >= d.Low : x > d.Low;
    const bool belowHigh = d.HighIncluded ? x <= d.High : x < d.High;
    return aboveLow && belowHigh;
}

// The static is built on the first call, and the language guarantees a single initialisation even
// if several threads arrive together. It is const and lives until the program ends, so pointers to
// rows, as FindDistribution returns them, stay valid.
const std::vector<TDistribution> &Distributions() {
    static const std::vector<TDistribution> table = MakeTable();
    return table;
}

// The match is exact, including upper and lower case. The caller gets null for an unknown name and
// must test for it.
const TDistribution *FindDistribution(const std::string &name) {
    for (const TDistribution &row : Distributions())
        if (name == row.Name)
            return &row;
    return nullptr;
}

// Returns the first error found, or nothing when the values can be used. The domain is checked
// before the whole-number rule, and the joint rule comes last because it assumes that each value
// is valid by itself. values must hold an entry for each parameter of the row, in the row's order.
std::optional<std::string> ParameterError(const TDistribution &dist, const TParams &values) {
    for (std::size_t i = 0; i < dist.Parameters.size(); ++i) {
        const TParameter &param = dist.Parameters[i];
        if (!Within(param.Domain, values[i]))
            return std::string(param.DomainError);
        if (param.Kind == pkWhole && values[i] != std::floor(values[i]))
            return std::string(param.Name) + " must be a whole number";
    }
    const std::string joint = dist.JointError(values);
    if (!joint.empty())
        return joint;
    return std::nullopt;
}

namespace {

std::string NumberText(Extended x) {
    // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5". For 1
    // the zeros go first and leave "1.", then the point goes too. The zeros of 100 are kept
    // because the point stops the cut. Digits beyond the sixth decimal are lost, which suits the
    // simple limits used here.
    std::string text = std::to_string(double(x));
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

// The three forms cover the domains defined above: unbounded on both sides, bounded only below, or
// bounded on both sides. Positive gives "> 0", UnitOpenClosed gives "(0, 1]" and Counts gives "[0,
// 2147483647]". A domain bounded only above has no form of its own.
std::string DomainText(const TDomain &d) {
    const bool low = std::isfinite(d.Low);
    const bool high = std::isfinite(d.High);
    if (!low && !high)
        return "any number";
    if (!high)
        return (d.LowIncluded ? "≥ " : "> ") + NumberText(d.Low);
    return (d.LowIncluded ? "[" : "(") + NumberText(d.Low) + ", " + NumberText(d.High) +
           (d.HighIncluded ? "]" : ")");
}

TParams DefaultParams(const TDistribution &dist) {
    // Starting from zeros gives the places beyond the row's own parameters a defined value.
    TParams values{};
    for (std::size_t i = 0; i < dist.Parameters.size(); ++i)
        values[i] = dist.Parameters[i].Default;
    return values;
}

// Maps a field of the sheet to an index into TParams. For the binomial row sfMean gives 1, since p
// is its second parameter. The result -1 means that the row does not use the field, so it must be
// tested before it is used as an index.
int ParameterOfField(const TDistribution &dist, TSheetField field) {
    for (std::size_t i = 0; i < dist.Parameters.size(); ++i)
        if (dist.Parameters[i].Sheet.Field == field)
            return int(i);
    return -1;
}

// The lines are translated on each call and not stored, so they follow the translator installed at
// that moment. An unlisted hint gives an empty list.
QStringList SheetHintLines(TSheetHint hint) {
    switch (hint) {
    case shRange:
        return {QCoreApplication::translate("TPDFSheet",
                                            "Choose Range Type for Probability Calculation."),
                QCoreApplication::translate("TPDFSheet",
                                            "Remember that for continuous distributions like"),
                QCoreApplication::translate("TPDFSheet",
                                            "Normal Distribution that P (X = A) is always 0,"),
                QCoreApplication::translate("TPDFSheet",
                                            "and that < is the same as <= and > the same as >=.")};
    case shFixType:
        return {
            QCoreApplication::translate("TPDFSheet", "When doing an Inverse Normal with A and B,"),
            QCoreApplication::translate("TPDFSheet", "one of these must be fixed as"),
            QCoreApplication::translate("TPDFSheet", "we can only solve for one unknown.")};
    case shAnswer:
        return {QCoreApplication::translate("TPDFSheet", "The Probability which for"),
                QCoreApplication::translate("TPDFSheet", "Normal Distributions is the"),
                QCoreApplication::translate("TPDFSheet", "area under the curve")};
    }
    return {};
}

// A row's own value is preferred because it may be a number where the variance has left the range.
// Otherwise the root passes infinity and NaN on unchanged, so an infinite or undefined variance
// gives the same kind of standard deviation.
Extended StandardDeviation(const TMoments &moments) {
    return moments.StdDev ? *moments.StdDev : std::sqrt(moments.Variance);
}

// True only if squaring a usable standard deviation overflowed to infinity or underflowed to 0. A
// standard deviation of exactly 0 is excluded, since there a variance of 0 is correct. Without a
// row's own StdDev the root of 0 or infinity is again 0 or infinity, so the answer is false.
bool VarianceOutOfRange(const TMoments &moments) {
    const Extended sd = StandardDeviation(moments);
    return std::isfinite(sd) && sd != 0 && (std::isinf(moments.Variance) || moments.Variance == 0);
}
