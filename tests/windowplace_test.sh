#!/usr/bin/env bash
# The real program under a window manager (openbox on Xvfb), which places each
# newly shown window by a policy of its own: the dictionary and the checker
# window come back where they were left, every time.
#   1. "Check Expression" and "Back to Main", three times: each window comes
#      back at the place where it was first shown;
#   2. the dictionary window moved by the learner, then the checker and back
#      again: it comes back at its new place, and the checker at its own.
# Usage: windowplace_test.sh PROGRAM   (XVFB, XDOTOOL and OPENBOX from the build)
set -euo pipefail

program=$1
: "${XVFB:?}" "${XDOTOOL:?}" "${OPENBOX:?}"
source "$(dirname "$0")/xdisplay.sh"
start_display 1280x1024x24
unset QT_QPA_PLATFORM

"$OPENBOX" --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
on_exit "kill $openbox_pid 2>/dev/null"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for "openbox did not start" wm_running

"$program" >/dev/null 2>&1 &
pid=$!
on_exit "kill $pid 2>/dev/null"

dictionary_title="Tamsfield University: Online Kanji Learning Program"
checker_title="Tamsfield University, Japan"
find_window() { "$XDOTOOL" search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .; }
gone() { ! find_window "$1"; }
place() { # TITLE: the window's place on the screen, as X,Y
    local window
    window=$(find_window "$1") || return 1
    "$XDOTOOL" getwindowgeometry "$window" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'
}
# The place, once the window manager has put the window there and left it:
# the same on two looks 100 ms apart.
settled_place() { # TITLE
    local before after
    before=$(place "$1") || return 1
    sleep 0.1
    after=$(place "$1") || return 1
    [ "$before" = "$after" ] && echo "$after"
}
# Twips of the design to pixels (15 a pixel); the dictionary's client area, 6825
# twips high, lies under its menu bar, at the bottom of the window.
px() { echo $((($1 + 7) / 15)); }
click_at() { # TITLE LEFT TOP WIDTH HEIGHT (twips of the client area)
    local window top=0 height
    window=$(find_window "$1")
    if [ "$1" = "$dictionary_title" ]; then
        height=$("$XDOTOOL" getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x//p')
        top=$((height - $(px 6825)))
    fi
    "$XDOTOOL" mousemove --window "$window" "$(px $(($2 + $4 / 2)))" \
        "$((top + $(px $(($3 + $5 / 2)))))" click 1
}
check_expression() {
    click_at "$dictionary_title" 4800 1440 1935 495
    wait_for "\"Check Expression\" did not show the checker window" find_window "$checker_title"
    wait_for "\"Check Expression\" did not hide the dictionary window" gone "$dictionary_title"
}
back_to_main() {
    click_at "$checker_title" 4680 1560 1332 372
    wait_for "\"Back to Main\" did not show the dictionary window" find_window "$dictionary_title"
    wait_for "\"Back to Main\" did not hide the checker window" gone "$checker_title"
}
expect_place() { # TITLE PLACE WHEN
    local now
    wait_for "the window \"$1\" did not settle" settled_place "$1"
    now=$(settled_place "$1")
    [ "$now" = "$2" ] || fail "$3: \"$1\" is at $now, not at $2 where it was left"
}

wait_for "the dictionary window did not come on view" settled_place "$dictionary_title"
dictionary=$(settled_place "$dictionary_title")
check_expression
wait_for "the checker window did not settle" settled_place "$checker_title"
checker=$(settled_place "$checker_title")
echo "first shown: dictionary at $dictionary, checker at $checker"

for round in 1 2 3; do
    back_to_main
    expect_place "$dictionary_title" "$dictionary" "Back to Main, round $round"
    check_expression
    expect_place "$checker_title" "$checker" "Check Expression, round $round"
done
echo "three rounds: both windows came back where they were"

back_to_main
"$XDOTOOL" windowmove "$(find_window "$dictionary_title")" 300 200
wait_for "the dictionary window was not moved" settled_place "$dictionary_title"
moved=$(settled_place "$dictionary_title")
[ "$moved" != "$dictionary" ] || fail "the dictionary window did not move from $dictionary"
check_expression
expect_place "$checker_title" "$checker" "Check Expression after the move"
back_to_main
expect_place "$dictionary_title" "$moved" "Back to Main after the move"
echo "PASS: the dictionary window moved to $moved came back there"
