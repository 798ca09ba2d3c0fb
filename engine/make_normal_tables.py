#!/usr/bin/env python3
"""Writes VKMNormalTables.inc, the polynomials of the fast double-precision paths of the normal
distribution and its inverse (VKMExactNormal.cpp).

    /usr/bin/python3 engine/make_normal_tables.py > engine/VKMNormalTables.inc

Needs python3-mpmath; the generated file is committed, so the build does not. Every polynomial is
a Chebyshev fit computed at 40 digits in a variable local to its piece, its coefficients rounded to
double, and the rounded polynomial is checked at 64 points of each piece: the script stops unless
every relative error stays below MAX_ERROR, a fifth of the double's unit roundoff. The constant
term is kept as the sum of two doubles (its rounding alone would take half a unit).

1. NormalCentral: P(0 < Z < w) = w g(w^2) for |w| < 3/4, g as a polynomial in w^2.
2. MillsPieces: M(w) = Q(w) exp(w^2 / 2) for 3/4 <= w < 38, Q the upper tail of the standard
   normal distribution, in pieces of 16 to an octave (a piece per value of the exponent and the
   top four significand bits of the double w), each a polynomial in w - centre.
3. QuantileCentral: the z with P(Z <= z) = 1/2 + t is t h(t^2) for |t| <= 1/5.
4. QuantileMiddlePieces: the z >= 0 with Q(z) = q for 1/16 <= q < 0.4, in pieces of 16 to an
   octave of q, each a polynomial in q - centre.
5. QuantilePieces: the z >= 0 with Q(z) = q, as a function of y = -2 log q for 1.8 < y < 1472
   (q below 1/16 and above 2^-1020), in pieces of 16 to an octave of y, each a polynomial in
   y - centre.
6. ExpTableHi, ExpTableLo: 2^(-j/32) for j = 0 .. 31 as the sum of two doubles, and ln2 / 32 as
   ExpStepHi (38 significant bits, so that k times it is exact for k < 2^15) + ExpStepLo, for the
   inline exponential of the tail.
7. LogTableReciprocal, LogTableLog: for the sixty-fourths [1 + j/64, 1 + (j + 1)/64) of [1, 2), the
   double nearest 1 / c at the centre c, and -log of that double itself; ln2 as Ln2Hi (42
   significant bits, so that e times it is exact for |e| < 2^11) + Ln2Lo: the inline logarithm of
   the far tails.
"""
import sys

import mpmath as mp

from generator_common import header, upper

mp.mp.dps = 40

PIECES_PER_OCTAVE = 16
CENTRAL_TERMS = 10
CENTRAL_END = mp.mpf(3) / 4
MILLS_TERMS = 10
MILLS_FIRST_EXPONENT = -1
MILLS_FIRST_PIECE = 8  # w from 3/4, where the central polynomial ends
MILLS_END = 38
QUANTILE_CENTRAL_TERMS = 12
QUANTILE_CENTRAL_END = mp.mpf(1) / 5
QUANTILE_MIDDLE_TERMS = 10
QUANTILE_MIDDLE_FIRST_EXPONENT = -4  # q from 1/16
QUANTILE_MIDDLE_END = mp.mpf(2) / 5
QUANTILE_TERMS = 9
QUANTILE_FIRST_PIECE = 13  # y from 1 + 13/16, below -2 log(0.4) = 1.83
QUANTILE_END = 1472
MAX_ERROR = mp.mpf(2) ** -53 / 5
CHECK_POINTS = 64


def mills(w):
    return upper(w) * mp.exp(w * w / 2)


def upper_quantile(q):
    """The z with Q(z) = q, 0 < q < 1/2, by Newton's method on log Q."""
    q = mp.mpf(q)
    z = mp.sqrt(2) * mp.erfinv(1 - 2 * q) if q > mp.mpf(10) ** -20 else mp.sqrt(-2 * mp.log(q))
    for _ in range(200):
        tail = upper(z)
        step = (mp.log(tail) - mp.log(q)) * tail * mp.sqrt(2 * mp.pi) * mp.exp(z * z / 2)
        z += step
        if abs(step) < mp.mpf(10) ** -36 * max(1, abs(z)):
            break
    return z


def to_double(x):
    return float(x)


def literal(x):
    return repr(float(x)) if x != 0 else '0.0'


def fit(f, a, b, centre, terms):
    """Coefficients (lowest first, rounded to double, the constant one as the sum of two) of a fit of f(centre + u) for a <= centre + u
    <= b, and the largest relative error of the rounded polynomial at CHECK_POINTS points."""
    scale = f(centre)
    coefficients, _ = mp.chebyfit(lambda u: f(centre + u) / scale, [a - centre, b - centre], terms,
                                  error=True)
    exact_coefficients = [c * scale for c in reversed(coefficients)]
    rounded = [to_double(c) for c in exact_coefficients]
    # The constant term as double + double: its rounding alone would take half the budget.
    rounded.insert(1, to_double(exact_coefficients[0] - mp.mpf(rounded[0])))
    worst = 0
    for i in range(CHECK_POINTS + 1):
        x = a + (b - a) * mp.mpf(i) / CHECK_POINTS
        exact = f(x)
        value = mp.polyval([mp.mpf(c) for c in reversed(rounded[2:])], x - centre) * (x - centre)
        value += mp.mpf(rounded[0]) + mp.mpf(rounded[1])
        worst = max(worst, abs(value / exact - 1))
    return rounded, worst


