#!/usr/bin/env bash
# Sets up, builds the program in Release and makes its Debian package with
# CMake's package target: build/package/kanjilearn_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --build
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKANJI_SANITIZE=OFF >/dev/null
cmake --build build/package -j"$(nproc)" --target package
