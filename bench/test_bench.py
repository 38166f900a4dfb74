#!/usr/bin/env python3
"""Checks of the benchmark tools, whose faults would make the figures lie: a launcher
that reports a parent's memory or a wrong status, a floor that writes the wrong amount,
a reference that writes a different file, inputs that are not what they claim.

    test_bench.py --launch BENCH_LAUNCH --floor BENCH_IO_FLOOR --reference BENCH_STDIO_REFERENCE
"""

import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate  # noqa: E402
import generate_lines  # noqa: E402

TOOLS = {}


def launch(*command, directory=None, stdin_file=None):
    args = [TOOLS["launch"]]
    if directory:
        args += ["-C", directory]
    if stdin_file:
        args += ["-i", stdin_file]
    result = subprocess.run(args + ["--", *command], capture_output=True, text=True, check=True)
    match = re.fullmatch(r"wall_seconds=(\S+) peak_rss_kib=(\d+) status=(\d+)\n", result.stdout)
    if not match:
        raise AssertionError(f"launcher printed {result.stdout!r}")
    return float(match[1]), int(match[2]), int(match[3])


class LaunchTest(unittest.TestCase):
    def test_exit_status_and_signal(self):
        for script, status in [("exit 0", 0), ("exit 3", 3), ("kill -9 $$", 128 + 9)]:
            with self.subTest(script=script):
                self.assertEqual(launch("sh", "-c", script)[2], status)

    def test_directory_and_standard_input(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "in.txt"), "w") as f:
                f.write("typed\n")
            launch("sh", "-c", "cat > copy.txt", directory=d, stdin_file=os.path.join(d, "in.txt"))
            with open(os.path.join(d, "copy.txt")) as f:
                self.assertEqual(f.read(), "typed\n")

    def test_peak_rss_is_the_childs_own(self):
        # This process grows well past the sizes measured; none of that may show up in
        # the child's figure, while a child that grows must show its growth.
        ballast = bytearray(256 << 20)
        for i in range(0, len(ballast), 4096):
            ballast[i] = 1
        small = launch("true")[1]
        self.assertLess(small, 32 << 10)
        big = launch(sys.executable, "-c", "b = bytearray(96 << 20)\nfor i in range(0, len(b), 4096): b[i] = 1")[1]
        self.assertGreater(big, 96 << 10)
        self.assertLess(big, 200 << 10)
        del ballast


class IoFloorTest(unittest.TestCase):
    def test_writes_exactly_the_bytes_asked(self):
        with tempfile.TemporaryDirectory() as d:
            source = os.path.join(d, "in.s2p")
            with open(source, "wb") as f:
                f.write(b"x" * 100_000)
            for size in [0, 1, 65536, 200_001]:
                with self.subTest(size=size):
                    target = os.path.join(d, "out")
                    subprocess.run([TOOLS["floor"], source, target, str(size)], check=True)
                    self.assertEqual(os.path.getsize(target), size)

    def test_pages_of_the_points_are_touched(self):
        # Every page of the memory asked for becomes resident: the peak grows by the
        # 32 MiB. The kernel counts resident pages per processor in batches, so the peak
        # is exact to a few hundred KiB only, and a sanitizer build adds its shadow of
        # the block.
        with tempfile.TemporaryDirectory() as d:
            source = os.path.join(d, "in.s2p")
            with open(source, "wb") as f:
                f.write(b"x" * 1000)
            target = os.path.join(d, "out")
            plain = launch(TOOLS["floor"], source, target, "1000")[1]
            with_pages = launch(TOOLS["floor"], source, target, "1000", str(32 << 20))[1]
            self.assertGreater(with_pages - plain, 31 << 10)
            self.assertLess(with_pages - plain, 48 << 10)


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode()


