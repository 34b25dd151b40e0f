#!/usr/bin/env bash
# Installs what the program and its tests need on Debian 12: the compiler and
# CMake, Qt 6 Widgets, GoogleTest, fonts with Japanese glyphs, Xvfb, xdotool
# and ImageMagick for the real-window test, openbox as the window manager of
# the window-place test, the X Damage client library for the start-up
# benchmark, clang with its libFuzzer runtime for the fuzzers, clang-format for
# the format check, and what building and checking the Debian package needs.
# Installs only what is missing.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libgtest-dev
    fonts-ipafont-gothic fonts-dejavu-core fonts-liberation2
    xvfb xauth xdotool imagemagick openbox libxcb-damage0-dev
    python3 kanjidic
    dpkg-dev file lintian desktop-file-utils appstream x11-utils
    clang libclang-rt-14-dev clang-format
)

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
