#!/bin/sh
# Redraws docs/rational_pulse.png: the rational model of examples/LFCN-2352+_Plus25degC.s2p
# (the library committed beside it) against the file over frequency, as ngspice computes
# it in an AC sweep, and the pulse of examples/lfcn_pulse.cir in and out, as ngspice runs
# the deck and as the netlist's own matrices give it (the simulator test writes both to
# a data file).
#
# usage: docs/plot_pulse.sh [build directory, default: build]
# Needs a built tree, gnuplot (Debian: apt-get install gnuplot-nox) and ngspice 41 or
# later (tools/install-ngspice.sh); it installs nothing itself.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-"$here/../build"}" && pwd)
tests="$build/tests/quorvel_simulator_tests"
examples="$here/../examples"

if ! command -v gnuplot >/dev/null 2>&1; then
    echo "gnuplot not found (Debian: apt-get install gnuplot-nox)" >&2
    exit 1
fi
if ! command -v ngspice >/dev/null 2>&1; then
    echo "ngspice not found (install it with tools/install-ngspice.sh)" >&2
    exit 1
fi
if [ ! -x "$tests" ]; then
    echo "$tests not found: build the project first" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pulse="$work/pulse.txt"
QUORVEL_PLOT_DATA="$pulse" "$tests" --gtest_filter=Simulator.ExamplePulseDeckIsTheNetlists >"$work/test.log" 2>&1 || {
    cat "$work/test.log" >&2
    exit 1
}
if [ ! -s "$pulse" ]; then
    echo "the simulator test wrote no pulse" >&2
    exit 1
fi

# The file's S11 and S21 in dB (its format is DB, its unit MHz), one record a line.
awk '!/^[!#]/ && NF >= 9 { print $1 / 1000, $2, $4 }' "$examples/LFCN-2352+_Plus25degC.s2p" >"$work/file.txt"

# Port 1 driven by 1 V behind 50 ohms, port 2 ended in 50 ohms: S21 = 2 V(out) and
# S11 = 2 V(in) - 1.
cp "$examples/LFCN-2352+_Plus25degC.lib" "$work/"
cat >"$work/sweep.cir" <<'DECK'
* S11 and S21 of the rational model over a dense sweep
.include LFCN-2352+_Plus25degC.lib
VS drive 0 DC 0 AC 1
RS drive in 50
RL out 0 50
X1 in out 0 LFCN-2352+_Plus25degC
.control
set wr_singlescale
option numdgt=10
ac lin 5000 10Meg 50G
wrdata sweep.txt v(in) v(out)
.endc
.end
DECK
(cd "$work" && ngspice -b sweep.cir >ngspice.log 2>&1)
if [ ! -s "$work/sweep.txt" ]; then
    echo "ngspice wrote no sweep; its log:" >&2
    cat "$work/ngspice.log" >&2
    exit 1
fi
final=$(sed -n 's/^# final value //p' "$pulse")
version=$(ngspice -v </dev/null 2>/dev/null | sed -n 's/.*\(ngspice-[0-9][0-9]*\).*/\1/p' | head -n 1)

gnuplot -e "filefile='$work/file.txt'; sweepfile='$work/sweep.txt'; pulsefile='$pulse'; final=$final; simulator='$version'; outfile='$here/rational_pulse.png'" \
    "$here/rational_pulse.gp"
echo "wrote $here/rational_pulse.png"
