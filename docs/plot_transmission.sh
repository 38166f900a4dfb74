#!/bin/sh
# Redraws docs/transmission.png: S21 of tests/data/LFCN-2352+_Plus25degC.s2p as the file
# gives it, as the circuit-level check solves the converted library (the test program
# writes both to a data file), and as ngspice computes it from the same library over a
# dense sweep, with 1 MHz steps between the file's points (25 MHz apart above 100 MHz).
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
