#!/usr/bin/env bash
# kestrova-calc.exe's progress line in a Windows console (Wine's, on a
# terminal of its own made by script(1)): it shows, no escape code ever
# reaches the screen, and nothing of it is left there at the end. What the
# console shows is read back from its screen buffer (consolescreen.cpp):
# the bytes on the terminal are the console's own drawing.
#
#   progress_console_test.sh SCREEN_PROGRAM COMMAND...
# SCREEN_PROGRAM is kestrova_console_screen.exe; COMMAND starts
# kestrova-calc.exe (scripts/windows/wine-run.sh and its options, then the
# program).
set -euo pipefail

screen=$1
shift
command=("$@")
program=${command[${#command[@]}-1]}
unset 'command[${#command[@]}-1]'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

windows() {
    printf 'Z:%s' "${1//\//\\}"
}

# Long enough for the line to show (after a second) and change a few times.
python3 - "$scratch/big.csv" <<'TABLE'
import sys
with open(sys.argv[1], "w") as table:
    table.write("Torque,ShaftDiameter,WorkingHeight,WorkingLength,KeyWidth\n")
    table.write("202,30,3,25,6\n" * 600000)
TABLE
run=("${command[@]}" "$screen" "$(windows "$scratch/report.txt")" "$(windows "$program")"
     key "$(windows "$scratch/big.csv")" -o "$(windows "$scratch/out.csv")")
script -qec "$(printf '%q ' "${run[@]}")" /dev/null >/dev/null </dev/null
[ -f "$scratch/report.txt" ] || { echo "FAIL: no report from the console" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=1
}
grep -q '^shown: .* rows/s' "$scratch/report.txt" || fail "the progress line never showed"
if grep -q $'\x1b\|\[K' "$scratch/report.txt"; then
    fail "escape codes on the screen: $(grep -m3 $'\x1b\|\[K' "$scratch/report.txt" | cat -v)"
fi
if grep -q '^screen: .*rows' "$scratch/report.txt"; then
    fail "the progress line left on the screen: $(grep '^screen: .*rows' "$scratch/report.txt")"
fi
[ "$failures" -eq 0 ] && echo "the progress line is drawn cleanly"
exit "$failures"
