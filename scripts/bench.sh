#!/usr/bin/env bash
# Builds the program without sanitizers (build/bench) and measures it on a real
# window under Xvfb:
#   bash scripts/bench.sh [LETTERS] [RUNS]      each action of both windows with a
#                                               huge text in the boxes (defaults
#                                               100000 and 15)
#   bash scripts/bench.sh --memory [LETTERS]    memory over 50 pastes into each box
#   bash scripts/bench.sh --startup [RUNS] [PROGRAM...]
#       the program's start against a bare Qt Widgets window with the dictionary
#       window's stock controls at the same places, started in turn RUNS times
#       each (default 20): medians of the time to the first window mapped, to its
#       first frame drawn, of the processor time until that frame and until one
#       second after the map, and of the memory then, and their ratios to the bare
#       window. Any further PROGRAM (another build, say) joins the turns. They run
#       in a session bus and a runtime folder of their own, as on a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset bench >/dev/null

source tests/xdisplay.sh
if [ "${1:-}" != --startup ]; then
    cmake --build build/bench -j"$(nproc)" --target bigtext_bench
    start_display 1280x1024x24
    build/bench/tests/bigtext_bench "$@"
    exit
fi

# A desktop session has a session bus. Without one, Qt would start one through
# dbus-launch at every start (for its accessibility bridge) and time that too.
# The bus, and what it starts, keep their sockets in a runtime folder of their own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    dbus-run-session -- bash "$0" "$@"
    exit
fi
shift
runs=${1:-20}
[ $# -gt 0 ] && shift
cmake --build build/bench -j"$(nproc)" --target kanjilearn barewindow startupclock >/dev/null
programs=(build/bench/tests/bench/barewindow build/bench/app/kanjilearn "$@")

start_display 1280x1024x24
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
results=$(mktemp)
on_exit "rm -f $results"
for ((run = 1; run <= runs; ++run)); do
    for program in "${programs[@]}"; do
        echo "$program $(build/bench/tests/bench/startupclock "$program")" >>"$results"
    done
    printf '\r%d of %d turns' "$run" "$runs" >&2
done
echo >&2

median() { # PROGRAM FIELD: the median of that field over the program's runs
    awk -v program="$1" -v field="$2" '
        $1 == program { for (i = 2; i < NF; i += 2) if ($i == field) print $(i + 1) }' \
        "$results" | sort -g | awk '{ value[NR] = $1 }
        END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}
svg_loaded() { grep "^$1 " "$results" | grep -c 'svgicon yes' || true; }

bare=${programs[0]}
echo "Start-up on Xvfb, $runs starts of each in turn; medians, and ratios to the bare window:"
echo
echo "| program | time to map | first frame | CPU to first frame | CPU to 1 s after map |" \
    "memory (RSS) | memory (PSS) | SVG icon engine loaded |"
echo "|---|---|---|---|---|---|---|---|"
for program in "${programs[@]}"; do
    row="| $program"
    for field in map frame cpu cpuall rss pss; do
        value=$(median "$program" "$field")
        base=$(median "$bare" "$field")
        if [ "$field" != rss ] && [ "$field" != pss ]; then
            row+=$(awk -v v="$value" -v b="$base" 'BEGIN { printf " | %.1f ms (%.2fx)", v, v / b }')
        else
            row+=$(awk -v v="$value" -v b="$base" \
                'BEGIN { printf " | %.1f MiB (%.2fx, %+.1f MiB)", v / 1024, v / b, (v - b) / 1024 }')
        fi
    done
    echo "$row | $(svg_loaded "$program") of $runs |"
done
