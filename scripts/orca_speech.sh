#!/usr/bin/env bash
# Runs Orca, the desktop's screen reader, on both windows of the program and
# prints what it speaks after each action, done by keyboard alone (xdotool keys)
# on an Xvfb display of its own with a session bus and the accessibility bus:
#
#   search "bad", Show/hide, Check Expression, a conjugation of "taberu",
#   a paste of "悪い口", the split, the third letter picked in the grid
#
# Orca's own debug log gives the speech ("SPEECH OUTPUT" lines); nothing is
# heard. It takes about a minute, so it runs on demand, not in the test command.
#
# Usage: bash scripts/orca_speech.sh [PROGRAM] [LOG]
#   PROGRAM  the program to run (default build/dev/app/kanjilearn, then
#            build/test/app/kanjilearn)
#   LOG      where Orca's whole debug log is kept (default: a scratch file)
# Needs orca (with speech-dispatcher), at-spi2-core, dbus-x11, xvfb, xdotool
# and xclip (scripts/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
if [ -z "$program" ]; then
    for candidate in "$root/build/dev/app/kanjilearn" "$root/build/test/app/kanjilearn"; do
        if [ -x "$candidate" ]; then
            program=$candidate
            break
        fi
    done
fi
[ -x "$program" ] || {
    echo "no program to run: build it first or name it" >&2
    exit 2
}
program=$(realpath "$program")

# A session bus of its own, so that nothing of the desktop's is touched.
if [ -z "${KANJI_ORCA_SESSION:-}" ]; then
    exec env KANJI_ORCA_SESSION=1 dbus-run-session -- bash "$0" "$program" "${2:-}"
fi

source "$root/tests/xdisplay.sh"
Deadline=30
work=$(mktemp -d)
log=${2:-$work/orca.log}
pids=()
on_exit 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"'
start_display 1024x768x24

# Accessibility on for this session: the bus launcher starts on this request.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

# A speech server that speaks into nothing: Orca logs what it hands over.
export XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory
mkdir -p "$XDG_RUNTIME_DIR" "$work/speech/modules"
printf '%s\n' 'AddModule "silent" "sd_generic" "silent.conf"' 'DefaultModule silent' \
    'AudioOutputMethod "libao"' >"$work/speech/speechd.conf"
printf '%s\n' 'GenericExecuteSynth "true"' 'AddVoice "en" "MALE1" "en"' \
    >"$work/speech/modules/silent.conf"
speech-dispatcher -s -t 0 -C "$work/speech" >/dev/null 2>&1 &
pids+=($!)
wait_for "the speech server did not start" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

orca --replace --user-prefs "$work/prefs" --debug-file "$log" >/dev/null 2>&1 &
pids+=($!)
wait_for "Orca did not start" grep -q 'SPEECH OUTPUT' "$log"

# The clipboard that the paste takes, held by xclip.
printf '%s' '悪い口' | xclip -selection clipboard -loops 0 &
pids+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
pids+=($!)

window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }

# Waits until Orca's log has stood still for two seconds, then prints what it
# said since the last mark.
mark=0
speech() {
    local size=-1
    local end=$((SECONDS + Deadline))
    while [ "$(wc -c <"$log")" != "$size" ] && [ "$SECONDS" -lt "$end" ]; do
        size=$(wc -c <"$log")
        sleep 2
    done
    echo "== $1"
    tail -c +"$((mark + 1))" "$log" | grep -a "SPEECH OUTPUT" \
        | sed -e "s/^.*SPEECH OUTPUT: /   /" -e "s/ *{'established.*//" || true
    mark=$(wc -c <"$log")
}

keys() { xdotool key --delay 150 "$@"; }

wait_for "the dictionary window did not come on view" window_of "Online Kanji Learning Program"
xdotool windowfocus --sync "$(window_of "Online Kanji Learning Program")"
speech "start (focus on Exit)"

keys Tab Tab
xdotool type --delay 100 "bad"
keys shift+Tab
speech "typed bad, on Search"
keys space
speech "Search for the word (Space)"

keys Tab Tab
speech "on Show/hide"
keys space
speech "Show/hide Onyomi, Kunyomi, Example (Space)"

keys Tab Tab Tab Tab Tab
keys space
wait_for "the checker window did not come on view" window_of "Tamsfield University, Japan"
xdotool windowfocus --sync "$(window_of "Tamsfield University, Japan")"
speech "Check Expression (Space): the checker window"

keys shift+Tab shift+Tab
xdotool type --delay 100 "taberu"
keys shift+Tab
speech "typed taberu, on RUN"
keys space
speech "RUN (Space): the conjugation"

keys Tab Tab Tab
speech "on or Paste from other source"
keys space
speech "paste (Space)"
keys Tab space
speech "RUN and click on any kanji below: (Space): the split"
keys Tab
speech "Tab after the split"
keys Right Right
speech "Right, Right"
keys space
speech "Space on the third letter"
