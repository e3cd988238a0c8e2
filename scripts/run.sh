#!/usr/bin/env bash
# Sets up the machine, builds Corvane Calculator and prices an example estate with `corvane`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target corvane corvane_data_bundle
./build/src/cli/corvane quote '$1,234,567.89' --matter "Estate of the late J. Citizen" "$@"
