#!/usr/bin/env bash
# Builds HarfBuzz and its subsetter for 64-bit Windows (MinGW-w64) from
# Debian's own harfbuzz source package, as static libraries without glib,
# FreeType or ICU, and installs them into
#   ${XDG_CACHE_HOME:-$HOME/.cache}/kestrova/harfbuzz-<version>-<key>/
# where <key> is a hash of the options, the Debian source version, the
# toolchain file and this script (it takes 30 s: any change builds afresh). Prints the install
# prefix on the last line.
#
#   bash scripts/windows/build-harfbuzz.sh [JOBS]     (JOBS defaults to nproc)
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
# shellcheck source=debian-source.sh
source "$here/scripts/windows/debian-source.sh"

harfbuzz_version=6.0.0
toolchain=$here/cmake/mingw-w64.cmake
harfbuzz_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DHB_BUILD_SUBSET=ON
    -DHB_BUILD_UTILS=OFF
    -DHB_HAVE_FREETYPE=OFF
    -DHB_HAVE_GLIB=OFF
    -DHB_HAVE_ICU=OFF
    -DHB_HAVE_GOBJECT=OFF
    -DHB_HAVE_GRAPHITE2=OFF
    -DHB_HAVE_UNISCRIBE=OFF
    -DHB_HAVE_GDI=OFF
    -DHB_HAVE_DIRECTWRITE=OFF
)

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/kestrova
source_dir=$cache_root/harfbuzz-source
mkdir -p "$source_dir"
tarball=$(ls "$source_dir"/harfbuzz_"$harfbuzz_version"*.orig.tar.xz 2>/dev/null | head -n1 || true)
if [ -z "$tarball" ]; then
    tarball=$(fetch_debian_source "$source_dir" harfbuzz "$harfbuzz_version")
fi
debian_source=$(basename "$tarball")

key=$( { printf '%s\n' "$harfbuzz_version" "$debian_source" "${harfbuzz_options[@]}"; cat "$toolchain" "$0"; } \
       | sha256sum | cut -c1-12)
prefix=$cache_root/harfbuzz-$harfbuzz_version-$key

if [ -f "$prefix/.complete" ]; then
    echo "HarfBuzz $harfbuzz_version for Windows is in $prefix" >&2
    printf '%s\n' "$prefix"
    exit 0
fi

work=$cache_root/harfbuzz-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building HarfBuzz $harfbuzz_version for Windows into $prefix (-j$jobs)" >&2
tar -xf "$tarball" -C "$work"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)

cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${harfbuzz_options[@]}" >&2
cmake --build "$work/build" -j "$jobs" --target harfbuzz harfbuzz-subset >&2
cmake --install "$work/build" >&2
# The static library is built from one amalgamated source, harfbuzz.cc, that
# includes a few of the subsetter's own files: their second copies in the
# subsetter's archive would be defined twice when a program links both.
while read -r object; do
    if grep -q "^#include \"${object%.obj}\"" "$src/src/harfbuzz.cc"; then
        x86_64-w64-mingw32-ar d "$prefix/lib/libharfbuzz-subset.a" "$object"
    fi
done < <(x86_64-w64-mingw32-ar t "$prefix/lib/libharfbuzz-subset.a")
printf '%s\n' "$harfbuzz_version ($debian_source)" "${harfbuzz_options[@]}" >"$prefix/.complete"
rm -rf "$work"
printf '%s\n' "$prefix"
