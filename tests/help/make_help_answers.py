#!/usr/bin/python3
"""The answers of the help's examples, from mpmath at 50 digits.

Every example in the help pages is marked as
    <code class="calc">zevira-calc t df=5 'P(X&gt;2)'</code> gives <code class="answer">0.0509697</code>
(or <code class="error">the message</code> for a command that is refused, which is left as it is).
This script reads each command, works its answer out from the distributions' formulas with
mpmath, and says where a page's answer differs; with --write it puts the answers into the pages.
tst_help_examples then runs every example through the real zevira-calc.

    /usr/bin/python3 tests/help/make_help_answers.py [--write]
"""

import glob
import html
import os
import re
import shlex
import sys
from decimal import ROUND_HALF_EVEN, Decimal

import mpmath as mp

mp.mp.dps = 50
HELP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "help")
EXAMPLE = re.compile(
    r'(<code class="calc">)([^<]*)(</code>\s+gives\s+<code class="answer">)([^<]*)(</code>)')
INF = mp.inf


class Continuous:
    discrete = False

    def __init__(self, cdf, lo, hi, mean, var, sf=None):
        self.cdf, self.lo, self.hi, self.mean, self.var = cdf, lo, hi, mean, var
        # The upper tail where it is known as a tail: 1 - P(X <= x) loses a tiny one.
        self.sf = sf

    def le(self, x):
        if x <= self.lo:
            return mp.mpf(0)
        if x >= self.hi:
            return mp.mpf(1)
        return self.cdf(mp.mpf(x))

    lt = le

    def gt(self, x):
        if self.sf is None or x <= self.lo or x >= self.hi:
            return 1 - self.le(x)
        return self.sf(mp.mpf(x))

    def point(self, x):
        return mp.mpf(0)


class Discrete:
    discrete = True

    def __init__(self, pmf, lo, hi, mean, var):
        self.pmf, self.lo, self.hi, self.mean, self.var = pmf, lo, hi, mean, var

    def le(self, x):
        top = mp.floor(x)
        if top < self.lo:
            return mp.mpf(0)
        if top >= self.hi:
            return mp.mpf(1)
        return mp.fsum(self.pmf(k) for k in range(int(self.lo), int(top) + 1))

    def lt(self, x):
        return self.le(mp.ceil(x) - 1)

    def point(self, x):
        x = mp.mpf(x)
        if x != mp.floor(x) or x < self.lo or x > self.hi:
            return mp.mpf(0)
        return self.pmf(int(x))


def reg_beta(a, b, x):
    return mp.betainc(a, b, 0, x, regularized=True)


def reg_gamma(a, x):
    return mp.gammainc(a, 0, x, regularized=True)


def student(p):
    nu = p["df"]

    def cdf(x):
        tail = reg_beta(nu / 2, mp.mpf(1) / 2, nu / (nu + x * x)) / 2
        return 1 - tail if x > 0 else tail

    mean = mp.mpf(0) if nu > 1 else None
    var = nu / (nu - 2) if nu > 2 else (INF if nu > 1 else None)
    return Continuous(cdf, -INF, INF, mean, var)


def fisher(p):
    d1, d2 = p["df1"], p["df2"]
    mean = d2 / (d2 - 2) if d2 > 2 else None
    if d2 > 4:
        var = 2 * d2**2 * (d1 + d2 - 2) / (d1 * (d2 - 2) ** 2 * (d2 - 4))
    else:
        var = INF if d2 > 2 else None
    return Continuous(lambda x: reg_beta(d1 / 2, d2 / 2, d1 * x / (d1 * x + d2)), 0, INF, mean,
                      var)


