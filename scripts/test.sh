#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test, with the CMake presets of
# CMakePresets.json (each a Ninja build in a folder of its own):
#   scripts/test.sh                  the normal build (preset release, build/)
#   scripts/test.sh --sanitize       AddressSanitizer + UBSan (preset asan, build-asan/)
#   scripts/test.sh --tsan           ThreadSanitizer, on the programs that run threads (preset tsan,
#                                    build-tsan/: only the tests labelled "threads")
# CORVANE_WARNINGS_AS_ERRORS=ON makes every compiler warning an error (continuous integration).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

case "${1:-}" in
  "") preset=release ;;
  --sanitize)
    preset=asan
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tsan)
    preset=tsan
    # Races reported wholly inside Qt's uninstrumented libraries are suppressed (each entry says
    # why); races in our code still fail the run (the test corvane_tsan_canary checks that).
    export TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/tests/support/tsan-qt.supp"
    ;;
  *) echo "usage: scripts/test.sh [--sanitize|--tsan]" >&2; exit 2 ;;
esac

cmake --preset "$preset" -DCORVANE_WARNINGS_AS_ERRORS="${CORVANE_WARNINGS_AS_ERRORS:-OFF}"
cmake --build --preset "$preset"
ctest --preset "$preset"
