#include "VKMBinomialSums.h"

#include "VKMSaddlePoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// ---------------------------------------------------------------------------------------------
// Binomial distribution for any n.
//
// Summing the definition term by term needs a coefficient per term: it costs n times the bound
// and C(n, n/2) leaves the extended range from n = 16392 on. Instead every sum starts from one
// probability computed by the saddle-point formula (Stirling error terms and the deviance) and
// walks the ratio P(X = k + 1) / P(X = k) outward, away from the mode, so that the terms shrink
// and the tail beyond the last term can be bounded. The smaller side of the distribution is always
// the one summed; the other side is its complement, which is then not tiny. Where that walk would
// be long (wide distributions, bounds within some tens of standard deviations of the mean), the
// sum is taken instead by Euler-Maclaurin summation from the same anchor (TBinomial::SumSmooth).
//
// q = 1 - p and the means n p and n q are carried in double length (hi + lo), because rounding
// q alone would cost up to n ulps of relative precision in q^(n - k).
// ---------------------------------------------------------------------------------------------

using Pair = TExtendedPair;

// The exact product of a count (below 2^31) and a, as hi + lo: a is split into two halves of
// 32 significant bits, and each half times the count fits the 64-bit significand exactly.
Pair ExactProduct(int count, Extended a) {
    constexpr int halfBits = (std::numeric_limits<Extended>::digits + 1) / 2;
    const Extended splitter = std::ldexp(Extended(1), halfBits) + 1;
    const Extended c = splitter * a;
    const Extended aHi = c - (c - a);
    const Extended aLo = a - aHi;
    return TwoSum(count * aHi, count * aLo);
}

// B(2j) / (2j)! for j = 1, 2, ..., the coefficients of the asymptotic polygamma series.
const Extended BernoulliOverFactorial[] = {
    1.0L / 12, -1.0L / 720, 1.0L / 30240, -1.0L / 1209600, 1.0L / 47900160, -691.0L / 1307674368000,
};

// psi(y + 1) - log y, from the asymptotic series; y is at least several thousand here, where
// its fifth term is below 1e-30.
Extended DigammaExcess(Extended y) {
    const Extended r = 1 / (y * y);
    return 1 / (2 * y) - r * (1.0L / 12 - r * (1.0L / 120 - r * (1.0L / 252 - r * (1.0L / 240))));
}

// The factor c with psi^(k)(y + 1) = (-1)^(k - 1) (k - 1)! c / y^k, for k >= 1 and a large y:
// 1 - k / (2y) + sum over j of B(2j) / (2j)! k (k + 1) ... (k + 2j - 1) / y^(2j).
Extended PolygammaFactor(int k, Extended y) {
    const Extended r = 1 / (y * y);
    Extended sum = 1 - k / (2 * y);
    Extended rising = 1;
    Extended power = 1;
    int next = k;
    for (const Extended b : BernoulliOverFactorial) {
        rising *= static_cast<Extended>(next) * (next + 1);
        next += 2;
        power *= r;
        sum += b * rising * power;
    }
    return sum;
}

// Gauss-Legendre rule of 16 points on [-1, 1]: the positive nodes and their weights.
const Extended GaussNodes[][2] = {
    {0.0950125098376374401853193L, 0.189450610455068496285397L},
    {0.281603550779258913230461L, 0.182603415044923588866764L},
    {0.458016777657227386342419L, 0.169156519395002538189312L},
    {0.617876244402643748446672L, 0.149595988816576732081502L},
    {0.755404408355003033895101L, 0.124628971255533872052476L},
    {0.865631202387831743880468L, 0.0951585116824927848099251L},
    {0.944575023073232576077988L, 0.0622535239386478928628438L},
    {0.989400934991649932596154L, 0.0271524594117540948517806L},
};
constexpr int GaussOrder = 2 * sizeof(GaussNodes) / sizeof(GaussNodes[0]);

