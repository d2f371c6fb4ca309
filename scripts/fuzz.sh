#!/usr/bin/env bash
# Runs the fuzz targets built in build-fuzz/ (listed in build-fuzz/fuzz_cele.txt with their seed
# folders), each for FUZZ_TIME seconds, or only the one named.
#   scripts/fuzz.sh [TARGET]
# Inputs may grow to FUZZ_MAX_LEN bytes at once: libFuzzer's length control would otherwise keep them
# near the largest seed, and a loader bounded in time and memory has to hold for large inputs too.
# FUZZ_RSS_MB is what a bounded program must stay under, the sanitizers' own memory included (a
# loaded input takes a bounded multiple of its size; the runs peak near 500 MB). The default time lets
# six targets and the build stay within about four minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
: "${FUZZ_TIME:=25}" "${FUZZ_MAX_LEN:=262144}" "${FUZZ_RSS_MB:=1024}" "${JOBS:=4}"
only="${1:-}"
list=build-fuzz/fuzz_cele.txt
[ -f "$list" ] || { echo "no $list: configure build-fuzz first" >&2; exit 2; }

ran=0
while read -r target seeds; do
  [ -n "$target" ] || continue
  [ -z "$only" ] || [ "$target" = "$only" ] || continue
  cmake --build build-fuzz -j "$JOBS" --target "$target"
  corpus="build-fuzz/korpus-$target"
  mkdir -p "$corpus"
  dirs=("$corpus")
  for s in $seeds; do dirs+=("$s"); done
  echo "=== $target: ${FUZZ_TIME} s, inputs up to ${FUZZ_MAX_LEN} bytes"
  "build-fuzz/tests/fuzz/$target" -max_total_time="$FUZZ_TIME" -max_len="$FUZZ_MAX_LEN" -len_control=0 \
    -timeout=10 -rss_limit_mb="$FUZZ_RSS_MB" -print_final_stats=1 "${dirs[@]}"
  largest=$(find "${dirs[@]}" -type f -printf '%s\n' | sort -n | tail -1)
  grown=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  echo "=== $target: largest input of the corpus ${largest:-0} bytes, largest new one ${grown:-0} bytes"
  ran=$((ran + 1))
done <"$list"
[ "$ran" -gt 0 ] || { echo "no fuzz target ${only:+named $only }in $list" >&2; exit 2; }
