#!/usr/bin/env bash
# The PDF of one table and title block from the Linux kestrova-calc and from
# kestrova-calc.exe under Wine: pdftotext reads the same words from both, at
# the same places on the same pages, and the traditional and rarer names
# (outside GB 2312, outside the built-in sheet face) read back as themselves.
# A character no face draws is the stand-in □ and named, the same on both.
#
#   same_pdf_text_test.sh LINUX_CALC WINDOWS_CALC_EXE
set -euo pipefail

linux_calc=$(realpath "${1:?usage: same_pdf_text_test.sh LINUX_CALC WINDOWS_CALC_EXE}")
windows_calc=$(realpath "${2:?}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/winelib.sh"
command -v pdftotext >/dev/null || fail "pdftotext is missing (package poppler-utils)"

scratch=$(mktemp -d)
cleanup() {
    wine_stop
    rm -rf "$scratch"
}
trap cleanup EXIT
wine_prefix "$scratch/prefix"

# U+20000 lies beyond the Basic Multilingual Plane, which Qt's PDF writer
# cannot name: it stays the stand-in everywhere.
cat >"$scratch/keys.csv" <<'TABLE'
Name,Position,Form,Torque,ShaftDiameter,WorkingHeight,WorkingLength,KeyWidth,FaceWidth,Chamfer,KeyConnIndex,KeyLoadIndex
齒輪箱 長軸,A1,Flat,202,30,3,25,6,,,0,2
車床 主軸,A2,Flat,226,30,3,25,6,,,0,2
𠀀 軸,A3,Flat,226,30,3,25,6,,,0,2
TABLE
title_block=(--title-block 'Project=齒輪箱 長軸 車床' --title-block 设计=张喆 --title-block 校对=朱镕基
             --title-block 审核=王堃 --title-block 批准=李堃喆)

(cd "$scratch" && "$linux_calc" key keys.csv -o linux.csv --pdf linux.pdf "${title_block[@]}" 2>linux.err) \
    || { cat "$scratch/linux.err" >&2; fail "the Linux kestrova-calc failed"; }
(cd "$scratch" && wine_run "$windows_calc" key keys.csv -o windows.csv --pdf windows.pdf "${title_block[@]}" \
    2>windows.err) || { cat "$scratch/windows.err" >&2; fail "kestrova-calc.exe failed"; }

pdftotext "$scratch/linux.pdf" "$scratch/linux.txt"
pdftotext "$scratch/windows.pdf" "$scratch/windows.txt"
for name in 齒輪箱 長軸 車床 张喆 朱镕基 王堃 李堃喆; do
    grep -q "$name" "$scratch/linux.txt" || fail "$name is not in the Linux PDF's text"
    grep -q "$name" "$scratch/windows.txt" || fail "$name is not in the Windows PDF's text"
done
grep -q '□ 軸' "$scratch/windows.txt" || fail "U+20000 is not the stand-in in the Windows PDF"
if ! cmp -s "$scratch/linux.txt" "$scratch/windows.txt"; then
    diff "$scratch/linux.txt" "$scratch/windows.txt" | head -n 20 >&2 || true
    fail "the PDFs' texts differ (Linux < > Windows)"
fi
# Each word's box, page by page: the same words on the same lines (the same
# heights to the hundredth of a point: the same size), and across each line
# within 3 pt. Windows' font engine gives advances that differ slightly from
# FreeType's: measured up to 1.98 pt (0.2 % of a word's width) on these pages.
pdftotext -bbox "$scratch/linux.pdf" "$scratch/linux.words"
pdftotext -bbox "$scratch/windows.pdf" "$scratch/windows.words"
python3 - "$scratch/linux.words" "$scratch/windows.words" <<'COMPARE' || fail "the PDFs' words lie at different places"
import re, sys
word = re.compile(r'<(page) width="([\d.]+)" height="([\d.]+)">'
                  r'|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')
linux, windows = (word.findall(open(name, encoding="utf-8").read()) for name in sys.argv[1:])
if len(linux) != len(windows):
    sys.exit(f"{len(linux)} words and pages on Linux, {len(windows)} on Windows")
for a, b in zip(linux, windows):
    if a[0] or b[0]:
        if a != b:
            sys.exit(f"page {a[1:3]} on Linux, {b[1:3]} on Windows")
        continue
    if a[7] != b[7]:
        sys.exit(f"{a[7]!r} on Linux where Windows has {b[7]!r}")
    across = max(abs(float(a[i]) - float(b[i])) for i in (3, 5))
    down = max(abs(float(a[i]) - float(b[i])) for i in (4, 6))
    if down > 0.01 or across > 3:
        sys.exit(f"{a[7]!r} at {a[3:7]} on Linux, at {b[3:7]} on Windows")
COMPARE
# The table's messages name the one character no face has, the same on both.
sed 's/$/\r/' "$scratch/linux.csv" | cmp -s - "$scratch/windows.csv" \
    || fail "the tables differ (Linux, with CR LF, against Windows)"
named=$(cat "$scratch/windows.csv" "$scratch/windows.err" "$scratch/windows.txt" | grep -o 'U+[0-9A-F]*' | sort -u)
[ "$named" = U+20000 ] || fail "named as missing on Windows: ${named:-nothing}, not U+20000 alone"
echo "the same PDF text and places on Linux and Windows, names outside GB 2312 included"
