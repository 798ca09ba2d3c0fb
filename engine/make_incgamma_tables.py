#!/usr/bin/env python3
"""Writes VKMIncGammaTables.inc, the constants of the incomplete gamma kernel (VKMIncGamma.cpp).

    /usr/bin/python3 engine/make_incgamma_tables.py > engine/VKMIncGammaTables.inc

Needs python3-mpmath; the generated file is committed, so the build does not. Every constant is
computed at 80 digits and written as the hexadecimal literal of the nearest 64-bit-significand
value, so the compiler reads it without a second rounding.

1. The Taylor coefficients in eta of Temme's functions C_k(eta) of the uniform asymptotic
   expansion

       Q(a, x) = erfc(eta sqrt(a / 2)) / 2 + exp(-a eta^2 / 2) / sqrt(2 pi a) sum C_k(eta) / a^k,

   with lambda = x / a, eta^2 / 2 = lambda - 1 - log(lambda), eta of the sign of lambda - 1.
   They come from exact power-series arithmetic: u = lambda - 1 as a series in eta solves
   u u' = eta (1 + u), C_0 = 1 / u - 1 / eta and C_k = (1 / eta) C_(k-1)' + (-1)^k g_k / u, with
   g_k the coefficients of the asymptotic series of Gamma*(a) = 1 + g_1 / a + g_2 / a^2 + ....
   The series in eta converge for |eta| < 2 sqrt(pi); each is cut where its terms stay below
   1e-22 TEMME_SMALLEST_A^k on |eta| <= TEMME_LARGEST_ETA, and k stops where the largest
   |C_k| / TEMME_SMALLEST_A^k on that interval falls below 1e-22. C_0 is written in extended
   precision, the rest (whose share of the sum is below 1e-3) in double.
2. The Taylor coefficients of 1 / Gamma(1 + a) about 0, to 1e-24 for |a| <= 1.5.
3. 1 / n! for n = 0 .. 64.
4. The normal Mills ratio R(z) = Q(z) / phi(z) at z = j / 32, j = 0 .. 640, in double, for the
   double evaluation of the tails.
"""
import mpmath as mp

from generator_common import dbl, header, ld, mills_ratio, temme_series

mp.mp.dps = 80

TEMME_SMALLEST_A = 20
TEMME_LARGEST_ETA = mp.mpf(1)
TEMME_RADIUS = mp.mpf(3)  # below the radius of convergence 2 sqrt(pi) = 3.545
TEMME_MAX_TERMS = 30
SERIES_LENGTH = 200
RGAMMA_RADIUS = mp.mpf('1.5')
FACTORIALS = 65
MILLS_STEP = 32
MILLS_COUNT = 641


def emit_temme():
    coefficients = temme_series(SERIES_LENGTH, TEMME_MAX_TERMS)
    grid = [TEMME_LARGEST_ETA * (2 * mp.mpf(i) / 400 - 1) for i in range(401)]
    series = []
    for k, ck in enumerate(coefficients):
        limit = mp.mpf(10) ** -22 * mp.mpf(TEMME_SMALLEST_A) ** k
        above = [i for i, x in enumerate(ck) if abs(x) * TEMME_LARGEST_ETA ** i > limit]
        if not above:
            break
        size = 1 + max(above)
        assert size < len(ck) - 20
        largest = max(abs(mp.polyval(ck[:size][::-1], e)) for e in grid)
        if largest / mp.mpf(TEMME_SMALLEST_A) ** k < mp.mpf(10) ** -22:
            break
        bound = max(abs(x) * TEMME_RADIUS ** i for i, x in enumerate(ck[:size]))
        series.append((ck[:size], largest, bound))
    assert len(series) < TEMME_MAX_TERMS
    print('constexpr Extended TemmeSmallestA = %d;' % TEMME_SMALLEST_A)
    print('constexpr Extended TemmeLargestEta = %s;' % ld(TEMME_LARGEST_ETA))
    print('constexpr Extended TemmeRadius = %s;' % ld(TEMME_RADIUS))
    print('// The Taylor coefficients of C_0(eta), lowest power first, in extended precision; G,')
    print('// the largest |c_n| TemmeRadius^n, bounds the terms from degree d on by')
    print('// G (|eta| / TemmeRadius)^d / (1 - |eta| / TemmeRadius).')
    c0 = series[0][0]
    print('constexpr Extended TemmeC0[] = {')
    for x in c0:
        print('    %s,' % ld(x))
    print('};')
    print('constexpr Extended TemmeC0Bound = %s;' % ld(series[0][2]))
    print('// The same for C_k, k >= 1, in double: their share of the sum is below 1e-3.')
    for k, (ck, _, _) in enumerate(series[1:], start=1):
        print('constexpr double TemmeC%d[] = {' % k)
        for x in ck:
            print('    %s,' % dbl(x))
        print('};')
    print('// Each series with the largest |C_k(eta)| for |eta| <= TemmeLargestEta and its G.')
    print('struct TTemmeSeries {')
    print('    const double *coefficients;')
    print('    int size;')
    print('    double largest;')
    print('    double bound;')
    print('};')
    print('constexpr TTemmeSeries TemmeSeries[] = {')
    for k, (ck, largest, bound) in enumerate(series[1:], start=1):
        print('    {TemmeC%d, %d, %s, %s},' % (k, len(ck), dbl(largest), dbl(bound)))
    print('};')


def emit_rgamma():
    c = mp.taylor(lambda z: 1 / mp.gamma(1 + z), 0, 60)
    size = 1 + max(i for i, x in enumerate(c) if abs(x) * RGAMMA_RADIUS ** i > mp.mpf(10) ** -24)
    print('// 1 / Gamma(1 + a) = sum of c_n a^n, lowest power first, for |a| <= %s.'
          % mp.nstr(RGAMMA_RADIUS, 3))
    print('constexpr Extended ReciprocalGammaSeries[] = {')
    for x in c[:size]:
        print('    %s,' % ld(x))
    print('};')


def emit_factorials():
    print('// 1 / n!.')
    print('constexpr Extended InverseFactorial[] = {')
    for n in range(FACTORIALS):
        print('    %s,' % ld(1 / mp.factorial(n)))
    print('};')


def emit_mills():
    print('// The Mills ratio R(z) = Q(z) / phi(z) at z = j / %d.' % MILLS_STEP)
    print('constexpr int MillsPerUnit = %d;' % MILLS_STEP)
    print('constexpr double MillsTable[] = {')
    for j in range(MILLS_COUNT):
        print('    %s,' % dbl(mills_ratio(mp.mpf(j) / MILLS_STEP)))
    print('};')


def main():
    header(__file__)
    emit_temme()
    emit_rgamma()
    emit_factorials()
    emit_mills()


main()
