#!/usr/bin/env bash
# Runs Orca, the desktop's screen reader, on both windows of the program and
# prints what it speaks after each action, done by keyboard alone (xdotool keys)
# on an Xvfb display of its own with a session bus and the accessibility bus:
#
#   search "bad", Show/hide (and Orca's screen review of the line there),
#   Japanese to English and back, Browse Up, Check Expression, a split of the
#   empty box, RUN on the empty verb, Back to Main and Check Expression again,
#   a conjugation of "taberu", a paste of "悪い口", the split, the third letter
#   and the second (a kana) picked in the grid, and a word query on the pasted
#   text (Home in the expression box)
#
# Orca's own debug log gives the speech ("SPEECH OUTPUT" lines); nothing is
# heard. It takes about a minute, so it runs on demand, not in the test command.
#
# Usage: bash scripts/orca_speech.sh [PROGRAM] [LOG]
#   PROGRAM  the program to run (default: the tree of scripts/run.sh,
#            build/release/app/kanjilearn, then that of scripts/test.sh,
#            build/test/app/kanjilearn)
#   LOG      where Orca's whole debug log is kept (default: a scratch file)
# Needs orca (with speech-dispatcher), at-spi2-core, dbus-daemon, xvfb, xdotool
# and xclip (scripts/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
if [ -z "$program" ]; then
    for candidate in "$root/build/release/app/kanjilearn" "$root/build/test/app/kanjilearn"; do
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

# A runtime folder and a session bus of its own, the folder first, so that
# nothing of the desktop's is touched: the accessibility bus, the speech
# server and Orca all keep their sockets in the folder.
if [ -z "${KANJI_ORCA_SESSION:-}" ]; then
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    status=0
    env KANJI_ORCA_SESSION=1 XDG_RUNTIME_DIR="$runtime" \
        dbus-run-session -- bash "$0" "$program" "${2:-}" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

source "$root/tests/xdisplay.sh"
Deadline=30
work=$(mktemp -d)
log=${2:-$work/orca.log}
pids=()
on_exit 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"'
start_display 1024x768x24
export GSETTINGS_BACKEND=memory
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR GSETTINGS_BACKEND

# Accessibility on for this session: the bus launcher starts on this request.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

# A speech server that speaks into nothing: Orca logs what it hands over.
mkdir -p "$work/speech/modules"
printf '%s\n' 'AddModule "silent" "sd_generic" "silent.conf"' 'DefaultModule silent' \
    'AudioOutputMethod "libao"' >"$work/speech/speechd.conf"
printf '%s\n' 'GenericExecuteSynth "true"' 'AddVoice "en" "MALE1" "en"' \
    >"$work/speech/modules/silent.conf"
speech-dispatcher -s -t 0 -C "$work/speech" >/dev/null 2>&1 &
pids+=($!)
wait_for "the speech server did not start" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# Orca of this session alone: no --replace, which would end every Orca of the user.
orca --user-prefs "$work/prefs" --debug-file "$log" >/dev/null 2>&1 &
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
step "Tab, Tab, Space: Japanese to English" keys Tab Tab space
step "Shift+Tab, Space: English to Japanese" keys shift+Tab space
step "Tab, Tab, Space: Browse Up" keys Tab Tab space
step "Tab, Tab, Space: Check Expression" keys Tab Tab space
wait_for "the checker window did not come on view" window_of "Tamsfield University, Japan"
step "the checker window (the focus on or Paste from other source)" \
    xdotool windowfocus --sync "$(window_of "Tamsfield University, Japan")"
step "Tab, Space: a split of the empty box" keys Tab space
step "Shift+Tab four times: RUN" keys shift+Tab shift+Tab shift+Tab shift+Tab
step "Space on RUN: the empty verb" keys space
step "Tab, Tab, Space: Back to Main" keys Tab Tab space
step "the dictionary window again" \
    xdotool windowfocus --sync "$(window_of "Online Kanji Learning Program")"
step "Space on Check Expression again" keys space
step "the checker window again (the focus on Back to Main)" \
    xdotool windowfocus --sync "$(window_of "Tamsfield University, Japan")"
step "Shift+Tab: the verb box" keys shift+Tab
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
step "Left, Space: the kana" keys Left space
step "Tab, Home: the start of the pasted text" keys Tab Home
step "Shift+End: Orca reads the selection" keys shift+End

# Orca writes its whole log when it ends; one that waits for a program that no
# longer answers is ended outright.
kill -TERM "$orca_pid"
for _ in $(seq 100); do
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
done
kill -KILL "$orca_pid" 2>/dev/null || true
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
