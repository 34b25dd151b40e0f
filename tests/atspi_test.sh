#!/usr/bin/env bash
# Runs the real program under Xvfb with a session bus and the accessibility
# bus, and reads and drives it as a screen reader's user would
# (atspi_client.py): its AT-SPI tree, then a paste, a split and a cell picked
# by keyboard alone, with the info line read from the bus.
#
# Usage: atspi_test.sh PROGRAM; XVFB names Xvfb as the build found it. Needs
# dbus-run-session, at-spi2-core, python3-gi with gir1.2-atspi-2.0, xdotool and
# xclip (scripts/setup.sh installs them).
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# A session bus of the test's own: the accessibility bus starts on it.
if [ -z "${KANJI_ATSPI_SESSION:-}" ]; then
    exec env KANJI_ATSPI_SESSION=1 dbus-run-session -- bash "$0" "$program"
fi

source "$here/xdisplay.sh"
pids=()
on_exit 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done'
start_display 1024x768x24
export GSETTINGS_BACKEND=memory

# Accessibility on: the request starts the accessibility bus's launcher.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

printf '%s' '悪い口' | xclip -selection clipboard -loops 0 &
pids+=($!)

# The Debian packages of python3-gi serve the system's own Python. The client
# starts the program itself, once it listens.
/usr/bin/python3 "$here/atspi_client.py" "$program"
