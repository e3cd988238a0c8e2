#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking Corvane Calculator need.
# Idempotent: does nothing when everything is already present.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format
  # fuzzing (libFuzzer with the sanitizers)
  clang libclang-rt-14-dev
  # core libraries
  libicu-dev libgmp-dev rapidjson-dev
  # PDF reports
  libcairo2-dev libpango1.0-dev fonts-urw-base35 poppler-utils
  # family trees: laid out and drawn by Graphviz; the tests read the SVG with expat
  libgraphviz-dev libexpat1-dev
  # data refresh
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  # the import of the Reserve Bank's CSV tables
  libcsv-dev
  # the desktop app: Qt 6 Quick and the QML modules its screens import (the file dialog needs
  # the folder list model), the SVG icons, and a private X server for trying it out
  qt6-base-dev qt6-declarative-dev qt6-qpa-plugins libqt6svg6
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel qml6-module-qtqml-workerscript qml6-module-qtqml-models
  xvfb xauth
  # tests and benchmarks; the QML linter (qt6-declarative-dev-tools) reads the type descriptions
  # of every module the screens import, QtQml's among them
  libgtest-dev libgmock-dev googletest libbenchmark-dev qml6-module-qttest qt6-declarative-dev-tools
  # a private message bus for the desktop colour-scheme test
  dbus-daemon
  # the survivors JSON Schema check
  python3-jsonschema
  # the Debian package (scripts/package.sh): icons rendered from the SVG, man pages from --help,
  # and the checks of the package, the desktop entry and the AppStream metainfo
  librsvg2-bin help2man dpkg-dev fakeroot file lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}" >&2
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
