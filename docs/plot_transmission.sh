#!/bin/sh
# Redraws docs/transmission.png: S21 of tests/data/LFCN-2352+_Plus25degC.s2p as the file
# gives it, as the circuit-level check solves the converted library (the test program
# writes both to a data file), and as ngspice computes it from the same library over a
# dense sweep, with 1 MHz steps between the file's points (25 MHz apart above 100 MHz).
# Then docs/unequal_references.png: a Y file with the references 50 and 75 ohms, its
# network and its model both solved by ngspice.
#
# usage: docs/plot_transmission.sh [build directory, default: build]
# Needs a built tree, gnuplot (Debian: apt-get install gnuplot-nox) and ngspice 41 or
# later (tools/install-ngspice.sh); it installs nothing itself.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-"$here/../build"}" && pwd)
tests="$build/tests/quorvel_tests"
quorvel="$build/quorvel"
input="$here/../tests/data/LFCN-2352+_Plus25degC.s2p"

if ! command -v gnuplot >/dev/null 2>&1; then
    echo "gnuplot not found (Debian: apt-get install gnuplot-nox)" >&2
    exit 1
fi
if ! command -v ngspice >/dev/null 2>&1; then
    echo "ngspice not found (install it with tools/install-ngspice.sh)" >&2
    exit 1
fi
if [ ! -x "$tests" ] || [ ! -x "$quorvel" ]; then
    echo "$tests or $quorvel not found: build the project first" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/solved.txt"
QUORVEL_PLOT_DATA="$data" "$tests" --gtest_filter=CircuitCheck.RealFilesAreReproduced >/dev/null
if [ ! -s "$data" ]; then
    echo "the circuit check wrote no numbers" >&2
    exit 1
fi

# Port 1 driven by 1 V behind 50 ohms, port 2 ended in 50 ohms: S21 = 2 V(p2).
cp "$input" "$work/filter.s2p"
(cd "$work" && "$quorvel" filter.s2p 50 50 >/dev/null)
cat >"$work/sweep.cir" <<'DECK'
* S21 of the filter model over a dense sweep
.include filter.lib
VS drive 0 DC 0 AC 1
RS drive p1 50
RT2 p2 0 50
X1 p1 p2 0 filter
.control
set wr_singlescale
option numdgt=10
ac lin 49991 10Meg 50G
wrdata sweep.txt v(p2)
.endc
.end
DECK
(cd "$work" && ngspice -b sweep.cir >ngspice.log 2>&1)
if [ ! -s "$work/sweep.txt" ]; then
    echo "ngspice wrote no sweep; its log:" >&2
    cat "$work/ngspice.log" >&2
    exit 1
fi
version=$(ngspice -v </dev/null 2>/dev/null | sed -n 's/.*\(ngspice-[0-9][0-9]*\).*/\1/p' | head -n 1)

gnuplot -e "datafile='$data'; sweepfile='$work/sweep.txt'; simulator='$version'; outfile='$here/transmission.png'" \
    "$here/transmission.gp"
echo "wrote $here/transmission.png"

# The second picture: a file with unequal references. A pi network (3 pF, 5 ohms and
# 10 nH in series, 2 pF) given as Y-parameters normalized by R 50 75, every 50 MHz from
# 50 MHz to 3 GHz. ngspice solves the network itself and the model converted from the
# file, each between a 50-ohm source and a 75-ohm load: S21 = 2 V(p2) sqrt(50 / 75) in
# power waves with each port's own reference.
awk 'BEGIN {
    pi = 3.14159265358979; c1 = 3e-12; c2 = 2e-12; r = 5; l = 10e-9; r1 = 50; r2 = 75
    print "! pi network: 3 pF, 5 ohms + 10 nH, 2 pF; Y normalized by each port'"'"'s reference"
    print "# MHz Y RI R 50 75"
    for (k = 1; k <= 60; ++k) {
        f = 50e6 * k; w = 2 * pi * f
        # 1 / (r + j w l)
        d = r * r + w * l * w * l; sr = r / d; si = -w * l / d
        y11r = sr; y11i = w * c1 + si; y12r = -sr; y12i = -si; y22r = sr; y22i = w * c2 + si
        n11 = r1; n12 = sqrt(r1 * r2); n22 = r2
        printf "%g %.12g %.12g %.12g %.12g %.12g %.12g %.12g %.12g\n", f / 1e6, \
            y11r * n11, y11i * n11, y12r * n12, y12i * n12, y12r * n12, y12i * n12, y22r * n22, y22i * n22
    }
}' >"$work/pi.s2p"
(cd "$work" && printf 2 | "$quorvel" pi.s2p >/dev/null)
cat >"$work/pi.cir" <<'DECK'
* S21 of the pi network and of its model, between 50 and 75 ohms
.include pi.lib
VS drive 0 DC 0 AC 1
RS drive p1 50
RT2 p2 0 75
X1 p1 p2 0 pi
VN ndrive 0 DC 0 AC 1
RNS ndrive n1 50
C1 n1 0 3p
RL n1 nm 5
L1 nm n2 10n
C2 n2 0 2p
RNT n2 0 75
.control
set wr_singlescale
option numdgt=10
ac lin 2951 50Meg 3G
wrdata pi_sweep.txt v(p2) v(n2)
ac lin 60 50Meg 3G
wrdata pi_points.txt v(p2) v(n2)
.endc
.end
DECK
(cd "$work" && ngspice -b pi.cir >pi_ngspice.log 2>&1)
if [ ! -s "$work/pi_sweep.txt" ] || [ ! -s "$work/pi_points.txt" ]; then
    echo "ngspice wrote no sweep of the pi network; its log:" >&2
    cat "$work/pi_ngspice.log" >&2
    exit 1
fi
gnuplot -e "sweepfile='$work/pi_sweep.txt'; pointfile='$work/pi_points.txt'; simulator='$version'; outfile='$here/unequal_references.png'" \
    "$here/unequal_references.gp"
echo "wrote $here/unequal_references.png"