// Everything the binomial routines need about one distribution, worked out once per call.
class TBinomial {
public:
    TBinomial(int n, Extended p) : m_n(n), m_p(p) {
        const Pair q = TwoSum(1, -p);
        m_q = q;
        m_np = ExactProduct(n, p);
        const Pair rest = TwoSum(static_cast<Extended>(n), -m_np.hi);
        m_nq = TwoSum(rest.hi, rest.lo - m_np.lo);
        m_ratio = p / q.hi * (1 - q.lo / q.hi);
        m_inverseRatio = q.hi / p * (1 + q.lo / q.hi);
        m_mode = static_cast<long long>(std::floor((static_cast<Extended>(n) + 1) * p));
        m_logStirlingN = StirlingError(n);
        m_variance = m_np.hi * m_q.hi;
    }

    long long Mode() const { return m_mode; }

    // P(X = k) for 0 <= k <= n.
    Extended Prob(long long k) const {
        const Extended n = static_cast<Extended>(m_n);
        if (k == 0)
            return std::exp(n * LogQ());
        if (k == m_n)
            return std::exp(n * std::log(m_p));
        const long long rest = m_n - k;
        const Extended exponent = m_logStirlingN - StirlingError(k) - StirlingError(rest) -
                                  Deviance(k, m_np) - Deviance(rest, m_nq);
        constexpr Extended twoPi = 6.283185307179586476925286766559005768L;
        const Extended spread = static_cast<Extended>(k) * static_cast<Extended>(rest);
        return std::exp(exponent) * std::sqrt(n / (twoPi * spread));
    }

    // The sum of P(X = k) for k = from, from + 1, ..., n; from must not lie below the mode by
    // more than rounding, so that the terms shrink.
    Extended SumUp(long long from) const { return Sum(from, +1); }
    // The sum of P(X = k) for k = from, from - 1, ..., 0; from at or below the mode.
    Extended SumDown(long long from) const { return Sum(from, -1); }

private:
    Extended Sum(long long from, int step) const {
        Extended sum = 0;
        if (SumSmooth(from, step, sum))
            return sum;
        return Walk(from, step);
    }

