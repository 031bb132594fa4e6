#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what a desktop
# needs to find and show the program: the binary, a desktop entry and an
# AppStream metainfo that pass their validators and name each other, and the
# icon at every size of the hicolor theme.
#
#   check_install.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: check_install.sh BUILD_DIR}
app_id=io.github.kestrova.Kestrova

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    { cat "$scratch/install.log" >&2; fail "cmake --install"; }

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
binary=$prefix/bin/kestrova

[ -x "$binary" ] || fail "no executable $binary"
[ -x "$prefix/bin/kestrova-calc" ] || fail "no executable $prefix/bin/kestrova-calc"
[ -f "$prefix/share/man/man1/kestrova-calc.1" ] || fail "no manual page of kestrova-calc"
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
[ -f "$prefix/share/doc/kestrova/copyright" ] || fail "no copyright file"

echo "== desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"

echo "== appstreamcli validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "metainfo does not validate"

# The desktop entry starts what was installed and shows the installed icon;
# the metainfo points at the desktop entry. A rename on one side only would
# pass both validators and still leave a menu entry that does not work.
entry_value() {
    sed -n "s/^$1=//p" "$desktop"
}
[ "$(entry_value Exec)" = kestrova ] || fail "Exec is '$(entry_value Exec)', not kestrova"
[ "$(entry_value Icon)" = "$app_id" ] || fail "Icon is '$(entry_value Icon)', not $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
[ "$(entry_value 'Name')" = Kestrova ] || fail "Name is not Kestrova"
for key in 'Name\[zh_CN\]' 'Comment\[zh_CN\]' Comment Keywords; do
    [ -n "$(entry_value "$key")" ] || fail "desktop entry has no $key"
done

echo "== icons"
icons=$prefix/share/icons/hicolor
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || fail "no ${size} px icon"
    # An icon in the wrong folder is scaled by the desktop and looks blurred.
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "$png is not a $size x $size PNG: $(file -b "$png")"
    echo "ok ${size}x${size}"
done
svg=$icons/scalable/apps/$app_id.svg
[ -f "$svg" ] || fail "no scalable icon"
file -b "$svg" | grep -q 'SVG' || fail "$svg is not an SVG: $(file -b "$svg")"
echo "ok scalable"

echo "installed tree is complete"
