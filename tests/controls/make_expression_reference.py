"""Writes ExpressionReference.inc: expressions as a user types them, with the Extended nearest
their value. The arithmetic of numbers, + - * / and whole powers is done in exact fractions, so
that those values are rounded once, as the reader promises; the functions, pi, e and powers that
are not whole are worked at 50 digits with mpmath, and the test allows them a few units in the
last place.

    /usr/bin/python3 tests/controls/make_expression_reference.py > tests/controls/ExpressionReference.inc
"""
import os
import re
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'engine'))
import generator_common as gc  # noqa: E402
import mpmath as mp  # noqa: E402

mp.mp.dps = 50

# (text, exact): exact texts use only numbers, + - * / % and whole powers.
CASES = [
    ('1/4', True), ('2^-20', True), ('0.1+0.2', True), ('1/3', True), ('-2^2', True),
    ('2^3^2', True), ('30%', True), ('1/6', True), ('2*(3+4)', True), ('(1+2)*3-4/5', True),
    ('10^6', True), ('2*50', True), ('1e3/7', True), ('1.5e-7*3', True), ('-(-3)', True),
    ('2^-1', True), ('7%*3', True), ('(1/3)*3', True), ('10^-4000*10^4000', True),
    ('2^100/3^50', True), ('0.1^30', True), ('1-1e-30', True), ('1 - 1/3 - 1/3', True),
    ('123456789012345678901234567890/7', True), ('(2/3)^-5', True), ('-5^-3', True),
    ('0.5 * 0.25 / 0.125', True), ('1e4000/3', True), ('1e-4000/3', True), ('2^16000/3', True),
    ('(0.1)%', True), ('+3 - -2', True), ('1/(1/3 - 0.3)', True), ('abs(-1/3)', True),
    ('sqrt(2)', False), ('sqrt(12)', False), ('exp(1)', False), ('ln(10)', False),
    ('log10(2)', False), ('pi', False), ('2*pi', False), ('e', False), ('2*e', False),
    ('2^0.5', False), ('exp(-1000)', False), ('ln(1e-300)', False), ('pi^2/6', False),
    ('sqrt(1/3)', False), ('log10(1e300)', False), ('e^2', False), ('sqrt(16)', False),
    ('PI/2', False), ('Sqrt(2)/2', False), ('exp(ln(5))', False), ('8^(1/3)', False),
    ('abs(-pi)', False), ('1/(2*pi)', False), ('1.96*sqrt(0.25*0.75/100)', False),
]

NUMBER = re.compile(r'(?<![a-z0-9.])(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?')


def python_form(text, exact):
    """The text as a Python expression: ^ is **, x% is (x/100) for a number or a parenthesis."""
    wrap = (lambda s: 'F("%s")' % s) if exact else (lambda s: 'M("%s")' % s)
    out = NUMBER.sub(lambda m: wrap(m.group(0)), text)
    while '%' in out:
        at = out.index('%')
        # The piece before the %: back to the parenthesis that opens it.
        depth, start = 0, at - 1
        while True:
            depth += {')': 1, '(': -1}.get(out[start], 0)
            if depth == 0 and out[start] == '(':
                break
            start -= 1
        while start > 0 and (out[start - 1].isalpha()):
            start -= 1
        out = out[:start] + '(' + out[start:at] + '/100)' + out[at + 1:]
    return out.replace('^', '**')


def M(s):
    return mp.mpf(s)


def reference(text, exact):
    names = {'F': Fraction, 'M': M, 'abs': abs}
    if not exact:
        names.update(sqrt=mp.sqrt, exp=mp.exp, ln=mp.log, log10=mp.log10, pi=+mp.pi,
                     e=+mp.e)
    form = python_form(text.lower(), exact)
    value = eval(form, {'__builtins__': {}}, names)
    if exact:
        assert isinstance(value, Fraction), text
        with mp.workprec(64):
            return mp.mpf(value.numerator) / value.denominator
    return value


def main():
    gc.header(__file__)
    print('// {text, the Extended nearest its value, exact (rounded once) or worked in Extended}')
    for text, exact in CASES:
        print('{"%s", %s, %s},' % (text, gc.ld(reference(text, exact)),
                                   'true' if exact else 'false'))


main()