    // For a wide distribution the walk would take thousands of terms. There the sum is taken by
    // Euler-Maclaurin summation of the pmf continued to real arguments, f(x) = n! / (x! (n - x)!)
    // p^x q^(n - x):
    //
    //     sum over k >= 0 of f(s + k) = integral from 0 to infinity of f(s + t) dt + f(s) / 2
    //                                   - sum over j of B(2j) / (2j)! f^(2j - 1)(s),
    //
    // (t running away from the mode, s = from). Across the few tens of standard deviations
    // that matter, f(s + t) = f(s) exp(E(t)), where E is the Taylor series of log f about s: its
    // coefficients come from polygamma functions of the large counts s and n - s, and fall off
    // like (t / s)^m, so a few dozen terms settle it. E is the difference from the anchor value
    // f(s), so it is small (at most about 60) and its absolute error stays near the rounding unit;
    // the first coefficient is log(p (n - s) / (q s)) up to the polygamma excesses, taken as
    // log1p of (n p - s) / (q s) with n p in double length, as in the deviance. The integral is
    // composite Gauss-Legendre over panels a few of f's standard deviations wide; the correction
    // series converges fast because f changes little from one count to the next. Returns false
    // where the walk is cheap or the series would not settle, leaving the sum to the walk.
    bool SumSmooth(long long from, int step, Extended &sum) const {
        // Below this many terms the walk is the faster of the two.
        constexpr Extended shortestRange = 2000;
        // log f falls by this much over the range integrated; exp(-64) is far below the 66th bit.
        constexpr Extended depth = 64;
        constexpr int mostTerms = 48;
        if (m_variance < shortestRange * shortestRange / 1000)
            return false;
        const Extended behind = static_cast<Extended>(step > 0 ? from : m_n - from);
        const Extended ahead = static_cast<Extended>(step > 0 ? m_n - from : from);
        if (std::min(behind, ahead) < 8 * shortestRange)
            return false;
        const Pair diff = TwoSum(static_cast<Extended>(from), -m_np.hi);
        const Extended d = diff.hi + (diff.lo - m_np.lo);
        const Extended sq = static_cast<Extended>(from) * m_q.hi * (1 + m_q.lo / m_q.hi);
        // Taylor coefficients of E: E(t) = sum of taylor[m] t^m for m = 1 .. terms.
        Extended taylor[mostTerms + 1] = {};
        taylor[1] = step * std::log1p(-d / sq) + DigammaExcess(ahead) - DigammaExcess(behind);
        taylor[2] = -(PolygammaFactor(1, behind) / behind + PolygammaFactor(1, ahead) / ahead) / 2;
        const Extended slope = -taylor[1];
        const Extended curvature = -2 * taylor[2];
        // Where log f has fallen by depth, were it a parabola.
        const Extended range =
            2 * depth / (slope + std::sqrt(slope * slope + 2 * curvature * depth));
        if (range < shortestRange || 8 * range > std::min(behind, ahead))
            return false;
        int terms = 2;
        Extended behindPower = 1 / behind;
        Extended aheadPower = 1 / ahead;
        Extended rangePower = range * range;
        while (true) {
            if (terms == mostTerms)
                return false;
            const int k = terms;
            behindPower /= behind;
            aheadPower /= ahead;
            const Extended scale = static_cast<Extended>(k) * (k + 1);
            const Extended fromBehind = PolygammaFactor(k, behind) * behindPower / scale;
            const Extended fromAhead = PolygammaFactor(k, ahead) * aheadPower / scale;
            taylor[++terms] = (k % 2 == 0 ? fromBehind : -fromBehind) - fromAhead;
            rangePower *= range;
            // The largest either part reaches in E; the later ones fall off faster still. The
            // parts, not their difference, which vanishes for every odd k at the centre of a
            // symmetric distribution while the next coefficient does not.
            if ((fromBehind + fromAhead) * rangePower < 1e-24L)
                break;
        }
        const auto exponent = [&](Extended t) {
            Extended e = 0;
            for (int m = terms; m >= 1; --m)
                e = (e + taylor[m]) * t;
            return e;
        };

        // The correction series, from the power series of exp(E): f^(i)(s) / f(s) = i! c[i], so
        // that B(2j) / (2j)! f^(2j - 1)(s) / f(s) = B(2j) / (2j) c[2j - 1].
        static const Extended bernoulliOverIndex[] = {1.0L / 12,   -1.0L / 120, 1.0L / 252,
                                                      -1.0L / 240, 1.0L / 132,  -691.0L / 32760};
        constexpr int corrections = sizeof(bernoulliOverIndex) / sizeof(bernoulliOverIndex[0]);
        Extended c[2 * corrections] = {1};
        for (int i = 1; i < 2 * corrections; ++i) {
            for (int m = 1; m <= std::min(i, terms); ++m)
                c[i] += m * taylor[m] * c[i - m];
            c[i] /= i;
        }
        Extended correction = 0.5L;
        Extended term = 0;
        for (int j = 1; j <= corrections; ++j) {
            term = bernoulliOverIndex[j - 1] * c[2 * j - 1];
            correction -= term;
        }
        if (std::fabs(term) > 1e-24L)
            return false;

        // The integral, panel by panel. A panel is at most three standard deviations of f wide,
        // and spans at most a fall of fallPerPanel in log f; both limits widen as f falls, since
        // a panel's error then counts for less against the sum. (Four and twelve already cost
        // bits.)
        constexpr Extended deviationsPerPanel = 3;
        constexpr Extended fallPerPanel = 8;
        const Extended spread = 1 / std::sqrt(curvature);
        Extended integral = 0;
        Extended t = 0;
        Extended e = 0;
        while (t < range && e > -depth) {
            const Extended widen = std::exp(std::max(-e, Extended(0)) / (2 * GaussOrder - 1));
            const Extended localSlope = slope + curvature * t;
            Extended width = deviationsPerPanel * spread * widen;
            if (localSlope > 0)
                width = std::min(width, fallPerPanel * widen / localSlope);
            width = std::min(width, range - t);
            const Extended half = width / 2;
            const Extended middle = t + half;
            Extended panel = 0;
            for (const auto &node : GaussNodes)
                panel += node[1] * (std::exp(exponent(middle - half * node[0])) +
                                    std::exp(exponent(middle + half * node[0])));
            integral += panel * half;
            t += width;
            e = exponent(t);
        }
        sum = Prob(from) * (integral + correction);
        return true;
    }

