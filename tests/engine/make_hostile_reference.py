#!/usr/bin/python3
"""Writes hostile_reference.inc: random and corner cases of the exact range entry points with
their true answers from mpmath at 50 digits.

Every case is one line of the table the test reads:

    {'N', mean, sd, range, fixed, A, B, "answer", "tolerance"}   P(X in range), X ~ Normal
    {'I', mean, sd, range, fixed, P, F, "answer", "tolerance"}   the solved bound, or its status
    {'B', n, p, range, 0, A, B, "answer", "tolerance"}           P(X in range), X ~ Binomial
    {'Q', n, p, upper, 0, Prob, 0, "first", "last"}              the binomial count, first..last

range is the sheet's range type 0..12; every argument a hex-float literal, so that the answers
are those of the values the engine is given (rounded to the 64-bit significand first). An answer
"xs..." is the status expected instead of a value. The tolerance is the relative error allowed:
1e-15, or what the header documents where a case falls under one of its caveats.

    /usr/bin/python3 tests/engine/make_hostile_reference.py > tests/engine/hostile_reference.inc
    /usr/bin/python3 tests/engine/make_hostile_reference.py --cases 20000 --seed 7 > long.inc

The second form writes a longer random run of the same kind (for exact_sweep, outside CTest).
Needs mpmath (1.2.1 at /usr/bin/python3); the generated table is committed.
"""
import argparse
import random
import sys

import mpmath as mp

mp.mp.dps = 50

INT_MAX = 2**31 - 1
# (shape, includeA, includeB) of the sheet's thirteen range types.
RANGES = [
    ("point", True, False), ("below", False, False), ("below", True, False),
    ("above", False, False), ("above", True, False),
    ("between", False, False), ("between", False, True), ("between", True, False),
    ("between", True, True),
    ("outside", False, False), ("outside", False, True), ("outside", True, False),
    ("outside", True, True),
]
TOL = mp.mpf("1e-15")
BIG = mp.mpf(2) ** 16384 * (1 - mp.mpf(2) ** -64)  # the extended type's largest value
# Documented: a discrete probability below about 1e-2000 may reach 2.5e-15 near 1e-4900.
TINY_TOL = mp.mpf("2.5e-15")


def ext(x):
    """x rounded to the extended type's 64-bit significand."""
    with mp.workprec(64):
        return +mp.mpf(x)


def lit(v):
    """A hex-float literal of an mpf that is exact in 64 bits."""
    v = mp.mpf(v)
    if v == 0:
        return "0x0p+0L"
    sign, man, exp, _ = v._mpf_
    return ("-" if sign else "") + hex(man) + "p" + ("%+d" % exp) + "L"


def text(v):
    return mp.nstr(mp.mpf(v), 25, min_fixed=-5, max_fixed=5) if v != 0 else "0"


# ---- Normal ---------------------------------------------------------------------------------


def q_std(z):
    """P(Z > z); beyond 10^5 deviations 0 or 1 (far below the extended type's least value)."""
    if abs(z) > 100000:
        return mp.mpf(0 if z > 0 else 1)
    return mp.erfc(z / mp.sqrt(2)) / 2


def normal_range(mean, sd, rng, a, b):
    shape, inc_a, inc_b = RANGES[rng]
    if sd == 0:
        # The limit sd -> 0+.
        def below(x):  # P(X < x)
            return mp.mpf(0) if x < mean else (mp.mpf(1) / 2 if x == mean else mp.mpf(1))

        def above(x):
            return 1 - below(x)
    else:
        def below(x):
            return q_std((mean - x) / sd)

        def above(x):
            return q_std((x - mean) / sd)
    if shape == "point":
        return mp.mpf(0)
    if shape == "below":
        return below(a)
    if shape == "above":
        return above(a)
    if shape == "between":
        if b <= a:
            return mp.mpf(0)
        if sd == 0:
            return below(b) - below(a)
        # A narrow range is a difference of two close tails: as many more digits as it loses.
        with mp.workdps(60 + max(0, int(-mp.log10((b - a) / sd / (1 + abs(a - mean) / sd))))):
            za, zb = (a - mean) / sd, (b - mean) / sd
            if za >= 0:
                v = q_std(za) - q_std(zb)
            elif zb <= 0:
                v = q_std(-zb) - q_std(-za)
            else:
                v = 1 - q_std(-za) - q_std(zb)
        return +v
    if b < a:
        return mp.mpf(1)
    return below(a) + above(b)


