#!/usr/bin/env python3
"""Writes normal_reference.inc: the values the normal distribution and its inverse
(engine/VKMExactNormal.cpp) are held to, beside those of exact_reference.inc.

    /usr/bin/python3 tests/engine/make_normal_reference.py > tests/engine/normal_reference.inc

Every value is computed with mpmath at 50 digits (differences that cancel at 120), for the
arguments exactly as the test passes them (each written as the hexadecimal literal of a
64-bit-significand value), and written with 30 significant digits. Needs python3-mpmath; the
generated file is committed, so the tests do not.

1. NormalOneBound: P(X <= a) and P(X > a) over |z| <= 37.5, densely, with the ends of every piece
   of the double-precision path and some means and deviations other than 0 and 1.
2. LowerQuantiles: the x with P(X <= x) = p for p from 2^-1020 to 1 - 2^-64, log-uniformly in both
   tails, at the ends of the double-precision pieces and within 1e-5 of 1/2.
3. InverseNormalCorners: the thirteen range types and both fixed ends, where the bound lies near
   the mean (the probability within 1e-5 of 1/2), where little probability is left for the solved
   end of a two-bound range, and where mean + sd z is representable though sd z is not. The tail
   beyond the fixed end is an extended number, known to about 2^-63 of itself; where the tail left
   for the solved end is a small difference with it, that rounding is the answer's own condition,
   and the script admits only two-bound cases where it moves the bound by less than 2e-16.
"""
import os
import random
import sys

import mpmath as mp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'engine'))
from generator_common import header, ld, ld_value, lower, text, upper  # noqa: E402

mp.mp.dps = 50
RANGE_TYPES = ['rsPoint', 'rsBelow', 'rsBelow', 'rsAbove', 'rsAbove'] + ['rsBetween'] * 4 + \
    ['rsOutside'] * 4


def upper_quantile(q):
    """The z with Q(z) = q, 0 < q < 1, by Newton's method on log Q (on Q itself near 1/2)."""
    q = mp.mpf(q)
    if q == mp.mpf(1) / 2:
        return mp.mpf(0)
    if q > mp.mpf(1) / 2:
        return -upper_quantile(1 - q)
    with mp.workdps(80):
        z = mp.sqrt(2) * mp.erfinv(1 - 2 * q) if q > mp.mpf(10) ** -30 else \
            mp.sqrt(-2 * mp.log(q))
        for _ in range(300):
            tail = upper(z)
            step = (mp.log(tail) - mp.log(q)) * tail * mp.sqrt(2 * mp.pi) * mp.exp(z * z / 2)
            z += step
            if abs(step) < mp.mpf(10) ** -60 * max(mp.mpf(10) ** -30, abs(z)):
                break
        return +z


def emit_one_bound():
    rnd = random.Random(21)
    cases = []
    zs = [0, 1e-300, -1e-20, 0.49999, 0.5, -0.5, 0.50001, 1, -1, 9.25, -9.25, 9.3, -9.3, 37.5,
          -37.5, 37.49, -37.49]
    # The ends of the pieces, 16 to an octave from 1/2 to 38, and just inside them.
    for e in range(-1, 6):
        for k in range(16):
            w = mp.mpf(2) ** e * (1 + mp.mpf(k) / 16)
            if w < 38:
                zs += [w, w * (1 - mp.mpf(2) ** -60), -w]
    zs += [rnd.uniform(-37.5, 37.5) for _ in range(400)]
    zs += [rnd.uniform(-3, 3) for _ in range(150)]
    zs += [rnd.uniform(-0.5, 0.5) for _ in range(50)]
    for z in zs:
        cases.append((0, 1, z))
    for _ in range(120):
        mean = rnd.choice([rnd.uniform(-1e6, 1e6), rnd.uniform(-10, 10), 1e300, -1e-300])
        sd = rnd.choice([rnd.uniform(1e-3, 1e3), 1e-200, 1e250])
        cases.append((mean, sd, mean + sd * rnd.uniform(-37.4, 37.4)))
    print('const TNormalOneBound NormalOneBound[] = {')
    for mean, sd, a in cases:
        mean, sd, a = (ld_value(v) for v in (mean, sd, a))
        with mp.workdps(120):
            z = (a - mean) / sd
            below, above = lower(z), upper(z)
        print('    {%s, %s, %s, %s, %s},' % (ld(mean), ld(sd), ld(a), text(below), text(above)))
    print('};')


