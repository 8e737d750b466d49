# SPDX-License-Identifier: GPL-3.0-or-later
# Writes tests/core/integer_operations_cases.inc: the expected answers of the helper's
# integer operations from Python's big integers and sympy, an oracle independent of GMP.
# Usage: python3 tests/core/oracles/integer_operations_table.py > tests/core/integer_operations_cases.inc
import sys, math, itertools
from sympy import factorint, nextprime, n_order
sys.set_int_max_str_digits(0)
big = 3**200
vals = [0, 1, -1, 7, -12, 2**64, -(2**127 - 1), big, -(10**150 + 37)]
mods = [1, 7, 2**89 - 1, big + 2]
rows = []
def row(op, a, b, n, out): rows.append((op, str(a), "" if b is None else str(b), "" if n is None else str(n), out))
for a, b in itertools.product(vals[:7] + [big], repeat=2):
    row("Sum", a, b, None, str(a + b)); row("Difference", a, b, None, str(a - b)); row("Product", a, b, None, str(a * b))
    row("Gcd", a, b, None, str(math.gcd(a, b)))
for a, b, n in [(5, 9, 1), (-10, 1, 7), (3, 10, 7), (big, -(2**64), 2**89 - 1), (-(10**150 + 37), big, big + 2), (0, 0, 7)]:
    row("Sum", a, b, n, str((a + b) % n)); row("Difference", a, b, n, str((a - b) % n)); row("Product", a, b, n, str((a * b) % n))
for a, b in [(2, 100), (-3, 5), (0, 0), (0, 5), (1, -5), (-1, -3), (-1, 4), (10, 0), (7, 300), (-2, 63), (big, 3), (-(2**64), 2)]:
    row("Power", a, b, None, str(a ** b) if b >= 0 else str(int(a ** b)))
for a, b, n in [(2, 10, 1000), (3, -2, 7), (-2, 3, 7), (big, big, 2**89 - 1), (5, 0, 1), (0, 0, 7)]:
    row("Power", a, b, n, str(pow(a, b, n)))
for x, n in [(3, 7), (2, 7), (1, 1), (5, 1), (-1, 7), (10, 7), (3, 1000000007), (2, 2**89 - 1), (3, 2**64 + 1), (7, 1000), (3, 2**20), (2, 3 * 5**4 * 7**2)]:
    row("Order", x, None, n, str(n_order(x % n, n) if n > 1 else 1))
for m in [1, 2, 360, 2**64, 2**64 + 1, (2**61 - 1) * (2**89 - 1), 1000000007**3 * 2, 600851475143, 2**128 + 1]:
    f = factorint(m)
    row("Factor", m, None, None, " ".join(str(p) for p in sorted(f) for _ in range(f[p])))
for m in [-5, 0, 1, 2, 13, 2**64 - 59, 2**64, 2**127, 10**100]:
    row("NextPrime", m, None, None, str(nextprime(m) if m >= 2 else 2))
def lit(s): return 'u"' + s + '"'
for op, a, b, n, out in rows:
    print("        {%s, %s, %s, %s, %s}," % ("IntegerOp::" + op, lit(a), lit(b), lit(n), lit(out)))
