#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kestrova and then either starts the program
# or runs every test.
#
#   bash scripts/setup.sh run      install what is missing, build, start Kestrova
#   bash scripts/setup.sh test     install what is missing, build, run all tests
#                                  (the build without the window's and the
#                                  Windows build's included)
#   bash scripts/setup.sh windows  install what is missing, cross-build the
#                                  Windows programs (scripts/windows/build.sh)
#                                  and run their tests under Wine
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

# What building and running needs.
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev
    fonts-noto-cjk python3-fonttools
    libharfbuzz-dev libfontconfig-dev
    qt6-translations-l10n
)
# What the tests, benchmarks and checks need on top.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xauth xvfb libxcb1-dev openbox xdotool
    # a session bus for the window on a private display, as a desktop has:
    # without dbus-launch, libdbus's failed autolaunch leaks (and GLib's under
    # the GNOME theme), which the sanitizer run counts against the program
    dbus-x11
    qt6-gtk-platformtheme
    poppler-utils
    desktop-file-utils appstream dpkg-dev file time
    # packaging tests: AppStream's compose, lintian with the man renderer it
    # uses, xmllint, and xprop/xwininfo to read the window's class
    appstream-compose lintian man-db libxml2-utils x11-utils
    clang-14 libclang-rt-14-dev
    # the builds share their compiled objects where their flags agree
    ccache
)

# What the Windows cross-build and its tests under Wine need on top: the
# MinGW-w64 compilers with posix threads, Wine (64-bit), the icon maker,
# zip, the tools that fetch and build Qt's source (with Ninja, as every
# preset), and NSIS for the installer.
windows_packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    wine64 wine
    imagemagick zip xz-utils
    nsis
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

install_missing() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if [ "${#missing[@]}" -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

# With ccache, a build compiles only what no other build (of another preset,
# of an earlier run) has compiled with the same flags: paths are taken
# from the top of the tree, so that build/dev and build/noui share.
use_ccache() {
    if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
        export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
        export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
    fi
}

build_preset() {
    # The presets build with Ninja; a tree an earlier version made with
    # another generator is configured afresh (its objects are rebuilt).
    local cache="build/$1/CMakeCache.txt" fresh=()
    if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        fresh=(--fresh)
    fi
    cmake --preset "$1" "${fresh[@]}"
    cmake --build --preset "$1" -j "$jobs"
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    build_preset release
    exec ./build/release/app/kestrova
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    use_ccache
    build_preset dev
    ctest --preset dev -j "$jobs"
    # kestrova-calc and the sheet without Qt Widgets, with their tests.
    build_preset noui
    ctest --preset noui -j "$jobs"
    build_preset asan
    ctest --preset asan -j "$jobs"
    bash fuzz/run_fuzz.sh 30
    install_missing "${windows_packages[@]}"
    KESTROVA_JOBS=$jobs bash scripts/windows/build.sh test
    ;;
windows)
    install_missing "${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
    KESTROVA_JOBS=$jobs bash scripts/windows/build.sh test
    ;;
*)
    echo "usage: bash scripts/setup.sh run|test|windows" >&2
    exit 2
    ;;
esac
