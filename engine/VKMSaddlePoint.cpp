/*
 * Supplies the two kinds of exponent term in a saddle-point probability. StirlingError reads a
 * table for small counts and sums a series for larger ones. Deviance takes x - m through TwoSum,
 * then chooses a series near the mean or the direct logarithm away from it.
 */
#include "VKMSaddlePoint.h"

#include <cmath>

// Neither argument has to be the larger. With a = 1 and b = 2^-70, s is 1, bb is 0 and the second
// part returns the lost 2^-70. Reassociating the arithmetic would cancel that part to zero.
TExtendedPair TwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// log(k!) - ((k + 1/2) log k - k + log(2 pi) / 2), the error of Stirling's formula.
Extended StirlingError(long long k) {
    // Indexed by k itself. Entry 0 is set to 0 because log k has no finite value there.
    static const Extended table[] = {
        0.0L,
        0.08106146679532725821967026L,
        0.04134069595540929409382208L,
        0.02767792568499833914878929L,
        0.02079067210376509311152277L,
        0.01664469118982119216319487L,
        0.01387612882307074799874573L,
        0.01189670994589177009505572L,
        0.01041126526197209649747857L,
        0.009255462182712732917728637L,
        0.008330563433362871256469319L,
        0.007573675487951840794972024L,
        0.006942840107209529865664153L,
        0.006408994188004207068439631L,
        0.005951370112758847735624416L,
        0.00555473355196280137103869L,
        0.005207655919609640440717997L,
        0.004901395948434737860716818L,
        0.004629153749334028592427213L,
        0.004385560249232324268287736L,
        0.004166319691996922457462923L,
        0.003967954218640859617287637L,
        0.003787618068444434577866677L,
        0.003622960224683094707381198L,
        0.003472021382978766962945115L,
        0.003333155636728092875807019L,
        0.003204970228055038011184157L,
        0.003086278682608777063256241L,
        0.002976063983550408826021163L,
        0.002873449362352466387552351L,
        0.002777674929752693603594904L,
        0.002688078828531142867802099L,
        0.002604081919251656422419193L,
        0.002525175249756784364002446L,
        0.002450909735438118343141977L,
        0.002380887608234111985727839L,
        0.002314755290514683866814115L,
        0.002252197424337523742169285L,
        0.002192931843287834061023698L,
        0.00213670531775250019580838L,
        0.002083289938302421748749125L,
    };
    constexpr long long tableSize = sizeof(table) / sizeof(table[0]);
    if (k < tableSize)
        return table[k];
    // The asymptotic series; beyond 40 its seventh term is below 1e-24.
    const Extended x = static_cast<Extended>(k);
    const Extended x2 = 1 / (x * x);
    const Extended s =
        (1.0L / 12 -
         x2 * (1.0L / 360 -
               x2 * (1.0L / 1260 -
                     x2 * (1.0L / 1680 -
                           x2 * (1.0L / 1188 - x2 * (691.0L / 360360 - x2 * (1.0L / 156)))))));
    return s / x;
}

// The deviance term x log(x / m) + m - x, with m = m.hi + m.lo, for a count x >= 0. Near the
// mean it is the series in v = (x - m) / (x + m), whose terms leave no cancellation.
Extended Deviance(long long xCount, TExtendedPair m) {
    const Extended x = static_cast<Extended>(xCount);
    // x log x tends to 0 here, while computing it would give 0 times infinity.
    if (xCount == 0)
        return m.hi + m.lo;
    const TExtendedPair diff = TwoSum(x, -m.hi);
    const Extended d = diff.hi + (diff.lo - m.lo);
    const Extended total = x + m.hi;
    // Holds for x roughly between m / 3 and 3m, so |v| < 1/2 and v2 shrinks each term at least
    // fourfold.
    if (std::fabs(d) < total / 2) {
        const Extended v = d / total;
        const Extended v2 = v * v;
        // x log(x / m) is 2x(v + v^3/3 + ...), and 2xv - d equals d * v, so the large parts cancel
        // algebraically. For x = 12, m = 10: 0.18182 + 0.00601 + 0.00003 = 0.18786.
        Extended sum = d * v;
        Extended power = 2 * x * v;
        for (int j = 1; j < 200; ++j) {
            power *= v2;
            const Extended next = sum + power / (2 * j + 1);
            if (next == sum)
                break;
            sum = next;
        }
        return sum;
    }
    return x * std::log(x / m.hi) + ((m.hi - x) + m.lo);
}
