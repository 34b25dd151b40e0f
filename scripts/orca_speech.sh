#!/usr/bin/env bash
# Runs Orca, the desktop's screen reader, on both windows of the program and
# prints what it speaks after each action, done by keyboard alone (xdotool keys)
# on an Xvfb display of its own with a session bus and the accessibility bus:
#
#   search "bad", Show/hide (and Orca's screen review of the line there),
#   Check Expression, a conjugation of "taberu", a paste of "悪い口", the split,
#   the third letter picked in the grid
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
orca_pid=$!
pids+=("$orca_pid")
wait_for "Orca did not start" grep -q 'SPEECH OUTPUT' "$log"

# The clipboard that the paste takes, held by xclip.
printf '%s' '悪い口' | xclip -selection clipboard -loops 0 &
pids+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
pids+=($!)

window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }

# Each step notes the time before its keys; Orca's log lines carry their own
# times, so that each line goes with the step it followed. Orca is given two
# seconds a step to speak.
labels=()
marks=()
step() {
    labels+=("$1")
    marks+=("$(date +%H:%M:%S.%6N)")
    shift
    "$@"
    sleep 2
}
keys() { xdotool key --delay 150 "$@"; }
typed() { xdotool type --delay 100 "$1"; }

wait_for "the dictionary window did not come on view" window_of "Online Kanji Learning Program"
step "start (the focus on Exit)" \
    xdotool windowfocus --sync "$(window_of "Online Kanji Learning Program")"
step "Tab, Tab: the word box" keys Tab Tab
step "typed bad" typed "bad"
step "Shift+Tab: Search for the word" keys shift+Tab
step "Space on Search for the word" keys space
step "Tab, Tab: Show/hide" keys Tab Tab
step "Space on Show/hide Onyomi, Kunyomi, Example" keys space
step "keypad 8: Orca's screen review of the current line" keys KP_Up
step "keypad 9: the next line" keys KP_Page_Up
step "keypad 9: the next line" keys KP_Page_Up
step "Space on Show/hide again" keys space
step "Tab to Check Expression, Space" keys Tab Tab Tab Tab Tab space
wait_for "the checker window did not come on view" window_of "Tamsfield University, Japan"
step "the checker window (the focus on or Paste from other source)" \
    xdotool windowfocus --sync "$(window_of "Tamsfield University, Japan")"
step "Shift+Tab, Shift+Tab: the verb box" keys shift+Tab shift+Tab
step "typed taberu" typed "taberu"
step "Shift+Tab: RUN" keys shift+Tab
step "Space on RUN: the conjugation" keys space
step "Tab, Tab, Tab: or Paste from other source" keys Tab Tab Tab
step "Space on or Paste from other source" keys space
step "Tab: RUN and click on any kanji below:" keys Tab
step "Space on RUN and click on any kanji below: the split" keys space
step "Tab: the grid" keys Tab
step "Right, Right: the third letter" keys Right Right
step "Space on the third letter" keys space

# Orca writes its whole log when it ends.
kill -TERM "$orca_pid"
wait "$orca_pid" 2>/dev/null || true
marks+=("99")
grep -a "SPEECH OUTPUT" "$log" | sed -e "s/ *{'established.*//" | {
    section=-1
    while IFS= read -r line; do
        when=${line%% *}
        while [ "$section" -lt $((${#labels[@]} - 1)) ] && [[ ! "$when" < "${marks[$((section + 1))]}" ]]; do
            section=$((section + 1))
            echo "== ${labels[$section]}"
        done
        [ "$section" -ge 0 ] && echo "   ${line#*SPEECH OUTPUT: }"
    done
    while [ "$section" -lt $((${#labels[@]} - 1)) ]; do
        section=$((section + 1))
        echo "== ${labels[$section]}"
    done
}