class StdioReferenceTest(unittest.TestCase):
    """The reference must write quorvel's file shape, or the timing compares unlike work."""

    CASES = [
        # A one-port file in MHz: the 170 after -170 is unwrapped to -190.
        ("load.s1p", ["50"],
         "! one-port load\n# MHz S MA R 50\n100 0.5 -170\n200 0.4 170\n",
         [".SUBCKT load 1 2 ", "* one-port load", "* MHz S MA R 50", "* Z1=50.000000", "",
          "R1N 1 10 -5.000000e+001", "R1P 10 11 1.000000e+002", "",
          "*S11 FREQ MAG PHASE", "E11 11 2 FREQ {V(10,2)}= MAG",
          "+( 1.000000e+008, 5.000000e-001,-1.700000e+002)",
          "+( 2.000000e+008, 4.000000e-001,-1.900000e+002)", "", ".ENDS"]),
        # Two ports: the file's order is S11 S21 S12 S22; RI values are written as read.
        ("amp.s2p", ["50", "75"],
         "# GHz S RI R 50\n1.5 0.1 250 0.2 0 0.3 -0 1e-5 1e100\n",
         [".SUBCKT amp 1 2 3 ", "* GHz S RI R 50", "* Z1=50.000000 Z2=75.000000", "",
          "R1N 1 10 -5.000000e+001", "R1P 10 11 1.000000e+002",
          "R2N 2 20 -7.500000e+001", "R2P 20 21 1.500000e+002", "",
          "*S11 FREQ REAL IMAG", "E11 11 12 FREQ {V(10,3)}= R_I",
          "+( 1.500000e+009, 1.000000e-001, 2.500000e+002)", "",
          "*S12 FREQ REAL IMAG", "E12 12 3 FREQ {V(20,3)}= R_I",
          "+( 1.500000e+009, 3.000000e-001, 0.000000e+000)", "",
          "*S21 FREQ REAL IMAG", "E21 21 22 FREQ {V(10,3)}= R_I",
          "+( 1.500000e+009, 2.000000e-001, 0.000000e+000)", "",
          "*S22 FREQ REAL IMAG", "E22 22 3 FREQ {V(20,3)}= R_I",
          "+( 1.500000e+009, 1.000000e-005, 1.000000e+100)", "", ".ENDS"]),
    ]

    def test_library_file(self):
        for name, impedances, source, expected in self.CASES:
            with self.subTest(name=name), tempfile.TemporaryDirectory() as d:
                with open(os.path.join(d, name), "w") as f:
                    f.write(source)
                output = os.path.splitext(name)[0] + ".lib"
                subprocess.run([TOOLS["reference"], name, output, *impedances], cwd=d, check=True,
                               stdout=subprocess.DEVNULL)
                with open(os.path.join(d, output), "rb") as f:
                    self.assertEqual(f.read(), crlf(expected))


