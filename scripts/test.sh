#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   scripts/test.sh                  the normal build (build/)
#   scripts/test.sh --sanitize       AddressSanitizer + UBSan (build-asan/)
#   scripts/test.sh --tsan           ThreadSanitizer, on the programs that run threads (build-tsan/)
# CORVANE_WARNINGS_AS_ERRORS=ON makes every compiler warning an error (continuous integration).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

mode="${1:-}"
build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=Release)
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

cmake_args+=(-DCORVANE_WARNINGS_AS_ERRORS="${CORVANE_WARNINGS_AS_ERRORS:-OFF}")

cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
if [ "$mode" = "--tsan" ]; then
  # Only the test programs labelled "threads" (those that start threads) are built and run.
  cmake --build "$build_dir" --target corvane_data_bundle corvane_threaded_tests
  ctest --test-dir "$build_dir" --output-on-failure -j2 -L threads
  exit 0
fi
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j2
