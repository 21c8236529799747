#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop reads from it: the files
# and where they lie, the installed programs, the desktop entry, the AppStream file, the icons and
# the file types. The file types are checked in a database of their own (the system's types plus
# ours, built with update-mime-database) through GIO and Qt, the two readers desktops use: every
# sample state gets its emulator's type, by name and by content alone, and a Zstandard file, a ZIP
# archive or a text file keeps its own.
#   install_test.sh CMAKE BUILD_DIR APP_ID VERSION GUI|"" WRITE_SAMPLE_STATES QT_PROBE|"" FIXTURES
# A missing tool skips the test (exit 77), or fails it where ARDENTIDE_REQUIRE_TOOLS is set (CI);
# without FIXTURES only generated states are checked, unless ARDENTIDE_REQUIRE_SHARED is set (CI).
set -uo pipefail
cmake=$1 build=$2 id=$3 version=$4 gui=$5 write_samples=$6 qt_probe=$7 fixtures=$8

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
missing() {
    if [ -n "${ARDENTIDE_REQUIRE_TOOLS:-}" ]; then
        echo "FAIL: $* (ARDENTIDE_REQUIRE_TOOLS is set)"
        exit 1
    fi
    echo "SKIP: $*; scripts/test installs it"
    exit 77
}
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream \
    update-mime-database:shared-mime-info xmllint:libxml2-utils zstd:zstd gio:libglib2.0-bin \
    gzip:gzip tar:tar; do
    command -v "${tool%%:*}" >/dev/null ||
        missing "${tool%%:*} is not installed (package ${tool#*:})"
done
system_types=/usr/share/mime/packages/freedesktop.org.xml
[ -f "$system_types" ] || missing "$system_types is absent (package shared-mime-info)"

tmp=$(mktemp -d -t ardentide-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
if ! DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
share=$root/usr/share

# ---- the files, all of them and nothing else -------------------------------------------------
sizes=(16 22 24 32 48 64 128 256)
expected=(usr/bin/ardentide-cli "usr/share/mime/packages/$id.xml"
    usr/share/man/man1/ardentide-cli.1 usr/share/doc/ardentide/copyright
    usr/share/doc/ardentide/README.md)
if [ -n "$gui" ]; then # the window, and what puts it in the desktop's menu
    expected+=(usr/bin/ardentide usr/share/man/man1/ardentide.1
        "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
        "usr/share/icons/hicolor/scalable/apps/$id.svg")
    for size in "${sizes[@]}"; do
        expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
    done
fi
installed=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
diff <(printf '%s\n' "${expected[@]}" | sort) - <<<"$installed" ||
    fail "the installed files differ from the list above (< expected, > installed)"

# The About box names the README where the package puts it (the window's tests check the path).
cmp -s "$root/usr/share/doc/ardentide/README.md" "$(dirname "$0")/../../README.md" ||
    fail "the installed README.md is not the project's README.md"

# ---- the installed programs run ---------------------------------------------------------------
out=$("$root/usr/bin/ardentide-cli" --version) && [[ "$out" == "ardentide-cli $version "* ]] ||
    fail "installed ardentide-cli --version printed \"$out\""
if [ -n "$gui" ]; then
    out=$("$root/usr/bin/ardentide" --version) && [ "$out" = "ardentide $version" ] ||
        fail "installed ardentide --version printed \"$out\""
fi

# ---- desktop entry, AppStream file, XML, icons ------------------------------------------------
package=$share/mime/packages/$id.xml
xmllint --noout "$package" || fail "xmllint: $package"
if [ -n "$gui" ]; then
    desktop=$share/applications/$id.desktop
    metainfo=$share/metainfo/$id.metainfo.xml
    out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] ||
        fail "desktop-file-validate: $out"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net"
    for xml in "$metainfo" "$share/icons/hicolor/scalable/apps/$id.svg"; do
        xmllint --noout "$xml" || fail "xmllint: $xml"
    done
    grep -qx 'Exec=ardentide %F' "$desktop" || fail "the desktop entry does not open files with %F"
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
    declared=$(grep -o '<mime-type type="[^"]*"' "$package" | cut -d'"' -f2 | sort)
    listed=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
    provided=$(grep -o '<mediatype>[^<]*' "$metainfo" | cut -d'>' -f2 | sort)
    [ -n "$declared" ] && [ "$declared" = "$listed" ] && [ "$declared" = "$provided" ] ||
        fail "types: package [$declared] desktop entry [$listed] AppStream [$provided]"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "no AppStream release $version"
    grep -q "<launchable type=\"desktop-id\">$id.desktop<" "$metainfo" ||
        fail "AppStream launchable"
    for size in "${sizes[@]}"; do
        png=$share/icons/hicolor/${size}x$size/apps/$id.png
        # Width and height are the big-endian words at 16 and 20 of the PNG's header chunk.
        read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
            awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
        [ "$w x $h" = "$size x $size" ] || fail "$png is $w x $h"
    done
fi

