#!/usr/bin/env bash
# Runs one test program on an X server of its own, under a window manager,
# the way the window meets a real desktop: asynchronous activation, a frame
# drawn by the window manager, real X input.
#
#   run_on_x.sh [--desktop NAME] PROGRAM [ARGS...]
#
# --desktop sets XDG_CURRENT_DESKTOP, which decides the platform theme Qt
# loads (GNOME and XFCE: the gtk3 theme). Without it the variable is unset.
# A free display is picked by the server itself, so that several runs can go
# at once; the server and the window manager are ended when the program is.
set -euo pipefail

desktop=""
if [ "${1:-}" = "--desktop" ]; then
    desktop=$2
    shift 2
fi
if [ "$#" -eq 0 ]; then
    echo "usage: run_on_x.sh [--desktop NAME] PROGRAM [ARGS...]" >&2
    exit 2
fi

# A GNOME or Xfce run that silently fell back to no platform theme would test
# nothing of that desktop.
case "$desktop" in
GNOME | XFCE)
    if ! compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null; then
        echo "run_on_x.sh: Qt's gtk3 platform theme is missing (package qt6-gtk-platformtheme)" >&2
        exit 1
    fi
    ;;
esac

workdir=$(mktemp -d)
server_pid=""
wm_pid=""

cleanup() {
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Waits up to 30 s for a condition, polling every 50 ms.
wait_until() {
    local tries=600
    until "$@"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            return 1
        fi
        sleep 0.05
    done
}

server_ready() { [ -s "$workdir/display" ]; }

# Local connections only; the server lives as long as this one program.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$workdir/display" >"$workdir/server.log" 2>&1 &
server_pid=$!
if ! wait_until server_ready; then
    echo "run_on_x.sh: the X server did not start" >&2
    cat "$workdir/server.log" >&2
    exit 1
fi
display=":$(tr -d '[:space:]' <"$workdir/display")"
export DISPLAY="$display"

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

HOME="$workdir" openbox --sm-disable >"$workdir/wm.log" 2>&1 &
wm_pid=$!
if ! wait_until wm_ready; then
    echo "run_on_x.sh: the window manager did not start" >&2
    cat "$workdir/wm.log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
if [ -n "$desktop" ]; then
    export XDG_CURRENT_DESKTOP="$desktop"
else
    unset XDG_CURRENT_DESKTOP
fi

status=0
"$@" || status=$?
exit "$status"