class GenerateTest(unittest.TestCase):
    # The figures of one machine are compared with another's only if the inputs are
    # the same bytes; a change to the generator must change these on purpose.
    DIGESTS = {
        "max.s8p": "8dc85b087dd647d0",
        "channel.s16p": "9c0b4cd100f89b88",
        "wide.s2p": "bb26e84f4b9cb807",
        "small.s2p": "03be089a822b8727",
        "long.s2p": "17b1fa4aa76ca28f",
    }

    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.files = generate.generate(cls.directory.name)
        cls.parsed = {}

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def test_same_bytes_everywhere(self):
        self.assertEqual({name: digest[:16] for name, (_, digest) in self.files.items()}, self.DIGESTS)

    def records(self, name, ports):
        """Every record's numbers, with the lines it took, from the data section; each
        file is parsed once for all the tests."""
        if name not in self.parsed:
            self.parsed[name] = self.parse(name, ports)
        return self.parsed[name]

    def parse(self, name, ports):
        with open(os.path.join(self.directory.name, name)) as f:
            lines = [line for line in f.read().split("\n") if line and line[0] not in "!#"]
        per_record = 1 + 2 * ports * ports
        records, current, taken = [], [], []
        for line in lines:
            current += [float(word) for word in line.split()]
            taken.append(line)
            if len(current) >= per_record:
                self.assertEqual(len(current), per_record)
                records.append((current, taken))
                current, taken = [], []
        self.assertEqual(current, [])
        return records

    def test_layout_and_values(self):
        for name, ports, points in [("max.s8p", 8, 8200), ("channel.s16p", 16, 2000), ("wide.s2p", 2, 8200),
                                    ("small.s2p", 2, 201), ("long.s2p", 2, 100_000)]:
            with self.subTest(name=name):
                records = self.records(name, ports)
                self.assertEqual(len(records), points)
                frequencies = [numbers[0] for numbers, _ in records]
                self.assertTrue(all(a < b for a, b in zip(frequencies, frequencies[1:])))
                if ports > 2:
                    for numbers, lines in records:
                        # Each matrix row on lines of its own, 4 pairs to a line; only
                        # the first line of a record starts with the frequency.
                        self.assertEqual([len(line.split()) for line in lines], [9] + [8] * (ports * ports // 4 - 1))
                        self.assertTrue(all(line.startswith(" ") for line in lines[1:]))

    def test_angles_take_unwrapping_steps(self):
        records = self.records("max.s8p", 8)
        for cell in range(64):
            angles = [numbers[2 + 2 * cell] for numbers, _ in records]
            self.assertTrue(all(-180 < a <= 180 for a in angles))
            steps = sum(1 for a, b in zip(angles, angles[1:]) if abs(b - a) > 180)
            self.assertGreater(steps, 5, f"cell {cell}")


class LinesTest(unittest.TestCase):
    """The rational fit's inputs must be what a physical line gives, or the fit's figures
    say nothing: reciprocal, passive and, for the coupled lines, with the crosstalk named."""

    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.matrices = {}
        for name, ports, write in [("line.s2p", 2, generate_lines.write_line),
                                   ("lines.s8p", 8, generate_lines.write_coupled_lines)]:
            path = os.path.join(cls.directory.name, name)
            write(path)
            with open(path) as f:
                numbers = [float(word) for line in f if line[0] not in "!#" for word in line.split()]
            per_record = 1 + 2 * ports * ports
            cls.matrices[name] = [
                (numbers[r], [complex(numbers[r + 1 + 2 * k], numbers[r + 2 + 2 * k]) for k in range(ports * ports)])
                for r in range(0, len(numbers), per_record)]

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def test_reciprocal_and_passive(self):
        for name, ports in [("line.s2p", 2), ("lines.s8p", 8)]:
            with self.subTest(name=name):
                points = self.matrices[name]
                self.assertEqual(len(points), generate_lines.POINTS)
                self.assertTrue(all(a[0] < b[0] for a, b in zip(points, points[1:])))
                for _, s in points:
                    for i in range(ports):
                        # What goes in at a port comes out at the ports or is lost.
                        self.assertLess(sum(abs(s[j * ports + i]) ** 2 for j in range(ports)), 1.0)
                        for j in range(i):
                            self.assertAlmostEqual(s[i * ports + j], s[j * ports + i], delta=1e-8)

    def test_crosstalk_of_the_coupled_lines(self):
        # Neighbours at the near and the far end peak near -38 dB; a line two away is
        # coupled only through its neighbour.
        points = self.matrices["lines.s8p"]
        peak = {pair: 20 * math.log10(max(abs(s[pair[0] * 8 + pair[1]]) for _, s in points))
                for pair in [(0, 1), (0, 5), (0, 2)]}
        self.assertTrue(-40 < peak[(0, 1)] < -36, peak)
        self.assertTrue(-40 < peak[(0, 5)] < -36, peak)
        self.assertLess(peak[(0, 2)], -60, peak)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--launch", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--reference", required=True)
    args, rest = parser.parse_known_args()
    TOOLS.update(launch=args.launch, floor=args.floor, reference=args.reference)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
