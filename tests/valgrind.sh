#!/usr/bin/env bash
# Memcheck on the built binary for a few inputs: completed runs of every port count
# class, points past the first block of storage, a file read on threads, the command-line impedances, and the refusals that leave
# files open at different stages (usage, dialogue, no option line, bad format word,
# same file, full disk, directory input), and the rational model. Any memory error or
# leak fails.
#
# Usage: tests/valgrind.sh [path/to/quorvel]
# Without a path it takes build/quorvel; where that is missing or statically linked, it
# builds one in build-valgrind.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${1:-}"
if [[ -z "$binary" && -x "$root/build/quorvel" ]]; then
    binary="$root/build/quorvel"
fi
# Memcheck sees the heap only through the shared C library's allocator: a statically
# linked binary would pass with its heap unwatched, so a dynamic one is built instead.
if [[ -n "$binary" ]] && ! readelf -l "$binary" 2>/dev/null | grep -q INTERP; then
    echo "valgrind: $binary is linked statically; checking a dynamically linked build instead"
    binary=""
fi
if [[ -z "$binary" ]]; then
    cmake -S "$root" -B "$root/build-valgrind" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_BUILD_TESTS=OFF \
        -DQUORVEL_STATIC=OFF >/dev/null
    cmake --build "$root/build-valgrind" --target quorvel >/dev/null
    binary="$root/build-valgrind/quorvel"
fi
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
command -v valgrind >/dev/null || { echo "valgrind: not installed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-valgrind-XXXXXX")"
trap 'rm -rf "$work"' EXIT
data="$root/tests/data"
passed=0
failed=0

# check NAME EXPECTED_STATUS ANSWER [ARGUMENTS...]: runs in $work/NAME, prepared beforehand.
check() {
    local name="$1" expected="$2" answer="$3"
    shift 3
    local dir="$work/$name" status=0
    (cd "$dir" && printf '%s' "$answer" | valgrind -q --error-exitcode=1 --leak-check=full \
        --errors-for-leak-kinds=definite,indirect,possible --log-file="$work/$name.log" \
        "$binary" "$@" >"$work/$name.out") || status=$?
    # The refusals exit with 1 too, so the log decides whether memcheck found anything.
    if [[ -s "$work/$name.log" || "$status" -ne "$expected" ]]; then
        echo "valgrind: $name FAILED (exit status $status, expected $expected)"
        cat "$work/$name.log" || true
        failed=$((failed + 1))
    else
        echo "valgrind: $name ok"
        passed=$((passed + 1))
    fi
}

prepare() {
    mkdir -p "$work/$1"
    if [[ $# -ge 3 ]]; then
        cp "$2" "$work/$1/$3"
    fi
}

prepare one-port "$data/ro,1.s1p" "ro,1.s1p";                  check one-port 0 1 "ro,1.s1p"
prepare two-port-crlf "$data/hfss_twoport.s2p" hfss.s2p;       check two-port-crlf 0 2 hfss.s2p
prepare two-port-noise "$data/BFU520_05V0_010mA_NF_SP.s2p" bfu.s2p; check two-port-noise 0 2 bfu.s2p
prepare four-port "$data/Agilent_E5071B.s4p" agilent.s4p;      check four-port 0 4 agilent.s4p
prepare eight-port "$data/hfss_19.2.s8p" hfss.s8p;             check eight-port 0 8 hfss.s8p
prepare impedances "$data/Clarity_example.S2P" clarity.S2P;    check impedances 0 x clarity.S2P 50 75OHM

# The rational fit, on its threads: one order chosen, one given; and a refusal after the
# library is open.
prepare rational "$data/Clarity_example.S2P" clarity.S2P;      check rational 0 x --rational clarity.S2P 50 75
prepare rational-order "$data/hfss_twoport.s2p" hfss.s2p;       check rational-order 0 2 --rational --rational-order 6 hfss.s2p
prepare rational-zero "$data/hfss_twoport.s2p" hfss.s2p;        check rational-zero 1 x --rational hfss.s2p 0 50

prepare many-points
{ echo "# Hz S MA R 50"; for k in $(seq 1 8300); do echo "$k 0.5 $((k % 400))"; done; } >"$work/many-points/many.s1p"
check many-points 0 1 many.s1p

# Beyond 8 ports: the whole answer line of the dialogue, and a version 2 file, which is
# looked at through a stream of its own before the question is answered.
prepare twelve-port
awk 'BEGIN { print "# GHz S MA R 50"; for (k = 1; k <= 3; k++) { printf "%d", k
    for (i = 1; i <= 144; i++) printf " 0.%02d %d", i % 97 + 1, (i * 7 + k) % 360 - 180; print "" } }' \
    >"$work/twelve-port/bus.s12p"
check twelve-port 0 $'12\n' bus.s12p
prepare version-2-lower
{ printf '[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 9\n[Number of Frequencies] 2\n'
  printf '[Matrix Format] Lower\n[Network Data]\n'
  awk 'BEGIN { for (k = 1; k <= 2; k++) { printf "%d\n", k; for (l = 1; l <= 9; l++) { for (m = 1; m <= l; m++)
      printf " 0.0%d -0.0%d", (l + m + k) % 9 + 1, (l * m) % 9 + 1; print "" } } }'; } >"$work/version-2-lower/bus.ts"
check version-2-lower 0 $' 9 \n' bus.ts
# Above the size from which the records are read and the tables formed by threads, with
# a comment line in the middle that hands the rest to the serial reader.
prepare threads
{ echo "# Hz S MA R 50"; for k in $(seq 1 36000); do echo "$k 0.5 $((k % 400 - 200)).25"; \
  [[ $k -eq 20000 ]] && echo "! half way"; done; } >"$work/threads/threads.s1p"
QUORVEL_THREADS=3 check threads 0 1 threads.s1p

prepare no-arguments;                                          check no-arguments 1 x
prepare answer-zero "$data/ro,1.s1p" in.s1p;                   check answer-zero 1 0 in.s1p
prepare answer-letter "$data/ro,1.s1p" in.s1p;                 check answer-letter 1 q in.s1p
prepare missing-input;                                         check missing-input 1 2 none.s2p
prepare no-option-line; printf '! only a comment\n' >"$work/no-option-line/c.s2p"
check no-option-line 1 2 c.s2p
prepare bad-format; printf '! x\n# GHz S XY R 50\n1 2 3\n' >"$work/bad-format/b.s2p"
check bad-format 1 2 b.s2p
prepare same-file "$data/ro,1.s1p" in.lib;                     check same-file 1 1 in.lib
prepare full-disk "$data/ro,1.s1p" in.s1p; ln -s /dev/full "$work/full-disk/in.lib"
check full-disk 1 1 in.s1p
prepare directory-input; mkdir "$work/directory-input/d.s2p"; check directory-input 1 2 d.s2p

echo "valgrind: $passed passed, $failed failed"
[[ "$failed" -eq 0 ]]
