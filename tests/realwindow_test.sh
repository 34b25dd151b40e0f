#!/usr/bin/env bash
# Starts the real program under Xvfb and drives it as a learner would, with
# xdotool clicks at the controls' design positions:
#   1. a search for "bad" draws the kanji (the screenshot's kanji area is not blank);
#   2. "Exit" ends the process.
# Usage: realwindow_test.sh PROGRAM SCREENSHOT_DIR   (runs itself under xvfb-run)
set -euo pipefail

program=$1
shots=$2
if [ -z "${DISPLAY:-}" ] || [ -z "${KANJI_UNDER_XVFB:-}" ]; then
    export KANJI_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
mkdir -p "$shots"

fail() { echo "FAIL: $*"; exit 1; }

# Twips of the design to pixels of the window: 15 twips a pixel, and the client
# area starts below the menu bar.
px() { echo $(( ($1 + 7) / 15 )); }
click_at() { # LEFT TOP WIDTH HEIGHT in twips: clicks the control's centre
    xdotool mousemove --window "$window" "$(px $(($1 + $3 / 2)))" \
        "$(( $(px $(($2 + $4 / 2))) + menu_height ))" click 1
}

start_program() {
    "$program" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name "Online Kanji Learning Program" | head -n 1)
    [ -n "$window" ] || fail "the dictionary window did not come on view"
    local height
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    menu_height=$(( height - 455 ))
    [ "$menu_height" -gt 0 ] || fail "window height $height leaves no room for the menu bar"
}

wait_for_end() {
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
        sleep 0.1
    done
    kill "$pid"
    fail "the program did not end after Exit"
}

start_program
click_at 2280 2640 2415 375 # Text1
xdotool type --delay 20 "bad"
click_at 4800 2640 1935 375 # Command2, "Search for the word"
sleep 1
import -window root "$shots/dictionary-bad.png"
# Label1, the kanji slot: 2520 3240 1215 855 twips.
colours=$(convert "$shots/dictionary-bad.png" \
    -crop "$(px 1215)x$(px 855)+$(px 2520)+$(( $(px 3240) + menu_height ))" +repage \
    -format %k info:)
[ "$colours" -gt 1 ] || fail "the kanji area is blank after a search for \"bad\""
echo "kanji area after a search for \"bad\": $colours colours"

click_at 4800 1440 1935 495 # Command10, "Check Expression"
sleep 1
import -window root "$shots/checker.png"
xdotool search --onlyvisible --name "Tamsfield University, Japan" >/dev/null \
    || fail "\"Check Expression\" did not show the checker window"
kill "$pid"
wait "$pid" 2>/dev/null || true

start_program
click_at 5400 5640 1335 615 # Command1, "Exit"
wait_for_end || fail "the program ended with an error"
echo "Exit ended the program"
echo "PASS (screenshots in $shots)"
