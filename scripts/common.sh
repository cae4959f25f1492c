# Shared by ./play, ./test and the scripts beside this file: install what a
# fresh Debian 12 machine is missing, then configure and build into build/.
# shellcheck shell=bash

ZANDORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZANDORE_BUILD="$ZANDORE_ROOT/build"

# What building and running the game needs.
ZANDORE_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libgl-dev
                  fonts-comic-neue fonts-liberation2)
# What ./test needs on top: the validators of the desktop entry and metainfo.
ZANDORE_TEST_PACKAGES=(desktop-file-utils appstream)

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