def clip(v, big):
    return ext(max(min(v, big), -big))


def normal_cases(r, count):
    out = []
    big = ext(BIG)
    for _ in range(count):
        kind = r.random()
        if kind < 0.5:
            mean = ext(r.uniform(-10, 10))
            sd = ext(10 ** r.uniform(-3, 3))
        elif kind < 0.7:
            mean = ext(r.choice([-1, 1]) * mp.mpf(10) ** r.uniform(-300, 300))
            sd = ext(mp.mpf(10) ** r.uniform(-300, 300))
        else:
            mean = ext(r.choice([0, big / 2, -big / 2, big / 4]))
            sd = ext(r.choice([big / 2, big / 8, mp.mpf(10) ** 4000]))
        rng = r.randrange(13)

        def z():
            t = r.random()
            if t < 0.4:
                return r.uniform(-8, 8)
            if t < 0.7:
                return r.choice([-1, 1]) * r.uniform(8, 40)
            if t < 0.9:
                return r.choice([-1, 1]) * r.uniform(37, 160)
            return r.choice([-1, 1]) * mp.mpf(10) ** r.uniform(-20, -1)

        a = clip(mean + sd * z(), big)
        if r.random() < 0.3:
            width = mp.mpf(10) ** r.uniform(-12, 0)
            b = clip(a + sd * width, big)
        else:
            b = clip(mean + sd * z(), big)
        if r.random() < 0.05:
            b = a
        out.append(("N", mean, sd, rng, 0, a, b, normal_range(mean, sd, rng, a, b), TOL))
    # Corners: sd = 0, the mean itself, the type's limits.
    for rng in range(13):
        for (mean, sd, a, b) in [
            (0, 0, 0, 0), (1, 0, 0, 2), (1, 0, 1, 2), (1, 0, 0, 1), (1, 0, 2, 0),
            (0, 1, -big, big), (-big / 2, big / 2, -big, big), (big / 2, big / 2, big, -big),
            (0, 1, 38, 38.5), (0, 1, -38, 38), (0, 1, 150, 159), (0, 1, 0, 1e-300),
            (5, 1e-300, 5, 5 + 1e-310),
        ]:
            mean, sd, a, b = ext(mean), ext(sd), ext(a), ext(b)
            out.append(("N", mean, sd, rng, 0, a, b, normal_range(mean, sd, rng, a, b), TOL))
    return out


def z_upper(t):
    """The z with Q(z) = t, 0 < t < 1, by Newton's method on log Q."""
    if t > mp.mpf(1) / 2:
        return -z_upper(1 - t)
    if t == mp.mpf(1) / 2:
        return mp.mpf(0)
    z = mp.sqrt(-2 * mp.log(t)) if t < mp.mpf("0.1") else (1 - 2 * t) * mp.sqrt(mp.pi / 2)
    for _ in range(200):
        qz = q_std(z)
        phi = mp.exp(-z * z / 2) / mp.sqrt(2 * mp.pi)
        step = (mp.log(qz) - mp.log(t)) * qz / phi
        z += step
        if abs(step) < mp.mpf(10) ** -45 * max(1, abs(z)):
            break
    return z


def one_bound(bound):
    return ("xsOverflow", TOL) if abs(bound) > BIG else (bound, TOL)


def inverse_case(mean, sd, rng_shape, fixed, p, f):
    """(answer, tolerance) for the inverse normal; the answer is a status name or a bound."""
    if not 0 < p < 1:
        return "xsProbabilityOutside", TOL
    if rng_shape == "point":
        return "xsPointQuantile", TOL
    if sd == 0:
        return None, None  # the limit: left to the table of corners
    if rng_shape == "below":
        return one_bound(mean - sd * z_upper(p))
    if rng_shape == "above":
        return one_bound(mean + sd * z_upper(p))
    # Two ends: work with the lower end fixed (fixed B mirrors).
    zf = (f - mean) / sd
    if fixed == 1:
        zf = -zf
    if rng_shape == "between":
        rest = q_std(zf) - p  # P(Z > x)
    else:
        rest = p - (1 - q_std(zf))  # P(Z > x) = p - P(Z <= f)
    if rest <= 0:
        return "xsUnreachable", TOL
    z = z_upper(rest)
    if z < zf:
        # Beyond the working precision of x - f: x is f itself.
        z = zf
    if fixed == 1:
        z = -z
    bound = mean + sd * z
    if abs(bound) > BIG:
        return "xsOverflow", TOL
    # The documented condition: the tail beyond the fixed end, known to 2^-63 of its size,
    # moves the bound by 2^-63 Q(f) / (phi(z) max(|z|, 1)) of max(|bound|, sd).
    qf = min(q_std(zf), 1 - q_std(zf))
    phi = mp.exp(-z * z / 2) / mp.sqrt(2 * mp.pi)
    cond = mp.mpf(2) ** -63 * qf / (phi * max(abs(z), 1))
    return bound, TOL + 2 * cond


