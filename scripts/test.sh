#!/usr/bin/env bash
# Sets up, builds under AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test: unit tests, window tests, scenarios and the real-window test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DKANJI_SANITIZE=ON -DKANJI_WERROR=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
exec ctest --output-on-failure
