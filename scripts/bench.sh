#!/usr/bin/env bash
# Builds the program without sanitizers and times each action of both windows
# with a huge text in the boxes, on a real window under Xvfb.
#   bash scripts/bench.sh [LETTERS] [RUNS]      (defaults 100000 and 15)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build/bench -j"$(nproc)" --target bigtext_bench
exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/tests/bigtext_bench "$@"