def inverse_cases(r, count):
    out = []
    shapes = {1: "below", 3: "above", 5: "between", 9: "outside", 0: "point"}
    for _ in range(count):
        rng = r.choice([1, 2, 3, 4, 5, 8, 9, 12])
        shape = RANGES[rng][0]
        kind = r.random()
        if kind < 0.6:
            mean = ext(r.uniform(-10, 10))
            sd = ext(10 ** r.uniform(-3, 3))
        else:
            mean = ext(r.choice([-1, 1]) * mp.mpf(10) ** r.uniform(-100, 100))
            sd = ext(mp.mpf(10) ** r.uniform(-100, 100))
        t = r.random()
        if t < 0.3:
            p = ext(r.random())
        elif t < 0.5:
            p = ext(mp.mpf(10) ** r.uniform(-4900, -1))
        elif t < 0.7:
            p = ext(1 - mp.mpf(10) ** r.uniform(-19, -1))
        elif t < 0.85:
            p = ext(mp.mpf(1) / 2 + r.choice([-1, 1]) * mp.mpf(10) ** r.uniform(-19, -1))
        else:
            p = ext(mp.mpf(10) ** r.uniform(-300, -1))
        fixed = r.randrange(2)
        f = ext(mean + sd * r.uniform(-6, 6))
        answer, tol = inverse_case(mean, sd, shape, fixed, p, f)
        out.append(("I", mean, sd, rng, fixed, p, f, answer, tol))
    # A bound near 0 from a mean far from it: the answer's scale is max(|bound|, sd).
    for (mean, sd, p) in [(10, 1, q_std(mp.mpf("9.999"))), (-10, 1, 1 - q_std(mp.mpf("9.999"))),
                          (30, 1, q_std(mp.mpf("29.9"))), (3, 1, q_std(mp.mpf("2.99999"))),
                          (1e10, 1e9, q_std(mp.mpf("9.9999")))]:
        for rng in (2, 3):
            mean, sd = ext(mean), ext(sd)
            pp = ext(p) if rng == 2 else ext(1 - ext(p))
            answer, tol = inverse_case(mean, sd, RANGES[rng][0], 0, pp, 0)
            out.append(("I", mean, sd, rng, 0, pp, ext(0), answer, tol))
    for rng in (0, 2, 4, 8, 12):
        for p in (0, 1, -0.5, 1.5):
            out.append(("I", ext(0), ext(1), rng, 0, ext(p), ext(0), "xsProbabilityOutside", TOL))
    out.append(("I", ext(0), ext(1), 0, 0, ext(0.5), ext(0), "xsPointQuantile", TOL))
    out.append(("I", ext(0), ext(-1), 2, 0, ext(0.5), ext(0), "xsNegativeDeviation", TOL))
    return out


# ---- Binomial -------------------------------------------------------------------------------


# Tails of fewer terms than this are summed term by term.
SHORT_SIDE = 3000


def log_beta(a, b):
    return mp.loggamma(a) + mp.loggamma(b) - mp.loggamma(a + b)


def inc_beta_series(a, b, x, y):
    """I_x(a, b) for x <= a / (a + b), y = 1 - x exact: x^a y^b / (a B) 2F1(a + b, 1; a + 1; x)."""
    log_pre = a * mp.log(x) + b * mp.log(y) - log_beta(a, b) - mp.log(a)
    # The series itself, every term positive (hyp2f1 would transform it near x = 1).
    coefficients = [mp.mp._convert_param(mp.mpf(v)) for v in (a + b, 1, a + 1)]
    series = mp.mp.hypsum(2, 1, tuple(t for _, t in coefficients),
                          [v for v, _ in coefficients], mp.mpf(x), maxterms=10**8)
    return mp.exp(log_pre) * series


