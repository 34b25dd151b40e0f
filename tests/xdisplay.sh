# Helpers of the tests that run the real program on an X display; sourced, not run.
#
#   fail MESSAGE                 prints "FAIL: MESSAGE" and ends the test with 1
#   wait_for DESCRIPTION CMD...  runs CMD until it succeeds, failing after $Deadline s
#   on_exit COMMAND              runs COMMAND when the test ends, however it ends
#   start_display [WxHxD]        starts an Xvfb display of the test's own and
#                                exports DISPLAY; it is stopped when the test ends
#
# Xvfb comes from $XVFB, as the build found it, or from the PATH.

Deadline=${Deadline:-20} # seconds that any one condition may take, even on a loaded machine

fail() {
    echo "FAIL: $*"
    exit 1
}

# Polls every 50 ms: no test sleeps for a guessed time.
wait_for() {
    local description=$1
    shift
    local end=$((SECONDS + Deadline))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || fail "$description (waited ${Deadline}s)"
        sleep 0.05
    done
}

xdisplay_exit_actions=()
xdisplay_run_exit_actions() {
    local action
    for action in "${xdisplay_exit_actions[@]}"; do
        eval "$action" || true
    done
}
on_exit() {
    xdisplay_exit_actions+=("$1")
    trap xdisplay_run_exit_actions EXIT
}

# Xvfb picks a free display number itself and writes it once it takes
# connections, so tests that run at the same time never race for one (as
# xvfb-run -a can). It must not reset when its last client leaves: while it
# resets, the program started next cannot connect.
start_display() {
    local screen=${1:-1280x1024x24}
    local display_file
    display_file=$(mktemp)
    "${XVFB:-Xvfb}" -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
        3>"$display_file" >/dev/null 2>&1 &
    xdisplay_xvfb_pid=$!
    on_exit "kill $xdisplay_xvfb_pid 2>/dev/null; wait $xdisplay_xvfb_pid 2>/dev/null; rm -f $display_file"
    wait_for "Xvfb did not start" grep -q '[0-9]' "$display_file"
    export DISPLAY=":$(head -n 1 "$display_file")"
}
