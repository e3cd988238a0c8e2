#!/usr/bin/env bash
# Builds the Debian package build/corvane-calculator_<version>_amd64.deb: sets up the machine,
# builds the two programs and what ships with them (icons, man pages), packs them with CPack, and
# checks the package with lintian.
#   apt-get install ./build/corvane-calculator_<version>_amd64.deb    installs it with what it needs
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr
cmake --build --preset release --target corvane corvane-calculator corvane_data_bundle corvane_desktop_files
(cd build && cpack -G DEB)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
deb="build/corvane-calculator_${version}_amd64.deb"
[ -f "$deb" ] || { echo "package.sh: $deb was not written" >&2; exit 1; }
# Errors fail the build; the warnings lintian still prints are explained in packaging/README.md.
lintian --fail-on error "$deb"
echo "$deb"
