#!/usr/bin/env bash
# The Windows programs keep no settings, as on Linux. The window is used as
# a user uses it, with Windows' own file dialogs (the common item dialog
# that Qt's native file dialog is on Windows): a sheet exported with
# 导出 PDF…, the page saved with 保存 (Ctrl+S), opened again with 打开
# (Ctrl+O), 打开 cancelled; then the window is closed and kestrova-calc.exe
# writes a PDF. Before and after, the whole registry of the Wine prefix
# (HKLM, HKCU and the default user) and every file of the prefix and of the
# home folder its user folders lead to are compared: the only difference
# may be the two files the user named.
# Needs DISPLAY (run it through tests/ui/run_on_x.sh). The prefix and the
# home folder are made for the test alone, so nothing else running under
# Wine writes into them.
#
#   no_settings_test.sh EXAMPLES_DIR WINE_RUN [--path DIRS] BIN_DIR
set -euo pipefail

examples=$1
wine_run=$2
shift 2
runner=("$wine_run")
if [ "$1" = --path ]; then
    runner+=(--path "$2")
    shift 2
fi
bin=$1
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
# Wine links the user's Desktop, Documents and the like to the home folder.
export HOME=$scratch/home
mkdir -p "$HOME"
export QT_QPA_PLATFORM=windows
program=""
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    /usr/lib/wine/wineserver -k 2>/dev/null || wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The server writes the registry to disk when it ends.
settle() {
    /usr/lib/wine/wineserver -w 2>/dev/null || wineserver -w
}

# Every value as one line with its hive and key, the time each key was last
# written left out (HKLM: system.reg, HKCU: user.reg, the default user:
# userdef.reg); and every file of the prefix and the home folder.
snapshot() {
    local hive
    for hive in HKLM:system HKCU:user HKU.DEFAULT:userdef; do
        sed -e ':joined' -e '/\\$/{N;s/\\\n *//;b joined}' "$WINEPREFIX/${hive#*:}.reg" \
            | awk -v hive="${hive%%:*}" '/^#/ || /^$/ || /^WINE REGISTRY/ { next }
                /^\[/ { sub(/\] [0-9]+$/, "]"); key = hive " " $0; print key; next }
                { print key " " $0 }'
    done >"$scratch/$1.reg"
    {
        (cd "$WINEPREFIX/drive_c" && find . ! -type d -printf 'drive_c/%P %s\n')
        (cd "$HOME" && find . ! -type d -printf 'home/%P %s\n')
    } | sort >"$scratch/$1.files"
}

# What Wine and Windows' own dialog write whoever runs them, not this
# program: the date of the display adapter's driver, a time stamp Wine's
# display driver writes at every start; the code pages Wine last set its
# fonts up for, with the OEM font that goes with them, which it rewrites
# whenever a process of other code pages than the last draws text (the
# program asks for UTF-8, Wine's own tools take the locale's); and
# Explorer's settings key, which the shell's file list of the dialog makes,
# empty, when it reads Explorer's settings from it (it is there on every
# Windows). Values in that key would be the program's.
wine_values=(
    'HKLM [System\\CurrentControlSet\\Control\\Class\\{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000] "DriverDateData"='
    'HKCU [Software\\Wine\\Fonts] "Codepages"='
    'HKLM [System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts] "OEMFONT.FON"='
)
shell_keys=('HKCU [Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced]')
# Each line a value or key gone (<) or new (>).
registry_changes() {
    diff "$scratch/before.reg" "$scratch/after.reg" | grep '^[<>] ' \
        | grep -v -F -f <(printf '%s\n' "${wine_values[@]}") \
        | grep -v -x -F -f <(printf '> %s\n' "${shell_keys[@]}") || true
}

# Polls a condition for up to $1 seconds:   within SECONDS CONDITION...
within() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
is_shown() { [ -n "$(shown "$1")" ]; }
is_gone() { [ -z "$(shown "$1")" ]; }
is_written() { [ -s "$1" ]; }
has_ended() { ! kill -0 "$program" 2>/dev/null; }

# Gives keys to the window named $1 until a condition holds, the keys again
# every 3 s (the window may not take input yet when it first shows) for up
# to 60 s in all:   press WINDOW 'KEY...' CONDITION...
press() {
    local window=$1 keys=$2
    shift 2
    for _ in $(seq 20); do
        local id
        id=$(shown "$window")
        if [ -n "$id" ]; then
            # shellcheck disable=SC2086 # the keys are words
            xdotool windowactivate --sync "$id" key --clearmodifiers $keys 2>/dev/null || true
        fi
        within 3 "$@" && return 0
    done
    return 1
}

