#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds (default 60), as
# many at once as there are processors; a target's findings fail the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-deps.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
export QT_QPA_PLATFORM=offscreen
logs=build/fuzz/logs
mkdir -p "$logs"

fuzzers=()
for fuzzer in build/fuzz/fuzz/fuzz_*; do
  [[ -x "$fuzzer" && -f "$fuzzer" ]] && fuzzers+=("$fuzzer")
done

# Runs one target, its output kept in its log.
run() {
  local name corpus
  name=$(basename "$1")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  "$1" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -dict="fuzz/$name.dict" "$corpus" >"$logs/$name.log" 2>&1
}

failed=0
at_once=$(nproc)
for ((first = 0; first < ${#fuzzers[@]}; first += at_once)); do
  pids=()
  batch=("${fuzzers[@]:first:at_once}")
  for fuzzer in "${batch[@]}"; do
    run "$fuzzer" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    name=$(basename "${batch[$i]}")
    status=0
    wait "${pids[$i]}" || status=$?
    echo "-- $name for ${seconds}s: $([[ $status -eq 0 ]] && echo "nothing found" || echo "FAILED ($status)")"
    tail -n 12 "$logs/$name.log"
    [[ $status -eq 0 ]] || failed=1
  done
done
exit "$failed"
