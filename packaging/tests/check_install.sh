#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what a desktop
# needs to find and show the program: the binary with its manual page, a
# desktop entry and an AppStream metainfo that pass their validators and name
# each other, the entry in one menu only, the icon at every size of the
# hicolor theme, and the printing module where the program looks for it.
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
[ -f "$prefix/share/man/man1/kestrova-calc.1.gz" ] || fail "no manual page of kestrova-calc"
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
for doc in copyright changelog.Debian.gz; do
    [ -f "$prefix/share/doc/kestrova/$doc" ] || fail "no $doc in share/doc/kestrova"
done

echo "== printing module"
# The window loads Qt's print dialog from a module, by the path written into
# it relative to its own folder: that path must lead to the installed module.
module_path=$(grep -ao '[^"[:cntrl:]]*/kestrova-printing\.so' "$binary" | head -n 1)
[ -n "$module_path" ] || fail "$binary names no printing module"
module=$prefix/bin/$module_path
[ -f "$module" ] || fail "the program looks for its printing module at $module_path: not installed there"
nm -D --defined-only "$module" | grep -qw KestrovaChoosePrinter ||
    fail "$module does not export KestrovaChoosePrinter"
echo "ok $(realpath --relative-to="$prefix" "$module")"

echo "== manual pages"
# Every program has a manual page that man renders without a warning.
for program in "$prefix"/bin/*; do
    page=$prefix/share/man/man1/$(basename "$program").1.gz
    [ -f "$page" ] || fail "no manual page for $(basename "$program"): $page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
        fail "man cannot render $page: $warnings"
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    echo "ok $(basename "$page")"
done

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
# The window class on X11 is the binary's name (packaging.wm_class runs the
# program and compares the real one).
[ "$(entry_value StartupWMClass)" = kestrova ] ||
    fail "StartupWMClass is '$(entry_value StartupWMClass)', not kestrova"

# Each main category of the freedesktop.org desktop menu is a menu of its own: with
# two of them the program would be listed twice.
main_categories='^(AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility)$'
mapfile -t mains < <(entry_value Categories | tr ';' '\n' | grep -E "$main_categories")
[ "${#mains[@]}" -eq 1 ] ||
    fail "Categories has ${#mains[@]} main categories (${mains[*]}), the menu would list it that often"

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
