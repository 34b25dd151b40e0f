#!/usr/bin/env bash
# Starts the real program under Xvfb and drives it as a learner would, with
# xdotool clicks at the controls' design positions:
#   1. a search for "bad" draws the kanji (the kanji area is not blank);
#   2. "Check Expression" brings the checker window on view;
#   3. "Exit" ends the process.
# It never sleeps for a guessed time: each step waits for what it needs (a window
# mapped, a pixel drawn, the process ended), polling until a deadline.
#
# Usage: realwindow_test.sh PROGRAM SCREENSHOT_DIR
# The tools come from the environment, as the build found them: XVFB, XDOTOOL,
# IMPORT and CONVERT.
set -euo pipefail

program=$1
shots=$2
: "${XVFB:?}" "${XDOTOOL:?}" "${IMPORT:?}" "${CONVERT:?}"
mkdir -p "$shots"

source "$(dirname "$0")/xdisplay.sh"
pid=
on_exit '[ -z "$pid" ] || kill "$pid" 2>/dev/null'
start_display 1024x768x24

# Twips of the design to pixels: 15 twips a pixel.
px() { echo $((($1 + 7) / 15)); }

find_window() { # NAME: prints the id of the visible window with that title
    "$XDOTOOL" search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .
}

window_size() { # WINDOW: sets width and height from the window itself
    eval "$("$XDOTOOL" getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH
    height=$HEIGHT
}

# The dictionary's client area starts below the menu bar: the first row, from the
# top of the window's left edge, that has the colour of the bottom-left corner,
# which is always bare client area. Read from the drawn window, so it waits for
# the first frame too.
client_top() {
    "$IMPORT" -window "$window" -crop "1x${height}+2+0" +repage -depth 8 txt:- 2>/dev/null \
        | awk -v last=$((height - 2)) '
            /^[0-9]+,[0-9]+:/ { split($1, at, "[,:]"); colour[at[2]] = $3 }
            END {
                if (!(last in colour)) exit 1
                for (row = 1; row < last / 2; ++row)
                    if (colour[row] == colour[last]) { print row; exit 0 }
                exit 1
            }'
}

click_at() { # LEFT TOP WIDTH HEIGHT in twips: clicks the control's centre
    "$XDOTOOL" mousemove --window "$window" "$(px $(($1 + $3 / 2)))" \
        "$(($(px $(($2 + $4 / 2))) + menu_height))" click 1
}

# More than one colour in a rectangle of a window: something is drawn there.
drawn() { # WINDOW LEFT TOP WIDTH HEIGHT (pixels) [SHOT]
    local shot=${6:-$shots/poll.png}
    "$IMPORT" -window "$1" "$shot" || return 1
    local colours
    colours=$("$CONVERT" "$shot" -crop "$4x$5+$2+$3" +repage -format %k info:)
    [ "$colours" -gt 1 ]
}

start_program() {
    "$program" &
    pid=$!
    wait_for "the dictionary window did not come on view" \
        find_window "Online Kanji Learning Program"
    window=$(find_window "Online Kanji Learning Program")
    window_size "$window"
    menu_height=
    local end=$((SECONDS + Deadline))
    # Until the menu bar is drawn: before its first frame the window may show
    # the client's colour from its top row down.
    until menu_height=$(client_top) && [ "$menu_height" -gt 1 ]; do
        [ "$SECONDS" -lt "$end" ] || fail "the dictionary window was never drawn with its menu bar"
        sleep 0.05
    done
    echo "dictionary window ${width}x${height}, client area from row $menu_height"
}

process_ended() { ! kill -0 "$pid" 2>/dev/null; }

start_program
click_at 2280 2640 2415 375 # Text1
"$XDOTOOL" type --delay 20 "bad"
click_at 4800 2640 1935 375 # Command2, "Search for the word"
# Label1, the kanji slot: 2520 3240 1215 855 twips.
wait_for "the kanji area stayed blank after a search for \"bad\"" \
    drawn "$window" "$(px 2520)" $(($(px 3240) + menu_height)) "$(px 1215)" "$(px 855)" \
    "$shots/dictionary-bad.png"
echo "a search for \"bad\" drew the kanji"

click_at 4800 1440 1935 495 # Command10, "Check Expression"
wait_for "\"Check Expression\" did not show the checker window" \
    find_window "Tamsfield University, Japan"
checker=$(find_window "Tamsfield University, Japan")
# Command1 of the checker, "RUN and click on any kanji below:", once drawn.
wait_for "the checker window was never drawn" \
    drawn "$checker" "$(px 240)" "$(px 1560)" "$(px 3615)" "$(px 375)" "$shots/checker.png"
echo "\"Check Expression\" showed the checker window"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

start_program
click_at 5400 5640 1335 615 # Command1, "Exit"
wait_for "the program did not end after Exit" process_ended
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "Exit ended the program"
rm -f "$shots/poll.png"
echo "PASS (screenshots in $shots)"
