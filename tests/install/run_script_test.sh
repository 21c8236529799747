#!/usr/bin/env bash
# scripts/run opens a fresh copy of the demo state in a folder of its own and removes that folder
# when the window closes, however it closes; a state given by path is opened where it lies and
# nothing of it is removed; a relative path is read from the folder it was typed in. It builds
# both programs, and every build/ path that the README or its no-display message names is there
# afterwards. The script runs from a copy of the tree whose build, package check and window are
# stand-ins: the window records the path it was given and exits with a chosen status; the build
# makes an empty program at each target's place in build/.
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
cp "$source_dir/README.md" "$tree/README.md"
cp "$source_dir/scripts/run" "$tree/scripts/run"
cp "$source_dir/demo/demo.zst" "$tree/demo/demo.zst"
echo 'ardentide_install_packages() { :; }' >"$tree/scripts/deps.sh"
# cmake: records each call; "--build DIR --target T..." puts a program where CMake puts target T.
cat >"$tmp/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_LOG"
[ "${1:-}" = --build ] || exit 0
dir=$2
shift 2
targets=false
for arg in "$@"; do
    case "$arg" in
    --target) targets=true ;;
    -*) targets=false ;;
    *) if $targets; then
        case "$arg" in
        ardentide) place=src/ui ;;
        ardentide-cli) place=src/cli ;;
        *) place=other ;;
        esac
        mkdir -p "$dir/$place" && [ -e "$dir/$place/$arg" ] || printf '#!/bin/sh\n' >"$dir/$place/$arg"
    fi ;;
    esac
done
CMAKE
# The window: "--", then the state's path; it notes whether the state is there as it opens.
cat >"$tree/build/src/ui/ardentide" <<'WINDOW'
#!/bin/sh
[ -f "$2" ] && echo "$2" >"$WINDOW_LOG"
exit "$WINDOW_STATUS"
WINDOW
chmod +x "$tmp/bin/cmake" "$tree/build/src/ui/ardentide" "$tree/scripts/run"

run() { # STATUS [ARGUMENT...]: runs the script from the current folder; prints its exit status
    local status=$1
    shift
    rm -f "$tmp/window.log" "$tmp/cmake.log"
    env PATH="$tmp/bin:$PATH" TMPDIR="$tmp/tmp" QT_QPA_PLATFORM=offscreen CMAKE_LOG="$tmp/cmake.log" \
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

# A relative path is the one in the folder where it was typed, not the tree's file of that name.
cp "$source_dir/demo/demo.zst" "$tree/game.zst"
got=$(cd "$tmp/mine" && run 0 game.zst)
[ "$got" = 0 ] || fail "scripts/run game.zst exited $got: $(cat "$tmp/run.out")"
opened=$(cat "$tmp/window.log" 2>/dev/null)
[ "$opened" = "$tmp/mine/game.zst" ] ||
    fail "scripts/run game.zst typed in $tmp/mine opened \"$opened\", not $tmp/mine/game.zst"
got=$(cd "$tmp/mine" && run 0 ../mine/./game.zst)
[ "$(cat "$tmp/window.log" 2>/dev/null)" = "$tmp/mine/game.zst" ] ||
    fail "scripts/run ../mine/./game.zst opened \"$(cat "$tmp/window.log" 2>/dev/null)\""

# Both programs are built, with or without a state, and --build-only opens nothing.
for args in "" "$tmp/mine/game.zst" "--build-only"; do
    rm -rf "$tree/build/src/cli"
    # shellcheck disable=SC2086 # the empty case is no argument at all
    got=$(run 0 $args)
    [ "$got" = 0 ] || fail "scripts/run $args exited $got: $(cat "$tmp/run.out")"
    grep -q -- "--build.*--target.* ardentide\b" "$tmp/cmake.log" &&
        grep -q -- "--build.*--target.*ardentide-cli" "$tmp/cmake.log" ||
        fail "scripts/run $args did not build both ardentide and ardentide-cli: $(cat "$tmp/cmake.log")"
done
[ ! -e "$tmp/window.log" ] || fail "scripts/run --build-only opened the window"

# Every program path the player is sent to exists once scripts/run has built: those of the
# README, of the message printed without a display (which --build-only gets past) and of what
# --build-only prints.
no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$tmp/bin:$PATH" \
    CMAKE_LOG=/dev/null "$tree/scripts/run" 2>&1)
grep -qF "scripts/run --build-only" <<<"$no_display" ||
    fail "the no-display message does not say how to build without a display: $no_display"
built=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$tmp/bin:$PATH" \
    CMAKE_LOG=/dev/null "$tree/scripts/run" --build-only 2>&1) ||
    fail "scripts/run --build-only needs a display: $built"
named=$( (
    cat "$tree/README.md"
    echo "$no_display"
    echo "$built"
) | grep -o '\bbuild/[A-Za-z0-9_./-]*' | sort -u)
[ -n "$named" ] || fail "neither the README nor the no-display message names a built program"
for path in $named; do
    [ -e "$tree/$path" ] || fail "$path, named to the player, is not there after scripts/run"
done

[ "$failures" -eq 0 ] || {
    echo "$failures failure(s)"
    exit 1
}
echo "scripts/run leaves nothing behind."
