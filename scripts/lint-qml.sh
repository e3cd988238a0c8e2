#!/usr/bin/env bash
# Lints the QML of the screens (the module CorvaneUI) with Qt's qmllint, every warning an error.
# qmllint reads the module's C++ types from the qmltypes file the build writes, so this builds
# what that needs in build/ (the release preset, configured here if it is not yet) and runs the
# lint target CMake made for the module. Which warnings are off, and why, is in
# src/ui/qml/.qmllint.ini; a single justified exception is marked at its line in the QML.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

if [ ! -f build/CMakeCache.txt ]; then
  cmake --preset release -DCORVANE_WARNINGS_AS_ERRORS="${CORVANE_WARNINGS_AS_ERRORS:-OFF}"
fi
cmake --build build --target corvane_ui_qmllint
echo "QML lint: no warnings"
