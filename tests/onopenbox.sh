#!/usr/bin/env bash
# Runs a test program as a desktop would: on an Xvfb display of its own, under
# the openbox window manager, in a session bus of its own, with a runtime
# folder of its own (mode 700) for the bus and anything else that makes a
# socket, so that two runs never share one.
#
# Usage: onopenbox.sh PROGRAM [ARGUMENTS...]; Xvfb, openbox and dbus-run-session
# come from $XVFB, $OPENBOX and $DBUS_RUN_SESSION or the PATH. Any Xft.dpi in
# $KANJI_XFT_DPI is set on the display, as a desktop's settings set it.
set -euo pipefail
source "$(dirname "$0")/xdisplay.sh"

XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
on_exit "rm -rf '$XDG_RUNTIME_DIR'"

start_display 1280x1024x24
if [ -n "${KANJI_XFT_DPI:-}" ]; then
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$KANJI_XFT_DPI"
fi
"${OPENBOX:-openbox}" --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
on_exit "kill $openbox_pid 2>/dev/null"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for "openbox did not start" wm_running

status=0
QT_QPA_PLATFORM=xcb "${DBUS_RUN_SESSION:-dbus-run-session}" -- "$@" || status=$?
exit "$status"