def rows(p):
    return {
        "normal": lambda: Continuous(lambda x: mp.ncdf(x, p["mean"], p["sd"]), -INF, INF,
                                     p["mean"], p["sd"] ** 2,
                                     lambda x: mp.ncdf(-(x - p["mean"]) / p["sd"])),
        "binomial": lambda: Discrete(
            lambda k: mp.binomial(p["n"], k) * p["p"] ** k * (1 - p["p"]) ** (p["n"] - k), 0,
            p["n"], p["n"] * p["p"], p["n"] * p["p"] * (1 - p["p"])),
        "poisson": lambda: Discrete(lambda k: mp.exp(-p["mean"]) * p["mean"] ** k / mp.factorial(k),
                                    0, INF, p["mean"], p["mean"]),
        "t": lambda: student(p),
        "chisq": lambda: Continuous(lambda x: reg_gamma(p["df"] / 2, x / 2), 0, INF, p["df"],
                                    2 * p["df"]),
        "f": lambda: fisher(p),
        "exponential": lambda: Continuous(lambda x: -mp.expm1(-p["rate"] * x), 0, INF,
                                          1 / p["rate"], 1 / p["rate"] ** 2),
        "uniform": lambda: Continuous(lambda x: (x - p["lower"]) / (p["upper"] - p["lower"]),
                                      p["lower"], p["upper"], (p["lower"] + p["upper"]) / 2,
                                      (p["upper"] - p["lower"]) ** 2 / 12),
        "gamma": lambda: Continuous(lambda x: reg_gamma(p["shape"], x / p["scale"]), 0, INF,
                                    p["shape"] * p["scale"], p["shape"] * p["scale"] ** 2),
        "beta": lambda: Continuous(
            lambda x: reg_beta(p["alpha"], p["beta"], x), 0, 1, p["alpha"] / (p["alpha"] + p["beta"]),
            p["alpha"] * p["beta"] / ((p["alpha"] + p["beta"]) ** 2 * (p["alpha"] + p["beta"] + 1))),
        "lognormal": lambda: Continuous(
            lambda x: mp.ncdf((mp.log(x) - p["meanlog"]) / p["sdlog"]), 0, INF,
            mp.exp(p["meanlog"] + p["sdlog"] ** 2 / 2),
            mp.expm1(p["sdlog"] ** 2) * mp.exp(2 * p["meanlog"] + p["sdlog"] ** 2)),
        "geometric": lambda: Discrete(lambda k: (1 - p["p"]) ** (k - 1) * p["p"], 1, INF,
                                      1 / p["p"], (1 - p["p"]) / p["p"] ** 2),
        "negbinomial": lambda: Discrete(
            lambda k: mp.gamma(k + p["r"]) / (mp.factorial(k) * mp.gamma(p["r"]))
            * p["p"] ** p["r"] * (1 - p["p"]) ** k, 0, INF,
            p["r"] * (1 - p["p"]) / p["p"], p["r"] * (1 - p["p"]) / p["p"] ** 2),
        "hypergeometric": lambda: Discrete(
            lambda k: mp.binomial(p["K"], k) * mp.binomial(p["N"] - p["K"], p["n"] - k)
            / mp.binomial(p["N"], p["n"]), max(0, p["n"] + p["K"] - p["N"]), min(p["n"], p["K"]),
            p["n"] * p["K"] / p["N"],
            p["n"] * p["K"] / p["N"] * (1 - p["K"] / p["N"]) * (p["N"] - p["n"]) / (p["N"] - 1)),
    }


DEFAULTS = {
    "normal": {"mean": 0, "sd": 1}, "binomial": {"n": 10, "p": 0.5}, "poisson": {"mean": 1},
    "t": {"df": 10}, "chisq": {"df": 5}, "f": {"df1": 5, "df2": 10}, "exponential": {"rate": 1},
    "uniform": {"lower": 0, "upper": 1}, "gamma": {"shape": 2, "scale": 1},
    "beta": {"alpha": 2, "beta": 2}, "lognormal": {"meanlog": 0, "sdlog": 1},
    "geometric": {"p": 0.5}, "negbinomial": {"r": 5, "p": 0.5},
    "hypergeometric": {"N": 50, "K": 10, "n": 5},
}


