#!/bin/sh
# Redraws docs/transmission.png from the numbers of the circuit-level check: the test
# program solves the library converted from tests/data/LFCN-2352+_Plus25degC.s2p and
# writes S21 of the file and of the model to a data file, which gnuplot then draws.
#
# usage: docs/plot_transmission.sh [build directory, default: build]
# Needs a built test program and gnuplot (Debian: apt-get install gnuplot-nox); it
# installs nothing itself.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build"}
tests="$build/tests/quorvel_tests"

if ! command -v gnuplot >/dev/null 2>&1; then
    echo "gnuplot not found (Debian: apt-get install gnuplot-nox)" >&2
    exit 1
fi
if [ ! -x "$tests" ]; then
    echo "$tests not found: build the project first" >&2
    exit 1
fi

data=$(mktemp)
trap 'rm -f "$data"' EXIT
QUORVEL_PLOT_DATA="$data" "$tests" --gtest_filter=CircuitCheck.RealFilesAreReproduced >/dev/null
if [ ! -s "$data" ]; then
    echo "the circuit check wrote no numbers" >&2
    exit 1
fi
gnuplot -e "datafile='$data'; outfile='$here/transmission.png'" "$here/transmission.gp"
echo "wrote $here/transmission.png"
