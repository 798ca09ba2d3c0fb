#!/usr/bin/env python3
"""Writes incgamma_reference.inc: the values the incomplete gamma kernel (engine/VKMIncGamma) is
held to.

    /usr/bin/python3 tests/engine/make_incgamma_reference.py > tests/engine/incgamma_reference.inc

Every value is computed with mpmath at 50 digits, for the arguments exactly as the test passes
them (each written as the hexadecimal literal of a 64-bit-significand value), and written with 30
significant digits. Needs python3-mpmath; the generated file is committed, so the tests do not.

P(a, x) and Q(a, x) come from mpmath's regularised incomplete gamma function, each tail asked for
as a tail. For a of 1e7 and more with x within 30% of a, where its series will not settle, they
come from Temme's uniform expansion carried to twelve terms at 60 digits (its error there is
below 1e-80), checked against the incomplete gamma function at a = 1e6 before anything is
written; where mpmath's series for Q will not settle above the transition, Q comes from
Legendre's continued fraction at 70 digits, checked the same way, and where one tail will not
settle and the other is the smaller, it is 1 minus the other. The inverse cases give, beside x, the condition number P / (x dP/dx) (or the same for
Q), which says how far the rounding of the probability itself moves x.
"""
import multiprocessing
import os
import random
import sys

import mpmath as mp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'engine'))
from generator_common import header, ld, ld_value, temme_series, text as common_text  # noqa: E402

mp.mp.dps = 50
TEMME_FROM = mp.mpf(10) ** 7


def text(v):
    """30 digits; a value far below the smallest subnormal (about 3.6e-4951) is written as 0."""
    return '"0"' if abs(v) < mp.mpf('1e-5000') else common_text(v)


TEMME = None


def temme_pq(a, x):
    """P and Q by Temme's expansion, each from its own formula."""
    global TEMME
    with mp.workdps(60):
        if TEMME is None:
            TEMME = temme_series(160, 12)
        a, x = mp.mpf(a), mp.mpf(x)
        lam = x / a
        eta = mp.sign(lam - 1) * mp.sqrt(2 * (lam - 1 - mp.log(lam)))
        s = sum(mp.polyval(ck[::-1], eta) / a ** k for k, ck in enumerate(TEMME))
        r = mp.exp(-a * eta ** 2 / 2) / mp.sqrt(2 * mp.pi * a) * s
        y = eta * mp.sqrt(a / 2)
        p, q = mp.erfc(-y) / 2 - r, mp.erfc(y) / 2 + r
    return +p, +q


def tails(a, x):
    a, x = mp.mpf(a), mp.mpf(x)
    if x == 0:
        return mp.mpf(0), mp.mpf(1)
    if a >= TEMME_FROM and abs(x / a - 1) < 0.3:
        return temme_pq(a, x)
    if a < 1:
        # For small a the regularised form is slow; Gamma(a) itself is harmless.
        g = mp.gamma(a)
        return mp.gammainc(a, 0, x) / g, mp.gammainc(a, x, mp.inf) / g
    failures = (mp.libmp.libhyper.NoConvergence, ValueError)
    try:
        q = mp.gammainc(a, x, mp.inf, regularized=True)
    except failures:
        q = upper_fraction(a, x) if x > a else None
    try:
        p = mp.gammainc(a, 0, x, regularized=True)
    except failures:
        p = None
    # Where one series will not settle the other tail is the larger one (at least about 0.4),
    # and 1 minus the smaller keeps every one of the 50 digits.
    if p is None:
        assert x > a and q is not None
        p = 1 - q
    if q is None:
        q = 1 - p
    return p, q


def upper_fraction(a, x):
    """Q(a, x) for x > a by Legendre's continued fraction at 70 digits (modified Lentz), where
    mpmath's own series will not settle."""
    assert x > a
    with mp.workdps(70):
        a, x = mp.mpf(a), mp.mpf(x)
        tiny = mp.mpf(10) ** -300
        b = x + 1 - a
        c = 1 / tiny
        d = 1 / b
        f = d
        n = 1
        while True:
            an = -n * (n - a)
            b += 2
            d = an * d + b
            c = b + an / c
            d = 1 / d
            delta = d * c
            f *= delta
            if abs(delta - 1) < mp.mpf(10) ** -65:
                break
            n += 1
        q = mp.exp(a * mp.log(x) - x - mp.loggamma(a)) * f
    return +q


def check_temme():
    a, x = mp.mpf(10) ** 6 + 0.5, mp.mpf(10) ** 6 + 1500
    p, q = temme_pq(a, x)
    assert abs(q / mp.gammainc(a, x, mp.inf, regularized=True) - 1) < mp.mpf(10) ** -45
    assert abs(p / mp.gammainc(a, 0, x, regularized=True) - 1) < mp.mpf(10) ** -45
    a, x = mp.mpf(1000.5), mp.mpf(1400)
    assert abs(upper_fraction(a, x) / mp.gammainc(a, x, mp.inf, regularized=True) - 1) < \
        mp.mpf(10) ** -45


def region(a, x):
    if a < mp.mpf('1e-5'):
        return 'tiny a'
    if a < 1.5:
        return 'a below 1.5'
    if a < 20:
        return 'a from 1.5 to 20'
    if abs(x / a - 1) <= 1.5:
        return 'a from 20, x from 0.18 a to 2.5 a'
    return 'a from 20, x far from a'


