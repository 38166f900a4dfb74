#!/usr/bin/env python3
"""Writes the benchmark inputs: realistic Touchstone files, the same bytes on every run.

    max.s8p       8 ports, 8200 records, MA, GHz: each matrix row starts a new line
                  and a line holds at most 4 pairs, as network analysers write 8-port
                  files
    channel.s16p  16 ports, 2000 records, MA, GHz, laid out as max.s8p: a backplane
                  channel of four differential pairs, about as many numbers as max.s8p
    wide.s2p      2 ports, 8200 records, DB, MHz: one record per line
    small.s2p     2 ports, 201 records, RI, GHz: the small file whose cost should be
                  the cost of starting a process
    long.s2p      2 ports, 100000 records, MA, GHz: a sweep longer than any fixed
                  record would hold, whose memory should follow the data

Every value is computed in integers (magnitudes in units of 1e-9, angles in
micro-degrees) and printed with integer formatting, so the bytes do not depend on the
host's floating-point library. Angles fall by a steady delay per point, wrapped into
(-180, 180], so the phase unwrapping of the converter takes many 360-degree steps.

Usage: generate.py OUTPUT_DIRECTORY
"""

import concurrent.futures
import hashlib
import os
import sys

MASK64 = (1 << 64) - 1


def splitmix64(x):
    """One step of splitmix64: a well-mixed 64-bit value from any 64-bit input."""
    x = (x + 0x9E3779B97F4A7C15) & MASK64
    x = ((x ^ (x >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
    x = ((x ^ (x >> 27)) * 0x94D049BB133111EB) & MASK64
    return x ^ (x >> 31)


def noise(seed, k, spread):
    """A value in [-spread, spread], fixed by (seed, k)."""
    return splitmix64((seed << 20) ^ k) % (2 * spread + 1) - spread


def fixed(value, decimals):
    """Integer `value` in units of 10**-decimals, as a decimal text."""
    sign = "-" if value < 0 else ""
    whole, fraction = divmod(abs(value), 10 ** decimals)
    return f"{sign}{whole}.{fraction:0{decimals}d}"


MICRO = 1_000_000
HALF_TURN = 180 * MICRO
TURN = 360 * MICRO


def wrap_angle(micro_degrees):
    """Into (-180, 180] degrees."""
    a = micro_degrees % TURN
    return a - TURN if a > HALF_TURN else a


class Parameter:
    """One S-parameter's smooth shape over the points, with a little noise."""

    def __init__(self, row, column, ports, points):
        seed = row * 16 + column
        self.seed = seed
        h = splitmix64(seed)
        through = abs(row - column) == 1 and min(row, column) % 2 == 1
        if row == column:            # reflection: small, slowly turning
            self.start = 40_000_000 + h % 200_000_000
            self.end = self.start + 150_000_000
            self.rate = 300_000 + h % 2_700_000
        elif through:                # transmission through a delay line: fast turning
            self.start = 980_000_000 - h % 20_000_000
            self.end = 450_000_000 + h % 100_000_000
            self.rate = 5_000_000 + h % 35_000_000
        else:                        # crosstalk: tiny
            self.start = 100_000 + h % 2_000_000
            self.end = self.start * 20
            self.rate = 1_000_000 + h % 20_000_000
        self.phase0 = (h >> 32) % TURN - HALF_TURN
        self.points = points

    def magnitude(self, k):
        """Units of 1e-9, kept inside (0, 1)."""
        base = self.start + (self.end - self.start) * k // self.points
        value = base + noise(self.seed, k, base // 100)
        return max(1, min(value, 999_999_999))

    def angle(self, k):
        """Micro-degrees in (-180, 180]."""
        return wrap_angle(self.phase0 - self.rate * k + noise(self.seed + 977, k, 500_000))


def write_many_ports(path, ports, points, title, row_note):
    grid = [[Parameter(r, c, ports, points) for c in range(1, ports + 1)]
            for r in range(1, ports + 1)]
    with open(path, "w", newline="\n") as f:
        f.write(f"! {title}\n")
        f.write("! generated for the benchmarks: smooth magnitudes, drifting phases\n")
        f.write("# GHz S MA R 50\n")
        last = f"1{ports}" if ports < 10 else f"1_{ports}"
        f.write(f"! freq  magS11 angS11 ... magS{last} angS{last} ({row_note})\n")
        for k in range(points):
            frequency = fixed(10_000 + 5_000 * k, 6)   # kHz steps, written in GHz
            for r in range(ports):
                pairs = [f"{fixed(p.magnitude(k), 9)} {fixed(p.angle(k), 6)}" for p in grid[r]]
                for start in range(0, ports, 4):
                    lead = f"{frequency:<10}" if r == 0 and start == 0 else " " * 10
                    f.write(lead + " " + " ".join(pairs[start:start + 4]) + "\n")


def write_two_port(path, points, data_format, unit):
    # The file's order is S11 S21 S12 S22.
    order = [(1, 1), (2, 1), (1, 2), (2, 2)]
    params = [Parameter(r, c, 2, points) for r, c in order]
    with open(path, "w", newline="\n") as f:
        f.write(f"! 2-port amplifier, {points} points\n")
        f.write(f"# {unit} S {data_format} R 50\n")
        for k in range(points):
            if unit == "MHz":
                fields = [fixed(10_000 + 5_000 * k, 3)]          # kHz steps, in MHz
            elif points <= 1000:
                fields = [fixed(10_000 + 200_000 * k, 6)]        # kHz steps, in GHz
            else:
                fields = [fixed(10_000 + 500 * k, 6)]            # kHz steps, in GHz
            for p in params:
                m, a = p.magnitude(k), p.angle(k)
                if data_format == "DB":
                    # 20 log10 of the magnitude would need the float library; a
                    # piecewise-linear stand-in keeps the bytes fixed and the values sane.
                    fields += [fixed(-(1_000_000_000 - m) * 60 // 1000, 6), fixed(a, 6)]
                elif data_format == "RI":
                    # Real and imaginary parts from the magnitude and a quarter-turn sector.
                    quarter = (a + HALF_TURN) * 4 // TURN
                    share = ((a + HALF_TURN) % (TURN // 4)) * 1000 // (TURN // 4)
                    re, im = m * (1000 - share) // 1000, m * share // 1000
                    re, im = [(re, im), (-im, re), (-re, -im), (im, -re)][quarter % 4]
                    fields += [fixed(re, 9), fixed(im, 9)]
                else:
                    fields += [fixed(m, 9), fixed(a, 6)]
            f.write(" ".join(fields) + "\n")


def write_max_s8p(path):
    write_many_ports(path, 8, 8200, "8-port backplane channel, 10 MHz to 41 GHz", "one row per pair of lines")


def write_channel_s16p(path):
    write_many_ports(path, 16, 2000, "16-port backplane channel, four differential pairs, 10 MHz to 10 GHz",
                     "one row per four lines")


FILES = {
    "max.s8p": write_max_s8p,
    "channel.s16p": write_channel_s16p,
    "wide.s2p": lambda path: write_two_port(path, 8200, "DB", "MHz"),
    "small.s2p": lambda path: write_two_port(path, 201, "RI", "GHz"),
    "long.s2p": lambda path: write_two_port(path, 100_000, "MA", "GHz"),
}


def write_one(directory, name):
    """Writes one input; returns its size and sha256."""
    path = os.path.join(directory, name)
    FILES[name](path)
    with open(path, "rb") as f:
        data = f.read()
    return len(data), hashlib.sha256(data).hexdigest()


def generate(directory):
    """Writes every input into `directory`; returns {name: (size, sha256)}.

    Each file is written by a process of its own: the bytes do not depend on it, and the
    wall time is that of the largest file instead of the sum."""
    os.makedirs(directory, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor(max_workers=len(FILES)) as pool:
        written = {name: pool.submit(write_one, directory, name) for name in FILES}
        return {name: future.result() for name, future in written.items()}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for name, (size, digest) in generate(sys.argv[1]).items():
        print(f"{name:12} {size:>10} bytes  sha256 {digest[:16]}")


if __name__ == "__main__":
    main()
