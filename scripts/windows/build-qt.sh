#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source
# package, only the parts Kestrova uses, and installs it into
#   ${XDG_CACHE_HOME:-$HOME/.cache}/kestrova/qt-<version>-<key>/
# where <key> is a hash of the configure options, the Debian source version
# and the toolchain file: a change to any of them builds a fresh copy, an
# unchanged one is used as it is. Prints the install prefix on the last line.
#
#   bash scripts/windows/build-qt.sh [JOBS]     (JOBS defaults to nproc)
#
# Nothing in the system's apt configuration is touched: the source is fetched
# through a private sources list and private package lists.
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
# shellcheck source=debian-source.sh
source "$here/scripts/windows/debian-source.sh"

qt_version=6.4.2
toolchain=$here/cmake/mingw-w64.cmake

# OpenGL stays on: without it 6.4.2's Windows platform plugin does not
# compile. It becomes dynamic OpenGL, which needs no extra DLL at run time.
# Direct2D stays on too: without it the print engine misses a DirectWrite
# function at link time.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
)

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/kestrova
mkdir -p "$cache_root"

source_dir=$cache_root/qt-source
mkdir -p "$source_dir"
tarball=$(ls "$source_dir"/qt6-base_"$qt_version"*.orig.tar.xz 2>/dev/null | head -n1 || true)
if [ -z "$tarball" ]; then
    tarball=$(fetch_debian_source "$source_dir" qt6-base "$qt_version")
fi
debian_source=$(basename "$tarball")

key=$( { printf '%s\n' "$qt_version" "$debian_source" "${qt_options[@]}"; cat "$toolchain"; } \
       | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-$key

if [ -f "$prefix/.complete" ]; then
    echo "Qt $qt_version for Windows is in $prefix" >&2
    printf '%s\n' "$prefix"
    exit 0
fi

work=$cache_root/qt-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building Qt $qt_version for Windows into $prefix (-j$jobs)" >&2
tar -xf "$tarball" -C "$work"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)

cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
cmake --install "$work/build" >&2
printf '%s\n' "$qt_version ($debian_source)" "${qt_options[@]}" >"$prefix/.complete"
rm -rf "$work"
printf '%s\n' "$prefix"
