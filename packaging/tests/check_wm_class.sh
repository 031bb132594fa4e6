#!/usr/bin/env bash
# Starts the program on a private X server and checks that the class of its
# window is the one its desktop entry names in StartupWMClass, so that a dock
# ties the running window to the launcher it was started from.
#
#   check_wm_class.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail

program=${1:?usage: check_wm_class.sh PROGRAM DESKTOP_ENTRY}
desktop=${2:?usage: check_wm_class.sh PROGRAM DESKTOP_ENTRY}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xwininfo xprop; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (bash scripts/setup.sh test installs it)"
done

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$expected" ] || fail "$desktop has no StartupWMClass"

scratch=$(mktemp -d)
server_pid=
program_pid=
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display and writes its number: no clash with other
# X servers that tests or people run at the same time.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb gave no display number"
export DISPLAY=:$(head -n1 "$scratch/display")

# A dead session bus address keeps Qt from launching a bus of its own that
# would outlive the test. In a sanitizer build, strict string checks are
# turned off: libxkbcommon-x11 hands strndup a name that is not
# NUL-terminated, which strndup allows and the strict check reports.
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
env QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    XDG_RUNTIME_DIR="$scratch" ASAN_OPTIONS="$asan_options" \
    "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!

# The program's top-level window: mapped, and owned by the program's process.
find_window() {
    local id
    for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        xprop -id "$id" _NET_WM_PID | grep -qx "_NET_WM_PID(CARDINAL) = $program_pid" || continue
        echo "$id"
        return 0
    done
    return 1
}
window=
for _ in $(seq 150); do
    kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/program.log" >&2; fail "$program ended"; }
    window=$(find_window) && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$scratch/program.log" >&2; fail "no window of $program appeared"; }

# WM_CLASS holds two strings, the instance and the class; docks match
# StartupWMClass against the class.
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
[ -n "$class" ] || fail "window $window has no WM_CLASS"
[ "$class" = "$expected" ] || fail "window class is '$class', the desktop entry names '$expected'"
echo "window class $class matches StartupWMClass"
