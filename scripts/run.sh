#!/usr/bin/env bash
# Sets up the machine, builds the two programs it may start (the desktop app and `corvane`, with
# the data files beside them; not the tests and benchmarks) and starts the desktop app. Without a
# display it says so and prices an example estate with `corvane` instead. Arguments go to the
# program started.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release --target corvane-calculator corvane corvane_data_bundle
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/app/corvane-calculator "$@"
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): pricing an example estate with corvane instead." >&2
./build/src/cli/corvane quote '$1,234,567.89' --matter "Estate of the late J. Citizen" "$@"
