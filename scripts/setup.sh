#!/usr/bin/env bash
# Installs what is missing of the Debian 12 packages that the project needs:
#
#   bash scripts/setup.sh --build   building the program and its Debian package,
#                                   and running it (scripts/run.sh, scripts/package.sh):
#                                   the compiler, CMake, Qt 6 Widgets, fontconfig, the Debian
#                                   packaging tools and the fonts of the windows
#   bash scripts/setup.sh           all that, and what the tests and benchmarks need
#                                   (scripts/test.sh, scripts/bench.sh): GoogleTest,
#                                   Xvfb, xdotool, ImageMagick, openbox and the X
#                                   tools of the real-window tests, weston and Qt's
#                                   Wayland plugin, the X Damage client library of
#                                   the start-up benchmark, KANJIDIC, clang with its
#                                   libFuzzer runtime, clang-format, the package
#                                   validators and lintian, and for the
#                                   accessibility tests a session bus, the
#                                   accessibility bus and its Python client, xclip,
#                                   Qt's GTK platform theme with GTK's high-contrast
#                                   themes, Orca with its speech server
#                                   (scripts/orca_speech.sh), and for the core's
#                                   tests on Windows MinGW-w64, Wine and
#                                   GoogleTest's sources
#
# It prints the names of the packages it installs (apt adds what they depend on).
set -euo pipefail

build_packages=(
    g++ cmake make
    qt6-base-dev libfontconfig-dev
    dpkg-dev file
    fonts-ipafont-gothic fonts-dejavu-core fonts-liberation2
)
test_packages=(
    pkg-config libgtest-dev
    xvfb xauth xdotool imagemagick x11-utils openbox libxcb-damage0-dev
    weston qt6-wayland
    python3 kanjidic
    lintian desktop-file-utils appstream
    clang libclang-rt-14-dev clang-format
    dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi xclip
    qt6-gtk-platformtheme gnome-themes-extra
    orca speech-dispatcher
    g++-mingw-w64-x86-64-posix wine wine64 googletest
)

case "${1:-}" in
    --build) packages=("${build_packages[@]}") ;;
    "") packages=("${build_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: bash scripts/setup.sh [--build]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
