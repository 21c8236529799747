#!/usr/bin/env bash
# scripts/run opens a fresh copy of the demo state in a folder of its own and removes that folder
# when the window closes, however it closes; a state given by path is opened where it lies and
# nothing of it is removed. The script runs from a copy of the tree whose build, package check and
# window are stand-ins: the window records the path it was given and exits with a chosen status.
#   run_script_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

tmp=$(mktemp -d -t ardentide-run-test.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/tree
mkdir -p "$tree/scripts" "$tree/demo" "$tree/build/src/ui" "$tmp/bin" "$tmp/tmp"
cp "$source_dir/scripts/run" "$tree/scripts/run"
cp "$source_dir/demo/demo.zst" "$tree/demo/demo.zst"
echo 'ardentide_install_packages() { :; }' >"$tree/scripts/deps.sh"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/cmake"
# The window: "--", then the state's path; it notes whether the state is there as it opens.
cat >"$tree/build/src/ui/ardentide" <<'WINDOW'
#!/bin/sh
[ -f "$2" ] && echo "$2" >"$WINDOW_LOG"
exit "$WINDOW_STATUS"
WINDOW
chmod +x "$tmp/bin/cmake" "$tree/build/src/ui/ardentide" "$tree/scripts/run"

run() { # STATUS [SAVESTATE]: runs the script; prints its exit status
    local status=$1
    shift
    rm -f "$tmp/window.log"
    env PATH="$tmp/bin:$PATH" TMPDIR="$tmp/tmp" QT_QPA_PLATFORM=offscreen \
        WINDOW_LOG="$tmp/window.log" WINDOW_STATUS="$status" "$tree/scripts/run" "$@" \
        >"$tmp/run.out" 2>&1
    echo $?
}

for status in 0 1; do
    got=$(run "$status")
    [ "$got" = "$status" ] || fail "the window exited $status, scripts/run exited $got"
    opened=$(cat "$tmp/window.log" 2>/dev/null)
    [ -n "$opened" ] || fail "the window (exit $status) was not given an existing copy of the demo"
    [[ "$opened" == "$tmp/tmp/"* ]] || fail "the demo copy lies outside TMPDIR: $opened"
    left=$(ls -A "$tmp/tmp")
    [ -z "$left" ] || fail "after the window exited $status, TMPDIR still holds: $left"
done

mkdir -p "$tmp/mine"
cp "$source_dir/demo/demo.zst" "$tmp/mine/game.zst"
got=$(run 0 "$tmp/mine/game.zst")
[ "$got" = 0 ] || fail "scripts/run SAVESTATE exited $got: $(cat "$tmp/run.out")"
[ "$(cat "$tmp/window.log" 2>/dev/null)" = "$tmp/mine/game.zst" ] ||
    fail "the window was not given the state named: $(cat "$tmp/window.log" 2>/dev/null)"
[ -f "$tmp/mine/game.zst" ] || fail "scripts/run SAVESTATE removed the state"

[ "$failures" -eq 0 ] || {
    echo "$failures failure(s)"
    exit 1
}
echo "scripts/run leaves nothing behind."
