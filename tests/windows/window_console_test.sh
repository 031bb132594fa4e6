#!/usr/bin/env bash
# kestrova.exe, a window program, started from a console as a user types it:
# --version and --help show in that console, a refused option or a second
# file (its Chinese name as typed) is told there, and with the output
# redirected the text goes to the file instead.
# What the console shows is read back from its screen buffer
# (consolescreen.cpp), on a terminal of its own made by script(1).
#
#   window_console_test.sh VERSION SCREEN_PROGRAM COMMAND...
# SCREEN_PROGRAM is kestrova_console_screen.exe; COMMAND starts kestrova.exe
# (scripts/windows/wine-run.sh and its options, then the program).
set -euo pipefail

version=$1
screen=$2
shift 2
command=("$@")
program=${command[${#command[@]}-1]}
unset 'command[${#command[@]}-1]'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=1
}

windows() {
    printf 'Z:%s' "${1//\//\\}"
}

# The screen the console shows after kestrova.exe ARGUMENTS...; its exit
# status in "$scratch/status".
on_screen() {
    rm -f "$scratch/report.txt"
    local run=("${command[@]}" "$screen" --window-program "$(windows "$scratch/report.txt")" "$(windows "$program")" "$@")
    local status=0
    script -qec "$(printf '%q ' "${run[@]}")" /dev/null >/dev/null </dev/null || status=$?
    echo "$status" >"$scratch/status"
    [ -f "$scratch/report.txt" ] || { fail "no report from the console for $*"; return; }
    sed -n 's/^screen: //p' "$scratch/report.txt"
}

shown=$(on_screen --version)
grep -qx "kestrova $version" <<<"$shown" || fail "--version shows no 'kestrova $version' in the console: $shown"
[ "$(cat "$scratch/status")" = 0 ] || fail "--version exits with $(cat "$scratch/status")"

shown=$(on_screen --help)
grep -q '^Usage: kestrova \[FILE\]' <<<"$shown" || fail "--help shows no usage in the console: $shown"

shown=$(on_screen --no-such-option)
grep -q 'unknown option "--no-such-option"' <<<"$shown" || fail "a refused option is not told in the console: $shown"
[ "$(cat "$scratch/status")" = 2 ] || fail "a refused option exits with $(cat "$scratch/status")"

shown=$(on_screen 表一.csv 表二.csv)
grep -q 'unexpected argument "表二.csv"' <<<"$shown" || fail "a second file's Chinese name is not told in the console: $shown"

"${command[@]}" "$program" --version >"$scratch/version.txt" </dev/null || fail "--version to a file exits with $?"
tr -d '\r' <"$scratch/version.txt" | grep -qx "kestrova $version" || fail "--version to a file wrote: $(cat -v "$scratch/version.txt")"

[ "$failures" -eq 0 ] && echo "the window program answers in the console it was started from"
exit "$failures"
