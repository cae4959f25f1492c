# Shared by ./play, ./test and the scripts beside this file: install what a
# fresh Debian 12 machine is missing, then configure and build into build/.
# shellcheck shell=bash

ZANDORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZANDORE_BUILD="$ZANDORE_ROOT/build"

# What building and running the game needs.
ZANDORE_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libgl-dev
                  fonts-comic-neue fonts-liberation2)
# What ./test needs on top: the validators of the desktop entry and metainfo,
# and for the screen check an X server, a window manager, a way to click and
# a way to take and compare screenshots.
ZANDORE_TEST_PACKAGES=(desktop-file-utils appstream xvfb openbox xdotool imagemagick x11-utils)

# What the sanitized build and the record store's fuzzer need besides: clang
# and its runtime libraries, which hold libFuzzer.
ZANDORE_SANITIZE_PACKAGES=(clang libclang-rt-14-dev)
ZANDORE_ASAN_BUILD="$ZANDORE_ROOT/build-asan"
ZANDORE_FUZZ_BUILD="$ZANDORE_ROOT/build-fuzz"
ZANDORE_SANITIZE_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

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

# zandore_build [TARGET...]: configures once, then rebuilds only what changed.
zandore_build() {
    if [ ! -f "$ZANDORE_BUILD/build.ninja" ]; then
        cmake -S "$ZANDORE_ROOT" -B "$ZANDORE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$ZANDORE_BUILD" ${1:+--target "$@"}
}

# zandore_build_sanitized: everything, with AddressSanitizer and
# UndefinedBehaviorSanitizer, into build-asan/.
zandore_build_sanitized() {
    if [ ! -f "$ZANDORE_ASAN_BUILD/build.ninja" ]; then
        cmake -S "$ZANDORE_ROOT" -B "$ZANDORE_ASAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
              -DCMAKE_CXX_FLAGS="$ZANDORE_SANITIZE_FLAGS" \
              -DCMAKE_EXE_LINKER_FLAGS="$ZANDORE_SANITIZE_FLAGS" \
              -DCMAKE_SHARED_LINKER_FLAGS="$ZANDORE_SANITIZE_FLAGS" >/dev/null
    fi
    cmake --build "$ZANDORE_ASAN_BUILD"
}

# zandore_build_fuzzer: the record store's libFuzzer target, built with clang
# into build-fuzz/ (the rest of the program needs no clang).
zandore_build_fuzzer() {
    if [ ! -f "$ZANDORE_FUZZ_BUILD/build.ninja" ]; then
        cmake -S "$ZANDORE_ROOT/tests/fuzz" -B "$ZANDORE_FUZZ_BUILD" -G Ninja \
              -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    fi
    cmake --build "$ZANDORE_FUZZ_BUILD"
}

# The sanitizers' settings for every run: stop at the first report, and the
# one leak suppression the suite allows.
zandore_sanitizer_env() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$ZANDORE_ROOT/tests/sanitize/lsan.supp:print_suppressions=0"
}