def binom_at_least(n, k, p):
    """P(X >= k)."""
    if k <= 0:
        return mp.mpf(1)
    if k > n:
        return mp.mpf(0)
    if p == 0:
        return mp.mpf(0)
    if p == 1:
        return mp.mpf(1)
    q = 1 - p
    # A short side term by term: the series below would take about sqrt(k n / (n - k)) terms.
    mode = int(mp.floor((n + 1) * p))
    if n - k < SHORT_SIDE:
        return _run(n, p, k, n, mode)
    if k < SHORT_SIDE and k <= mode:
        # 1 minus a short sum (the tail holds the mode, so it is not small).
        with mp.workdps(150):
            v = 1 - _run(n, p, 0, k - 1, mode)
        return +v
    # P(X >= k) = I_p(k, n - k + 1); P(X <= k - 1) = I_q(n - k + 1, k).
    if p <= mp.mpf(k) / (n + 1):
        return inc_beta_series(k, n - k + 1, p, q)
    return 1 - inc_beta_series(n - k + 1, k, q, p)


def binom_at_most(n, k, p):
    """P(X <= k)."""
    if k < 0:
        return mp.mpf(0)
    if k >= n:
        return mp.mpf(1)
    if p == 0:
        return mp.mpf(1)
    if p == 1:
        return mp.mpf(0)
    q = 1 - p
    mode = int(mp.floor((n + 1) * p))
    if k < SHORT_SIDE:
        return _run(n, p, 0, k, mode)
    if n - k < SHORT_SIDE and k >= mode:
        with mp.workdps(150):
            v = 1 - _run(n, p, k + 1, n, mode)
        return +v
    if q <= mp.mpf(n - k) / (n + 1):
        return inc_beta_series(n - k, k + 1, q, p)
    return 1 - inc_beta_series(k + 1, n - k, p, q)


def binom_point(n, k, p):
    if k < 0 or k > n:
        return mp.mpf(0)
    if p == 0:
        return mp.mpf(1 if k == 0 else 0)
    if p == 1:
        return mp.mpf(1 if k == n else 0)
    q = 1 - p
    return mp.exp(mp.loggamma(n + 1) - mp.loggamma(k + 1) - mp.loggamma(n - k + 1)
                  + k * mp.log(p) + (n - k) * mp.log(q))


def binom_between(n, p, lo, hi):
    """P(lo <= X <= hi)."""
    lo, hi = max(lo, 0), min(hi, n)
    if hi < lo:
        return mp.mpf(0)
    if p == 0 or p == 1:
        c = 0 if p == 0 else n
        return mp.mpf(1 if lo <= c <= hi else 0)
    mode = int(mp.floor((n + 1) * p))
    if hi - lo < 200:
        # Term by term from the larger end.
        return mp.fsum(binom_point(n, k, p) for k in range(lo, hi + 1)) if hi - lo < 20 else \
            _run(n, p, lo, hi, mode)
    if hi <= mode:
        return binom_at_most(n, hi, p) - binom_at_most(n, lo - 1, p)
    if lo > mode:
        return binom_at_least(n, lo, p) - binom_at_least(n, hi + 1, p)
    return 1 - binom_at_most(n, lo - 1, p) - binom_at_least(n, hi + 1, p)


def _run(n, p, lo, hi, mode):
    q = 1 - p
    start = min(max(mode, lo), hi)
    t0 = binom_point(n, start, p)
    total = t0
    t = t0
    for k in range(start, hi):
        t = t * (n - k) / (k + 1) * p / q
        total += t
    t = t0
    for k in range(start, lo, -1):
        t = t * k / (n - k + 1) * q / p
        total += t
    return total


def binom_range(n, p, rng, a, b):
    shape, inc_a, inc_b = RANGES[rng]
    if shape == "point":
        return binom_point(n, a, p)
    if shape == "below":
        return binom_at_most(n, a if inc_a else a - 1, p)
    if shape == "above":
        return binom_at_least(n, a if inc_a else a + 1, p)
    if shape == "between":
        return binom_between(n, p, a if inc_a else a + 1, b if inc_b else b - 1)
    lo = a if inc_a else a - 1
    hi = b if inc_b else b + 1
    if hi <= lo + 1:
        return mp.mpf(1)
    return binom_at_most(n, lo, p) + binom_at_least(n, hi, p)


def tolerance(v):
    return TINY_TOL if 0 < v < mp.mpf(10) ** -2000 else TOL


