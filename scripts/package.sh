#!/usr/bin/env bash
# Sets up, builds the program in Release and makes its Debian package with
# CMake's package target: build/package/kanjilearn_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --build
cmake --preset package >/dev/null
cmake --build --preset package -j"$(nproc)"
