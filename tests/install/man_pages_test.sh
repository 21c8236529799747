#!/usr/bin/env bash
# The man pages say what --help and --version say: the same synopsis, commands, options, controls,
# exit statuses and version; and groff renders them without a warning.
#   man_pages_test.sh MAN_DIR ARDENTIDE_CLI ARDENTIDE|""
# Without groff the test skips (exit 77), or fails where ARDENTIDE_REQUIRE_TOOLS is set (CI).
set -uo pipefail
man_dir=$1 cli=$2 gui=$3

if ! command -v groff >/dev/null; then
    if [ -n "${ARDENTIDE_REQUIRE_TOOLS:-}" ]; then
        echo "FAIL: groff is not installed (package groff-base; ARDENTIDE_REQUIRE_TOOLS is set)"
        exit 1
    fi
    echo "SKIP: groff is not installed (package groff-base); scripts/test installs it"
    exit 77
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Expected and actual, one item a line, compared as sets.
same() {
    local what=$1 help=$2 page=$3
    [ -n "$help" ] || fail "$what: nothing found in --help"
    diff <(sort -u <<<"$help") <(sort -u <<<"$page") >/dev/null ||
        fail "$what differ (< --help, > man page):"$'\n'"$(diff <(sort -u <<<"$help") \
            <(sort -u <<<"$page"))"
}
# The page as plain text, lines unbroken; and one section of it (without its heading).
render() {
    local warnings
    warnings=$(groff -man -ww -z "$1" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $1: $warnings"
    groff -man -Tascii -P-cbou -rLL=300n -rHY=0 "$1" 2>/dev/null
}
section() {
    awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' <<<"$2"
}
# Tags of a section's tagged paragraphs: what starts a line at the seventh column, up to two
# spaces, where it matches the pattern given (which leaves out the untagged paragraphs).
tags() {
    sed -n 's/^       \([^ ].*\)/\1/p' <<<"$1" | sed 's/  .*//' | grep -E -- "$2"
}
options_in() {
    grep -oE '(^|[ ,|[(])--?[a-z][a-z-]*' <<<"$1" | sed 's/^[ ,|[(]//'
}

# ---- ardentide-cli ----------------------------------------------------------------------------
page=$(render "$man_dir/ardentide-cli.1")
help=$("$cli" --help) || fail "ardentide-cli --help failed"
version=$("$cli" --version | awk '{print $2}')

usage=$(awk '/^Usage:/ { inside = 1; next } /^$/ { inside = 0 } inside' <<<"$help" |
    sed 's/^ *//; s/  */ /g')
synopsis=$(section SYNOPSIS "$page" | sed 's/^ *//; s/  */ /g; /^$/d')
same "synopsis lines" "$usage" "$synopsis"

commands=$(awk '{print $2}' <<<"$usage" | grep -v '^-')
same "commands" "$commands" "$(tags "$(section COMMANDS "$page")" '^[a-z]+$')"

same "options" "$(options_in "$help")" \
    "$(options_in "$(tags "$(section OPTIONS "$page")" '^-')")"
# The short form of --help is named too (and so, by the comparison above, on the page).
grep -qx -- -h <<<"$(options_in "$help")" || fail "ardentide-cli --help does not name -h"

controls=$(awk '/^Controls:/ { inside = 1; next } /^$/ { inside = 0 } inside { print $1 }' \
    <<<"$help")
same "controls" "$controls" "$(tags "$(section CONTROLS "$page")" '^[a-z]' | awk '{print $1}')"

statuses=$(tr '\n' ' ' <<<"$help" | sed 's/.*Exit status://' | tr ';' '\n' |
    sed -n 's/^ *\([0-9]\+\) .*/\1/p')
same "exit statuses" "$statuses" "$(tags "$(section "EXIT STATUS" "$page")" '^[0-9]+$')"

grep -q "^ardentide $version " <<<"$(tail -n 1 <<<"$page" | sed 's/^ *//')" ||
    fail "ardentide-cli.1 is not of version $version: $(tail -n 1 <<<"$page")"
for topic in ardentide-backups '\.zst' '\.000' '\.state' '\.bst' '\.bsz' '\.mss'; do
    grep -q -- "$topic" <<<"$(section FILES "$page")" || fail "ardentide-cli.1 FILES: no $topic"
done
grep -q '^ *ardentide-cli set ' <<<"$(section EXAMPLES "$page")" ||
    fail "ardentide-cli.1 has no example of set"

# ---- ardentide --------------------------------------------------------------------------------
if [ -n "$gui" ]; then
    page=$(render "$man_dir/ardentide.1")
    help=$("$gui" --help) || fail "ardentide --help failed"
    version=$("$gui" --version | awk '{print $2}')

    usage=$(sed -n 's/^Usage: [^ ]*ardentide /ardentide /p' <<<"$help")
    same "window synopsis" "$usage" "$(section SYNOPSIS "$page" | sed 's/^ *//; /^$/d')"
    same "window options" "$(options_in "$(section Options: "$help")")" \
        "$(options_in "$(tags "$(section OPTIONS "$page")" '^-')")"
    grep -q "^ardentide $version " <<<"$(tail -n 1 <<<"$page" | sed 's/^ *//')" ||
        fail "ardentide.1 is not of version $version: $(tail -n 1 <<<"$page")"
    for topic in ardentide-backups '\.zst' '\.000' '\.state' '\.bst' '\.bsz' '\.mss'; do
        grep -q -- "$topic" <<<"$(section FILES "$page")" || fail "ardentide.1 FILES: no $topic"
    done
    [ -n "$(tags "$(section "EXIT STATUS" "$page")" '^[0-9]+$')" ] ||
        fail "ardentide.1 has no exit status"
else
    echo "NOTE: the window is not built: ardentide.1 is not checked"
fi

[ "$failures" -eq 0 ] || {
    echo "$failures failure(s)"
    exit 1
}
echo "Both man pages agree with --help and --version."
