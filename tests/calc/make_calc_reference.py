#!/usr/bin/env python3
"""Writes calc_reference.inc: questions to zevira-calc and their true answers, for the
distributions of the calc layer's table beyond the normal, binomial and Poisson ones.

Each row is a distribution, its parameters as NAME=VALUE words, a question in the sheet's notation
and its answer at 25 significant digits, computed with mpmath at 50 digits and more:
  - probabilities: every range type of the sheet, from the distribution's two tails (each a tail;
    a between range the difference of the tails on the side where both are below 1/2);
  - bounds: a bound x0 is chosen, the probability of its range computed and written with 25
    digits into the question; the answer is x0 (for a discrete distribution the whole number x0
    itself: a probability equal to a cumulative value gives that count).
For the t and F probabilities a fifth column gives the answer's condition |d log P / d log x|:
their tails are the incomplete beta function at a ratio formed from x in extended arithmetic,
whose rounding (about 2^-64) the tail magnifies by that factor (up to some 1e5 for two degrees
of freedom of 1e8 far out in a tail), and the test allows 1e-15 plus four such roundings.
The incomplete beta function is taken from the project's own reference generator
(tests/engine/make_incbeta_reference.py: the hypergeometric series of positive terms, or
Gauss-Legendre quadrature for two large parameters).
Needs python3-mpmath (/usr/bin/python3); the generated file is committed.
    /usr/bin/python3 tests/calc/make_calc_reference.py > tests/calc/calc_reference.inc
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'engine'))
import make_incbeta_reference as incbeta  # noqa: E402

mp.mp.dps = 50


# The smallest normal extended value: a tail below it is not asked for.
SMALLEST = mp.mpf(2) ** -16382


def L(x):
    """The value the program reads for the decimal text x: x rounded to a 64-bit significand."""
    return incbeta.ld_value(mp.mpf(x))


def ibeta(a, b, x):
    """(I_x(a, b), 1 - I_x(a, b))."""
    if x <= 0:
        return mp.mpf(0), mp.mpf(1)
    if x >= 1:
        return mp.mpf(1), mp.mpf(0)
    return incbeta.reference(a, b, x)


def ibeta_ratio(a, b, num, other):
    """I_y(a, b) and its complement for y = num / (num + other), each side from the smaller."""
    with mp.workdps(80):
        s = mp.mpf(num) + mp.mpf(other)
        y, yc = mp.mpf(num) / s, mp.mpf(other) / s
    if y <= yc:
        return ibeta(a, b, y)
    up, low = ibeta(b, a, yc)
    return low, up


# Each distribution: (lower(x) = P(X <= x), upper(x) = P(X > x)) for mpf x.
def student(nu):
    nu = L(nu)
    nu = mp.mpf(nu)

    def tails(x):
        x = mp.mpf(x)
        if x == 0:
            return mp.mpf(1) / 2, mp.mpf(1) / 2
        far2, near2 = ibeta_ratio(nu / 2, mp.mpf(1) / 2, nu, x * x)
        far, near = far2 / 2, mp.mpf(1) / 2 + near2 / 2
        return (far, near) if x < 0 else (near, far)
    return tails


def fisher(d1, d2):
    d1, d2 = L(d1), L(d2)
    d1, d2 = mp.mpf(d1), mp.mpf(d2)

    def tails(x):
        x = mp.mpf(x)
        if x <= 0:
            return mp.mpf(0), mp.mpf(1)
        return ibeta_ratio(d1 / 2, d2 / 2, d1 * x, d2)
    return tails


def gamma_series(a, y):
    """(P(a, y), Q(a, y)) for a large shape: the smaller tail as a series of positive terms,
    P = y^a e^-y / Gamma(a + 1) * sum y^n / ((a + 1) ... (a + n)) below the mean, and above it
    Q = y^(a - 1) e^-y / Gamma(a) * sum (a - 1) ... (a - k) / y^k, whose terms fall (y >= a)
    far below 1e-70 of the sum before they would turn."""
    with mp.workdps(70 + int(mp.log10(a))):
        a, y = mp.mpf(a), mp.mpf(y)
        if y < a:
            total, term, n = mp.mpf(1), mp.mpf(1), 0
            while term > total * mp.mpf('1e-75'):
                n += 1
                term *= y / (a + n)
                total += term
            low = mp.exp(a * mp.log(y) - y - mp.loggamma(a + 1)) * total
            return +low, +(1 - low)
        total, term, k = mp.mpf(1), mp.mpf(1), 0
        while term > total * mp.mpf('1e-75'):
            k += 1
            ratio = (a - k) / y
            assert abs(ratio) < 1
            term *= ratio
            total += term
        up = mp.exp((a - 1) * mp.log(y) - y - mp.loggamma(a)) * total
        return +(1 - up), +up


def gamma(shape, scale):
    shape, scale = L(shape), L(scale)

    def tails(x):
        x = mp.mpf(x)
        if x <= 0:
            return mp.mpf(0), mp.mpf(1)
        y = x / scale
        if shape >= 1000:
            return gamma_series(shape, y)
        with mp.workdps(60 + int(mp.log10(shape + 1))):
            # The smaller tail directly, the other as 1 minus it.
            if y < shape:
                low = mp.gammainc(shape, 0, y, regularized=True)
                return +low, +(1 - low)
            up = mp.gammainc(shape, y, mp.inf, regularized=True)
            return +(1 - up), +up
    return tails


def chisq(k):
    return gamma(L(k) / 2, 2)


def beta(a, b):
    a, b = L(a), L(b)
    return lambda x: ibeta(mp.mpf(a), mp.mpf(b), mp.mpf(x))


def exponential(rate):
    rate = L(rate)
    rate = mp.mpf(rate)

    def tails(x):
        x = mp.mpf(x)
        if x <= 0:
            return mp.mpf(0), mp.mpf(1)
        return -mp.expm1(-rate * x), mp.exp(-rate * x)
    return tails


def uniform(lo, hi):
    lo, hi = L(lo), L(hi)
    lo, hi = mp.mpf(lo), mp.mpf(hi)

    def tails(x):
        x = mp.mpf(x)
        if x <= lo:
            return mp.mpf(0), mp.mpf(1)
        if x >= hi:
            return mp.mpf(1), mp.mpf(0)
        return (x - lo) / (hi - lo), (hi - x) / (hi - lo)
    return tails


def lognormal(mu, sigma):
    mu, sigma = L(mu), L(sigma)
    mu, sigma = mp.mpf(mu), mp.mpf(sigma)

    def tails(x):
        x = mp.mpf(x)
        if x <= 0:
            return mp.mpf(0), mp.mpf(1)
        z = (mp.log(x) - mu) / sigma
        return mp.ncdf(z), mp.ncdf(-z)
    return tails


def geometric(p):
    p = L(p)
    p = mp.mpf(p)

    def tails(k):
        k = mp.mpf(k)
        if k < 1:
            return mp.mpf(0), mp.mpf(1)
        q = (1 - p) ** k
        return -mp.expm1(k * mp.log1p(-p)), q
    return tails


def negbinomial(r, p):
    r, p = L(r), L(p)
    r, p = mp.mpf(r), mp.mpf(p)

    def tails(k):
        if k < 0:
            return mp.mpf(0), mp.mpf(1)
        return ibeta(r, mp.mpf(k) + 1, p)
    return tails


# The distributions whose tails are the kernel's at a ratio formed from x.
RATIO_FORMED = ('t', 'f', 'gamma')

def hypergeometric(N, K, n):
    N, K, n = int(N), int(K), int(n)
    lo, hi = max(0, n + K - N), min(n, K)

    def point(j):
        with mp.workdps(90):
            lg = mp.loggamma
            return mp.exp(lg(K + 1) - lg(j + 1) - lg(K - j + 1) + lg(N - K + 1) - lg(n - j + 1)
                          - lg(N - K - n + j + 1) - lg(N + 1) + lg(n + 1) + lg(N - n + 1))

    def sum_from(j, step):
        """The points from j outward (step -1 down, +1 up) until they no longer count."""
        with mp.workdps(90):
            total, term = mp.mpf(0), point(j)
            while lo <= j <= hi:
                total += term
                if term < total * mp.mpf('1e-70'):
                    break
                if step < 0:
                    term *= mp.mpf(j) * (N - K - n + j) / ((K - j + 1) * (n - j + 1)) if j > lo \
                        else 0
                else:
                    term *= mp.mpf(K - j) * (n - j) / ((j + 1) * (N - K - n + j + 1)) if j < hi \
                        else 0
                j += step
            return +total

    mean = mp.mpf(n) * K / N if N else 0

    def tails(k):
        k = int(k)
        if k < lo:
            return mp.mpf(0), mp.mpf(1)
        if k >= hi:
            return mp.mpf(1), mp.mpf(0)
        if k < mean:
            low = sum_from(k, -1)
            return low, 1 - low
        up = sum_from(k + 1, 1)
        return 1 - up, up
    return tails


RANGES = ['X=A', 'X<A', 'X<=A', 'X>A', 'X>=A', 'A<X<B', 'A<X<=B', 'A<=X<B', 'A<=X<=B',
          'X<A|X>B', 'X<A|X>=B', 'X<=A|X>B', 'X<=A|X>=B']


def probability(tails, discrete, r, a, b):
    """P(range r) for bounds a, b from the tails."""
    lower = lambda x: tails(x)[0]  # noqa: E731
    upper = lambda x: tails(x)[1]  # noqa: E731
    if r == 0:
        if not discrete:
            return mp.mpf(0)
        return lower(a) - lower(a - 1) if lower(a - 1) < mp.mpf(1) / 2 else upper(a - 1) - upper(a)
    if r <= 2:
        return lower(a if (r == 2 or not discrete) else a - 1)
    if r <= 4:
        return upper(a if (r == 3 or not discrete) else a - 1)
    inc_a = r in (7, 8, 11, 12)
    inc_b = r in (6, 8, 10, 12)
    if r <= 8:
        if discrete:
            lo, hi = (a if inc_a else a + 1), (b if inc_b else b - 1)
            if hi < lo:
                return mp.mpf(0)
            below = lo - 1
        else:
            if b <= a:
                return mp.mpf(0)
            below, hi = a, b
        lb, ub = tails(below), tails(hi)
        return ub[0] - lb[0] if lb[0] < mp.mpf(1) / 2 else lb[1] - ub[1]
    if discrete:
        top, bottom = (a if inc_a else a - 1), (b if inc_b else b + 1)
        if bottom <= top + 1:
            return mp.mpf(1)
        return lower(top) + upper(bottom - 1)
    if b <= a:
        return mp.mpf(1)
    return lower(a) + upper(b)


def well_conditioned(tails, r, a, b, unknown, p):
    """Whether the end solved for is fixed to 1e-15 of itself by the question: the probability
    as read (to 2^-64 of itself) and the tails the answer is formed from (to about 1e-16 of the
    smaller of each pair) move it by less than 3e-16 of its size."""
    x0 = a if unknown == 'A' else b
    if x0 == 0:
        return False
    h = abs(x0) * mp.mpf('1e-25')
    aa, bb = (a + h, b) if unknown == 'A' else (a, b + h)
    moved = abs(probability(tails, False, r, aa, bb if bb is not None else 0) - p) / h * abs(x0)
    scale = min(tails(x0))
    if b is not None:
        scale = max(scale, min(tails(b if unknown == 'A' else a)))
    scale = max(scale, min(p, 1 - p))
    return 5e-20 * p + 1e-16 * scale <= 3e-16 * moved


def num(x):
    return mp.nstr(mp.mpf(x), 25, min_fixed=-5, max_fixed=25).replace('+', '')


def question(r, a, b):
    return 'P(' + RANGES[r].replace('A', a).replace('B', b) + ')'


def condition(tails, r, a, b, p):
    """|d log P / d log x| summed over the range's ends: how far a rounding of the ratio the t and
    F tails are formed from (nu / (nu + x^2), d1 x / (d1 x + d2)) moves the answer."""
    if p == 0 or r == 0:
        return mp.mpf(0)
    total = mp.mpf(0)
    for end in ('A', 'B') if r >= 5 else ('A',):
        x0 = a if end == 'A' else b
        if x0 == 0:
            continue
        h = abs(x0) * mp.mpf('1e-30')
        aa, bb = (a + h, b) if end == 'A' else (a, b + h)
        total += abs(probability(tails, False, r, aa, bb) - p) / h * abs(x0) / p
    return total


def cases_for(name, params, tails, discrete, points, pairs, bounds):
    """Rows for every range type at the points (one bound) and pairs (two), and bound questions
    solving for each end in turn."""
    rows = []
    for r in range(13):
        for a, b in (pairs if r >= 5 else [(x, None) for x in points]):
            p = probability(tails, discrete, r, L(a), L(b) if b is not None else 0)
            if 0 < p < SMALLEST:
                continue
            kappa = condition(tails, r, L(a), L(b) if b is not None else 0, p) \
                if name in RATIO_FORMED else 0
            rows.append((name, params, question(r, num(a), num(b) if b is not None else ''), p,
                         kappa))
    for r in range(1, 13):
        for a, b in (pairs if r >= 5 else [(x, None) for x in bounds]):
            for unknown in ('A', 'B') if r >= 5 else ('A',):
                p = probability(tails, discrete, r, L(a), L(b) if b is not None else 0)
                if p < SMALLEST or p >= 1:
                    continue
                if r >= 5 and discrete:
                    # The answer is the unknown end k0 itself only where the range's
                    # probability moves clearly on the far side of k0: the smallest k that
                    # reaches P where k bounds X from above, the largest where from below.
                    rising = (r <= 8) == (unknown == 'B')
                    step = -1 if rising else 1
                    aa = L(a) + (step if unknown == 'A' else 0)
                    bb = L(b) + (step if unknown == 'B' else 0)
                    if not distinct(probability(tails, discrete, r, aa, bb), p) or not readable(p):
                        continue
                if r < 5 and discrete:
                    continue  # one-bound discrete bounds: below
                if not discrete and not well_conditioned(tails, r, L(a), None if b is None
                                                         else L(b), unknown, p):
                    continue
                qa = 'x' if unknown == 'A' else num(a)
                qb = '' if b is None else ('x' if unknown == 'B' else num(b))
                rows.append((name, params, question(r, qa, qb) + '=' + num(p),
                             L(a) if unknown == 'A' else L(b), 0))
    return rows


def distinct(q, p):
    """Whether q is clearly below p, beyond the 1e-15 within which a count is taken as reached."""
    return q < p * (1 - mp.mpf('1e-12'))


def readable(p):
    """Whether p as read (to 2^-64 of itself) keeps 1 - p to 1e-16: a count reached exactly at a
    p closer to 1 depends on the rounding of the question's own text."""
    return 1 - p > mp.mpf('5.5e-4') * p


