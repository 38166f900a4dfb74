#!/usr/bin/env python3
"""Writes netlist/power_table.h, the two tables of the exponent form's fast path:

- 10^q for every q the exponent form can need, each as a 128-bit mantissa P in
  [2^127, 2^128), truncated, with 10^q = (P + d) * 2^g for some 0 <= d < 1 and
  g = floor(q * log2(10)) - 127;
- for every binade [2^b, 2^(b+1)) of the positive doubles, the least 64-bit mantissa
  M (the value being M * 2^(b-63)) that reaches the next power of ten 10^(k+1),
  k = floor(b * log10(2)); 2^64 - 1 when the binade holds no power of ten.

    python3 netlist/power_table.py > netlist/power_table.h

The range: a positive double v lies in [2^b, 2^(b+1)) with b from -1074 to 1023; the
exponent form scales it by 10^(6 - k), k = floor(log10(2^b)) or one more, so q runs
from 6 - 308 to 6 + 324.
"""

import math
from fractions import Fraction

FIRST = 6 - 308
LAST = 6 + 324
FIRST_BINADE = -1074
LAST_BINADE = 1023


def power(q):
    """(P, g) with P = floor(10^q / 2^g), P in [2^127, 2^128)."""
    if q >= 0:
        x = 10 ** q
        g = x.bit_length() - 128
        p = x >> g if g >= 0 else x << -g
    else:
        x = 10 ** -q
        # 10^q = 1 / x lies in (2^-L, 2^(1-L)) with L the bit length of x (not a power of two)
        g = -x.bit_length() - 127
        p = (1 << -g) // x
    assert 1 << 127 <= p < 1 << 128
    # The code computes g as floor(q * log2(10)) - 127 with this shift; it must agree.
    assert (q * 217706 >> 16) - 127 == g, q
    return p, g


def decade_step(b):
    """The least M with M * 2^(b-63) >= 10^(k+1), or 2^64 - 1 past the binade's end."""
    k = b * 78913 >> 18
    assert Fraction(10) ** k <= Fraction(2) ** b < Fraction(10) ** (k + 1), b
    least = math.ceil(Fraction(10) ** (k + 1) / Fraction(2) ** (b - 63))
    return min(least, (1 << 64) - 1)


def main():
    # Two entries a line, each line naming its two.
    print("// Written by netlist/power_table.py; change that script, not this file.")
    print("//")
    print("// POWER_TABLE: 10^q as a truncated 128-bit mantissa, for q from POWER_TABLE_FIRST")
    print("// to POWER_TABLE_LAST: 10^q = (high * 2^64 + low + d) * 2^(floor(q * log2(10)) - 127),")
    print("// 0 <= d < 1.")
    print("// DECADE_TABLE: for the binade [2^b, 2^(b+1)), b from DECADE_TABLE_FIRST, the least")
    print("// mantissa M in [2^63, 2^64) with M * 2^(b-63) >= 10^(floor(b * log10(2)) + 1),")
    print("// or 2^64 - 1 when no power of ten lies in the binade.")
    print("// DECADE_TABLE is worth its 16 KiB: without it 15% of values would need a second 128-bit product.")
    print("#pragma once")
    print()
    print("#include <cstdint>")
    print()
    print(f"inline constexpr int POWER_TABLE_FIRST = {FIRST};")
    print(f"inline constexpr int POWER_TABLE_LAST = {LAST};")
    print()
    print("struct Power128 {")
    print("    std::uint64_t high;")
    print("    std::uint64_t low;")
    print("};")
    print()
    print(f"inline constexpr Power128 POWER_TABLE[{LAST - FIRST + 1}] = {{")
    for first in range(FIRST, LAST + 1, 2):
        qs = range(first, min(first + 2, LAST + 1))
        entries = " ".join(f"{{0x{power(q)[0] >> 64:016x}, 0x{power(q)[0] & ((1 << 64) - 1):016x}}}," for q in qs)
        print(f"    {entries}  // " + ", ".join(f"1e{q}" for q in qs))
    print("};")
    print()
    print(f"inline constexpr int DECADE_TABLE_FIRST = {FIRST_BINADE};")
    print(f"inline constexpr int DECADE_TABLE_LAST = {LAST_BINADE};")
    print()
    print(f"inline constexpr std::uint64_t DECADE_TABLE[{LAST_BINADE - FIRST_BINADE + 1}] = {{")
    for first in range(FIRST_BINADE, LAST_BINADE + 1, 2):
        bs = range(first, min(first + 2, LAST_BINADE + 1))
        entries = " ".join(f"0x{decade_step(b):016x}," for b in bs)
        print(f"    {entries}  // " + ", ".join(f"2^{b}" for b in bs))
    print("};")


if __name__ == "__main__":
    main()
