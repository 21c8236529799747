# Shared by scripts/bench-startup and scripts/startup-order: a virtual screen of the size the
# start-up is measured on, for the editor to start on with settings of its own. Sourced, not run.

# ardentide_start_display WORK: starts Xvfb (its process in ARDENTIDE_XVFB, for the caller to end)
# and points the window system, the runtime folder and the settings into WORK.
ardentide_start_display() {
    local work=$1
    # Xvfb picks a free display and writes its number once it accepts clients; -noreset keeps it
    # from restarting (and refusing clients for a moment) each time the last client leaves.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    ARDENTIDE_XVFB=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Settings of their own: the first start there chooses the zoom every later one opens at.
    export XDG_CONFIG_HOME="$work/config"
}