    Extended LogQ() const {
        // Above one half q is exact; below it log1p keeps the full precision of the small p.
        return m_p >= 0.5L ? std::log(m_q.hi) : std::log1p(-m_p);
    }

    // Sums the terms from `from` outward (step +1 or -1) in blocks. Each block starts from a
    // fresh saddle-point value, so the rounding of the ratio chain cannot pile up, and is summed
    // plainly; the blocks are added with Neumaier's compensation. Blocks start small, for the
    // short sums of the far tails, and grow to a thousand terms.
    Extended Walk(long long from, int step) const {
        constexpr long long firstBlock = 32;
        constexpr long long largestBlock = 1024;
        // Stop when the rest of the tail cannot change the sum's 66th bit.
        const Extended negligible = std::ldexp(Extended(1), -66);
        const Extended n = static_cast<Extended>(m_n);
        const Extended factor = step > 0 ? m_ratio : m_inverseRatio;
        long long k = from;
        long long remaining = (step > 0 ? m_n - from : from) + 1;
        // P(X = k + step) / P(X = k) is factor * num / den, with these two counts:
        Extended num = step > 0 ? n - k : static_cast<Extended>(k);
        Extended den = step > 0 ? static_cast<Extended>(k) + 1 : n - k + 1;
        Extended total = 0;
        Extended carry = 0;
        long long blockSize = firstBlock;
        while (remaining > 0) {
            const long long count = std::min(remaining, blockSize);
            Extended term = Prob(k);
            Extended block = 0;
            Extended ratio = 1;
            for (long long j = 0; j < count; ++j) {
                block += term;
                ratio = num / den * factor;
                term *= ratio;
                num -= 1;
                den += 1;
            }
            const Extended s = total + block;
            carry +=
                std::fabs(total) >= std::fabs(block) ? (total - s) + block : (block - s) + total;
            total = s;
            k += step * count;
            remaining -= count;
            blockSize = std::min(blockSize * 2, largestBlock);
            // Past the mode the ratios only fall, so everything beyond is at most
            // term / (1 - ratio), term being the next one.
            if (ratio < 1 && term <= (1 - ratio) * (total + carry) * negligible)
                break;
        }
        return total + carry;
    }

    int m_n;
    Extended m_p;
    Pair m_q{};
    Pair m_np{};
    Pair m_nq{};
    Extended m_ratio = 0;        // p / q
    Extended m_inverseRatio = 0; // q / p
    long long m_mode = 0;
    Extended m_logStirlingN = 0;
    Extended m_variance = 0; // n p q
};

} // namespace

Extended BinomialPoint(int n, long long k, Extended p) {
    return TBinomial(n, p).Prob(k);
}

// P(X <= a) for 0 <= a < n and 0 < p < 1.
Extended BinomialAtMost(int n, long long a, Extended p) {
    const TBinomial dist(n, p);
    if (a <= dist.Mode())
        return dist.SumDown(a);
    return 1 - dist.SumUp(a + 1);
}

// P(X >= a) for 0 < a <= n and 0 < p < 1.
Extended BinomialAtLeast(int n, long long a, Extended p) {
    const TBinomial dist(n, p);
    if (a >= dist.Mode())
        return dist.SumUp(a);
    return 1 - dist.SumDown(a - 1);
}
