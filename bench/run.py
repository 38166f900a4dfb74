#!/usr/bin/env python3
"""Times quorvel on the generated inputs against the I/O floor and the stdio reference.

    python3 bench/run.py [--build DIR] [--rounds N] [--no-build] [--before QUORVEL] [--rational]

Builds the Release tree in DIR (default: build-bench at the top of the repository),
writes the inputs into DIR/scratch, then runs, in every round and for every file, the
I/O floor, the stdio reference and quorvel one after another, the order turning from
round to round, so that a slow spell of the machine falls on all three alike (the
reference only where a target compares with it). Every run goes through bench_launch,
which takes the wall time and the peak resident size from wait4. It prints the median
times, the ratios quorvel/floor and quorvel/stdio, the peak resident sizes, with the
empty C++ program's for comparison, and whether each target is met.

It also times the floor once more with the pages of the points: the I/O floor that
first takes, touches and at the end frees as many bytes of fresh memory as quorvel
keeps for the file's points (a pair of 16 bytes for each parameter, a frequency and its
14-character field for each point). What quorvel takes beyond that is its reading of
the numbers and its forming of the rows.

quorvel itself runs in each round as it comes (its threads as many as the cores allow,
sized to the file), with QUORVEL_THREADS=1, 2 and 4, held by taskset to the two cores that
were idle the longest just before (chosen again for each file of each round), and
once more replacing the library that the run before it left (every other run starts
without one). Its figures at each are printed beside the single thread's, whose ratio to
them says what the threads gain in the same run, whatever the machine's load.

With --before, an earlier quorvel binary is timed in the same rounds, and in each round
once more back to back with the single thread, which is held to the median ratio of
those pairs instead of the figures written down below.

With --rational it times quorvel --rational instead, on the transmission lines of
bench/generate_lines.py (line.s2p, 2 ports, and lines.s8p, 8 ports, 8200 points each):
both with every processor the process may use, and lines.s8p once more on two of them.
It prints the median wall time, the peak resident size, the poles and the errors that
quorvel reported, and whether each target is met. Then it fits the lines and every real
file in tests/data whose data are passive once more with bench_fit, which times the fit
and the passivity enforcement apart, and prints both against the enforcement's targets.
"""

import argparse
import os
import math
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import generate  # noqa: E402
import generate_lines  # noqa: E402

# name, port count; every port gets 50 ohms on the command line, so no prompt is asked.
FILES = [("max.s8p", 8), ("channel.s16p", 16), ("wide.s2p", 2), ("small.s2p", 2), ("long.s2p", 2)]
# The ways quorvel runs: (name, QUORVEL_THREADS or None, held to two cores, replacing
# the library of the run before).
VARIANTS = [
    ("quorvel", None, False, False),
    ("1 thread", "1", False, False),
    ("2 threads", "2", False, False),
    ("4 threads", "4", False, False),
    ("2 cores", None, True, False),
    ("replace", None, False, True),
]
TOOLS = ["floor", "pages", "stdio"] + [name for name, _, _, _ in VARIANTS]

# The stdio reference writes the digit names of up to 8 ports; a larger file is neither
# compared with it nor timed against it.
REFERENCE_PORTS = 8

# The targets, each a median ratio of one run or a peak: quorvel/floor at most (with 4
# cores or more), the aim (or None), quorvel/floor at most on two cores (or None), on one
# thread, quorvel/stdio at most (None: not timed against the reference), peak RSS at most
# in MiB on four threads. A file's name as a ratio's limit is that file's ratio in the same
# run. One thread and the
# peaks are held to the figures of the serial binary before the threads
# (bench/README.md): its ratios on one thread, its peaks with 2 MiB more.
TARGETS = {
    "max.s8p": (2.0, 1.7, 3.0, 4.29, 0.06, 10.1 + 2),
    "channel.s16p": ("max.s8p", None, None, "max.s8p", None, 10.1 + 2),
    "wide.s2p": (2.5, None, None, 2.53, 0.12, 2.3 + 2),
    "small.s2p": (1.3, None, None, 1.3, 0.6, 1.2 + 2),
    "long.s2p": (2.0, 1.7, 3.0, 4.35, None, 9.9 + 2),
}
MIB = 1024.0

