#include "VKMDistributions.h"

#include "VKMClassic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended SqrtTwoPi = 2.506628274631000502415765284811045253L;

constexpr TDomain AnyReal{-Infinity, false, Infinity, false};
constexpr TDomain NotNegative{0, true, Infinity, false};
constexpr TDomain Positive{0, false, Infinity, false};
constexpr TDomain UnitClosed{0, true, 1, true};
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
const char *NoJointError(const TParams &) {
    return "";
}

Extended ValueOf(const TExactAnswer &answer) {
    return answer.Status == xsOk ? answer.Value : NaN;
}

Extended CountOf(const TExactCount &count) {
    return count.Status == xsOk && count.Exists ? Extended(count.Value) : NaN;
}

// A bound of a discrete range as the engine's int routines take it: outside [-1, High] every
// bound gives the same sets of outcomes as the nearest end of that interval.
int ClampedBound(Extended x, Extended High) {
    return int(std::clamp<Extended>(x, -1, std::min<Extended>(High, INT_MAX - 1)));
}

// ---- Normal (mean, sd) -------------------------------------------------------------------------

TExactAnswer NormalRange(const TParams &v, TExactRange range, Extended a, Extended b) {
    return ExactNormalRange(v[0], v[1], range, a, b);
}
TExactAnswer NormalBound(const TParams &v, TRangeShape shape, TFixedEnd fixed, Extended p,
                         Extended f) {
    return ExactInverseNormalRange(v[0], v[1], shape, fixed, p, f);
}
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
Extended NormalLowerQuantile(const TParams &v, Extended p) {
    return ValueOf(ExactInverseNormalRange(v[0], v[1], rsBelow, fxA, p, 0));
}
Extended NormalUpperQuantile(const TParams &v, Extended p) {
    return ValueOf(ExactInverseNormalRange(v[0], v[1], rsAbove, fxA, p, 0));
}
TMoments NormalMoments(const TParams &v) {
    return {v[0], v[1] * v[1]};
}

// ---- Binomial (n, p) ---------------------------------------------------------------------------

int Trials(const TParams &v) {
    return int(v[0]);
}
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
Extended BinomialLowerQuantile(const TParams &v, Extended p) {
    return CountOf(ExactBinomialQuantile(Trials(v), v[1], false, p));
}
Extended BinomialUpperQuantile(const TParams &v, Extended p) {
    return CountOf(ExactBinomialQuantile(Trials(v), v[1], true, p));
}
Extended BinomialHigh(const TParams &v) {
    return v[0];
}
TMoments BinomialMoments(const TParams &v) {
    return {v[0] * v[1], v[0] * v[1] * (1 - v[1])};
}

// ---- Poisson (mean) ----------------------------------------------------------------------------

TExactAnswer PoissonRange(const TParams &v, TExactRange range, Extended a, Extended b) {
    return ExactPoissonRange(v[0], range, ClampedBound(a, INT_MAX), ClampedBound(b, INT_MAX));
}
Extended PoissonLower(const TParams &v, Extended x) {
    return x < 0 ? 0 : ExactPoissonAtMost((long long)x, v[0]);
}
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

std::vector<TDistribution> MakeTable() {
    std::vector<TDistribution> rows;
    rows.push_back({"Normal Distribution",
                    "normal",
                    {{"mean", "Mean", "μ", AnyReal, pkReal, 0, ""},
                     {"sd", "Standard Dev", "σ", NotNegative, pkReal, 1,
                      "The standard deviation must not be negative"}},
                    "all real numbers",
                    false,
                    EndlessBelow,
                    Endless,
                    NoJointError,
                    NormalMoments,
                    {NormalLower, NormalUpper, NormalDensity, NormalLowerQuantile,
                     NormalUpperQuantile, NormalRange, NormalBound},
                    TClassicFunctions{ClassicNormalRange, ClassicNormalBound}});
    rows.push_back(
        {"Binomial Distribution",
         "binomial",
         {{"n", "Number of trials", "n", Counts, pkWhole, 10,
           "The number of trials n must not be negative"},
          {"p", "Probability of success", "p", UnitClosed, pkReal, 0.5L, "p must be in [0, 1]"}},
         "0, 1, …, n",
         true,
         Zero,
         BinomialHigh,
         NoJointError,
         BinomialMoments,
         {BinomialLower, BinomialUpper, BinomialPoint, BinomialLowerQuantile, BinomialUpperQuantile,
          BinomialRange, nullptr},
         TClassicFunctions{ClassicBinomialRange, nullptr}});
    rows.push_back(
        {"Poisson Distribution",
         "poisson",
         {{"mean", "Mean", "μ", NotNegative, pkReal, 1, "The mean must not be negative"}},
         "0, 1, 2, …",
         true,
         Zero,
         Endless,
         NoJointError,
         PoissonMoments,
         {PoissonLower, PoissonUpper, PoissonPoint, PoissonLowerQuantile, PoissonUpperQuantile,
          PoissonRange, nullptr},
         TClassicFunctions{ClassicPoissonRange, nullptr}});
    return rows;
}

bool Within(const TDomain &d, Extended x) {
    const bool aboveLow = d.LowIncluded ? x >= d.Low : x > d.Low;
    const bool belowHigh = d.HighIncluded ? x <= d.High : x < d.High;
    return aboveLow && belowHigh;
}

} // namespace

const std::vector<TDistribution> &Distributions() {
    static const std::vector<TDistribution> table = MakeTable();
    return table;
}

const TDistribution *FindDistribution(const std::string &name) {
    for (const TDistribution &row : Distributions())
        if (name == row.Name)
            return &row;
    return nullptr;
}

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

TParams DefaultParams(const TDistribution &dist) {
    TParams values{};
    for (std::size_t i = 0; i < dist.Parameters.size(); ++i)
        values[i] = dist.Parameters[i].Default;
    return values;
}
