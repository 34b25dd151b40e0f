#!/usr/bin/env bash
# Runs one fuzzer: run_fuzzer.sh FUZZER SEED_DIR WORK_DIR [libFuzzer options...]
# WORK_DIR is emptied first; new inputs go to WORK_DIR/corpus and a finding (the input
# and its crash report) to WORK_DIR/findings. SEED_DIR is only read.
set -euo pipefail
fuzzer=$1
seeds=$2
work=$3
shift 3
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
# libFuzzer writes new inputs into the first corpus folder it is given.
exec "$fuzzer" -print_final_stats=1 -artifact_prefix="$work/findings/" "$@" "$work/corpus" "$seeds"
