#!/usr/bin/env python3
"""Writes exact_reference.inc: the values the exact routines (engine/VKMExact) are held to.

Every value is computed with mpmath at 50 digits, for the arguments exactly as the test passes
them (each written as the hexadecimal literal of a 64-bit-significand value), and written with 30
significant digits. Needs python3-mpmath; the generated file is committed, so the tests do not.

    python3 tests/engine/make_exact_reference.py > tests/engine/exact_reference.inc

The Poisson tails come from mpmath's regularised incomplete gamma function; for means of 1e13
and more, where that is slow, from Temme's uniform expansion carried to ten terms at 50 digits
(its error there is below 1e-100), checked against the incomplete gamma function at one mean of
1e13 before anything is written.
"""
import os
import random
import sys

import mpmath as mp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'engine'))
from generator_common import header, ld, ld_value, lower, temme_series, text, upper  # noqa: E402

mp.mp.dps = 50
HUGE_MEAN = mp.mpf(10) ** 13
RANGES = {'point': 'rsPoint', 'below': 'rsBelow', 'above': 'rsAbove', 'between': 'rsBetween',
          'outside': 'rsOutside'}


# ---- Normal distribution -------------------------------------------------------------------

def normal_range(shape, mean, sd, a, b):
    if sd == 0:
        def cdf(x):
            return mp.mpf(0) if x < mean else (mp.mpf(1) / 2 if x == mean else mp.mpf(1))
        def sf(x):
            return 1 - cdf(x)
    else:
        def cdf(x):
            return lower((x - mean) / sd)
        def sf(x):
            return upper((x - mean) / sd)
    if shape == 'point':
        return mp.mpf(0)
    if shape == 'below':
        return cdf(a)
    if shape == 'above':
        return sf(a)
    if shape == 'between':
        if b <= a:
            return mp.mpf(0)
        if sd == 0:
            return cdf(b) - cdf(a)
        # Close ends cancel up to twenty digits: work with seventy more.
        with mp.workdps(120):
            za, zb = (a - mean) / sd, (b - mean) / sd
            value = upper(za) - upper(zb) if za >= 0 else lower(zb) - lower(za)
        return +value
    if b < a:
        return mp.mpf(1)
    return cdf(a) + sf(b)


def upper_quantile(p):
    """The z with Q(z) = p, by Newton's method on log Q."""
    p = mp.mpf(p)
    if p == mp.mpf(1) / 2:
        return mp.mpf(0)
    z = mp.sqrt(-2 * mp.log(p)) if p < 0.3 else (mp.mpf(1) / 2 - p) * mp.sqrt(2 * mp.pi)
    for _ in range(200):
        q = upper(z)
        step = (mp.log(q) - mp.log(p)) * q * mp.sqrt(2 * mp.pi) * mp.exp(z * z / 2)
        z += step
        if abs(step) < mp.mpf(10) ** -45 * max(1, abs(z)):
            break
    return z


