#!/usr/bin/env bash
# Runs a test program on an Xvfb display of its own, on Qt's xcb platform, for
# the tests that need what only a desktop platform gives (its platform theme:
# GTK's button keys, a GTK theme's palette). The program gets a session bus of
# its own too, as on a desktop, with a runtime folder that no other run shares:
# GTK's accessibility bridge and Qt's look for one, and neither may reach the
# bus of whoever runs the tests, nor start one by autolaunch.
#
# Usage: ondisplay.sh PROGRAM [ARGUMENTS...]; Xvfb comes from $XVFB or the PATH.
set -euo pipefail

if [ -z "${KANJI_ONDISPLAY_SESSION:-}" ]; then
    runtime=$(mktemp -d) # mode 700
    status=0
    env KANJI_ONDISPLAY_SESSION=1 XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory \
        dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

source "$(dirname "$0")/xdisplay.sh"
start_display
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
