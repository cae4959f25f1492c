# Shared by ./play, ./test and the scripts beside this file: install what a
# fresh Debian 12 machine is missing, then configure and build into build/.
# shellcheck shell=bash

ZANDORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZANDORE_BUILD="$ZANDORE_ROOT/build"

# What building and running the game needs (Qt's Linguist tools turn the
# translations into what the game embeds; Qt's own translations name its
# standard buttons in the player's language).
ZANDORE_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
                  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-comic-neue fonts-liberation2)
# What ./test needs on top: the validators of the desktop entry and metainfo,
# and for the screen check an X server, a window manager, a way to click and
# a way to take and compare screenshots; for the screen-reader check the
# accessibility bus, its Python reader and a D-Bus session (the one-game
# tests run on one of their own too); for the Wayland
# checks two compositors (weston with its screenshot tool, sway) and Qt's
# Wayland support.
ZANDORE_TEST_PACKAGES=(desktop-file-utils appstream xvfb openbox xdotool imagemagick x11-utils
                       at-spi2-core python3-pyatspi dbus-x11 dbus-daemon weston sway qt6-wayland)

# What the sanitized build and the record store's fuzzer need besides: clang
# and its runtime libraries, which hold libFuzzer.
ZANDORE_SANITIZE_PACKAGES=(clang libclang-rt-14-dev)
# Their flags are the asan and fuzz presets' in CMakePresets.json.
ZANDORE_ASAN_BUILD="$ZANDORE_ROOT/build-asan"
ZANDORE_FUZZ_BUILD="$ZANDORE_ROOT/build-fuzz"

zandore_missing() {
    local p missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    echo "${missing[@]}"
}

# zandore_install PKG...: installs the packages that are not there yet.
zandore_install() {
    local missing
    missing=$(zandore_missing "$@")
    [ -z "$missing" ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: $missing" >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing: $missing"
    # shellcheck disable=SC2086
    "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $missing >/dev/null
}

# zandore_configure PRESET: configures the preset's build folder (build/,
# build-asan/ or build-fuzz/, from CMakePresets.json) when it is new, when
# CMakePresets.json changed since (its flags may have), or when it was made
# from another source folder.
zandore_configure() {
    local preset=$1 dir
    case "$preset" in
    default) dir=$ZANDORE_BUILD ;;
    asan) dir=$ZANDORE_ASAN_BUILD ;;
    fuzz) dir=$ZANDORE_FUZZ_BUILD ;;
    esac
    if [ -f "$dir/CMakeCache.txt" ] &&
       ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$ZANDORE_ROOT" "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    if [ ! -f "$dir/build.ninja" ] || [ "$ZANDORE_ROOT/CMakePresets.json" -nt "$dir/CMakeCache.txt" ]; then
        (cd "$ZANDORE_ROOT" && cmake --preset "$preset" >/dev/null)
    fi
}

# zandore_build [TARGET...]: configures once, then rebuilds only what changed.
zandore_build() {
    zandore_configure default
    cmake --build "$ZANDORE_BUILD" ${1:+--target "$@"}
}

# zandore_build_sanitized: everything, with AddressSanitizer and
# UndefinedBehaviorSanitizer, into build-asan/.
zandore_build_sanitized() {
    zandore_configure asan
    cmake --build "$ZANDORE_ASAN_BUILD"
}

# zandore_build_fuzzer: the record store's libFuzzer target, built with clang
# into build-fuzz/ (the rest of the program needs no clang).
zandore_build_fuzzer() {
    zandore_configure fuzz
    cmake --build "$ZANDORE_FUZZ_BUILD"
}

# The sanitizers' settings for every run: stop at the first report, and the
# one leak suppression the suite allows.
zandore_sanitizer_env() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$ZANDORE_ROOT/tests/sanitize/lsan.supp:print_suppressions=0"
}
