#!/usr/bin/env bash
# The bounded fuzz run for CI: builds the libFuzzer targets with clang++,
# AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes each from its committed
# corpus with a fixed seed, about a minute and a half in all. Any finding fails the run; its input is left in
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
cmake --build "$build" --target quorvel_fuzz quorvel_number_fuzz

findings="$root/fuzz/findings/$(date +%Y%m%d-%H%M%S)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-fuzz-corpus-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"

# New inputs go to a scratch directory (listed first); the committed corpora are only
# read. Paths are absolute because the conversion target changes directory around
# each run. Most of the time goes to the whole conversion, the rest to the number forms.
status=0
fuzz() {
  local target="$1" corpus="$2" time="$3"
  shift 3
  mkdir -p "$scratch/$target"
  "$build/fuzz/$target" -seed=1 -max_total_time="$time" -timeout=1 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$@" "$scratch/$target" "$root/fuzz/$corpus" || status=$?
}
fuzz quorvel_fuzz corpus $((seconds * 3 / 4)) -max_len=16384 -dict="$root/fuzz/quorvel.dict"
fuzz quorvel_number_fuzz number_corpus $((seconds / 4)) -max_len=64

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
  echo "fuzz: FAILED (exit status $status); findings in $findings:" >&2
  ls -l "$findings" >&2 || true
  exit 1
fi
rmdir "$findings"
echo "fuzz: no finding in ${seconds} s"
