#!/usr/bin/env python3
"""Writes quantile_reference.inc: the discrete quantiles (engine/VKMDiscreteQuantile through
ExactBinomialQuantile and ExactPoissonQuantile) are held to these.

For each distribution and each probability the expected answer follows the rule the engine
documents, evaluated on exact values: the smallest k with P(X <= k) >= P, and the largest k with
P(X >= k) >= P, where up to 1/2 P is compared with its own tail less 1e-15 of it, above 1/2 1 - P
with the other tail plus 1e-15 of it. The cumulative values are exact fractions (Python's
fractions module) for binomial distributions of small n with p a short binary fraction, so that
each cumulative value is itself a 64-bit-significand number and the tie P = P(X <= k) can be
typed exactly; elsewhere mpmath sums the terms at 50 digits. The probabilities are every
cumulative value itself (the ties), values 1e-13 above and below it (clear of the tie band),
points between, and 0 and 1.

    /usr/bin/python3 tests/engine/make_quantile_reference.py > tests/engine/quantile_reference.inc
"""
import os
import sys
from fractions import Fraction
from itertools import accumulate

import mpmath as mp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'engine'))
from generator_common import header  # noqa: E402

mp.mp.dps = 50
TOL = Fraction(1, 10 ** 15)


def ld_fraction(x):
    """x (a Fraction or mpf) rounded to a 64-bit significand, as a Fraction."""
    with mp.workprec(64):
        y = +mp.mpf(x.numerator) / x.denominator if isinstance(x, Fraction) else +mp.mpf(x)
    man, exp = int(y.man), int(y.exp)
    sign = -1 if y < 0 else 1
    return sign * (Fraction(man) * (Fraction(2) ** exp))


def ld_text(f):
    if f == 0:
        return '0.0L'
    num, den = f.numerator, f.denominator
    # f is m 2^e with m of at most 64 bits.
    e = 0
    while den > 1:
        den //= 2
        e -= 1
    while num % 2 == 0 and num > 0:
        num //= 2
        e += 1
    return '0x%xp%dL' % (num, e)


def binomial_exact(n, p):
    """P(X = k) for k = 0 .. n, as Fractions."""
    q = 1 - p
    return [Fraction(mp_binomial(n, k)) * p ** k * q ** (n - k) for k in range(n + 1)]


def mp_binomial(n, k):
    from math import comb
    return comb(n, k)


def lower_rule(at_most, at_least, P):
    """The smallest k with P(X <= k) >= P by the engine's rule; at_most(k), at_least(k) exact."""
    if P >= 1:
        return None
    upper = P > Fraction(1, 2)
    need = (1 - P) * (1 + TOL) if upper else P * (1 - TOL)
    k = 0
    while True:
        if (at_least(k + 1) <= need) if upper else (at_most(k) >= need):
            return k
        k += 1


def upper_rule(at_most, at_least, P, largest):
    if P <= 0:
        return largest
    lower_side = P > Fraction(1, 2)
    need = (1 - P) * (1 + TOL) if lower_side else P * (1 - TOL)

    def reaching(k):
        if k <= 0:
            return True
        if largest is not None and k > largest:
            return False
        return (at_most(k - 1) <= need) if lower_side else (at_least(k) >= need)

    k = 0
    while reaching(k + 1):
        k += 1
    return k