# The rational rows: file, port count, processors (None: all the process may use), and
# the targets: median seconds at most, the aim (or None), RMS error at most (or None),
# peak RSS at most in MiB (or None).
RATIONAL_RUNS = [
    ("line.s2p", 2, None, (1.0, None, None, None)),
    ("lines.s8p", 8, None, (10.0, 3.0, 2e-4, 200)),
    ("lines.s8p", 8, 2, (60.0, None, 2e-4, 200)),
]
RATIONAL_REPORT = re.compile(rb"Rational model: (\d+) poles, RMS error (\S+), largest error (\S+) at (\S+) Hz\.")

# The rational models: the generated lines, and the real files whose data are passive
# (largest singular value at most 1.05). Enforcement may take at most this many seconds
# beyond the fit on the 8-port lines, and at most the fit's own time on a real file.
LINES_ENFORCEMENT_LIMIT = 10.0
PASSIVE_REAL_FILES = ["Agilent_E5071B.s4p", "Clarity_example.S2P", "EP2C+_Plus25DegC_Unit1.S3P",
                      "designer_wilkinson_splitter.s3p", "hfss_19.2.s8p", "hfss_twoport.s2p", "ro,1.s1p"]
FIT_LINE = re.compile(r"ports (\d+) points (\d+) poles (\d+) rms (\S+) .* time (\S+) s")
PASSIVITY_LINE = re.compile(r"passivity (\S+) data (\S+) at \S+ Hz model (\S+) at \S+ Hz after (\S+) "
                            r"rms (\S+) after (\S+) iterations (\d+) time (\S+) s")


def idle_times():
    """Each core's idle time so far, from /proc/stat; empty where there is none."""
    times = {}
    try:
        with open("/proc/stat") as f:
            for line in f:
                fields = line.split()
                if fields and fields[0].startswith("cpu") and fields[0] != "cpu":
                    times[int(fields[0][3:])] = int(fields[4]) + int(fields[5])
    except (OSError, ValueError, IndexError):
        return {}
    return times


def two_cores():
    """The two cores that this process may use that were idle the longest in the last
    fifth of a second, as taskset names them (on a shared machine the first two may be
    another program's); None with fewer than two."""
    try:
        cores = sorted(os.sched_getaffinity(0))
    except AttributeError:
        return None
    if len(cores) < 2:
        return None
    before = idle_times()
    time.sleep(0.2)
    after = idle_times()
    if before and after:
        cores.sort(key=lambda core: after.get(core, 0) - before.get(core, 0), reverse=True)
    return ",".join(str(core) for core in sorted(cores[:2]))


