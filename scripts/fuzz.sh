#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer + UBSan, build-fuzz/) and runs each.
#   scripts/fuzz.sh [SECONDS]     fuzz each harness for SECONDS (default 60), one after another
#   scripts/fuzz.sh --replay      run each harness once over its seed corpus and regression inputs
# FUZZ_RUNS=N runs each harness for N executions instead of a time; FUZZ_ONLY=name runs one.
# FUZZ_TIMEOUT=S fails an input that runs longer than S seconds (default 10; raise it on a busy
# machine, where a wall-clock limit also counts the time the fuzzer waits for the processor).
# A crash, leak, timeout or sanitizer report fails the harness; its input is kept under
# build-fuzz/artifacts/<harness>/ (copy it to fuzz/regressions/<harness>/ once fixed).
# New inputs found go to build-fuzz/corpus/<harness>/, never into the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

mode=fuzz
seconds=60
case "${1:-}" in
  "") ;;
  --replay) mode=replay ;;
  *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS|--replay]" >&2; exit 2 ;;
  *) seconds="$1" ;;
esac

build_dir=build-fuzz
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset fuzz "${launcher[@]}" > /dev/null
cmake --build --preset fuzz

harnesses=(survivors_document jsonl_line fee_schedule cpi_series cash_rate_table refresh_download
           estate_value super_amount instant_text)
if [ -n "${FUZZ_ONLY:-}" ]; then harnesses=("$FUZZ_ONLY"); fi

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build_dir/logs"
passed=0
failed=0
for h in "${harnesses[@]}"; do
  program="$build_dir/fuzz/corvane_fuzz_$h"
  seeds=(fuzz/corpus/"$h" fuzz/regressions/"$h")
  log="$build_dir/logs/$h.log"
  artifacts="$build_dir/artifacts/$h/"
  mkdir -p "$artifacts" "$build_dir/corpus/$h"
  common=(-dict=fuzz/json.dict -timeout="${FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 -artifact_prefix="$artifacts" -print_final_stats=1)
  if [ "$mode" = replay ]; then
    args=("${common[@]}" -runs=0 "${seeds[@]}")
  elif [ -n "${FUZZ_RUNS:-}" ]; then
    args=("${common[@]}" -runs="$FUZZ_RUNS" "$build_dir/corpus/$h" "${seeds[@]}")
  else
    args=("${common[@]}" -max_total_time="$seconds" "$build_dir/corpus/$h" "${seeds[@]}")
  fi
  if "$program" "${args[@]}" > "$log" 2>&1; then
    passed=$((passed + 1))
    result=passed
  else
    failed=$((failed + 1))
    result="FAILED (see $log; input kept in $artifacts)"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  echo "$h: ${runs:-?} executions, ${rate:-?} exec/s, $result"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
