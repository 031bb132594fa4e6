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
#
# KESTROVA_X_SCREEN sets the screen's size (default 1280x1024), and
# KESTROVA_X_TASKBAR keeps that many pixels at the bottom of the screen out
# of the area the window manager gives windows, as a desktop's taskbar does.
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
program_pid=""

cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Waits up to 30 s for a condition, polling every 50 ms, while the process
# that should bring it about lives: returns 1 at the time limit, 2 as soon
# as that process has ended.
wait_until() {
    local pid=$1 tries=600
    shift
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            return 2
        fi
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            return 1
        fi
        sleep 0.05
    done
}

server_ready() { [ -s "$workdir/display" ]; }

# Local connections only; the server lives as long as this one program.
screen=${KESTROVA_X_SCREEN:-1280x1024}
if ! [[ $screen =~ ^[0-9]+x[0-9]+$ ]]; then
    echo "run_on_x.sh: KESTROVA_X_SCREEN must read WIDTHxHEIGHT, not \"$screen\"" >&2
    exit 2
fi
taskbar=${KESTROVA_X_TASKBAR:-0}
if ! [[ $taskbar =~ ^[0-9]+$ ]]; then
    echo "run_on_x.sh: KESTROVA_X_TASKBAR must be a number of pixels, not \"$taskbar\"" >&2
    exit 2
fi
if [ "$taskbar" -gt 0 ]; then
    mkdir -p "$workdir/.config/openbox"
    sed "/<margins>/,/<\/margins>/s|<bottom>[0-9]*</bottom>|<bottom>$taskbar</bottom>|" \
        /etc/xdg/openbox/rc.xml >"$workdir/.config/openbox/rc.xml"
fi
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp \
    3>"$workdir/display" >"$workdir/server.log" 2>&1 &
server_pid=$!
if ! wait_until "$server_pid" server_ready; then
    echo "run_on_x.sh: the X server did not start" >&2
    cat "$workdir/server.log" >&2
    exit 1
fi
display=":$(tr -d '[:space:]' <"$workdir/display")"
export DISPLAY="$display"

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A window manager that ends before it is ready, or while the program runs,
# is started again, a few times at most: on a busy machine openbox has been
# seen to die at its start. Each start is logged apart.
wm_starts=0
max_wm_starts=3
start_wm() {
    while [ "$wm_starts" -lt "$max_wm_starts" ]; do
        wm_starts=$((wm_starts + 1))
        HOME="$workdir" XDG_CONFIG_HOME="$workdir/.config" openbox --sm-disable >"$workdir/wm.$wm_starts.log" 2>&1 &
        wm_pid=$!
        local ready=0
        wait_until "$wm_pid" wm_ready || ready=$?
        case $ready in
        0) return 0 ;;
        2) echo "run_on_x.sh: the window manager ended at its start (try $wm_starts):" >&2
           cat "$workdir/wm.$wm_starts.log" >&2 ;;
        *) echo "run_on_x.sh: the window manager did not become ready in 30 s" >&2
           cat "$workdir/wm.$wm_starts.log" >&2
           return 1 ;;
        esac
    done
    echo "run_on_x.sh: the window manager did not start ($max_wm_starts tries)" >&2
    return 1
}
start_wm || exit 1

export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
if [ -n "$desktop" ]; then
    export XDG_CURRENT_DESKTOP="$desktop"
else
    unset XDG_CURRENT_DESKTOP
fi

"$@" <&0 &
program_pid=$!
# Waits for whichever ends first: the program, the server or the window
# manager. Without a server the program cannot go on; without a window
# manager it can, once another one has been started.
while :; do
    ended=""
    status=0
    wait -n -p ended "$program_pid" "$server_pid" "$wm_pid" || status=$?
    case $ended in
    "$program_pid") exit "$status" ;;
    "$server_pid")
        echo "run_on_x.sh: the X server ended while the program ran" >&2
        cat "$workdir/server.log" >&2
        kill "$program_pid" 2>/dev/null || true
        exit 1 ;;
    "$wm_pid")
        echo "run_on_x.sh: the window manager ended while the program ran; starting it again" >&2
        cat "$workdir/wm.$wm_starts.log" >&2
        wm_pid=""
        if ! start_wm; then
            kill "$program_pid" 2>/dev/null || true
            exit 1
        fi ;;
    *) # a signal interrupted the wait; nothing left to wait for is an error
        if [ "$status" -eq 127 ]; then
            echo "run_on_x.sh: lost track of the program" >&2
            exit 1
        fi ;;
    esac
done