def pick_n(r):
    t = r.random()
    if t < 0.25:
        return r.choice([0, 1, 2, 3, 5, 10, 63, 64, 65, 100, 1000, 10000, INT_MAX, INT_MAX - 1,
                         2**30, 2**24 + 1])
    if t < 0.6:
        return int(10 ** r.uniform(0, 4))
    return int(10 ** r.uniform(4, mp.log10(INT_MAX)))


def pick_p(r):
    t = r.random()
    if t < 0.25:
        return ext(r.choice([0, 1, "1e-300", "1e-18", "1e-10", 0.5, 1 - mp.mpf("1e-10"),
                             1 - mp.mpf("1e-18"), 1 - mp.mpf(2) ** -64, mp.mpf(2) ** -64,
                             0.3, 0.1, 0.9]))
    if t < 0.6:
        return ext(r.random())
    if t < 0.8:
        return ext(mp.mpf(10) ** r.uniform(-300, -1))
    return ext(1 - mp.mpf(10) ** r.uniform(-19, -1))


def pick_bound(r, n, p):
    mean = n * p
    sd = mp.sqrt(n * p * (1 - p))
    t = r.random()
    if t < 0.15:
        return min(r.choice([-5, -1, 0, 1, n - 1, n, n + 1, n + 5, INT_MAX, -INT_MAX - 1]),
                   INT_MAX)
    if t < 0.6:
        v = mean + sd * r.gauss(0, 3)
    elif t < 0.8:
        v = mean + (sd + 1) * r.choice([-1, 1]) * r.uniform(3, 60)
    elif t < 0.88:
        # Tails down to 1e-4900 and beyond.
        v = mean + (sd + 1) * r.choice([-1, 1]) * r.uniform(60, 170)
    else:
        v = r.uniform(-2, n + 2)
    return int(max(min(mp.floor(v), INT_MAX), -INT_MAX - 1))


def binom_cases(r, count):
    out = []
    while len(out) < count:
        n = pick_n(r)
        p = pick_p(r)
        rng = r.randrange(13)
        a = pick_bound(r, n, p)
        t = r.random()
        if t < 0.5 and RANGES[rng][0] in ("between", "outside"):
            w = r.choice([0, 1, 2, 63, 64, 65, 66, 10000, n, n + 2, -1, -5])
            b = int(max(min(a + w, INT_MAX), -INT_MAX - 1))
        else:
            b = pick_bound(r, n, p)
        v = binom_range(n, p, rng, a, b)
        out.append(("B", n, p, rng, 0, a, b, v, tolerance(v)))
    # Corners: the largest n, the smallest and largest p, bounds at the ends of the support and
    # around the mode, ranges of the widths where a sum turns into a difference of tails.
    for n in (INT_MAX, 10**6, 1):
        for p in ("1e-300", "1e-18", mp.mpf(2) ** -64, 0.5, 1 - mp.mpf("1e-18"),
                  1 - mp.mpf(2) ** -64):
            p = ext(p)
            mode = int(mp.floor((n + 1) * p))
            for rng in range(13):
                a = min(r.choice([-1, 0, 1, mode - 1, mode, mode + 1, n - 1, n, n + 1]), INT_MAX)
                b = a + r.choice([0, 1, 63, 64, 65, 10000, n])
                b = max(min(b, INT_MAX), -INT_MAX - 1)
                v = binom_range(n, p, rng, a, b)
                out.append(("B", n, p, rng, 0, a, b, v, tolerance(v)))
    for p in (-0.5, 1.5, 1 + mp.mpf(2) ** -63):
        out.append(("B", 10, ext(p), 2, 0, 3, 0, "xsPOutside", TOL))
    out.append(("B", -1, ext(0.5), 2, 0, 3, 0, "xsNegativeTrials", TOL))
    return out


# Far tails whose exponent (thousands) took the cancellation of u - log(1 + u) for moderate u,
# multiplied by the weight: n, p, range type, A, B.
FAR_TAILS = [
    (11265845, "0x1caa3f3be05cebp-61", 4, 58442, 58507),
    (23904663, "0x9b1e7ce925a7fp-60", 4, 86247, 86447),
    (42137626, "0x434a1507f3d5bp-59", 2, 46731, 46764),
    (1589826, "0x77a4cc553b1e5p-56", 8, 31786, 32786),
    (112526, "0xd04a5c71a8857p-53", 8, 59430, 59630),
    (94653, "0x18d94e532c0ef9p-53", 5, 54647, 55647),
    (2584341, "0x1b18d769cfada5p-58", 5, 48973, 49073),
]