def emit_quantiles():
    rnd = random.Random(1021)
    ps = [mp.mpf(2) ** -1020, mp.mpf(2) ** -1019, mp.mpf('1e-300'), mp.mpf('1e-30'),
          mp.mpf('1e-5'), mp.mpf('0.02'), mp.mpf('0.3'), mp.mpf('0.4'), mp.mpf('0.39999999'),
          mp.mpf('0.40000001'), mp.mpf('0.9'), mp.mpf('0.999'), 1 - mp.mpf(2) ** -64,
          1 - mp.mpf(2) ** -60, mp.mpf(1) / 2, mp.mpf(1) / 4, mp.mpf(3) / 4]
    # Within 1e-5 of 1/2, and at the end of the central polynomial.
    for d in ['1e-5', '3e-6', '1e-7', '1e-10', '1e-15', '1e-19', '0.1', '0.2', '0.1999999',
              '0.2000001']:
        ps += [mp.mpf(1) / 2 - mp.mpf(d), mp.mpf(1) / 2 + mp.mpf(d)]
    ps += [mp.mpf(1) / 2 + mp.mpf(2) ** -64, mp.mpf(1) / 2 - mp.mpf(2) ** -65]
    # The ends of the pieces in y = -2 log q, 16 to an octave from 1.8 to 1472.
    for e in range(0, 11):
        for k in range(16):
            y = mp.mpf(2) ** e * (1 + mp.mpf(k) / 16)
            if 1.8 < y < 1414:
                ps += [mp.exp(-y / 2), 1 - mp.exp(-y / 2)]
    ps += [mp.mpf(10) ** -rnd.uniform(0, 307) for _ in range(300)]
    ps += [1 - mp.mpf(10) ** -rnd.uniform(0, 19) for _ in range(100)]
    ps += [mp.mpf(rnd.uniform(0, 1)) for _ in range(100)]
    print('const TLowerQuantile LowerQuantiles[] = {')
    for p in ps:
        pv = ld_value(p)
        if not 0 < pv < 1:
            continue
        print('    {%s, %s},' % (ld(pv), text(-upper_quantile(pv))))
    print('};')


def solve(shape, fixed, mean, sd, p, f):
    """The bound x of the range type's shape, or None where p cannot be reached."""
    with mp.workdps(120):
        if shape == 'rsBelow':
            return mean + sd * -upper_quantile(p)
        if shape == 'rsAbove':
            return mean + sd * upper_quantile(p)
        zf = (f - mean) / sd
        if fixed == 'fxB':
            zf = -zf
        # The tail above the solved end of the (mirrored) range, x >= f.
        if shape == 'rsBetween':
            tail = upper(zf) - p
        else:
            tail = p - lower(zf)
        if not 0 < tail < 1:
            return None
        z = upper_quantile(tail)
        return mean + sd * (-z if fixed == 'fxB' else z)


