#!/usr/bin/env bash
# Starts the real program on a system without glibc's conversion modules: a private
# mount namespace hides the gconv folder, so that Shift-JIS conversion is missing as
# in a minimal container. The program must show its error dialog (and no window of
# its own) and, once the dialog is closed, end with status 1.
# Usage: nogconv_test.sh PROGRAM   (needs root for the namespace; skips with 77 without)
set -euo pipefail

program=$1
gconv=$(dirname "$(find /usr/lib -name CP932.so -path '*gconv*' -print -quit)")
[ -d "$gconv" ] || { echo "FAIL: no gconv folder with CP932.so on this system"; exit 1; }

if [ -z "${KANJI_NO_GCONV:-}" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: hiding the gconv folder needs root (a private mount namespace)"
        exit 77
    fi
    if ! mountpoint -q /; then
        echo "SKIP: / is no mount point (a chroot?), so no private mount namespace can hide gconv"
        exit 77
    fi
    unshare --mount --propagation private true 2>/dev/null \
        || { echo "SKIP: unshare --mount failed: no private mount namespace here"; exit 77; }
    export KANJI_NO_GCONV=1
    exec unshare --mount --propagation private "$0" "$@"
fi

source "$(dirname "$0")/xdisplay.sh"
start_display 1024x768x24
empty=$(mktemp -d)
on_exit 'rmdir "$empty"'
mount --bind "$empty" "$gconv"

"$program" &
pid=$!
on_exit 'kill "$pid" 2>/dev/null'
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "Online Kanji Learning Program" \
    | head -n 1) || true
[ -n "$dialog" ] || fail "no dialog came on view"
windows=$(xdotool search --onlyvisible --name "." | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows on view, not the dialog alone"
xdotool windowfocus --sync "$dialog" key Return

status=0
for _ in $(seq 1 300); do # 30 s to end after the dialog is closed
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || status=$?
        [ "$status" -eq 1 ] || fail "exit status $status, not 1"
        echo "PASS: error dialog, then exit status 1"
        exit 0
    fi
    sleep 0.1
done
fail "the program did not end after its dialog was closed"