# ---- the file types ---------------------------------------------------------------------------
xdg=$tmp/xdg
mkdir -p "$xdg/mime/packages" "$tmp/home"
cp "$system_types" "$package" "$xdg/mime/packages/"
out=$(XDG_DATA_DIRS=$xdg XDG_DATA_HOME=$tmp/home update-mime-database "$xdg/mime" 2>&1) &&
    [ -z "$out" ] || fail "update-mime-database: $out"

samples=$tmp/samples
mkdir -p "$samples"
"$write_samples" "$samples" || fail "write_sample_states"
(
    cd "$samples" || exit 1
    gzip -9 -n -c game.000 >game.frz # Snes9x compresses with gzip: known by name alone
    cp game.state game.state.auto
    cp game.state12 game.state.bak
    head -c 4096 /dev/urandom >random
    zstd -q -c random >archive.zst
    tar -cf - random | zstd -q -c >data.tar.zst
    head -c 64 /dev/urandom | tr '\000\050\265\057\375' 'abcde' >junk.zst # neither signature
    cp game.bsz saves.zip
    printf 'MSS notes\n' >mss-notes
    printf 'notes\n' >notes.bak
) || fail "making the other samples"

zsnes=application/x-zsnes-savestate snes9x=application/x-snes9x-savestate
retroarch=application/x-retroarch-savestate bsnes=application/x-bsnes-savestate
bsz=application/x-bsnes-savestate-archive mesen=application/x-mesen2-savestate
# File, and the type it must get ("!TYPE": any type but that one).
cases=(
    "slot.zst $zsnes" "slot.zs3 $zsnes" "zsnes-content $zsnes"
    "game.000 $snes9x" "game.frz $snes9x" "snes9x-content $snes9x"
    "game.state $retroarch" "game.state12 $retroarch" "game.state.auto $retroarch"
    "game.state.bak $retroarch" "rastate-content $retroarch" "rzip-content $retroarch"
    "bsnes-core.state $retroarch" "bsnes-core-content $bsnes"
    "quick.bst $bsnes" "bst-content $bsnes" "game.bsz $bsz"
    "game.mss $mesen" "mss-content $mesen"
    "archive.zst application/zstd" "data.tar.zst application/x-zstd-compressed-tar"
    "junk.zst !$zsnes" "saves.zip application/zip" "mss-notes text/plain"
    "notes.bak application/x-trash"
)
# The real states of ../shared/fixtures, as named and (where the format has a signature) by
# content alone, from copies.
if [ -d "$fixtures" ]; then
    for fixture in "other-game-zsnes-v143.zst $zsnes" "other-game-snes9x.000 $snes9x" \
        "retroarch-bsnes-mercury.state $retroarch" "bsnes-v115-slot1.bst $bsnes" \
        "bsnes-v115.bsz $bsz" "mesen2.mss $mesen"; do
        read -r name type <<<"$fixture"
        cp "$fixtures/$name" "$samples/$name"
        cases+=("$name $type")
        case $name in *.000 | *.bsz) continue ;; esac
        cp "$fixtures/$name" "$samples/${name%.*}-content"
        cases+=("${name%.*}-content $type")
    done
elif [ -n "${ARDENTIDE_REQUIRE_SHARED:-}" ]; then
    fail "$fixtures is absent (ARDENTIDE_REQUIRE_SHARED is set): the emulators' own states are needed"
else
    echo "NOTE: $fixtures is absent: the emulators' own states are not checked, only generated ones"
fi

gio_type() {
    XDG_DATA_DIRS=$xdg XDG_DATA_HOME=$tmp/home gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
qt_type() {
    XDG_DATA_DIRS=$xdg XDG_DATA_HOME=$tmp/home QT_QPA_PLATFORM=offscreen "$qt_probe" "$1" |
        sed 's/^.*: //'
}
readers=(gio)
[ -n "$qt_probe" ] && readers+=(qt)
printf '%-40s %-42s %s\n' FILE EXPECTED "${readers[*]}"
for case in "${cases[@]}"; do
    read -r name want <<<"$case"
    file=$samples/$name
    got=()
    for reader in "${readers[@]}"; do
        type=$("${reader}_type" "$file")
        got+=("$type")
        if [[ "$want" == !* ]]; then
            [ "$type" != "${want#!}" ] || fail "$reader: $name is given ${want#!}"
        else
            [ "$type" = "$want" ] || fail "$reader: $name is given \"$type\", not $want"
        fi
    done
    printf '%-40s %-42s %s\n' "$name" "$want" "${got[*]}"
    # Every file given one of our types is one the installed editor opens.
    if [[ "$want" == application/x-*-savestate* ]]; then
        "$root/usr/bin/ardentide-cli" show "$file" >/dev/null 2>"$tmp/show.err" ||
            fail "ardentide-cli show $name: $(cat "$tmp/show.err")"
    fi
done

[ "$failures" -eq 0 ] || {
    echo "$failures failure(s)"
    exit 1
}
echo "All checks passed."
