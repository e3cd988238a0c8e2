#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   scripts/test.sh                  the normal build (build/)
#   scripts/test.sh --sanitize       AddressSanitizer + UBSan (build-asan/)
#   scripts/test.sh --tsan           ThreadSanitizer, on the programs that run threads (build-tsan/)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

mode="${1:-}"
build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=Release)
# Under ThreadSanitizer only the programs that start threads are built and run.
tsan_programs=(tests/refresh/corvane_refresh_tests tests/update/corvane_update_tests tests/cli/corvane_intestacy_cli_tests)
case "$mode" in
  "") ;;
  --sanitize)
    build_dir=build-asan
    cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_BENCHMARKS=OFF)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tsan)
    build_dir=build-tsan
    cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_TSAN=ON -DCORVANE_BUILD_BENCHMARKS=OFF)
    export TSAN_OPTIONS=halt_on_error=1
    ;;
  *) echo "usage: scripts/test.sh [--sanitize|--tsan]" >&2; exit 2 ;;
esac

cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
if [ "$mode" = "--tsan" ]; then
  cmake --build "$build_dir" --target corvane_data_bundle $(for p in "${tsan_programs[@]}"; do basename "$p"; done)
  for p in "${tsan_programs[@]}"; do
    echo "== $p (ThreadSanitizer)"
    "$build_dir/$p"
  done
  exit 0
fi
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j2
