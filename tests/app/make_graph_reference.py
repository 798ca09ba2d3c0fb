#!/usr/bin/env python3
"""Writes graph_reference.inc: the graph's shaded shares, its levels of the distribution function
and its moments line are held to these values, computed by mpmath at 50 digits from the
distributions' own formulas (densities integrated, sums of exact terms), not from the program.

For each row: P(X < A) (a discrete row) or P(X <= A) (a continuous one), P(X <= B), and the
mean and variance with the moments line at 7 decimals as the graph writes it.

    /usr/bin/python3 tests/app/make_graph_reference.py > tests/app/graph_reference.inc
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'engine'))
from generator_common import header, text  # noqa: E402

mp.mp.dps = 50
inf = mp.inf
nan = mp.nan


def integral(f, lo, hi):
    return mp.quad(f, [lo, hi])


def normal(m, s):
    cdf = lambda x: mp.ncdf(x, m, s)
    return cdf, (m, s * s)


def student(nu):
    pdf = lambda x: mp.gamma((nu + 1) / 2) / (mp.sqrt(nu * mp.pi) * mp.gamma(nu / 2)) * \
        (1 + x * x / nu) ** (-(nu + 1) / 2)
    cdf = lambda x: mp.mpf(1) / 2 + integral(pdf, 0, x) if x >= 0 else \
        mp.mpf(1) / 2 - integral(pdf, x, 0)
    mean = 0 if nu > 1 else nan
    var = nu / (nu - 2) if nu > 2 else (inf if nu > 1 else nan)
    return cdf, (mean, var)


def gamma(k, theta):
    cdf = lambda x: mp.gammainc(k, 0, x / theta, regularized=True) if x > 0 else mp.mpf(0)
    return cdf, (k * theta, k * theta * theta)


def beta(a, b):
    cdf = lambda x: mp.betainc(a, b, 0, min(max(x, 0), 1), regularized=True)
    s = a + b
    return cdf, (a / s, a * b / (s * s * (s + 1)))


def fisher(d1, d2):
    cdf = lambda x: mp.betainc(d1 / 2, d2 / 2, 0, d1 * x / (d1 * x + d2), regularized=True) \
        if x > 0 else mp.mpf(0)
    mean = d2 / (d2 - 2) if d2 > 2 else nan
    if d2 > 4:
        var = 2 * d2 * d2 * (d1 + d2 - 2) / (d1 * (d2 - 2) ** 2 * (d2 - 4))
    else:
        var = inf if d2 > 2 else nan
    return cdf, (mean, var)


def lognormal(m, s):
    cdf = lambda x: mp.ncdf(mp.log(x), m, s) if x > 0 else mp.mpf(0)
    return cdf, (mp.exp(m + s * s / 2), mp.expm1(s * s) * mp.exp(2 * m + s * s))


def uniform(a, b):
    cdf = lambda x: min(max((x - a) / (b - a), 0), 1)
    return cdf, ((a + b) / 2, (b - a) ** 2 / 12)


def discrete(pmf, lo, mean, var):
    def cdf(k):
        return mp.fsum(pmf(j) for j in range(lo, int(k) + 1)) if k >= lo else mp.mpf(0)
    return cdf, (mean, var)


def binomial(n, p):
    return discrete(lambda k: mp.binomial(n, k) * p ** k * (1 - p) ** (n - k) if k <= n else 0,
                    0, n * p, n * p * (1 - p))


def poisson(m):
    return discrete(lambda k: mp.exp(-m) * m ** k / mp.factorial(k), 0, m, m)


def geometric(p):
    return discrete(lambda k: (1 - p) ** (k - 1) * p, 1, 1 / p, (1 - p) / p ** 2)


def negbinomial(r, p):
    return discrete(lambda k: mp.gamma(k + r) / (mp.factorial(k) * mp.gamma(r)) * p ** r *
                    (1 - p) ** k, 0, r * (1 - p) / p, r * (1 - p) / p ** 2)


def hypergeometric(N, K, n):
    pmf = lambda k: mp.binomial(K, k) * mp.binomial(N - K, n - k) / mp.binomial(N, n) \
        if 0 <= k <= min(K, n) else 0
    return discrete(pmf, 0, mp.mpf(n) * K / N,
                    mp.mpf(n) * K / N * (1 - mp.mpf(K) / N) * (N - n) / (N - 1))


F = mp.mpf
# name, parameters, distribution, A, B, discrete
CASES = [
    ('normal', (0, 1), normal(F(0), F(1)), F(-1), F('1.5'), False),
    ('normal', (100, 15), normal(F(100), F(15)), F(85), F(130), False),
    ('t', (5,), student(F(5)), F(-2), F(1), False),
    ('t', (2,), student(F(2)), F(-1), F(3), False),
    ('t', (1,), student(F(1)), F(-1), F(1), False),
    ('chisq', (5,), gamma(F(5) / 2, F(2)), F(2), F(6), False),
    ('f', (5, 10), fisher(F(5), F(10)), F('0.5'), F(2), False),
    ('f', (5, 4), fisher(F(5), F(4)), F('0.5'), F(2), False),
    ('f', (5, 2), fisher(F(5), F(2)), F('0.5'), F(2), False),
    ('exponential', (2,), gamma(F(1), F(1) / 2), F('0.25'), F(1), False),
    ('uniform', (2, 5), uniform(F(2), F(5)), F(3), F('4.5'), False),
    ('gamma', (2, F('1.5')), gamma(F(2), F('1.5')), F(1), F(5), False),
    ('beta', (2, 3), beta(F(2), F(3)), F('0.2'), F('0.5'), False),
    ('lognormal', (0, F('0.5')), lognormal(F(0), F('0.5')), F('0.8'), F(2), False),
    ('binomial', (20, F('0.3')), binomial(20, F('0.3')), F(3), F(7), True),
    ('poisson', (3,), poisson(F(3)), F(1), F(4), True),
    ('geometric', (F('0.3'),), geometric(F('0.3')), F(2), F(4), True),
    ('negbinomial', (5, F('0.5')), negbinomial(F(5), F('0.5')), F(3), F(8), True),
    ('hypergeometric', (50, 10, 5), hypergeometric(50, 10, 5), F(1), F(2), True),
]


def moment(v):
    if mp.isnan(v):
        return 'undefined'
    if mp.isinf(v):
        return 'infinite'
    return '%.7f' % float(v)


def main():
    header(__file__)
    print('// name, parameters, A, B, P(X < A) (discrete) or P(X <= A), P(X <= B), moments line')
    for name, params, (cdf, (mean, var)), a, b, disc in CASES:
        below_a = cdf(a - 1) if disc else cdf(a)
        at_b = cdf(b)
        sd = mp.sqrt(var) if not mp.isnan(var) else nan
        line = 'Mean %s, variance %s, standard deviation %s' % (moment(mean), moment(var),
                                                                  moment(sd))
        values = ', '.join(text(F(p)) for p in params)
        print('{"%s", {%s}, %s, %s, %s, %s, "%s"},' % (name, values, text(a), text(b),
                                                         text(below_a), text(at_b), line))


main()