def discrete_one_bound(name, params, tails, ks):
    """P(X <= x) = P(X <= k) gives k, and so on for the other one-bound types."""
    rows = []
    for k in ks:
        lower, upper = tails(k)
        lower_m, upper_m = tails(k - 1)
        lower_p, upper_p = tails(k + 1)
        for text, p, before in (('X<=x', lower, lower_m), ('X<x', lower, lower_m),
                                ('X>=x', upper_m, upper), ('X>x', upper, upper_p)):
            answer = {'X<=x': k, 'X<x': k + 1, 'X>=x': k, 'X>x': k}[text]
            if 0 < p < 1 and distinct(before, p) and readable(p):
                rows.append((name, params, 'P(%s)=%s' % (text, num(p)), mp.mpf(answer), 0))
    return rows


def all_cases():
    rows = []
    for nu in ['0.1', '0.5', '1', '2.5', '10', '1000', '1e6']:
        t = student(nu)
        rows += cases_for('t', 'df=' + nu, t, False, ['-30', '-2', '-0.5', '0.25', '3', '1e6'],
                          [('-3', '-1'), ('-1', '2'), ('0.5', '4'), ('2', '1e4')],
                          ['-5', '-0.75', '1.5', '40'])
    for d1, d2 in [('0.1', '0.1'), ('1', '1'), ('3', '7'), ('10', '0.5'), ('50', '200'),
                   ('1e4', '1e4')]:
        f = fisher(d1, d2)
        rows += cases_for('f', 'df1=%s df2=%s' % (d1, d2), f, False,
                          ['1e-6', '0.3', '1', '2.5', '30'], [('0.2', '0.9'), ('0.5', '3'),
                                                             ('2', '50')],
                          ['0.05', '0.8', '4'])
    for k in ['0.1', '1', '3', '10.5', '100', '1e4']:
        c = chisq(k)
        m = mp.mpf(k)
        xs = [num(m * mp.mpf(f)) for f in ('0.001', '0.3', '1', '2', '10')]
        rows += cases_for('chisq', 'df=' + k, c, False, xs, [(xs[0], xs[1]), (xs[1], xs[3]),
                                                           (xs[2], xs[4])], xs[1:4])
    for shape, scale in [('0.1', '1'), ('2.5', '3'), ('40', '0.25'), ('1000', '7')]:
        g = gamma(shape, scale)
        m = mp.mpf(shape) * mp.mpf(scale)
        xs = [num(m * mp.mpf(f)) for f in ('0.01', '0.5', '1', '1.5', '8')]
        rows += cases_for('gamma', 'shape=%s scale=%s' % (shape, scale), g, False, xs,
                          [(xs[0], xs[2]), (xs[1], xs[3])], xs[1:4])
    for a, b in [('0.5', '0.5'), ('2', '3'), ('0.2', '5'), ('30', '70'), ('1', '1')]:
        bt = beta(a, b)
        rows += cases_for('beta', 'alpha=%s beta=%s' % (a, b), bt, False,
                          ['1e-8', '0.1', '0.3', '0.5', '0.9', '0.999'],
                          [('0.1', '0.4'), ('0.3', '0.7'), ('0.6', '0.99')], ['0.05', '0.4', '0.8'])
    for rate in ['0.001', '1', '2.5', '1e6']:
        e = exponential(rate)
        scale = 1 / mp.mpf(rate)
        xs = [num(scale * mp.mpf(m)) for m in ('0.001', '0.5', '2', '30', '700', '10000')]
        rows += cases_for('exponential', 'rate=' + rate, e, False, xs,
                          [(xs[1], xs[2]), (xs[2], xs[3]), (xs[0], xs[4])], xs[1:4])
    for lo, hi in [('0', '1'), ('-3', '5'), ('100', '100.5')]:
        u = uniform(lo, hi)
        w = mp.mpf(hi) - mp.mpf(lo)
        xs = [num(mp.mpf(lo) + w * mp.mpf(m)) for m in ('0.01', '0.25', '0.5', '0.9')]
        rows += cases_for('uniform', 'lower=%s upper=%s' % (lo, hi), u, False, xs,
                          [(xs[0], xs[2]), (xs[1], xs[3])], xs[1:])
    for mu, sigma in [('0', '1'), ('2', '0.25'), ('-1', '3')]:
        ln = lognormal(mu, sigma)
        rows += cases_for('lognormal', 'meanlog=%s sdlog=%s' % (mu, sigma), ln, False,
                          ['0.01', '0.5', '1', '3', '100'], [('0.2', '0.8'), ('1.5', '20')],
                          ['0.3', '2', '9'])
    for p in ['0.001', '0.2', '0.5', '0.999']:
        g = geometric(p)
        rows += cases_for('geometric', 'p=' + p, g, True, ['0', '1', '2', '5', '40', '3000'],
                          [('1', '3'), ('2', '9'), ('5', '300')], [])
        rows += discrete_one_bound('geometric', 'p=' + p, g, [1, 2, 7, 50])
    for r, p in [('0.5', '0.3'), ('2.5', '0.3'), ('10', '0.9'), ('100', '0.5'), ('3', '0.01')]:
        nb = negbinomial(r, p)
        rows += cases_for('negbinomial', 'r=%s p=%s' % (r, p), nb, True,
                          ['0', '1', '4', '30', '500'], [('0', '3'), ('2', '9'), ('20', '200')],
                          [])
        rows += discrete_one_bound('negbinomial', 'r=%s p=%s' % (r, p), nb, [0, 3, 25, 150])
    for N, K, n, points, pairs, ks in [
            ('50', '10', '5', ['0', '1', '2', '4', '5'], [('0', '3'), ('1', '4')], [0, 1, 2, 3]),
            ('1000', '300', '200', ['30', '55', '60', '90', '150'],
             [('40', '70'), ('58', '62'), ('60', '120')], [45, 60, 80]),
            ('1000000', '400000', '500000', ['198000', '199900', '200000', '201500', '210000'],
             [('199000', '201000'), ('200000', '200030'), ('195000', '199990')],
             [199000, 200000, 201000]),
            ('1000000', '10', '999995', ['5', '9', '10'], [('5', '9')], [6, 9]),
            ('20', '20', '7', ['6', '7'], [('6', '7')], [])]:
        h = hypergeometric(N, K, n)
        params = 'N=%s K=%s n=%s' % (N, K, n)
        rows += cases_for('hypergeometric', params, h, True, points, pairs, [])
        rows += discrete_one_bound('hypergeometric', params, h, ks)
    rows += extremes()
    return rows


