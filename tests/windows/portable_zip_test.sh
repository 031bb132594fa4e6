#!/usr/bin/env bash
# The portable zip is the whole program: unpacked in a fresh folder it holds
# everything the programs load, and kestrova-calc.exe run from there under
# Wine, with no other DLL folder, computes the example table as the Linux
# build does (docs/examples/keys-checked.csv) and writes its PDF (Qt's
# offscreen platform found inside the folder).
#
#   portable_zip_test.sh ZIP EXAMPLES_DIR WINE_RUN
set -euo pipefail

zip=$1
examples=$2
wine_run=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

unzip -q "$zip" -d "$scratch"
folder=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d)
[ "$(basename "$folder")" = "$(basename "$zip" -win64.zip)" ] || fail "the zip's folder is $(basename "$folder")"

for file in kestrova.exe kestrova-calc.exe kestrova-printing.dll \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll \
    platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll \
    translations/qtbase_zh_CN.qm qt.conf LICENSE.txt fonts-OFL.txt \
    fonts/NotoSansCJK-Regular.ttc fonts/NotoSansCJK-Bold.ttc fonts/OFL.txt fonts/copyright.txt; do
    [ -s "$folder/$file" ] || fail "$file is missing"
done

(cd "$scratch" && "$wine_run" "$folder/kestrova-calc.exe" key "$examples/keys.csv" --pdf keys.pdf) \
    >"$scratch/out.csv" 2>"$scratch/err" || true
tr -d '\r' <"$scratch/out.csv" | cmp -s - "$examples/keys-checked.csv" ||
    fail "the unpacked kestrova-calc.exe computes otherwise: $(head -c 300 "$scratch/err")"
head -c 5 "$scratch/keys.pdf" 2>/dev/null | grep -q '^%PDF-' || fail "the unpacked kestrova-calc.exe wrote no PDF"

[ "$failures" -eq 0 ] && echo "the zip holds the whole program"
exit $((failures > 0))
