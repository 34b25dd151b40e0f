#!/usr/bin/env bash
# Runs a test program on an Xvfb display of its own, on Qt's xcb platform, for
# the tests that need what only a desktop platform gives (its platform theme:
# GTK's button keys, a GTK theme's palette).
#
# Usage: ondisplay.sh PROGRAM [ARGUMENTS...]; Xvfb comes from $XVFB or the PATH.
set -euo pipefail
source "$(dirname "$0")/xdisplay.sh"
start_display
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