def emit_normal():
    rnd = random.Random(7)
    zs = [0, 1e-30, -1e-30, 1e-10, -1e-10, 0.03125, 0.3, -0.3, 0.5, 0.999, 1, 1.0001, 1.96, -1.96,
          2.5, 3, -3, 5, -5, 8, 10, -10, 12.5, 19.96875, 20, 20.03125, 26, -26, 37.5, 38.5, 50,
          -50, 75, 100, 120, 140, 149, 150, -150, 150.5, 150.65]
    zs += [rnd.uniform(-40, 40) for _ in range(60)] + [rnd.uniform(0, 150.6) for _ in range(60)]
    zs += [rnd.uniform(0, 1) for _ in range(20)]
    print('const TNormalTail NormalTails[] = {')
    for z in zs:
        zv = ld_value(z)
        print('    {%s, %s},' % (ld(zv), text(upper(zv))))
    print('};')

    cases = [
        # shape, mean, sd, a, b
        ('below', 0, 1, 1.96, 0), ('above', 0, 1, 1.96, 0), ('below', 100, 15, -1900, 0),
        ('above', 100, 15, 2300, 0), ('below', 0, 1, -150.5, 0), ('above', -3, 2, 297, 0),
        ('point', 0, 1, 0, 0), ('between', 0, 1, -1, 1), ('between', 0, 1, 2, 1),
        ('between', 0, 1, 3, 3.5), ('between', 0, 1, -3.5, -3), ('between', 0, 1, 40, 40.001),
        ('between', 0, 1, -40.001, -40), ('between', 0, 1, 100, 100.000001),
        ('between', 0, 1, 1e-12, 2e-12), ('between', 0, 1, -1e-12, 1e-12),
        ('between', 0, 1, 0.5, 0.5 + 1e-9), ('between', 5, 0.25, 5.5, 7), ('between', 0, 1, 37, 38),
        ('between', 0, 1, 8, 150), ('between', 0, 1, -150, 8), ('between', 10, 3, 11, 11),
        ('outside', 0, 1, -1.96, 1.96), ('outside', 0, 1, 2, 1), ('outside', 0, 1, -40, 45),
        ('outside', 0, 1, -1e-12, 1e-12), ('outside', 0, 1, 3, 3), ('outside', 1e6, 1e-3, 1e6 - 0.1, 1e6 + 0.12),
        ('below', 5, 0, 4, 0), ('below', 5, 0, 5, 0), ('below', 5, 0, 6, 0), ('above', 5, 0, 5, 0),
        ('between', 5, 0, 5, 6), ('between', 5, 0, 4, 6), ('between', 5, 0, 5, 5),
        ('outside', 5, 0, 5, 5), ('outside', 5, 0, 4, 6), ('outside', 5, 0, 4, 5),
        ('below', 0, 1e-3000, 1e-2998, 0), ('above', 1, 1e-10, 1 + 1e-9, 0),
    ]
    for _ in range(40):
        mean = rnd.uniform(-100, 100)
        sd = rnd.uniform(0.01, 30)
        a = mean + sd * rnd.uniform(-45, 45)
        b = a + sd * rnd.choice([1e-7, 1e-3, 0.1, 1, 5, 30])
        cases.append((rnd.choice(['below', 'above', 'between', 'outside']), mean, sd, a, b))
    print('const TNormalRange NormalRanges[] = {')
    for shape, mean, sd, a, b in cases:
        mean, sd, a, b = (ld_value(v) for v in (mean, sd, a, b))
        print('    {%s, %s, %s, %s, %s, %s},' % (RANGES[shape], ld(mean), ld(sd), ld(a), ld(b),
                                                 text(normal_range(shape, mean, sd, a, b))))
    print('};')

    ps = [mp.mpf(1) / 2, mp.mpf('0.4999999999'), mp.mpf('0.49'), mp.mpf('0.3'), mp.mpf('0.025'),
          mp.mpf('0.02425'), mp.mpf('0.0242'), mp.mpf('1e-5'), mp.mpf('1e-20'), mp.mpf('1e-300'),
          mp.mpf('1e-1000'), mp.mpf('1e-4000'), mp.mpf('1e-4900'), mp.mpf('3e-4931')]
    ps += [mp.mpf(10) ** (-rnd.uniform(0, 4930)) for _ in range(40)]
    ps += [mp.mpf(rnd.uniform(0, 0.5)) for _ in range(20)]
    print('const TNormalQuantile NormalQuantiles[] = {')
    for p in ps:
        pv = ld_value(p)
        print('    {%s, %s},' % (ld(pv), text(upper_quantile(pv))))
    print('};')

    inverse = [
        # shape, fixed end, mean, sd, P, F
        ('below', 'fxA', 100, 15, 0.9, 0), ('above', 'fxA', 100, 15, 0.1, 0),
        ('below', 'fxA', 0, 1, mp.mpf('1e-4000'), 0), ('above', 'fxA', 0, 1, 1e-300, 0),
        ('below', 'fxA', 0, 1, 1 - mp.mpf('1e-18'), 0), ('below', 'fxA', 3, 2, 0.5, 0),
        ('between', 'fxA', 0, 1, 0.4, 0), ('between', 'fxB', 0, 1, 0.4, 0),
        ('outside', 'fxA', 0, 1, 0.2, -1), ('outside', 'fxB', 0, 1, 0.2, 1),
        ('between', 'fxA', 0, 1, 1e-8, 5), ('between', 'fxA', 0, 1, 0.3, -2),
        ('between', 'fxB', 0, 1, mp.mpf('1e-200'), -30), ('between', 'fxA', 0, 1, 0.97, -2.5),
        ('outside', 'fxA', 0, 1, 0.99, 2), ('outside', 'fxA', 0, 1, 0.8, 0.5),
        ('outside', 'fxB', 50, 10, 1e-11, 120), ('outside', 'fxA', 50, 10, 0.75, 55),
        ('below', 'fxA', 7, 0, 0.3, 0), ('between', 'fxA', 7, 0, 0.3, 6),
    ]
    print('const TInverseNormal InverseNormals[] = {')
    for shape, fixed, mean, sd, p, f in inverse:
        mean, sd, p, f = (ld_value(v) for v in (mean, sd, p, f))
        if sd == 0:
            x = mean
        else:
            zf = (f - mean) / sd
            if shape == 'below':
                z = -upper_quantile(p) if p <= 0.5 else upper_quantile(1 - p)
            elif shape == 'above':
                z = upper_quantile(p) if p <= 0.5 else -upper_quantile(1 - p)
            else:
                if fixed == 'fxB':
                    zf = -zf
                if shape == 'between':
                    up = upper(zf) - p
                else:
                    up = p - lower(zf)
                z = upper_quantile(up) if up <= 0.5 else -upper_quantile(1 - up)
                if fixed == 'fxB':
                    z = -z
            x = mean + sd * z
        print('    {%s, %s, %s, %s, %s, %s, %s},' % (RANGES[shape], fixed, ld(mean), ld(sd), ld(p),
                                                     ld(f), text(x)))
    print('};')