def fixed(value, decimals):
    scaled = value * mp.mpf(10) ** decimals
    if abs(scaled - mp.floor(scaled) - mp.mpf(1) / 2) < mp.mpf(10) ** -20:
        raise ValueError("the answer %s lies on a rounding tie" % mp.nstr(value, 30))
    rounded = Decimal(mp.nstr(value, 60, strip_zeros=False)).quantize(
        Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_EVEN)
    return format(rounded, "f")


def shown(value, decimals):
    text = fixed(value, decimals)
    if value != 0 and not re.search("[1-9]", text):
        exponent = int(mp.floor(mp.log10(abs(value))))
        mantissa = value / mp.mpf(10) ** exponent
        text = "%se%d" % (fixed(mantissa, decimals), exponent)
    return text


def moment(value, decimals):
    if value is None:
        return "undefined"
    if value == INF:
        return "infinite"
    return shown(value, decimals)


def solve(f, target, lo, hi):
    """x with f(x) = target for an increasing f, by bisection to far below the shown digits."""
    lo = mp.mpf(-1e6) if lo == -INF else mp.mpf(lo)
    hi = mp.mpf(1e6) if hi == INF else mp.mpf(hi)
    for _ in range(300):
        mid = (lo + hi) / 2
        if f(mid) < target:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def bound(dist, op, p):
    """The bound of a one-bound range P(X op x) = p."""
    if not dist.discrete:
        if op in ("<", "<="):
            return solve(dist.le, p, dist.lo, dist.hi), False
        return solve(lambda x: -(1 - dist.le(x)), -p, dist.lo, dist.hi), False
    if op in ("<", "<="):
        k = int(dist.lo)
        measure = dist.le if op == "<=" else dist.lt
        while measure(k) < p:
            k += 1
        return k, True
    measure = (lambda k: 1 - dist.le(k)) if op == ">" else (lambda k: 1 - dist.lt(k))
    k = int(dist.lo) - 1
    while measure(k + 1) >= p:
        k += 1
    return k, True


def below(dist, op, a):
    return dist.lt(a) if op == "<" else dist.le(a)


def above(dist, op, b):
    if not dist.discrete:
        return dist.gt(b)
    return 1 - (dist.le(b) if op == ">" else dist.lt(b))


def probability(dist, inner):
    m = re.fullmatch(r"X(<=|<|>=|>|=)([^<>=|]+)", inner)
    if m:
        op, a = m.group(1), arithmetic(m.group(2))
        if op == "=":
            return dist.point(a)
        return below(dist, op, a) if op in ("<", "<=") else above(dist, op, a)
    m = re.fullmatch(r"([-\d.e]+)(<=|<)X(<=|<)([-\d.e]+)", inner)
    if m:
        a, b = mp.mpf(m.group(1)), mp.mpf(m.group(4))
        lower = dist.le(a) if m.group(2) == "<" else dist.lt(a)
        return max(mp.mpf(0), below(dist, m.group(3), b) - lower)
    m = re.fullmatch(r"X(<=|<)([-\d.e]+)\|X(>=|>)([-\d.e]+)", inner)
    if m:
        total = below(dist, m.group(1), mp.mpf(m.group(2))) + above(dist, m.group(3),
                                                                     mp.mpf(m.group(4)))
        return min(mp.mpf(1), total)
    raise ValueError("a question this script does not read: " + inner)


