# Shared by scripts/run, scripts/test and the other scripts: makes sure the Debian packages the
# build needs are there. Sourced, not run.

# qt6-tools-dev and qt6-l10n-tools build the catalogues of both front ends; qt6-translations-l10n
# holds Qt's own, for the buttons of the window's dialogs.
ARDENTIDE_PACKAGES=(cmake g++ make libgtest-dev qt6-base-dev nlohmann-json3-dev zlib1g-dev
    libbenchmark-dev clang libclang-rt-14-dev xvfb xauth libxcb1-dev pkg-config
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# lld links the desktop program with its start-up code side by side (src/ui/startup-order.txt).
ARDENTIDE_PACKAGES+=(lld)
# The WebSocket of the usb2snes servers is Boost.Beast's (header-only, with Boost.Asio).
ARDENTIDE_PACKAGES+=(libboost-dev)

# Only the tests need these. The emulator test runs RetroArch headless on builds of one SNES
# core. Recommends stay out: RetroArch's bring libgamemode0, whose client aborts RetroArch where
# no session bus runs.
ARDENTIDE_TEST_PACKAGES=(retroarch libretro-bsnes-mercury-performance
    libretro-bsnes-mercury-accuracy libretro-bsnes-mercury-balanced libretro-core-info)
# The ares test runs the standalone ares on a virtual display and presses its keys with xdotool.
ARDENTIDE_TEST_PACKAGES+=(ares xdotool)
# The Mednafen test runs Mednafen on a virtual display (xvfb-run, above) with both SNES modules.
ARDENTIDE_TEST_PACKAGES+=(mednafen)
# The usb2snes tests run a stand-in WebSocket server, and the WebSocket link's tests a server,
# under Debian's Python with its websockets package.
ARDENTIDE_TEST_PACKAGES+=(python3-websockets)
# The real usb2snes server, QUsb2Snes, is built by a test from its source in ../shared with Qt's
# WebSockets and serial port modules.
ARDENTIDE_TEST_PACKAGES+=(qt6-base-dev qt6-websockets-dev qt6-serialport-dev)
# The install test checks the installed files with the desktop's own tools (the file types
# through GIO's gio), and the man pages' test renders them with groff.
ARDENTIDE_TEST_PACKAGES+=(desktop-file-utils appstream shared-mime-info libxml2-utils zstd
    libglib2.0-bin groff-base)

# The save tests widen a save's windows and kill it part-way with strace's fault injection, and
# save onto a real exFAT volume (a loop image, made with exfatprogs, mounted with exfat-fuse).
ARDENTIDE_TEST_PACKAGES+=(strace exfatprogs exfat-fuse)

# The page (scripts/web) and its tests: the engine compiled to WebAssembly, and node to run it
# and npm to fetch the page's libraries (web/package.json). Debian's npm comes with its nodejs;
# a nodejs that brings its own npm needs none.
ARDENTIDE_WEB_PACKAGES=(emscripten nodejs)
ARDENTIDE_TEST_PACKAGES+=("${ARDENTIDE_WEB_PACKAGES[@]}")
# The page's browser test drives Debian's chromium and firefox-esr (never a browser that a
# package downloads).
ARDENTIDE_TEST_PACKAGES+=(chromium firefox-esr)

# scripts/package: CPack reads the programs' libraries with dpkg-shlibdeps and finds them by file.
ARDENTIDE_PACKAGING_PACKAGES=(dpkg-dev file)

# ardentide_install_packages [test|package|web]: the build's packages, and the tests', the
# packaging's or the page's too.
ardentide_install_packages() {
    local wanted=("${ARDENTIDE_PACKAGES[@]}")
    [ "${1:-}" = "test" ] && wanted+=("${ARDENTIDE_TEST_PACKAGES[@]}")
    [ "${1:-}" = "package" ] && wanted+=("${ARDENTIDE_PACKAGING_PACKAGES[@]}")
    [ "${1:-}" = "web" ] && wanted+=("${ARDENTIDE_WEB_PACKAGES[@]}")
    if [ "${1:-}" = "test" ] || [ "${1:-}" = "web" ]; then
        command -v npm >/dev/null || wanted+=(npm)
    fi
    local missing=()
    local p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Some packages are missing. Run this once, then try again:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}