# ---- Poisson distribution ------------------------------------------------------------------

TEMME = None


def temme_pq(a, x):
    """P(a, x) and Q(a, x) by Temme's expansion at 50 digits, for large a and x near a; each
    from its own formula, so the smaller one keeps its digits."""
    global TEMME
    if TEMME is None:
        with mp.workdps(80):
            TEMME = temme_series(120, 10)
    a, x = mp.mpf(a), mp.mpf(x)
    lam = x / a
    eta = mp.sign(lam - 1) * mp.sqrt(2 * (lam - 1 - mp.log(lam)))
    s = sum(mp.polyval(ck[::-1], eta) / a ** k for k, ck in enumerate(TEMME))
    r = mp.exp(-a * eta ** 2 / 2) / mp.sqrt(2 * mp.pi * a) * s
    y = eta * mp.sqrt(a / 2)
    return mp.erfc(-y) / 2 - r, mp.erfc(y) / 2 + r


def gamma_q(a, x):
    """Q(a, x) = P(Poisson(x) <= a - 1)."""
    if x >= HUGE_MEAN and abs(x / a - 1) < 0.3:
        return temme_pq(a, x)[1]
    return mp.gammainc(a, x, mp.inf, regularized=True)


def gamma_p(a, x):
    """P(a, x) = P(Poisson(x) >= a)."""
    if x >= HUGE_MEAN and abs(x / a - 1) < 0.3:
        return temme_pq(a, x)[0]
    try:
        return mp.gammainc(a, 0, x, regularized=True)
    except mp.libmp.libhyper.NoConvergence:
        # Near the centre the series for P fails to settle; P is not small there, so 1 - Q
        # at 50 more digits keeps every digit.
        with mp.workdps(100):
            value = 1 - mp.gammainc(a, x, mp.inf, regularized=True)
        return +value