def cases():
    rnd = random.Random(21)
    result = set()
    small_a = ['1e-300', '3e-200', '1e-30', '1e-10', '1e-5', '0.001', '0.1', '0.25', '0.5',
               '0.75', '1', '1.25', '1.5', '1.5000001']
    mid_a = ['2', '2.5', '3', '7', '9.75', '9.999999', '10', '10.5', '17', '19.99', '20',
             '20.000001', '20.5', '33', '64', '64.5', '65', '100.25', '129']
    large_a = ['1000', '12345.678', '1e6', '1e7', '123456789.5', '1e9', '1e12', '1e15', '1e18']
    fixed_x = ['1e-4900', '1e-1000', '1e-30', '1e-5', '0.1', '0.3', '0.49', '0.5', '0.51', '1',
               '1.49', '1.5', '1.51', '2', '5', '10', '30', '100', '1000', '10999', '11300',
               '11320', '1e5', '1e10', '1e300', '1e4000']
    for a in small_a + mid_a + large_a:
        av = ld_value(mp.mpf(a))
        for x in fixed_x:
            result.add((av, ld_value(mp.mpf(x))))
        sd = mp.sqrt(av)
        for z in [0, 0.25, -0.25, 1, -1, 3, -3, 5, -5, 10, -10, 30, -30, 100, -100]:
            x = av + z * sd
            if x > 0:
                result.add((av, ld_value(x)))
        for ratio in ['1e-10', '0.01', '0.1', '0.17', '0.18', '0.19', '0.5', '0.9', '1.1', '2',
                      '2.5', '2.6', '2.7', '5', '100']:
            result.add((av, ld_value(av * mp.mpf(ratio))))
    for _ in range(200):
        a = mp.mpf(10) ** rnd.uniform(-3, 4)
        x = a * mp.mpf(10) ** rnd.uniform(-1, 1)
        result.add((ld_value(a), ld_value(x)))
    for _ in range(60):
        a = mp.mpf(10) ** rnd.uniform(1.3, 15)
        x = a + mp.sqrt(a) * rnd.uniform(-12, 12)
        result.add((ld_value(a), ld_value(x)))
    return sorted(result)


def tail_line(case):
    a, x = case
    p, q = tails(a, x)
    return '    {%s, %s, %s, %s, "%s"},' % (ld(a), ld(x), text(p), text(q), region(a, x))


def emit_tails(pool):
    print('const TGammaCase GammaCases[] = {')
    for line in pool.imap(tail_line, cases()):
        print(line)
    print('};')


def emit_inverses(pool):
    rnd = random.Random(5)
    result = []
    for a in ['1e-300', '0.1', '0.5', '1', '2.5', '10', '19.5', '20.5', '100', '1e4', '1e9',
              '1e15']:
        av = ld_value(mp.mpf(a))
        for prob in ['1e-4900', '1e-300', '1e-20', '1e-5', '0.01', '0.3', '0.5', '0.7',
                     '0.999']:
            result.append((av, ld_value(mp.mpf(prob))))
    for _ in range(40):
        result.append((ld_value(mp.mpf(10) ** rnd.uniform(-2, 6)),
                       ld_value(mp.mpf(10) ** -rnd.uniform(0.01, 300))))
    print('const TGammaInverse GammaInverses[] = {')
    jobs = [(a, prob, lower) for a, prob in result for lower in (True, False)]
    for line in pool.imap(inverse_line, jobs):
        if line:
            print(line)
    print('};')


def inverse_line(job):
    a, prob, lower = job
    x = inverse(a, prob, lower)
    if x is None:
        return None
    p, q = tails(a, x)
    tail = p if lower else q
    density = mp.exp((a - 1) * mp.log(x) - x - mp.loggamma(a))
    condition = tail / (x * density)
    return '    {%s, %s, %s, %s, %s},' % (ld(a), ld(prob), 'true' if lower else 'false', text(x),
                                         text(condition))


def inverse(a, prob, lower):
    """The x with P(a, x) = prob (lower) or Q(a, x) = prob, by Newton's method on the log of the
    tail in log x, from a bracket found by doubling; None where x leaves the extended range."""
    a = mp.mpf(a)
    # log x from a crude start, then a bracket.
    lo, hi = mp.mpf(-11400), mp.mpf(11400)
    # Where the tail at the low end of the bracket is already past prob, x lies below the range
    # (at the high end, exp(11400), P is 1 and Q far below any prob for every a of the table).
    p_lo, q_lo = tails(a, mp.exp(lo))
    if (lower and p_lo > prob) or (not lower and q_lo < prob):
        return None
    y = mp.log(a) if a > 1 else mp.mpf(0)
    for _ in range(80):
        x = mp.exp(y)
        p, q = tails(a, x)
        t = p if lower else q
        if t == 0:
            value = -mp.inf
        else:
            value = mp.log(t) - mp.log(prob)
        # log P grows with x, log Q falls.
        too_big = value > 0 if lower else value < 0
        if too_big:
            hi = min(hi, y)
        else:
            lo = max(lo, y)
        if t == 0 or not (0 < t < 1):
            y = (lo + hi) / 2
            continue
        density = mp.exp(a * mp.log(x) - x - mp.loggamma(a))
        slope = density / t if lower else -density / t
        step = -value / slope
        if a >= TEMME_FROM:
            # Small steps keep x within the reach of Temme's expansion on the way.
            step = max(-mp.mpf('0.1'), min(mp.mpf('0.1'), step))
        new = y + step
        if not (lo < new < hi):
            new = (lo + hi) / 2
        if abs(new - y) < mp.mpf(10) ** -45:
            y = new
            break
        y = new
    else:
        return None
    x = mp.exp(y)
    if x > mp.mpf('1e4930') or x < mp.mpf('1e-4930'):
        return None
    return x


def main():
    check_temme()
    header(__file__)
    with multiprocessing.Pool(6) as pool:
        emit_tails(pool)
        emit_inverses(pool)


main()