def emit(kind, params, terms, largest, probabilities, out):
    cum = list(accumulate(terms))
    grand = cum[-1]

    def at_most(k):
        if k < 0:
            return 0
        return cum[k] if k < len(cum) else grand

    def at_least(k):
        if k <= 0:
            return 1
        return 1 - at_most(k - 1) if largest is not None else tail_from[min(k, len(tail_from) - 1)]

    tail_from = [0] * (len(terms) + 1)
    run = 0
    for k in range(len(terms) - 1, -1, -1):
        run += terms[k]
        tail_from[k] = run
    if largest is None:
        at_least = lambda k: 1 if k <= 0 else tail_from[min(k, len(tail_from) - 1)]  # noqa: E731
    for P in probabilities:
        P = ld_fraction(P)
        if not 0 <= P <= 1:
            continue
        lo = lower_rule(at_most, at_least, P)
        hi = upper_rule(at_most, at_least, P, largest)
        if P >= 1:
            lo = largest
            hi = 0 if largest is not None else 0
        out.append('    {%s, %s, %s, %s, %d, %s, %d},' % (
            kind, params, ld_text(P), 'true' if lo is not None else 'false', lo or 0,
            'true' if hi is not None else 'false', hi or 0))


def probabilities_for(cum, rest):
    ps = [Fraction(0), Fraction(1)]
    for c in cum + rest:
        for f in (Fraction(1), 1 + Fraction(1, 10 ** 13), 1 - Fraction(1, 10 ** 13)):
            v = c * f
            if 0 < v < 1:
                ps.append(v)
    for a, b in zip(cum, cum[1:]):
        ps.append((a + b) / 2)
    return ps


def main():
    out = []
    # Exact binomial cases: every cumulative value is a 64-bit number.
    for n, p in [(1, Fraction(1, 2)), (2, Fraction(1, 2)), (10, Fraction(1, 2)),
                 (20, Fraction(1, 4)), (12, Fraction(3, 8)), (50, Fraction(1, 2))]:
        terms = binomial_exact(n, p)
        cum = list(accumulate(terms))
        rest = [1 - c for c in cum]
        emit('true', '%d, %s, 0' % (n, ld_text(p)), terms, n, probabilities_for(cum, rest), out)
    # Large binomials and Poisson: terms from mpmath at 50 digits near the centre.
    for n, p in [(10000, 0.3), (1000000, 0.001)]:
        p = ld_fraction(Fraction(p))
        pm = mp.mpf(p.numerator) / p.denominator
        mean = n * pm
        sd = mp.sqrt(mean * (1 - pm))
        top = int(mean + 12 * sd)
        terms = [Fraction(0)] * (top + 1)
        lt = n * mp.log1p(-pm)
        t = mp.exp(lt)
        for k in range(top + 1):
            terms[k] = Fraction(mp.nstr(t, 45))
            t = t * (n - k) / (k + 1) * pm / (1 - pm)
        cum = list(accumulate(terms))
        picks = [int(mean + z * sd) for z in (-6, -3, -1, 0, 1, 3, 6)]
        probs = [Fraction(0), Fraction(1)]
        for k in picks:
            for f in (1, 1 + Fraction(1, 10 ** 13), 1 - Fraction(1, 10 ** 13)):
                probs.append(cum[k] * f)
        full = terms + [Fraction(0)] * 0
        emit('true', '%d, %s, 0' % (n, ld_text(p)), full, n, probs, out)
    for mean in [2, 100, 10000.5]:
        m = mp.mpf(mean)
        top = int(mean + 40 * mp.sqrt(m) + 40)
        terms = []
        t = mp.exp(-m)
        for k in range(top + 1):
            terms.append(Fraction(mp.nstr(t, 45)))
            t = t * m / (k + 1)
        cum = list(accumulate(terms))
        sd = mp.sqrt(m)
        picks = sorted(set(max(0, int(mean + z * sd)) for z in (-6, -3, -1, 0, 1, 3, 6)))
        probs = [Fraction(0), Fraction(1)]
        for k in picks:
            for f in (1, 1 + Fraction(1, 10 ** 13), 1 - Fraction(1, 10 ** 13)):
                probs.append(cum[k] * f)
        emit('false', '0, 0.0L, %s' % ld_text(ld_fraction(Fraction(mean))), terms, None, probs,
             out)
    header(__file__)
    print('const TQuantileCase QuantileCases[] = {')
    print('\n'.join(out))
    print('};')


if __name__ == '__main__':
    main()