def poisson_pmf(k, m):
    if k < 0:
        return mp.mpf(0)
    if m == 0:
        return mp.mpf(1 if k == 0 else 0)
    return mp.exp(k * mp.log(m) - m - mp.loggamma(k + 1))


def walk(k, m, step):
    """The sum of pmf(j) for j = k, k + step, ... while the terms matter, or None where the
    walk would be long (the bound within a few hundred standard deviations of a large mean)."""
    ratio = (k / m) if step < 0 else (m / (k + 1))
    if ratio >= 1 or mp.log(mp.mpf(10) ** -55) / mp.log(ratio) > 300000:
        return None
    term = poisson_pmf(k, m)
    total = mp.mpf(0)
    j = k
    while j >= 0 and term != 0:
        total += term
        if term < total * mp.mpf(10) ** -55:
            break
        term = term * (j / m if step < 0 else m / (j + 1))
        j += step
    return total


def at_most(k, m):
    """P(X <= k)."""
    if k < 0:
        return mp.mpf(0)
    if m == 0:
        return mp.mpf(1)
    if k < m:
        direct = walk(k, m, -1)
        if direct is not None:
            return direct
    else:
        direct = walk(k + 1, m, +1)
        if direct is not None:
            return 1 - direct
    return gamma_q(k + 1, m)


def at_least(k, m):
    """P(X >= k)."""
    if k <= 0:
        return mp.mpf(1)
    if m == 0:
        return mp.mpf(0)
    if k > m:
        direct = walk(k, m, +1)
        if direct is not None:
            return direct
        return gamma_p(k, m)
    direct = walk(k - 1, m, -1)
    if direct is not None:
        return 1 - direct
    return 1 - gamma_q(k, m)


def check_temme():
    a, x = HUGE_MEAN + 12345, HUGE_MEAN + 3e6
    exact = mp.gammainc(a, x, mp.inf, regularized=True)
    assert abs(temme_pq(a, x)[1] / exact - 1) < mp.mpf(10) ** -40, 'Temme check failed'