def answer(command):
    words = shlex.split(html.unescape(command))
    assert words[0] == "zevira-calc", command
    words = words[1:]
    decimals, moments = 7, False
    if "--classic" in words:
        words.remove("--classic")
        # The classic binomial and Poisson sums are exact; the classic normal formulas are
        # approximations, which no exact reference gives.
        if "normal" in words:
            raise ValueError("no reference for a classic normal answer: " + command)
    if "--decimals" in words:
        at = words.index("--decimals")
        decimals = int(words[at + 1])
        del words[at:at + 2]
    if "--moments" in words:
        words.remove("--moments")
        moments = True
    name, words = words[0], words[1:]
    params = {k: mp.mpf(v) for k, v in DEFAULTS[name].items()}
    question = None
    for word in words:
        if word.startswith("P("):
            question = word
        else:
            key, value = word.split("=")
            assert key in params, word
            params[key] = arithmetic(value)
    dist = rows(params)[name]()
    if moments:
        sd = None if dist.var is None else (INF if dist.var == INF else mp.sqrt(dist.var))
        return "mean=%s variance=%s sd=%s" % (moment(dist.mean, decimals),
                                              moment(dist.var, decimals), moment(sd, decimals))
    q = question.replace(" ", "")
    m = re.fullmatch(r"P\((.*)\)=([\d.e-]+)", q)
    if not m:
        return shown(probability(dist, q[2:-1]), decimals)
    inner, p = m.group(1), mp.mpf(m.group(2))
    one = re.fullmatch(r"X(<=|<|>=|>)x", inner)
    if one:
        value, whole = bound(dist, one.group(1), p)
        return str(value) if whole else shown(value, decimals)
    fixed_a = re.fullmatch(r"([-\d.e]+)(<=|<)X(<=|<)x", inner)
    if fixed_a and not dist.discrete:
        below_a = dist.le(mp.mpf(fixed_a.group(1)))
        return shown(solve(dist.le, p + below_a, mp.mpf(fixed_a.group(1)), dist.hi), decimals)
    raise ValueError("a bound question this script does not solve: " + question)


def arithmetic(text):
    """A parameter as the pages write it: a number, or arithmetic of the program's kind
    (^ for powers, % after a number, pi, e, sqrt, exp, ln, log10, abs), worked out by mpmath."""
    if re.fullmatch(r"[-+]?[\d.]+(e[-+]?\d+)?", text):
        return mp.mpf(text)
    names = {"sqrt": mp.sqrt, "exp": mp.exp, "ln": mp.log, "log10": mp.log10, "abs": abs,
             "pi": +mp.pi, "e": +mp.e}
    assert re.fullmatch(r"[\d.+\-*/^%() a-z0-9]+", text), text
    python = re.sub(r"(\d+(\.\d*)?)", r"mp.mpf('\1')", text).replace("^", "**")
    python = python.replace("%", "/100")
    return mp.mpf(eval(python, {"__builtins__": {}, "mp": mp, **names}))


def main():
    write = "--write" in sys.argv[1:]
    wrong = 0
    count = 0
    unread = []  # examples this script cannot work out: they are left as the page has them
    for path in sorted(glob.glob(os.path.join(HELP, "*.html"))):
        text = open(path, encoding="utf-8").read()

        def fill(m):
            nonlocal wrong, count
            count += 1
            try:
                expected = html.escape(answer(m.group(2)), quote=False)
            except (ValueError, AssertionError, KeyError) as why:
                unread.append("%s: %s (%s)" % (os.path.basename(path), html.unescape(m.group(2)),
                                               why))
                return m.group(0)
            if expected != m.group(4):
                wrong += 1
                print("%s: %s gives %s, the page says %s" % (
                    os.path.basename(path), html.unescape(m.group(2)), expected, m.group(4)))
            return m.group(1) + m.group(2) + m.group(3) + expected + m.group(5)

        new = EXAMPLE.sub(fill, text)
        if write and new != text:
            open(path, "w", encoding="utf-8").write(new)
    for line in unread:
        print("not worked out here: " + line)
    print("%d examples, %d %s, %d not worked out here" % (
        count, wrong, "written" if write else "differ", len(unread)))
    return 1 if wrong and not write else 0


if __name__ == "__main__":
    sys.exit(main())