def emit_corners():
    # corner, range type, fixed end, mean, sd, p, f; p and f as mpmath values or strings.
    cases = []
    half = mp.mpf(1) / 2
    # 1. One bound, the probability within 1e-5 of 1/2, in either tail.
    for d in ['1e-5', '2.5e-6', '1e-8', '1e-12', '1e-18', '3e-19']:
        for sign in (1, -1):
            for rt in (1, 2, 3, 4):
                cases.append(('cnCentre', rt, 'fxA', 0, 1, half + sign * mp.mpf(d), 0))
    cases.append(('cnCentre', 2, 'fxA', 100, 15, half + mp.mpf('1e-7'), 0))
    cases.append(('cnCentre', 3, 'fxA', -3, 0.25, half - mp.mpf('4e-6'), 0))
    # Two bounds whose solved end lies near the mean.
    for rt in range(5, 13):
        between = rt <= 8
        for fixed, f in (('fxA', -1), ('fxB', 1)):
            base = lower(mp.mpf(0)) - lower(mp.mpf(-1)) if between else lower(mp.mpf(-1)) + half
            for d in ['1e-6', '-1e-9', '1e-13']:
                cases.append(('cnCentre', rt, fixed, 0, 1, base + mp.mpf(d), f))
    # 2. Two bounds with little probability left for the solved end.
    for rt in range(5, 13):
        between = rt <= 8
        for fixed in ('fxA', 'fxB'):
            s = 1 if fixed == 'fxA' else -1
            if between:
                # P(f <= X <= B) = p with p just below Q(f): B far out.
                for f, left in ((5, '1e-3'), (0, '1e-4'), (-1, '1e-5'), (-3, '1e-7'),
                                (-5, '1e-11'), (1, '0.5')):
                    total = upper(mp.mpf(f))
                    cases.append(('cnLittleLeft', rt, fixed, 0, 1, total * (1 - mp.mpf(left)),
                                  s * f))
            else:
                cases.append(('cnLittleLeft', rt, fixed, 0, 1, mp.mpf('0.9999999999'), s * 6))
                cases.append(('cnLittleLeft', rt, fixed, 0, 1, 1 - mp.mpf(2) ** -64, s * 9))
                cases.append(('cnLittleLeft', rt, fixed, 0, 1, 1 - mp.mpf(2) ** -62, s * 8.5))
                for f, left in ((3, '1e-3'), (1, '1e-3'), (0, '1e-3'), (-2, '1e-6'),
                                (4, '0.9')):
                    # p = P(X <= f) + a little: the rest of the tail above f.
                    cases.append(('cnLittleLeft', rt, fixed, 0, 1,
                                  lower(mp.mpf(f)) + upper(mp.mpf(f)) * mp.mpf(left), s * f))
                cases.append(('cnLittleLeft', rt, fixed, 50, 10, 1 - mp.mpf('1e-15'), s * 60 + 50))
    # 3. mean + sd z representable though sd z is not.
    big = mp.mpf('1e4932')
    cases += [
        ('cnOverflow', 3, 'fxA', -big, mp.mpf('1e4930'), mp.mpf('1e-4000'), 0),
        ('cnOverflow', 4, 'fxA', -big, mp.mpf('1e4930'), mp.mpf('1e-4000'), 0),
        ('cnOverflow', 1, 'fxA', big, mp.mpf('1e4930'), mp.mpf('1e-4000'), 0),
        ('cnOverflow', 2, 'fxA', big, mp.mpf('1e4930'), mp.mpf('1e-4000'), 0),
        ('cnOverflow', 1, 'fxA', -mp.mpf('1e4931'), mp.mpf('1e4930'), 1 - mp.mpf(2) ** -64, 0),
        # The fixed end 120 sd from the mean, where its distance from the mean overflows too.
        ('cnOverflow', 6, 'fxA', -big, mp.mpf('1e4930'), upper(mp.mpf(120)) * (1 - mp.mpf('1e-3')),
         -big + 120 * mp.mpf('1e4930')),
        ('cnOverflow', 7, 'fxB', big, mp.mpf('1e4930'), upper(mp.mpf(120)) * (1 - mp.mpf('1e-3')),
         big - 120 * mp.mpf('1e4930')),
    ]
    print('const TInverseNormalCorner InverseNormalCorners[] = {')
    for corner, rt, fixed, mean, sd, p, f in cases:
        mean, sd, p, f = (ld_value(v) for v in (mean, sd, p, f))
        x = solve(RANGE_TYPES[rt], fixed, mean, sd, p, f)
        assert x is not None, (corner, rt, fixed, p, f)
        if rt >= 5:
            # The tail beyond the fixed end is known to about 2^-63 of itself, and the tail left
            # for the solved end is a difference with it: a case belongs here only where that
            # rounding moves the bound by less than 2e-16 of max(|x|, sd).
            zf, zx = (f - mean) / sd, (x - mean) / sd
            carried = min(upper(zf), lower(zf)) * mp.mpf(2) ** -63
            moved = carried / (mp.npdf(zx) * max(abs(zx), 1))
            assert moved < 2e-16, (corner, rt, fixed, p, f, moved)
        print('    {%s, %d, %s, %s, %s, %s, %s, %s},' % (corner, rt, fixed, ld(mean), ld(sd), ld(p),
                                                        ld(f), text(x)))
    print('};')


def main():
    header(__file__)
    emit_one_bound()
    emit_quantiles()
    emit_corners()


main()
