#!/usr/bin/env python3
"""Writes incbeta_reference.inc: the values the incomplete beta function (engine/VKMIncBeta) is
held to.

Every value is computed with mpmath for the arguments exactly as the test passes them (each
written as the hexadecimal literal of a 64-bit-significand value) and written with 30
significant digits. Where the hypergeometric series converges fast enough (the smaller
parameters, and every case with a parameter below 15) it is the series of positive terms at 60
digits and more. For two large parameters the smaller tail is the integral of
t^(a-1) (1-t)^(b-1) / B(a, b) by Gauss-Legendre quadrature, the integrand's logarithm taken with
as many more digits as a and b have, over panels a sixteenth of the integrand's width wide,
widening slowly, out to where it has fallen by e^-140; the larger tail is 1 minus it. Before
anything is written the quadrature is checked against the series on a few cases and against a
binomial sum term by term at 10^9 (they agree within 1e-18, far inside the 1e-15 the tests ask).
Needs python3-mpmath (/usr/bin/python3); the generated file is committed.

    /usr/bin/python3 tests/engine/make_incbeta_reference.py > tests/engine/incbeta_reference.inc
"""
import os
import random
import sys

import mpmath as mp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'engine'))
from generator_common import header, ld, ld_value, text  # noqa: E402

mp.mp.dps = 50


def by_series(a, b, x):
    """(I_x(a, b), 1 - I_x(a, b)) from the series of positive terms
    I_x(a, b) = x^a (1-x)^b / (a B(a, b)) 2F1(a + b, 1; a + 1; x), summed on the side where it
    converges fast; the other tail is 1 minus it, with digits enough for tiny parameters."""
    digits = 60 + max(0, int(-mp.log10(min(a, b)))) + int(mp.log10(a + b + 1))
    with mp.workdps(digits):
        a, b, x = mp.mpf(a), mp.mpf(b), mp.mpf(x)
        swap = x > (a + 1) / (a + b + 2)
        if swap:
            a, b, x = b, a, 1 - x
        log_pre = (a * mp.log(x) + b * mp.log1p(-x) - mp.log(a) - mp.loggamma(a) - mp.loggamma(b)
                   + mp.loggamma(a + b))
        tail = mp.exp(log_pre) * mp.hyp2f1(a + b, 1, a + 1, x, maxterms=10 ** 7)
        other = 1 - tail
    tail, other = +tail, +other
    return (other, tail) if swap else (tail, other)


def by_quadrature(a, b, x):
    """(I_x(a, b), 1 - I_x(a, b)) with the smaller tail integrated numerically."""
    digits = 60 + int(mp.log10(a + b)) + 5
    with mp.workdps(digits):
        a, b, x = mp.mpf(a), mp.mpf(b), mp.mpf(x)
        log_beta = mp.loggamma(a) + mp.loggamma(b) - mp.loggamma(a + b)

        def log_f(t):
            return (a - 1) * mp.log(t) + (b - 1) * mp.log1p(-t) - log_beta

        def f(t):
            return mp.exp(log_f(t))

        mu = a + b
        x0 = a / mu
        sd = mp.sqrt(x0 * (1 - x0) / mu)
        upper_side = x >= x0
        # Walk from x away from the mean in panels, widening as the integrand falls.
        slope = abs((a - 1) / x - (b - 1) / (1 - x))
        width = min(sd, 1 / slope if slope > 0 else sd) / 16
        start = log_f(x)
        points = [x]
        step = width
        t = x
        while True:
            nxt = t + step if upper_side else t - step
            if nxt >= 1 or nxt <= 0:
                points.append(mp.mpf(1) if upper_side else mp.mpf(0))
                break
            points.append(nxt)
            t = nxt
            if log_f(t) < start - 140:
                break
            step *= 1.1
        if not upper_side:
            points.reverse()
        small = mp.quad(f, points, method='gauss-legendre')
    small = +small
    return (1 - small, small) if upper_side else (small, 1 - small)


def reference(a, b, x):
    # The quadrature needs an integrand without a singular end: both parameters well above 1.
    if max(a, b) <= 2e4 or min(a, b) < 15:
        return by_series(a, b, x)
    return by_quadrature(a, b, x)


