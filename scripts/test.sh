#!/usr/bin/env bash
# Sets up, builds under AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test (CONTRIBUTING.md lists them). A tool that a test needs and that is
# missing stops the configuration, so the set never shrinks unnoticed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test -j"$(nproc)"
exec ctest --preset test
