#!/usr/bin/env bash
# Runs a window suite of the Windows build under Wine at a given screen
# resolution (dots per inch, Windows' display scale: 144 is 150 %), on the
# X server that run_on_x.sh started:
#
#   run_on_x.sh wine-at-dpi.sh DPI EMULATOR... PROGRAM.exe [ARGS...]
#
# Wine keeps the resolution in its prefix's registry (HKCU\Control Panel\
# Desktop, LogPixels), so each resolution has a prefix of its own, made and
# set on first use, and taken by one run at a time (a lock) whose Wine
# processes are ended before it lets go.
set -euo pipefail

[ "$#" -ge 3 ] || { echo "usage: wine-at-dpi.sh DPI EMULATOR... PROGRAM.exe [ARGS...]" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "wine-at-dpi.sh: no X display (run me through run_on_x.sh)" >&2; exit 2; }
dpi=$1
shift
[[ $dpi =~ ^[0-9]+$ ]] || { echo "wine-at-dpi.sh: DPI must be a number, not \"$dpi\"" >&2; exit 2; }

export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/kestrova/wine-dpi$dpi
export QT_QPA_PLATFORM=windows
export WINEDEBUG=-all
# Wine's menu builder would copy shortcuts into the host's menu.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=d'
loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=$(command -v wine64 || command -v wine)
wine_server=/usr/lib/wine/wineserver
[ -x "$wine_server" ] || wine_server=$(command -v wineserver)

mkdir -p "$(dirname "$WINEPREFIX")"
# Not the prefix's own lock, which wine-run.sh takes while it makes the prefix.
exec 9>"$WINEPREFIX.display.lock"
flock 9
if [ ! -f "$WINEPREFIX/kestrova-dpi-set" ]; then
    "$loader" wineboot -i >/dev/null 2>&1
    "$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    "$wine_server" -w
    touch "$WINEPREFIX/kestrova-dpi-set"
fi
status=0
"$@" || status=$?
"$wine_server" -k 2>/dev/null || true
"$wine_server" -w 2>/dev/null || true
exit "$status"