def binomial_sum(a, b, x):
    """1 - I_x(a, b) = P(Binomial(a + b - 1, x) <= a - 1) for whole a and b, summed term by term
    down from a - 1 until the terms no longer count."""
    with mp.workdps(60):
        n, k, x = int(a + b - 1), int(a - 1), mp.mpf(x)
        term = mp.exp(mp.loggamma(n + 1) - mp.loggamma(k + 1) - mp.loggamma(n - k + 1) +
                      k * mp.log(x) + (n - k) * mp.log1p(-x))
        total, j, ratio = mp.mpf(0), k, (1 - x) / x
        while term >= total * mp.mpf(10) ** -45:
            total += term
            term = term * j / (n - j + 1) * ratio
            j -= 1
    return +total


def check():
    a = b = ld_value(10 ** 9)
    x = ld_value(mp.mpf(1) / 2 + 20 * mp.sqrt(mp.mpf(1) / 4 / (2 * a)))
    u, v = by_quadrature(a, b, x)[1], binomial_sum(a, b, x)
    if abs(u - v) > v * mp.mpf(10) ** -18:
        sys.exit('quadrature and the binomial sum differ: %s %s' % (u, v))
    for a, b, x in [(3000.5, 5000, 0.372), (12000, 9000.25, 0.5721), (15000, 40, 0.99811)]:
        s = by_series(mp.mpf(a), mp.mpf(b), mp.mpf(x))
        q = by_quadrature(a, b, x)
        for u, v in zip(s, q):
            if abs(u - v) > abs(u) * mp.mpf(10) ** -40:
                sys.exit('series and quadrature differ at %s %s %s: %s %s' % (a, b, x, u, v))


def cases():
    rnd = random.Random(21)
    out = []
    # Small and non-integer parameters over the whole of [0, 1].
    small = [1e-300, 1e-20, 1e-5, 0.001, 0.1, 0.5, 1, 1.5, 2, 7.25, 14.5, 15, 30, 99.5]
    xs = [1e-300, 1e-30, 1e-5, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.999, 1 - 2 ** -40]
    for a in small:
        for b in small:
            for x in rnd.sample(xs, 4):
                out.append((a, b, x))
    # Large parameters: x at z standard deviations from the mean, both sides, out to the far
    # tails and the limits of the extended range.
    large = [100, 150.5, 1000, 1e4 + 0.5, 1e6, 1e9, 2147483647, 1e12, 1e15]
    for a in large:
        for b in rnd.sample(large, 4) + [rnd.choice(small)]:
            mu = mp.mpf(a) + b
            x0 = mp.mpf(a) / mu
            sd = mp.sqrt(x0 * (1 - x0) / mu)
            for z in [0, 0.3, -0.3, 2, -2, 5, -5, 9.5, -9.5, 20, -20, 60, -60]:
                x = x0 + z * sd
                if 0 < x < 1:
                    out.append((a, b, x))
    # Transitions between methods: the uniform expansion's edges in the smaller parameter and in
    # zeta = z / sqrt(m), and the two prefactor forms around 15.
    for m in [99.75, 100, 100.25, 400]:
        for other in [m, 3 * m, 1e7]:
            mu = mp.mpf(m) + other
            x0 = mp.mpf(m) / mu
            sd = mp.sqrt(x0 * (1 - x0) / mu)
            for zeta in [0.9, 0.99, 1.01, 1.1, -0.99, -1.01]:
                x = x0 + zeta * mp.sqrt(m) * sd
                out.append((m, other, x))
                out.append((other, m, 1 - x))
    # Random parameters of every size.
    for _ in range(150):
        a = 10 ** rnd.uniform(-3, 15)
        b = 10 ** rnd.uniform(-3, 15)
        mu = mp.mpf(a) + b
        x0 = mp.mpf(a) / mu
        sd = mp.sqrt(x0 * (1 - x0) / mu)
        x = x0 + rnd.uniform(-8, 8) * sd
        if 0 < x < 1:
            out.append((a, b, x))
    return out


def main():
    check()
    header(__file__)
    print('const TIncBetaCase IncBetaCases[] = {')
    for a, b, x in cases():
        a, b, x = ld_value(a), ld_value(b), ld_value(x)
        if not 0 < x < 1:
            continue
        lower, upper = reference(a, b, x)
        print('    {%s, %s, %s, %s, %s},' % (ld(a), ld(b), ld(x), text(lower), text(upper)))
    print('};')


if __name__ == '__main__':
    main()
