#!/usr/bin/env bash
# Compares how two builds of the program look: starts each on its own Xvfb
# (no window manager), takes a screenshot of the window on each of its three
# pages, and compares the pairs with ImageMagick's `compare -metric AE`.
#
#   tools/compare_look.sh BEFORE AFTER [OUTPUT_DIR]
#
#   BEFORE, AFTER  the two programs (e.g. build/release/app/kestrova of two
#                  checkouts)
#   OUTPUT_DIR     where the screenshots and difference images are kept
#                  (default: a temporary directory, removed at the end)
#
# The only difference allowed is the text caret: it blinks, so one shot may
# catch it and the other not. A page passes when no pixel differs, or when
# every differing pixel lies in one box at most 2 pixels wide and 30 high.
# Exit status 0 when all three pages pass. Needs xvfb, xdotool, x11-utils
# and imagemagick.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    sed -n '6,12p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
for tool in Xvfb xdotool import compare convert; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
before=$(realpath "$1")
after=$(realpath "$2")
if [ $# -eq 3 ]; then
    out=$(mkdir -p "$3" && cd "$3" && pwd)
else
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi

pages=(shaft spline key)

# Shoots the window of program $1 on each page into $out/$2-<page>.png.
# The window opens on the shaft page; Ctrl+Tab moves on to the next page.
shoot() {
    local program=$1 tag=$2 fd_file server app window page
    fd_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$fd_file" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.05
    done
    export DISPLAY=:$(head -n 1 "$fd_file")
    rm -f "$fd_file"
    QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    app=$!
    window=$(xdotool search --sync --onlyvisible --name 'Kestrova' | head -n 1)
    # Without a window manager nobody gives the window the keyboard.
    xdotool mousemove --window "$window" 5 5
    xdotool windowfocus --sync "$window"
    sleep 0.5
    for page in "${pages[@]}"; do
        import -window "$window" "$out/$tag-$page.png"
        xdotool key ctrl+Tab
        sleep 0.5
    done
    kill "$app" "$server"
    wait "$app" "$server" 2>/dev/null || true
}

shoot "$before" before
shoot "$after" after

status=0
for page in "${pages[@]}"; do
    a=$out/before-$page.png
    b=$out/after-$page.png
    differing=$(compare -metric AE "$a" "$b" "$out/diff-$page.png" 2>&1 >/dev/null || true)
    box=none
    verdict=same
    if [ "$differing" != 0 ]; then
        box=$(convert "$a" "$b" -compose difference -composite -threshold 0 \
            -format '%@' info: 2>/dev/null || echo unknown)
        verdict=DIFFERENT
        if [[ $box =~ ^([0-9]+)x([0-9]+)\+ ]] && [ "${BASH_REMATCH[1]}" -le 2 ] \
            && [ "${BASH_REMATCH[2]}" -le 30 ]; then
            verdict="caret only"
        else
            status=1
        fi
    fi
    printf '%-7s AE %-8s box %-16s %s\n' "$page" "$differing" "$box" "$verdict"
done
[ $# -eq 3 ] && echo "screenshots in $out"
exit $status
