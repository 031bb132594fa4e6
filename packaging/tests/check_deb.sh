#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack into a scratch
# folder and checks its contents and its control fields.
#
#   check_deb.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: check_deb.sh BUILD_DIR}
app_id=io.github.kestrova.Kestrova

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB"; }

shopt -s nullglob
debs=("$scratch"/*.deb)
[ "${#debs[@]}" -eq 1 ] || fail "expected one .deb, found ${#debs[@]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "kestrova_${version}_${arch}.deb" ] ||
    fail "file name $(basename "$deb") is not kestrova_${version}_${arch}.deb"
echo "built $(basename "$deb")"

echo "== contents"
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$scratch/contents"
cat "$scratch/contents"
expected=(
    /usr/bin/kestrova
    /usr/share/applications/$app_id.desktop
    /usr/share/metainfo/$app_id.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/$app_id.svg
    /usr/share/doc/kestrova/copyright
    /usr/share/doc/kestrova/fonts-OFL.txt
)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$scratch/contents" || fail "package lacks $path"
done
# The binary must be installed executable.
dpkg-deb -c "$deb" | grep -E '^-rwxr-xr-x .* \./usr/bin/kestrova$' >/dev/null ||
    fail "/usr/bin/kestrova is not mode 0755"

echo "== control"
dpkg-deb -I "$deb"
field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = kestrova ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# Depends is one comma-separated list; look at it one package at a time so
# that a name inside a longer name does not count.
field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$scratch/depends"
field Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$scratch/recommends"
# The window's texts are in the program's own faces: the 91 MB of Noto CJK
# are recommended, for what users type, not required.
grep -qx fonts-noto-cjk "$scratch/recommends" || fail "Recommends lacks fonts-noto-cjk"
if grep -qx fonts-noto-cjk "$scratch/depends"; then fail "Depends still requires fonts-noto-cjk"; fi
grep -qx qt6-qpa-plugins "$scratch/depends" || fail "Depends lacks qt6-qpa-plugins"
# Found by dpkg-shlibdeps from the binary, not written by hand.
grep -qx libqt6widgets6 "$scratch/depends" || fail "Depends lacks libqt6widgets6"
grep -qE '^libqt6(core|gui)6$' "$scratch/depends" || fail "Depends lacks libqt6core6/libqt6gui6"
grep -qx libc6 "$scratch/depends" || fail "Depends lacks libc6"

# The packaged binary is a stripped ELF program.
dpkg-deb -x "$deb" "$scratch/root"
kind=$(file -b "$scratch/root/usr/bin/kestrova")
case $kind in
ELF*", stripped"*) ;;
*) fail "/usr/bin/kestrova is not a stripped ELF program: $kind" ;;
esac

echo "package is complete"
