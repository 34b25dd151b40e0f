#!/usr/bin/env bash
# Runs the real program under Xvfb with a session bus and the accessibility
# bus, and reads and drives it as a screen reader's user would
# (atspi_client.py): its AT-SPI tree, a text query that Qt alone never answers,
# Show/hide's state, what is announced after each action, then a paste, a split
# and a cell picked by keyboard alone, with the info line read from the bus.
#
# Usage: atspi_test.sh PROGRAM; XVFB names Xvfb as the build found it. Needs
# dbus-run-session, at-spi2-core, python3-gi with gir1.2-atspi-2.0, xdotool and
# xclip (scripts/setup.sh installs them).
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# A runtime folder and a session bus of the run's own, the folder first: the
# accessibility bus that starts on the session bus puts its socket there, so
# that two runs at once never share one.
if [ -z "${KANJI_ATSPI_SESSION:-}" ]; then
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    status=0
    env KANJI_ATSPI_SESSION=1 XDG_RUNTIME_DIR="$runtime" \
        dbus-run-session -- bash "$0" "$program" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

source "$here/xdisplay.sh"
pids=()
on_exit 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done'
start_display 1024x768x24
export GSETTINGS_BACKEND=memory
# What the session bus starts (the accessibility bus) runs on this display,
# in this runtime folder.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR GSETTINGS_BACKEND

# Accessibility on: the request starts the accessibility bus's launcher.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

printf '%s' '悪い口' | xclip -selection clipboard -loops 0 &
pids+=($!)

# The Debian packages of python3-gi serve the system's own Python. The client
# starts the program itself, once it listens.
/usr/bin/python3 "$here/atspi_client.py" "$program"