def build(build_dir):
    steps = [["cmake", "--build", build_dir, "--target", "bench_tools", "bench_fit", "--parallel"]]
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        steps.insert(0, ["cmake", "-S", REPO, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release"])
    for step in steps:
        result = subprocess.run(step, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0:
            sys.exit(f"{' '.join(step)} failed:\n{result.stdout}")


def cache_value(build_dir, key):
    try:
        with open(os.path.join(build_dir, "CMakeCache.txt")) as f:
            for line in f:
                if line.startswith(key + ":"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return ""


class Launcher:
    def __init__(self, build_dir, scratch, before=None):
        self.launch = os.path.join(build_dir, "bench", "bench_launch")
        self.scratch = scratch
        self.programs = {
            "quorvel": os.path.join(build_dir, "quorvel"),
            "floor": os.path.join(build_dir, "bench", "bench_io_floor"),
            "stdio": os.path.join(build_dir, "bench", "bench_stdio_reference"),
            "empty": os.path.join(build_dir, "bench", "bench_empty_program"),
        }
        if before:
            self.programs["before"] = os.path.abspath(before)
        for path in list(self.programs.values()) + [self.launch]:
            if not os.access(path, os.X_OK):
                sys.exit(f"missing {path}: build the bench_tools target first")

    def command(self, tool, name, ports, floor_bytes=0, point_bytes=0):
        """The command line of one run and the output file that it writes."""
        stem = os.path.splitext(name)[0]
        impedances = ["50"] * ports
        if tool in dict((v[0], v) for v in VARIANTS):
            return [self.programs["quorvel"], name] + impedances, stem + ".lib"
        if tool == "before":
            return [self.programs["before"], name] + impedances, stem + ".lib"
        if tool == "rational":
            return [self.programs["quorvel"], "--rational", name] + impedances, stem + ".lib"
        if tool == "stdio":
            return [self.programs["stdio"], name, stem + ".stdio.lib"] + impedances, stem + ".stdio.lib"
        if tool == "floor":
            return [self.programs["floor"], name, stem + ".floor.out", str(floor_bytes)], stem + ".floor.out"
        if tool == "pages":
            return ([self.programs["floor"], name, stem + ".floor.out", str(floor_bytes), str(point_bytes)],
                    stem + ".floor.out")
        return [self.programs["empty"]], None

    def run(self, command_and_output, stdout_file=None, threads=None, cores=None, replace=False):
        """(wall seconds, peak RSS in KiB) of one run; stops the benchmark on a failure.
        `threads` is QUORVEL_THREADS (None: not set), `cores` those that taskset holds
        the run to, `replace` keeps the output of the run before."""
        command, output = command_and_output
        if output and not replace:
            # Emptying the previous run's 26 MB file would hand the run the cost of
            # dropping its cached pages (about 10 ms here); every run starts without it.
            try:
                os.remove(os.path.join(self.scratch, output))
            except FileNotFoundError:
                pass
        # taskset holds the launcher, whose child inherits the cores, so that starting
        # taskset is not timed.
        launch = (["taskset", "-c", cores] if cores else []) + [self.launch, "-C", self.scratch]
        if stdout_file:
            launch += ["-o", stdout_file]
        environment = dict(os.environ)
        environment.pop("QUORVEL_THREADS", None)
        if threads is not None:
            environment["QUORVEL_THREADS"] = threads
        result = subprocess.run(launch + ["--"] + command, capture_output=True, text=True, env=environment)
        fields = dict(item.split("=") for item in result.stdout.split())
        if result.returncode != 0 or fields.get("status") != "0":
            sys.exit(f"failed: {' '.join(command)}\n{result.stdout}{result.stderr}")
        return float(fields["wall_seconds"]), int(fields["peak_rss_kib"])


def last_digit_apart(a, b):
    """Whether two table rows differ only by one unit in the last shown digit of fields."""
    if not (a.startswith(b"+(") and b.startswith(b"+(")):
        return False
    for x, y in zip(a[2:].rstrip(b")\r").split(b","), b[2:].rstrip(b")\r").split(b",")):
        if x == y:
            continue
        try:
            mx, ex = x.split(b"e")
            my, ey = y.split(b"e")
            units = abs(round(float(mx) * 1e6) - round(float(my) * 1e6))
        except ValueError:
            return False
        if ex != ey or units != 1:
            return False
    return True


def point_count(console_file):
    """The count that a run announced ("N frequency values will be processed."), or None."""
    try:
        with open(console_file, "rb") as f:
            match = re.search(rb"(\d+) frequency values will be processed", f.read())
    except OSError:
        return None
    return int(match[1]) if match else None


def points_bytes(points, ports):
    """The bytes that quorvel keeps for the points: a pair of doubles per parameter and a
    frequency and its 14-character field per point."""
    return points * (ports * ports * 16 + 8 + 14)


def trimmed_rows(lines, points):
    """The library lines with every source table cut to its first `points` rows."""
    kept, rows = [], 0
    for line in lines:
        if line.startswith(b"+("):
            rows += 1
            if rows > points:
                continue
        else:
            rows = 0
        kept.append(line)
    return kept


def compare_outputs(ours, theirs, points=None):
    """A short account of how quorvel's library file differs from the reference's;
    with `points`, the reference's tables are first cut to that many rows."""
    with open(ours, "rb") as f:
        a = f.read().split(b"\n")
    with open(theirs, "rb") as f:
        b = f.read().split(b"\n")
    if points is not None:
        b = trimmed_rows(b, points)
    if len(a) != len(b):
        return f"{len(a)} lines against the reference's {len(b)}: NOT THE SAME SHAPE"
    differing = [(x, y) for x, y in zip(a, b) if x != y]
    if not differing:
        return "identical to the reference's"
    # The C library rounds the exact binary value at the sixth decimal; quorvel rounds
    # its 17 leading digits first, so near-ties may come out one unit apart.
    other = [(x, y) for x, y in differing if not last_digit_apart(x, y)]
    text = f"{len(differing) - len(other)} of {len(a)} lines one unit apart in a last digit (near-ties)"
    if other:
        text += f"; {len(other)} OTHER DIFFERENCES, the first: {other[0][0]!r} against {other[0][1]!r}"
    return text


def rational(build_dir, rounds):
    """Times quorvel --rational on the lines and prints the rows and the targets."""
    scratch = os.path.join(build_dir, "scratch")
    os.makedirs(scratch, exist_ok=True)
    generate_lines.write_line(os.path.join(scratch, "line.s2p"))
    generate_lines.write_coupled_lines(os.path.join(scratch, "lines.s8p"))
    launcher = Launcher(build_dir, scratch)
    available = sorted(os.sched_getaffinity(0))

    rows = []
    for name, ports, processors, targets in RATIONAL_RUNS:
        cores = ",".join(str(core) for core in available[:processors]) if processors else None
        stem = os.path.splitext(name)[0]
        console = os.path.join(scratch, stem + ".rational.console")
        times, peaks = [], []
        for r in range(rounds):
            seconds, kib = launcher.run(launcher.command("rational", name, ports), stdout_file=console, cores=cores)
            times.append(seconds)
            peaks.append(kib)
        with open(console, "rb") as f:
            text = f.read()
        match = RATIONAL_REPORT.search(text)
        if not match or b"Processing completed" not in text:
            sys.exit(f"{name}: quorvel --rational did not report a model:\n{text.decode(errors='replace')}")
        warnings = [line.decode() for line in text.split(b"\n") if line.startswith(b"Warning:")]
        rows.append((name, processors or len(available), statistics.median(times), max(peaks) / MIB,
                     int(match[1]), float(match[2]), float(match[3]), float(match[4]), warnings, targets))

    commit = subprocess.run(["git", "-C", REPO, "log", "-1", "--format=%h"],
                            capture_output=True, text=True).stdout.strip() or "?"
    print(f"quorvel --rational at {commit}: {rounds} rounds; times are medians of wall time")
    print()
    print(f"{'file':10} {'cores':>5} | {'seconds':>8} {'peak RSS MiB':>12} | {'poles':>5} {'RMS error':>10} "
          f"{'largest':>10} {'at Hz':>10}")
    for name, cores, seconds, peak, poles, rms, largest, at, warnings, _ in rows:
        print(f"{name:10} {cores:5} | {seconds:8.2f} {peak:12.1f} | {poles:5} {rms:10.2e} {largest:10.2e} {at:10.3g}")
        for warning in warnings:
            print(f"    {warning}")
    print()
    print("targets")
    for name, cores, seconds, peak, poles, rms, largest, at, warnings, targets in rows:
        time_limit, aim, rms_limit, rss_limit = targets
        checks = [(f"{seconds:.2f} s <= {time_limit} s" + (f" (aim {aim} s)" if aim else ""), seconds <= time_limit)]
        if rms_limit is not None:
            checks.append((f"RMS error {rms:.2e} <= {rms_limit:.0e}", rms <= rms_limit))
        if rss_limit is not None:
            checks.append((f"peak RSS {peak:.1f} MiB <= {rss_limit} MiB", peak <= rss_limit))
        for text, ok in checks:
            print(f"  {name:10} on {cores} cores: {text}: {'met' if ok else 'NOT MET'}")

    print()
    rational_models(build_dir, scratch)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--build", default=os.path.join(REPO, "build-bench"),
                        help="Release build directory (default: build-bench)")
    parser.add_argument("--rounds", type=int, default=11, help="rounds, at least 9 (default 11)")
    parser.add_argument("--no-build", action="store_true", help="use the binaries as they are")
    parser.add_argument("--rational", action="store_true",
                        help="time quorvel --rational on the generated lines instead (rounds default 5)")
    parser.add_argument("--before", metavar="QUORVEL",
                        help="an earlier quorvel binary, timed in the same rounds; one thread is then held to it")
    args = parser.parse_args()
    if args.rational:
        args.rounds = args.rounds if "--rounds" in sys.argv else 5
        if args.rounds < 1:
            parser.error("--rounds must be at least 1")
    elif args.rounds < 9:
        parser.error("--rounds must be at least 9")
    build_dir = os.path.abspath(args.build)
    if not args.no_build:
        build(build_dir)
    if cache_value(build_dir, "CMAKE_BUILD_TYPE") != "Release" or cache_value(build_dir, "QUORVEL_SANITIZE") == "ON":
        print(f"warning: {build_dir} is not a plain Release build; the figures mean little", file=sys.stderr)
    if args.rational:
        rational(build_dir, args.rounds)
        return

    scratch = os.path.join(build_dir, "scratch")
    inputs = generate.generate(scratch)
    launcher = Launcher(build_dir, scratch, args.before)
    cores = two_cores()
    timed = TOOLS + (["before"] if args.before else [])

    # One run of each first: it checks that every tool works, warms the page cache, and
    # gives the size of the output, which the floor then writes. A file that quorvel
    # converts only in part (its point limit) is compared with the reference's first
    # rows, and the floor writes the reference's size: the work of the whole file.
    floor_bytes = {}
    point_bytes = {}
    short = {}  # name: (quorvel's points, the reference's)
    notes = []
    for name, ports in FILES:
        stem = os.path.splitext(name)[0]
        console = os.path.join(scratch, stem + ".console")
        reference_console = os.path.join(scratch, stem + ".stdio.console")
        launcher.run(launcher.command("quorvel", name, ports), stdout_file=console)
        ours = os.path.join(scratch, stem + ".lib")
        theirs = os.path.join(scratch, stem + ".stdio.lib")
        with open(console, "rb") as f:
            if b"Processing completed" not in f.read():
                notes.append(f"{name}: quorvel did not report completion")

        # Every way of running quorvel gives the same console and the same library.
        with open(console, "rb") as f:
            first_console = f.read()
        with open(ours, "rb") as f:
            first_library = f.read()
        for variant, threads, held, _ in VARIANTS[1:]:
            if held and cores is None:
                continue
            variant_console = os.path.join(scratch, stem + ".variant.console")
            launcher.run(launcher.command(variant, name, ports), stdout_file=variant_console, threads=threads,
                         cores=cores if held else None)
            with open(variant_console, "rb") as f, open(ours, "rb") as g:
                if f.read() != first_console or g.read() != first_library:
                    notes.append(f"{name}: quorvel's console or library with {variant} is NOT THE SAME as without")
        if ports > REFERENCE_PORTS:
            point_bytes[name] = points_bytes(point_count(console) or 0, ports)
            floor_bytes[name] = os.path.getsize(ours) if os.path.exists(ours) else 0
            notes.append(f"{name}: no reference beyond {REFERENCE_PORTS} ports; the floor writes quorvel's size")
            continue
        launcher.run(launcher.command("stdio", name, ports), stdout_file=reference_console)
        our_points, their_points = point_count(console), point_count(reference_console)
        trim = None
        if our_points is not None and their_points is not None and our_points < their_points:
            short[name] = (our_points, their_points)
            trim = our_points
        point_bytes[name] = points_bytes(our_points or 0, ports)
        floor_bytes[name] = os.path.getsize(ours) if os.path.exists(ours) else 0
        if floor_bytes[name] == 0 or trim is not None:
            floor_bytes[name] = os.path.getsize(theirs)
        if not os.path.exists(ours) or os.path.getsize(ours) == 0:
            notes.append(f"{name}: quorvel wrote nothing; the floor writes the reference's size")
        elif trim is not None:
            notes.append(f"{name}: quorvel converted {our_points} of {their_points} points (its point limit); "
                         f"its output against the reference's first {our_points} rows: "
                         f"{compare_outputs(ours, theirs, trim)}; the floor writes the whole reference's size")
        else:
            notes.append(f"{name}: quorvel's output is {compare_outputs(ours, theirs)}")

    # The reference is timed only where a target asks for the ratio, and the two cores
    # where the machine has them.
    def tools_of(name):
        return [tool for tool in timed
                if (tool != "stdio" or TARGETS[name][4] is not None) and (tool != "2 cores" or cores is not None)]

    settings = {variant: (threads, cores if held else None, replace) for variant, threads, held, replace in VARIANTS}
    wall = {(name, tool): [] for name, _ in FILES for tool in timed}
    rss = {(name, tool): [] for name, _ in FILES for tool in timed}
    empty_rss, empty_wall = [], []
    pair_ratios = {name: [] for name, _ in FILES}
    for r in range(args.rounds):
        for name, ports in FILES:
            if cores is not None:
                cores = two_cores()
                settings["2 cores"] = (None, cores, False)
            tools = tools_of(name)
            order = tools[r % len(tools):] + tools[:r % len(tools)]
            for tool in order:
                threads, held, replace = settings.get(tool, (None, None, False))
                if replace:
                    # The library that it replaces, left by a run of its own.
                    launcher.run(launcher.command("quorvel", name, ports))
                seconds, kib = launcher.run(
                    launcher.command(tool, name, ports, floor_bytes[name], point_bytes[name]),
                    threads=threads, cores=held, replace=replace)
                wall[name, tool].append(seconds)
                rss[name, tool].append(kib)
            if args.before:
                # One thread and the binary before, back to back, the first of them
                # turning from round to round: the ratio of each pair holds up where
                # the machine's speed drifts between the rotation's far-apart runs.
                pair = {}
                for tool in (["1 thread", "before"] if r % 2 == 0 else ["before", "1 thread"]):
                    threads = settings[tool][0] if tool in settings else None
                    pair[tool] = launcher.run(launcher.command(tool, name, ports), threads=threads)[0]
                pair_ratios[name].append(pair["1 thread"] / pair["before"])
        seconds, kib = launcher.run(launcher.command("empty", "", 0))
        empty_wall.append(seconds)
        empty_rss.append(kib)

    def median_ms(name, tool):
        return statistics.median(wall[name, tool]) * 1000 if wall[name, tool] else None

    def peak_mib(name, tool):
        return max(rss[name, tool]) / MIB if rss[name, tool] else None

    def shown(value, form, width):
        return format(value, form).rjust(width) if value is not None else "—".rjust(width)

    def ratio(a, b):
        return a / b if a is not None and b is not None else None

    commit = subprocess.run(["git", "-C", REPO, "log", "-1", "--format=%h"],
                            capture_output=True, text=True).stdout.strip() or "?"
    print(f"quorvel at {commit}: {args.rounds} rounds, floor / stdio / quorvel alternating; "
          f"{len(os.sched_getaffinity(0))} cores for this process; times are medians of wall time")
    print()
    print(f"{'file':12} {'in MB':>6} {'out MB':>7} | {'floor ms':>8} {'stdio ms':>8} {'quorvel ms':>10} | "
          f"{'q/floor':>7} {'q/stdio':>7} | {'peak RSS MiB: floor':>19} {'stdio':>6} {'quorvel':>7}")
    ratios = {}
    for name, _ in FILES:
        q, fl, st = median_ms(name, "quorvel"), median_ms(name, "floor"), median_ms(name, "stdio")
        ratios[name] = {tool: ratio(median_ms(name, tool), fl) for tool in settings}
        ratios[name]["stdio"] = ratio(q, st)
        ratios[name]["before"] = ratio(median_ms(name, "before"), fl)
        print(f"{name:12} {inputs[name][0] / 1e6:6.2f} {floor_bytes[name] / 1e6:7.2f} | "
              f"{fl:8.1f} {shown(st, '.1f', 8)} {q:10.1f} | "
              f"{ratios[name]['quorvel']:7.2f} {shown(ratios[name]['stdio'], '.3f', 7)} | "
              f"{peak_mib(name, 'floor'):19.2f} {shown(peak_mib(name, 'stdio'), '.2f', 6)} "
              f"{peak_mib(name, 'quorvel'):7.2f}")
    empty = max(empty_rss) / MIB
    print(f"empty C++ program: {statistics.median(empty_wall) * 1000:.1f} ms, peak RSS {empty:.2f} MiB")
    print()
    print("quorvel/floor by the threads it runs on (1 thread / each: what the threads gain in this run);")
    print("replace: the library of the run before replaced, + ms over writing a new one")
    print(f"{'file':12} | " + " ".join(f"{v:>9}" for v in settings) + f" | {'1 thread /':>10} {'each':>5} | "
          f"{'replace':>7} | {'peak RSS MiB: 1':>15} {'2':>5} {'4':>5} {'all':>5}")
    for name, _ in FILES:
        one = median_ms(name, "1 thread")
        gains = [ratio(one, median_ms(name, tool)) for tool in ("quorvel", "2 threads", "4 threads", "2 cores")]
        extra = (median_ms(name, "replace") - median_ms(name, "quorvel"))
        print(f"{name:12} | " + " ".join(shown(ratios[name][v], '.2f', 9) for v in settings) + " | " +
              " ".join(shown(g, '.2f', 4) for g in gains) + f" | {extra:+7.1f} | " +
              " ".join(shown(peak_mib(name, t), '.2f', 5 if t != "1 thread" else 15)
                       for t in ("1 thread", "2 threads", "4 threads", "quorvel")))
    print("  (1 thread / each: against all, 2 threads, 4 threads, 2 cores)")
    if args.before:
        print(f"the binary before ({args.before}): quorvel/floor " +
              ", ".join(f"{name} {ratios[name]['before']:.2f}" for name, _ in FILES) +
              "; its peak RSS MiB " + ", ".join(f"{name} {peak_mib(name, 'before'):.2f}" for name, _ in FILES))
    print()
    print("the floor with the pages of the points (fresh memory taken, touched, freed)")
    print(f"{'file':12} {'points MB':>9} | {'floor ms':>8} {'+ pages ms':>10} {'quorvel ms':>10} | "
          f"{'pages/floor':>11} {'q/(floor+pages)':>15}")
    for name, _ in FILES:
        q, fl, pg = median_ms(name, "quorvel"), median_ms(name, "floor"), median_ms(name, "pages")
        print(f"{name:12} {point_bytes[name] / 1e6:9.2f} | {fl:8.1f} {pg:10.1f} {q:10.1f} | "
              f"{pg / fl:11.2f} {q / pg:15.2f}")
    print()
    for note in notes:
        print(note)
    print()

    many = len(os.sched_getaffinity(0)) >= 4
    print("targets")
    for name, _ in FILES:
        floor_limit, aim, two_core_limit, one_thread_limit, stdio_limit, rss_limit = TARGETS[name]

        def limit(value, setting):
            """A ratio's limit and its text: a file's name stands for its ratio in this run."""
            if isinstance(value, str):
                return ratios[value][setting], f"{ratios[value][setting]:.2f} ({value} in this run)"
            return value, f"{value}"

        checks = []
        if many:
            bound, text = limit(floor_limit, "quorvel")
            checks.append((f"quorvel/floor {ratios[name]['quorvel']:.2f} <= {text}" +
                           (f" (aim {aim})" if aim else ""), ratios[name]["quorvel"] <= bound))
        if two_core_limit is not None and ratios[name].get("2 cores") is not None:
            checks.append((f"on 2 cores {ratios[name]['2 cores']:.2f} <= {two_core_limit}",
                           ratios[name]["2 cores"] <= two_core_limit))
        bound, text = limit(one_thread_limit, "1 thread")
        if pair_ratios[name]:
            paired = statistics.median(pair_ratios[name])
            checks.append((f"on 1 thread {paired:.3f} of the binary before's time (median of {len(pair_ratios[name])} "
                           f"pairs) <= 1", paired <= 1.0))
        else:
            checks.append((f"on 1 thread {ratios[name]['1 thread']:.2f} <= {text}",
                           ratios[name]["1 thread"] <= bound))
        if stdio_limit is not None:
            checks.append((f"quorvel/stdio {ratios[name]['stdio']:.3f} <= {stdio_limit}",
                           ratios[name]["stdio"] <= stdio_limit))
        peak = peak_mib(name, "4 threads")
        checks.append((f"peak RSS on 4 threads {peak:.2f} MiB <= {rss_limit:.1f} MiB", peak <= rss_limit))
        for text, ok in checks:
            if name in short:
                verdict = "pending: point limit (%d of %d points converted)" % short[name]
            else:
                verdict = "met" if ok else "NOT MET"
            print(f"  {name:12} {text}: {verdict}")
    if not many:
        print("  fewer than 4 cores: the targets of all cores are not judged")


def rational_models(build_dir, scratch):
    """The fit and the passivity enforcement, each timed by bench_fit on all cores, of the
    lines that rational() wrote into scratch and of the passive real files."""
    files = [os.path.join(scratch, "line.s2p"), os.path.join(scratch, "lines.s8p")]
    files += [os.path.join(REPO, "tests", "data", name) for name in PASSIVE_REAL_FILES]
    tool = os.path.join(build_dir, "bench", "bench_fit")
    print(f"rational models and their passivity ({len(os.sched_getaffinity(0))} cores): bench_fit, one run each")
    print(f"{'file':34} {'ports':>5} {'points':>6} {'poles':>5} {'fit s':>6} | {'outcome':>11} "
          f"{'sigma before':>12} {'after':>9} {'RMS before':>10} {'after':>9} {'passivity s':>11}")
    checks = []
    for path in files:
        name = os.path.basename(path)
        result = subprocess.run([tool, path], capture_output=True, text=True)
        fit, passivity = FIT_LINE.search(result.stdout), PASSIVITY_LINE.search(result.stdout)
        if result.returncode != 0 or not fit or not passivity:
            print(f"{name:34} bench_fit failed: {result.stdout[-300:]}{result.stderr[-300:]}")
            checks.append((f"{name}: bench_fit ran", False))
            continue
        ports, points, poles, _, fit_s = fit.groups()
        outcome, _, before, after, rms_before, rms_after, _, passivity_s = passivity.groups()
        print(f"{name:34} {ports:>5} {points:>6} {poles:>5} {float(fit_s):6.2f} | {outcome:>11} "
              f"{float(before):12.6f} {float(after):9.6f} {float(rms_before):10.3e} {float(rms_after):9.3e} "
              f"{float(passivity_s):11.2f}")
        checks.append((f"{name}: passive", outcome == "passive"))
        # The error that passivity may cost: 1.5 times the fit's, or the fit's and 1e-3 more.
        allowed = max(1.5 * float(rms_before), float(rms_before) + 1e-3)
        checks.append((f"{name}: RMS error after {float(rms_after):.3e} <= {allowed:.3e}", float(rms_after) <= allowed))
        if name == "lines.s8p":
            checks.append((f"{name}: enforcement {float(passivity_s):.2f} s <= {LINES_ENFORCEMENT_LIMIT} s "
                           f"beyond the fit", float(passivity_s) <= LINES_ENFORCEMENT_LIMIT))
        elif name in PASSIVE_REAL_FILES:
            checks.append((f"{name}: enforcement {float(passivity_s):.2f} s <= the fit's {float(fit_s):.2f} s",
                           float(passivity_s) <= max(float(fit_s), 0.01)))
    print()
    print("targets")
    for text, ok in checks:
        print(f"  {text}: {'met' if ok else 'NOT MET'}")


if __name__ == "__main__":
    main()