def far_tail_cases():
    out = []
    for n, p, rng, a, b in FAR_TAILS:
        man, exp = p.split("p")
        p = ext(mp.mpf(int(man, 16)) * mp.mpf(2) ** int(exp))
        v = binom_range(n, p, rng, a, b)
        out.append(("B", n, p, rng, 0, a, b, v, tolerance(v)))
    return out


def lower_quantile(n, p, prob):
    """(first, last) acceptable counts: the smallest k with P(X <= k) >= prob, and the one a
    tie within 1e-15 (relative) may give instead."""
    if prob >= 1:
        return n, n
    lo, hi = -1, n  # F(lo) < prob <= F(hi)
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if binom_at_most(n, mid, p) >= prob:
            hi = mid
        else:
            lo = mid
    first = hi
    # A tie: F(first - 1) within 1e-15 of prob (from below) may count as reaching it.
    if first > 0:
        below = binom_at_most(n, first - 1, p) if prob <= 0.5 else \
            binom_at_least(n, first, p)
        need = prob if prob <= 0.5 else 1 - prob
        if abs(below - need) <= mp.mpf("2e-15") * need:
            return first - 1, first
    return first, first


def upper_quantile(n, p, prob):
    """The largest k with P(X >= k) >= prob, and the one a tie may give instead."""
    if prob <= 0:
        return n, n
    if prob >= 1:
        return 0, 0
    lo, hi = 0, n + 1  # G(lo) >= prob > G(hi)
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if binom_at_least(n, mid, p) >= prob:
            lo = mid
        else:
            hi = mid
    last = lo
    if last < n:
        above = binom_at_least(n, last + 1, p) if prob <= 0.5 else \
            binom_at_most(n, last, p)
        need = prob if prob <= 0.5 else 1 - prob
        if abs(above - need) <= mp.mpf("2e-15") * need:
            return last, last + 1
    return last, last


def quantile_cases(r, count):
    out = []
    while len(out) < count:
        t = r.random()
        n = pick_n(r) if t < 0.5 else int(10 ** r.uniform(0, 5))
        p = pick_p(r)
        if p == 0 or p == 1:
            continue
        upper = r.randrange(2)
        s = r.random()
        if s < 0.3:
            prob = ext(r.random())
        elif s < 0.5:
            prob = ext(mp.mpf(10) ** r.uniform(-300, -1))
        elif s < 0.65:
            prob = ext(1 - mp.mpf(10) ** r.uniform(-19, -1))
        elif s < 0.75:
            prob = ext(r.choice([0, 1, 0.5]))
        else:
            # Exactly a cumulative value, rounded to the extended type.
            k = pick_bound(r, n, p)
            k = min(max(k, 0), n)
            prob = ext(binom_at_least(n, k, p) if upper else binom_at_most(n, k, p))
            # Within the extended type's normal range.
            if not mp.mpf(10) ** -4930 < prob < 1:
                continue
        first, last = upper_quantile(n, p, prob) if upper else lower_quantile(n, p, prob)
        out.append(("Q", n, p, upper, 0, prob, 0, first, last))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cases", type=int, default=2400)
    parser.add_argument("--seed", type=int, default=20270104)
    args = parser.parse_args()
    r = random.Random(args.seed)
    share = args.cases // 8
    rows = normal_cases(r, 2 * share) + inverse_cases(r, 2 * share) + binom_cases(r, 3 * share) + \
        quantile_cases(r, share) + far_tail_cases()
    print("// Generated by make_hostile_reference.py: kind, two parameters, range (or upper),")
    print("// fixed end, two bounds, the answer (value or status) and the tolerance (or the last")
    print("// count of a quantile).")
    for kind, x, y, rng, fixed, a, b, answer, tol in rows:
        if kind == "I" and answer is None:
            continue
        first = lit(x) if kind in "NI" else str(x)
        second = lit(y)
        if kind in "NI":
            ends = lit(a) + ", " + lit(b)
        elif kind == "Q":
            ends = lit(a) + ", 0"
        else:
            ends = "%d, %d" % (a, b)
        if kind == "Q":
            tail = '"%d", "%d"' % (answer, tol)
        else:
            shown = answer if isinstance(answer, str) else text(answer)
            tail = '"%s", "%s"' % (shown, text(tol))
        print("{'%s', %s, %s, %d, %d, %s, %s}," % (kind, first, second, rng, fixed, ends, tail))


if __name__ == "__main__":
    sys.exit(main())