def emit_poisson():
    rnd = random.Random(11)
    cases = []
    for m in [0, 1e-30, 1e-5, 0.5, 2, 7.25, 30, 99.5, 100, 150, 249.5, 250, 600, 2000, 12345.678, 1e5, 3e6,
              1e8, 2147483647.0, 1e10, 1e13, 1e15]:
        mv = ld_value(m)
        sd = mp.sqrt(mv) if mv > 0 else mp.mpf(0)
        ks = {0, 1, 2, 3, 2147483647, -1, -2147483648}
        for off in [0, 0.5, -0.7, 1.5, -3, 5, -8, 12, 37, -38, 60, 150, -150]:
            k = int(mp.nint(mv + off * sd))
            if -2 ** 31 <= k < 2 ** 31 and k >= 0:
                ks.add(k)
        if mv > 0:
            for scale in [0.5, 0.8, 1.25, 2, 10]:
                k = int(mv * scale)
                if k < 2 ** 31:
                    ks.add(k)
        for k in sorted(ks):
            cases.append((k, mv))
    print('const TPoissonPoint PoissonPoints[] = {')
    for k, m in cases:
        if m >= HUGE_MEAN and abs(k / m - 1) >= 0.3 and not (k <= 3 or k >= 2 ** 31 - 1 or k < 0):
            continue
        print('    {%d, %s, %s, %s, %s},' % (k, ld(m), text(poisson_pmf(k, m)), text(at_most(k, m)),
                                             text(at_least(k, m))))
        sys.stdout.flush()
    print('};')

    ranges = [
        # mean, shape, include A, include B, A, B
        (2, 'between', False, False, 1, 3), (2, 'point', False, False, 2, 0),
        (2, 'below', True, False, 2147483647, 0), (2, 'above', True, False, -2147483648, 0),
        (2000, 'between', True, True, 1990, 2010), (2000, 'between', True, True, 2300, 2310),
        (2000, 'between', True, True, 1700, 1705), (1e9, 'between', True, True, 1e9 - 5, 1e9 + 5),
        (1e9, 'between', True, True, 1e9 + 3e5, 1e9 + 3e5 + 10), (1e9, 'between', True, False, 1e9 - 4e5, 1e9 - 3e5),
        (1e9, 'between', False, True, 1e9 - 1e5, 1e9 + 2e5), (1e9, 'outside', False, False, 1e9 - 1e5, 1e9 + 2e5),
        (1e9, 'outside', True, True, 1e9 - 10, 1e9 + 10), (7.5, 'outside', False, True, 3, 3),
        (7.5, 'outside', True, True, 3, 4), (7.5, 'outside', False, False, 3, 4),
        (7.5, 'between', False, False, 3, 4), (7.5, 'between', True, True, 4, 3),
        (0, 'between', True, True, 0, 5), (0, 'outside', False, False, 0, 5),
        (300, 'between', True, True, 5000, 100000), (300, 'between', True, True, 0, 10),
        (1e6, 'between', True, True, 900000, 1100000), (1e6, 'between', True, True, 1004000, 1010000),
    ]
    for _ in range(20):
        m = mp.mpf(10) ** rnd.uniform(-2, 9)
        sd = mp.sqrt(m)
        a = max(0, int(m + sd * rnd.uniform(-40, 40)))
        b = a + int(sd * rnd.choice([0, 0.01, 0.3, 3, 30])) + rnd.choice([0, 1, 3])
        if b < 2 ** 31:
            ranges.append((float(m), rnd.choice(['between', 'outside', 'below', 'above']),
                           rnd.random() < 0.5, rnd.random() < 0.5, a, b))
    print('const TPoissonRange PoissonRanges[] = {')
    for m, shape, inc_a, inc_b, a, b in ranges:
        mv = ld_value(m)
        a, b = int(a), int(b)
        print('    {%s, %s, %s, %s, %d, %d, %s},' % (
            ld(mv), RANGES[shape], 'true' if inc_a else 'false', 'true' if inc_b else 'false',
            a, b, text(discrete_range(shape, inc_a, inc_b, a, b, lambda k: poisson_pmf(k, mv),
                                      lambda k: at_most(k, mv), lambda k: at_least(k, mv)))))
        sys.stdout.flush()
    print('};')


def discrete_range(shape, inc_a, inc_b, a, b, pmf, cdf, sf):
    if shape == 'point':
        return pmf(a)
    if shape == 'below':
        return cdf(a if inc_a else a - 1)
    if shape == 'above':
        return sf(a if inc_a else a + 1)
    if shape == 'between':
        lo, hi = (a if inc_a else a + 1), (b if inc_b else b - 1)
        if hi < lo:
            return mp.mpf(0)
        if hi - lo < 50000:
            return mp.fsum(pmf(k) for k in range(max(lo, 0), hi + 1))
        return sf(lo) - sf(hi + 1) if sf(lo) < 0.5 else cdf(hi) - cdf(lo - 1)
    lo, hi = (a if inc_a else a - 1), (b if inc_b else b + 1)
    if hi <= lo + 1:
        return mp.mpf(1)
    return cdf(lo) + sf(hi)


# ---- Binomial two-bound ranges -------------------------------------------------------------

def binomial_pmf(n, k, p):
    if k < 0 or k > n:
        return mp.mpf(0)
    if p == 0 or p == 1 or n == 0:
        return mp.mpf(1 if k == (n if p == 1 else 0) else 0)
    return mp.exp(mp.loggamma(n + 1) - mp.loggamma(k + 1) - mp.loggamma(n - k + 1)
                  + k * mp.log(p) + (n - k) * mp.log(1 - p))


