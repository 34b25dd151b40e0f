#!/usr/bin/env bash
# The real program on a Wayland desktop, as GNOME's is: a Wayland compositor
# (weston, headless) with an X display beside it for XWayland's programs, and
# XDG_SESSION_TYPE=wayland. The program must run natively on Wayland, not fall
# back to X11: its window is made and drawn through Wayland, with the exact
# caption and the desktop entry's name as its app id, and Qt prints no warning.
# Usage: wayland_test.sh PROGRAM APP_ID   (XVFB and WESTON from the build)
set -euo pipefail

program=$1
app_id=$2
: "${XVFB:?}" "${WESTON:?}"
source "$(dirname "$0")/xdisplay.sh"
start_display 1024x768x24
unset QT_QPA_PLATFORM

runtime=$(mktemp -d)
chmod 700 "$runtime"
on_exit "rm -rf $runtime"
export XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland
socket=kanji-wayland
"$WESTON" --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
on_exit "kill $weston_pid 2>/dev/null"
wait_for "weston did not start: $(cat "$runtime/weston.log")" test -S "$runtime/$socket"

# The program's Wayland requests, as WAYLAND_DEBUG prints them, and Qt's own
# messages are both on its standard error.
log=$runtime/program.log
WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client "$program" >"$runtime/stdout.log" 2>"$log" &
pid=$!
on_exit "kill $pid 2>/dev/null"
running_and() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$log")"; grep -q "$@"; }
wait_for "the program made no Wayland window" running_and 'xdg_toplevel@[0-9]*\.set_app_id' "$log"
wait_for "the program drew nothing into its Wayland window" \
    running_and 'wl_surface@[0-9]*\.attach(wl_buffer@[0-9]' "$log"

app_ids=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$log" | sort -u)
[ "$app_ids" = "$app_id" ] || fail "the window's app id is \"$app_ids\", not $app_id"
caption="Tamsfield University: Online Kanji Learning Program"
grep -q "xdg_toplevel@[0-9]*\.set_title(\"$caption\")" "$log" \
    || fail "no window with the caption \"$caption\""
messages=$(grep -v '^\[' "$log" || true)
[ -z "$messages" ] || fail "the program printed: $messages"
[ ! -s "$runtime/stdout.log" ] || fail "the program printed: $(cat "$runtime/stdout.log")"
echo "PASS: a native Wayland window, app id $app_id, no warnings"
