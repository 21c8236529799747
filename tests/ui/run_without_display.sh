#!/usr/bin/env bash
# Runs scripts/run (given as $1) with no display at all and checks that it says so, names
# `xvfb-run scripts/run` and `ardentide-cli`, and exits non-zero.
set -u
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$1" 2>&1)
status=$?
echo "$out"
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "exit status $status" >&2; exit 1; }
for expected in "no display found" "xvfb-run scripts/run" "ardentide-cli"; do
    grep -qF -- "$expected" <<<"$out" || { echo "missing: $expected" >&2; exit 1; }
done
