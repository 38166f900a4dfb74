#!/usr/bin/env bash
# The bounded fuzz run for CI: builds the libFuzzer target with clang++, AddressSanitizer
# and UndefinedBehaviorSanitizer, then fuzzes from the committed corpus with a fixed
# seed for about a minute and a half. Any finding fails the run; its input is left in
# fuzz/findings/<time of the run>/ (kept out of git) for reproduction with
#   build-fuzz/fuzz/quorvel_fuzz fuzz/findings/<time>/<file>
# A fixed finding goes into fuzz/corpus/ as a regression input.
#
# Environment: FUZZ_SECONDS (default 90), FUZZ_BUILD_DIR (default build-fuzz).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-90}"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON >/dev/null
cmake --build "$build" --target quorvel_fuzz

findings="$root/fuzz/findings/$(date +%Y%m%d-%H%M%S)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-fuzz-corpus-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"

# New inputs go to the scratch directory (listed first); the committed corpus is only
# read. Paths are absolute because the target changes directory around each run.
status=0
"$build/fuzz/quorvel_fuzz" \
  -seed=1 -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=16384 \
  -dict="$root/fuzz/quorvel.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
  "$scratch" "$root/fuzz/corpus" || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
  echo "fuzz: FAILED (exit status $status); findings in $findings:" >&2
  ls -l "$findings" >&2 || true
  exit 1
fi
rmdir "$findings"
echo "fuzz: no finding in ${seconds} s"
