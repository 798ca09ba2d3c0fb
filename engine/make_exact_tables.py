#!/usr/bin/env python3
"""Writes VKMExactTables.inc, the constants of the exact normal routines (VKMExactNormal.cpp).

    python3 engine/make_exact_tables.py > engine/VKMExactTables.inc

Needs python3-mpmath; the generated file is committed, so the build does not. Every constant is
computed at 80 digits and written as the hexadecimal literal of the nearest 64-bit-significand
value, so the compiler reads it without a second rounding.

1. The Mills ratio R(z) = Q(z) / phi(z) of the standard normal distribution at z = j / 32,
   j = 0 .. 640. The tails between the grid points come from the Taylor series of the density.
"""
import mpmath as mp

from generator_common import header, ld, mills_ratio

mp.mp.dps = 80

MILLS_STEP = 32
MILLS_COUNT = 641


def main():
    header(__file__)
    print('constexpr int MillsPerUnit = %d;' % MILLS_STEP)
    print('constexpr Extended MillsTable[] = {')
    for j in range(MILLS_COUNT):
        print('    %s,' % ld(mills_ratio(mp.mpf(j) / MILLS_STEP)))
    print('};')


main()
