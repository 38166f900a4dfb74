#!/usr/bin/env python3
"""Writes the rational fit's benchmark inputs: transmission lines computed from the
telegrapher's equations, so that the data are causal and a rational model fits them.

    line.s2p    one lossy line, 2 ports, 8200 points from 2.5 MHz to 20.5 GHz, RI
    lines.s8p   four coupled lossy lines side by side, 8 ports (1 to 4 at the near end,
                5 to 8 at the far end), the same points, RI; each matrix row starts a
                line and a line holds at most 4 pairs, as network analysers write

The loss depends on frequency: skin effect R_s sqrt(j f / 1 GHz) in series and a
dielectric whose permittivity follows the wideband Debye (Djordjevic-Sarkar) form, both
causal. The coupling matrices of the four lines are L0 (I + kL A) and C0 (I - kC A) with A
the neighbour matrix of a row of four, so the modes are A's eigenvectors, known in closed
form, and the lines decouple into four scalar modal lines. Both files are referred to
50 ohm.

Usage: generate_lines.py OUTPUT_DIRECTORY
"""

import cmath
import math
import os
import sys

POINTS = 8200
STEP_HZ = 2.5e6
Z_REF = 50.0

L0 = 330e-9          # H/m
C0 = 132e-12         # F/m at the nominal permittivity
R_DC = 5.0           # ohm/m
R_SKIN = 25.0        # ohm/m at 1 GHz
EPS_INF = 3.8
EPS_DELTA = 0.35
EPS_M1, EPS_M2 = 3.0, 12.0
EPS_NOMINAL = 4.1


def permittivity(f):
    """Djordjevic-Sarkar: a constant loss tangent between 10^m1 and 10^m2 rad/s, causal."""
    w = 2.0 * math.pi * f
    w1 = 2.0 * math.pi * 10.0 ** EPS_M1
    w2 = 2.0 * math.pi * 10.0 ** EPS_M2
    return EPS_INF + EPS_DELTA / (EPS_M2 - EPS_M1) * cmath.log10(complex(w2, w) / complex(w1, w))


def modal_line(f, inductance, capacitance, length):
    """S11 and S21 of one line between two 50-ohm references."""
    w = 2.0 * math.pi * f
    z = R_DC + R_SKIN * cmath.sqrt(complex(0.0, f / 1e9)) + 1j * w * inductance
    y = 1j * w * capacitance * permittivity(f) / EPS_NOMINAL
    gamma = cmath.sqrt(z * y)
    if gamma.real < 0.0:
        gamma = -gamma
    zc = cmath.sqrt(z / y)
    if zc.real < 0.0:
        zc = -zc
    rho = (zc - Z_REF) / (zc + Z_REF)
    p = cmath.exp(-gamma * length)
    denominator = 1.0 - rho * rho * p * p
    return rho * (1.0 - p * p) / denominator, p * (1.0 - rho * rho) / denominator


def pair(value):
    return "%.9e %.9e" % (value.real, value.imag)


def write_line(path):
    with open(path, "w", newline="\n") as out:
        out.write("! One lossy transmission line, 10 cm, from the telegrapher's equations\n")
        out.write("# GHz S RI R 50\n")
        for k in range(POINTS):
            f = (k + 1) * STEP_HZ
            s11, s21 = modal_line(f, 1.1 * L0, C0, 0.10)
            out.write("%.6f %s %s %s %s\n" % (f / 1e9, pair(s11), pair(s21), pair(s21), pair(s11)))


def write_coupled_lines(path, k_l=0.0124, k_c=0.0117, length=0.05):
    lines = 4
    modes = range(1, lines + 1)
    # Eigenvectors and eigenvalues of the neighbour matrix of a row of four.
    t = [[math.sqrt(2.0 / (lines + 1)) * math.sin(math.pi * i * m / (lines + 1)) for m in modes]
         for i in modes]
    eigen = [2.0 * math.cos(math.pi * m / (lines + 1)) for m in modes]
    with open(path, "w", newline="\n") as out:
        out.write("! Four coupled lossy transmission lines, 5 cm, from the telegrapher's equations\n")
        out.write("! ports 1 to 4 at the near end, 5 to 8 at the far end\n")
        out.write("# GHz S RI R 50\n")
        for k in range(POINTS):
            f = (k + 1) * STEP_HZ
            modal = [modal_line(f, L0 * (1.0 + k_l * e), C0 * (1.0 - k_c * e), length) for e in eigen]
            s = [[0j] * (2 * lines) for _ in range(2 * lines)]
            for i in range(lines):
                for j in range(lines):
                    reflected = sum(t[i][m] * t[j][m] * modal[m][0] for m in range(lines))
                    through = sum(t[i][m] * t[j][m] * modal[m][1] for m in range(lines))
                    s[i][j] = s[i + lines][j + lines] = reflected
                    s[i + lines][j] = s[i][j + lines] = through
            for row in range(2 * lines):
                head = "%.6f " % (f / 1e9) if row == 0 else ""
                pairs = [pair(s[row][c]) for c in range(2 * lines)]
                out.write(head + " ".join(pairs[:4]) + "\n" + " ".join(pairs[4:]) + "\n")


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(sys.argv[1], exist_ok=True)
    write_line(os.path.join(sys.argv[1], "line.s2p"))
    write_coupled_lines(os.path.join(sys.argv[1], "lines.s8p"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