def pieces(first_exponent, first_piece, end):
    """The pieces [a, b) of PIECES_PER_OCTAVE to an octave from 2^first_exponent (skipping the
    first first_piece of them) until one reaches end."""
    exponent = first_exponent
    k = first_piece
    while True:
        a = mp.mpf(2) ** exponent * (1 + mp.mpf(k) / PIECES_PER_OCTAVE)
        if a >= end:
            return
        b = mp.mpf(2) ** exponent * (1 + mp.mpf(k + 1) / PIECES_PER_OCTAVE)
        yield a, b
        k += 1
        if k == PIECES_PER_OCTAVE:
            k = 0
            exponent += 1


def check(name, worst):
    print('// %s: largest relative error of the rounded fits %.2g' % (name, worst))
    if worst > MAX_ERROR:
        sys.exit('%s: a fit misses the bound (%.3g)' % (name, worst))


def emit_polynomial(name, terms, f, end):
    coefficients, worst = fit(f, mp.mpf(0), end, mp.mpf(0), terms)
    check(name, worst)
    print('constexpr double %s[%d] = {%s};' % (name, terms + 1, ', '.join(literal(c) for c in coefficients)))


def emit_pieces(name, terms, f, first_exponent, first_piece, end):
    rows = []
    worst = 0
    for a, b in pieces(first_exponent, first_piece, end):
        centre = (a + b) / 2
        coefficients, error = fit(f, a, b, centre, terms)
        worst = max(worst, error)
        rows.append('    {%s, {%s}},' % (literal(centre), ', '.join(literal(c) for c in coefficients)))
    check(name, worst)
    print('constexpr TNormalPiece<%d> %s[] = {' % (terms, name))
    print('\n'.join(rows))
    print('};')


def main():
    header(__file__)
    print('constexpr int NormalPieceBits = %d; // log2 of the pieces to an octave' %
          (PIECES_PER_OCTAVE.bit_length() - 1))
    print('template <int Terms> struct TNormalPiece {')
    print('    double centre;')
    print('    double c[Terms + 1]; // c[0] + c[1], then c[2] u, c[3] u^2, ...: u from the centre')
    print('};')
    emit_polynomial('NormalCentral', CENTRAL_TERMS,
                    lambda y: 1 / mp.sqrt(2 * mp.pi) if y == 0 else
                    (mp.ncdf(mp.sqrt(y)) - mp.mpf(1) / 2) / mp.sqrt(y),
                    CENTRAL_END ** 2)
    print('constexpr double NormalCentralEnd = %s;' % literal(CENTRAL_END))
    print('constexpr int MillsFirstExponent = %d;' % MILLS_FIRST_EXPONENT)
    print('constexpr int MillsFirstPiece = %d;' % MILLS_FIRST_PIECE)
    emit_pieces('MillsPieces', MILLS_TERMS, mills, MILLS_FIRST_EXPONENT, MILLS_FIRST_PIECE,
                MILLS_END)

    def quantile_central(y):
        if y == 0:
            return mp.sqrt(2 * mp.pi)
        t = mp.sqrt(y)
        return upper_quantile(mp.mpf(1) / 2 - t) / t

    print('constexpr double QuantileCentralEnd = %s;' % literal(QUANTILE_CENTRAL_END))
    emit_polynomial('QuantileCentral', QUANTILE_CENTRAL_TERMS, quantile_central,
                    QUANTILE_CENTRAL_END ** 2)
    print('constexpr int QuantileMiddleFirstExponent = %d;' % QUANTILE_MIDDLE_FIRST_EXPONENT)
    print('constexpr double QuantileMiddleStart = %s;' %
          literal(mp.mpf(2) ** QUANTILE_MIDDLE_FIRST_EXPONENT))
    emit_pieces('QuantileMiddlePieces', QUANTILE_MIDDLE_TERMS, upper_quantile,
                QUANTILE_MIDDLE_FIRST_EXPONENT, 0, QUANTILE_MIDDLE_END)
    print('constexpr int QuantileFirstPiece = %d;' % QUANTILE_FIRST_PIECE)
    emit_pieces('QuantilePieces', QUANTILE_TERMS, lambda y: upper_quantile(mp.exp(-y / 2)), 0,
                QUANTILE_FIRST_PIECE, QUANTILE_END)
    powers = [mp.mpf(2) ** (-mp.mpf(j) / 32) for j in range(32)]
    print('constexpr double ExpTableHi[32] = {%s};' % ', '.join(literal(p) for p in powers))
    print('constexpr double ExpTableLo[32] = {%s};' %
          ', '.join(literal(p - mp.mpf(to_double(p))) for p in powers))
    step = mp.log(2) / 32
    step_hi = mp.floor(step * mp.mpf(2) ** 43) / mp.mpf(2) ** 43  # 2^-6 <= step: 38 bits
    print('constexpr double ExpPerUnit = %s; // 32 / ln2' % literal(1 / step))
    print('constexpr double ExpStepHi = %s;' % float(step_hi).hex())
    print('constexpr double ExpStepLo = %s;' % literal(step - step_hi))
    reciprocals = [to_double(1 / (1 + (mp.mpf(j) + mp.mpf(1) / 2) / 64)) for j in range(64)]
    print('constexpr double LogTableReciprocal[64] = {%s};' %
          ', '.join(literal(c) for c in reciprocals))
    print('constexpr double LogTableLog[64] = {%s};' %
          ', '.join(literal(-mp.log(mp.mpf(c))) for c in reciprocals))
    ln2 = mp.log(2)
    ln2_hi = mp.floor(ln2 * mp.mpf(2) ** 42) / mp.mpf(2) ** 42  # ln2 < 1: 42 bits
    print('constexpr double Ln2Hi = %s;' % float(ln2_hi).hex())
    print('constexpr double Ln2Lo = %s;' % literal(ln2 - ln2_hi))


main()