def binomial_walk(n, k, p, step):
    """The sum of pmf(j) for j = k, k + step, ... within 0..n, walking away from the mode."""
    q = 1 - p
    term = binomial_pmf(n, k, p)
    total = mp.mpf(0)
    j = k
    while 0 <= j <= n and term != 0:
        total += term
        if term < total * mp.mpf(10) ** -55:
            break
        term = term * ((n - j) / (j + 1) * p / q if step > 0 else j / (n - j + 1) * q / p)
        j += step
    return total


def binomial_cdf(n, k, p):
    """P(X <= k)."""
    if k < 0:
        return mp.mpf(0)
    if k >= n:
        return mp.mpf(1)
    if k <= mp.floor((n + 1) * p):
        return binomial_walk(n, k, p, -1)
    return 1 - binomial_walk(n, k + 1, p, +1)


def binomial_sf(n, k, p):
    """P(X >= k)."""
    return 1 - binomial_cdf(n, k - 1, p) if k - 1 <= mp.floor((n + 1) * p) else (
        binomial_walk(n, k, p, +1) if k <= n else mp.mpf(0))


def emit_binomial():
    rnd = random.Random(5)
    ranges = [
        (10, 0.5, 'between', False, False, 3, 6), (10, 0.5, 'between', False, True, 3, 6),
        (10, 0.5, 'between', True, True, 4, 4), (10, 0.5, 'outside', False, False, 4, 4),
        (10, 0.5, 'outside', True, True, 4, 4), (10, 0, 'between', True, True, 0, 3),
        (10, 1, 'outside', True, False, 9, 9), (0, 0.3, 'between', True, True, 0, 0),
        (1000000, 0.5, 'between', True, True, 500000, 500000),
        (1000000, 0.5, 'between', True, True, 502000, 502100),
        (1000000, 0.5, 'between', True, True, 497000, 497001),
        (2147483647, 0.5, 'between', True, True, 1073741823, 1073741824),
        (2147483647, 0.5, 'between', True, True, 1073841823, 1073851823),
        (2147483647, 0.5, 'between', True, False, 1073641823, 1073841823),
        (2147483647, 1e-6, 'between', True, True, 2000, 2400),
        (2147483647, 0.999, 'outside', False, False, 2145330000, 2145340000),
        (100000, 0.3, 'between', True, True, 33000, 40000),
        (100000, 0.3, 'outside', False, False, 29000, 31000),
    ]
    for _ in range(16):
        n = int(10 ** rnd.uniform(1, 9))
        p = rnd.choice([0.5, 0.3, 1e-3, 0.9])
        sd = (n * p * (1 - p)) ** 0.5
        a = max(0, int(n * p + sd * rnd.uniform(-30, 30)))
        b = min(n, a + int(sd * rnd.choice([0, 0.01, 0.3, 3])) + rnd.choice([0, 1, 2]))
        ranges.append((n, p, rnd.choice(['between', 'outside']), rnd.random() < 0.5,
                       rnd.random() < 0.5, a, b))
    print('const TBinomialRange BinomialRanges[] = {')
    for n, p, shape, inc_a, inc_b, a, b in ranges:
        pv = ld_value(p)
        value = discrete_range(shape, inc_a, inc_b, a, b, lambda k: binomial_pmf(n, k, pv),
                               lambda k: binomial_cdf(n, k, pv), lambda k: binomial_sf(n, k, pv))
        print('    {%d, %s, %s, %s, %s, %d, %d, %s},' % (
            n, ld(pv), RANGES[shape], 'true' if inc_a else 'false', 'true' if inc_b else 'false',
            a, b, text(value)))
        sys.stdout.flush()
    print('};')


def main():
    check_temme()
    header(__file__)
    emit_normal()
    emit_poisson()
    emit_binomial()


main()