def extremes():
    """The parameters' extremes and tails out to the extended range's end."""
    rows = []
    for nu, points, pairs, bounds in [
            ('1e8', ['-40', '-5', '0.5', '5'], [('-5', '-0.5'), ('0.5', '40')], ['-5', '1.5', '5']),
            ('0.1', ['-1e300', '-1e10', '1e10'], [('1e10', '1e300')], ['1e10', '-1e5']),
            ('1000', ['3e5', '-3e5', '-2e4'], [('-3e5', '-2e4')], ['-2e4', '1e3'])]:
        rows += cases_for('t', 'df=' + nu, student(nu), False, points, pairs, bounds)
    for d1, d2, points, pairs, bounds in [
            ('1e8', '1e8', ['0.99', '1.0001', '1.01', '1.025'], [('0.999', '1.001'),
                                                                ('1.001', '1.01')],
             ['0.999', '1.0002', '1.001']),
            ('1e8', '0.1', ['0.5', '1e5', '1e300'], [('2', '1e10')], ['1e5', '3']),
            ('0.1', '1e8', ['1e-300', '1e-10', '5'], [('1e-10', '3')], ['1e-5', '2'])]:
        rows += cases_for('f', 'df1=%s df2=%s' % (d1, d2), fisher(d1, d2), False, points, pairs,
                          bounds)
    for a, b, points, pairs, bounds in [
            ('1e6', '1e6', ['0.4995', '0.5005', '0.505', '0.51'], [('0.499', '0.5005'),
                                                                ('0.5005', '0.51')],
             ['0.4999', '0.5002', '0.501']),
            ('0.1', '0.1', ['1e-300', '1e-20', '0.5', '0.999'], [('1e-20', '0.5')],
             ['1e-20', '0.3'])]:
        rows += cases_for('beta', 'alpha=%s beta=%s' % (a, b), beta(a, b), False, points, pairs,
                          bounds)
    for k, points, pairs, bounds in [
            ('1e8', ['9.9e7', '1e8', '1.001e8', '1.01e8', '1.1e8'], [('9.99e7', '1.001e8')],
             ['9.99e7', '1.0003e8']),
            ('0.1', ['1e-300', '1e-20', '1', '1000', '20000'], [('1e-20', '1')], ['1e-10', '3'])]:
        rows += cases_for('chisq', 'df=' + k, chisq(k), False, points, pairs, bounds)
    rows += cases_for('exponential', 'rate=1', exponential('1'), False, ['5000', '11000'],
                      [('5000', '11000')], ['5000', '11000'])
    for mu, sigma, points, bounds in [('0', '1', ['1e-40', '1e40', '2.7e43'], ['1e40']),
                                      ('0', '0.1', ['2e4', '0.9'], ['2e4'])]:
        rows += cases_for('lognormal', 'meanlog=%s sdlog=%s' % (mu, sigma),
                          lognormal(mu, sigma), False, points, [(points[0], points[1])], bounds)
    for p, points, pairs, ks in [('0.9', ['1000', '4000'], [('1000', '4000')], [1000, 4000]),
                                 ('1e-8', ['1e8', '5e9'], [('1e8', '3e8')], [100000000])]:
        rows += cases_for('geometric', 'p=' + p, geometric(p), True, points, pairs, [])
        rows += discrete_one_bound('geometric', 'p=' + p, geometric(p), ks)
    for r, p, points, pairs, ks in [
            ('1e6', '0.5', ['999000', '1000000', '1003000'], [('999000', '1001000')], [1000000]),
            ('0.1', '0.9', ['0', '3', '300'], [('1', '300')], [0, 2])]:
        nb = negbinomial(r, p)
        rows += cases_for('negbinomial', 'r=%s p=%s' % (r, p), nb, True, points, pairs, [])
        rows += discrete_one_bound('negbinomial', 'r=%s p=%s' % (r, p), nb, ks)
    return rows


def main():
    out = sys.stdout
    out.write('// Generated by make_calc_reference.py (mpmath, 50 digits); do not edit.\n')
    out.write('// {distribution, parameters, question, answer, condition}: the condition, for a\n'
              '// probability of the t and F distributions, is |d log P / d log x| over the ends.\n')
    for name, params, q, v, kappa in all_cases():
        out.write('{"%s", "%s", "%s", "%s", %s},\n' % (name, params, q, mp.nstr(v, 25),
                                                       mp.nstr(kappa, 3)))


if __name__ == '__main__':
    main()