# Types a name into Windows' own file dialog named $1 and confirms it, until
# the condition holds.
answer() {
    local dialog=$1 name=$2
    shift 2
    within 60 is_shown "$dialog" || fail "no file dialog '$dialog'"
    for _ in $(seq 20); do
        local id
        id=$(shown "$dialog")
        if [ -n "$id" ]; then
            {
                xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+a \
                    && xdotool type --clearmodifiers --delay 20 "$name" \
                    && xdotool key --clearmodifiers Return
            } 2>/dev/null || true
        fi
        within 3 "$@" && return 0
    done
    fail "the dialog '$dialog' did not take the name $name"
}

main_window='^Orvandel\\Kestrova$'
sheet_window='计算书 - Kestrova$'
pdf="$HOME/shaft-sheet.pdf"  # the user's Documents folder, where 导出 PDF opens
csv="$HOME/shaft-page.csv"

"${runner[@]}" "$bin/kestrova-calc.exe" --version >/dev/null  # the prefix made
settle
snapshot before

"${runner[@]}" "$bin/kestrova.exe" >"$scratch/program.log" 2>&1 &
program=$!
within 120 is_shown "$main_window" || { cat "$scratch/program.log" >&2; fail "no window"; }

# 估算 on the shaft page, then its 计算书 and 导出 PDF….
press "$main_window" 'alt+h alt+r' is_shown "$sheet_window" || fail "no sheet window after 估算 and 计算书"
press "$sheet_window" alt+e is_shown '^导出 PDF$' || fail "导出 PDF opened no dialog"
answer '^导出 PDF$' shaft-sheet is_written "$pdf"
within 30 is_gone '^导出 PDF$' || fail "the PDF dialog stayed"
press "$sheet_window" Escape is_gone "$sheet_window" || fail "the sheet window did not close"

# 保存, 打开 of the file saved, and 打开 cancelled.
press "$main_window" ctrl+s is_shown '^保存$' || fail "Ctrl+S opened no dialog"
answer '^保存$' shaft-page is_written "$csv"
within 30 is_gone '^保存$' || fail "the save dialog stayed"
press "$main_window" ctrl+o is_shown '^打开$' || fail "Ctrl+O opened no dialog"
answer '^打开$' shaft-page.csv is_gone '^打开$'
press "$main_window" ctrl+o is_shown '^打开$' || fail "Ctrl+O opened no dialog the second time"
press '^打开$' Escape is_gone '^打开$' || fail "Esc did not cancel the open dialog"
# Any other window now would be a message the user was shown.
others=$(xdotool search --onlyvisible --name . 2>/dev/null | while read -r id; do
    xdotool getwindowname "$id"
done | grep -v "$main_window" || true)
[ -z "$others" ] || fail "windows left open: $others"

# Closed as a user closes it, through the window manager, until it has gone.
press "$main_window" alt+F4 has_ended || fail "the window did not close"
wait "$program" || fail "the program ended with status $?"
program=""
"${runner[@]}" "$bin/kestrova-calc.exe" key "$examples/keys.csv" --pdf "$scratch/keys.pdf" >/dev/null || true
settle
snapshot after

failures=0
registry=$(registry_changes)
if [ -n "$registry" ]; then
    echo "FAIL: the registry changed (< gone, > new):" >&2
    printf '%s\n' "$registry" >&2
    failures=1
fi
# Only the two files the user named, each once, whatever their sizes.
files=$(diff "$scratch/before.files" "$scratch/after.files" \
    | grep -v -x -e '---' -e '[0-9,]*[acd][0-9,]*' -e "> home/${pdf##*/} [0-9]*" -e "> home/${csv##*/} [0-9]*" || true)
if [ -n "$files" ]; then
    echo "FAIL: files changed besides the PDF and the CSV file asked for:" >&2
    printf '%s\n' "$files" >&2
    failures=1
fi
[ "$failures" -eq 0 ] && echo "no settings written: $(grep -c . "$scratch/after.reg") registry keys and values and $(grep -c . "$scratch/after.files") files as before, besides ${pdf##*/} and ${csv##*/}"
exit "$failures"
