#!/usr/bin/env bash
# Start-up benchmark: how much longer, and with how much more memory, the
# Kestrova window takes to appear than an empty dialog in the same process.
# A third probe, the empty dialog with one label of Chinese text, shows how
# much of the difference is the CJK font itself, which the empty dialog never
# loads because it draws no text.
#
#   bench/startup/run_startup_bench.sh [-n RUNS] [--build DIR] [--x11]
#
#   -n RUNS      runs of each probe (default 20), taken in turns so that a
#                change in the machine's load affects them all alike
#   --build DIR  build directory that holds bench/startup (default build/dev)
#   --x11        draw on an X server from xvfb-run instead of Qt's offscreen
#                platform
#
# Each run is one whole process: start, build and show the window, first
# paint, exit. Wall time is taken around the process; peak resident memory
# comes from /usr/bin/time (Debian package time). Prints the median of each
# and the ratios Kestrova / empty dialog, CJK label / empty dialog and
# Kestrova / CJK label.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

runs=20
build=$repo/build/dev
x11=no
inner=no

usage() {  # the lines of the comment above that describe the arguments
    sed -n '8,15p' "$0" | sed 's/^# \{0,1\}//'
}

while [ $# -gt 0 ]; do
    case $1 in
    -n) runs=${2:?}; shift 2 ;;
    --build) build=${2:?}; shift 2 ;;
    --x11) x11=yes; shift ;;
    --inside-xvfb) inner=yes; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown argument: $1" >&2; usage >&2; exit 2 ;;
    esac
done
case $runs in
'' | *[!0-9]* | 0) echo "RUNS must be a positive whole number" >&2; exit 2 ;;
esac

build=$(cd "$build" && pwd)
probes=$build/bench/startup
all_probes="kestrova_startup_probe empty_dialog_probe cjk_label_probe"
for probe in $all_probes; do
    if [ ! -x "$probes/$probe" ]; then
        echo "no $probes/$probe: build the benchmarks first" >&2
        echo "  cmake --build $build --target $all_probes" >&2
        exit 1
    fi
done
if [ ! -x /usr/bin/time ]; then
    echo "needs /usr/bin/time (apt-get install time)" >&2
    exit 1
fi

if [ "$x11" = yes ] && [ "$inner" = no ]; then
    # One X server for the whole series, so that its start is not timed.
    command -v xvfb-run >/dev/null || { echo "--x11 needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' \
        bash "$0" -n "$runs" --build "$build" --x11 --inside-xvfb
fi
if [ "$x11" = yes ]; then
    export QT_QPA_PLATFORM=xcb
    platform="xcb on Xvfb"
else
    export QT_QPA_PLATFORM=offscreen
    platform=offscreen
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run of a probe: appends "seconds kilobytes" to the probe's results.
run_once() {
    local probe=$1 start end rss
    start=$(date +%s%N)
    if ! /usr/bin/time -f '%M' -o "$scratch/rss" "$probes/$probe" >"$scratch/out" 2>&1; then
        echo "$probe failed:" >&2
        cat "$scratch/out" >&2
        exit 1
    fi
    end=$(date +%s%N)
    rss=$(tail -n 1 "$scratch/rss")
    echo "$(( (end - start) / 1000 )) $rss" >>"$scratch/$probe"
}

median() {  # column of $scratch/$1: 1 wall time in microseconds, 2 peak RSS in kB
    sort -n -k "$2,$2" "$scratch/$1" | awk -v c="$2" '
        { v[NR] = $c }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up benchmark: $runs runs of each probe, platform $platform"
# A first run of each, not counted, brings the libraries and fonts into the
# page cache so that the first counted run is not the only cold one.
for probe in $all_probes; do
    run_once "$probe"
    rm -f "$scratch/$probe"
done

for ((i = 1; i <= runs; i++)); do
    for probe in $all_probes; do
        run_once "$probe"
    done
done

k_wall=$(median kestrova_startup_probe 1)
e_wall=$(median empty_dialog_probe 1)
c_wall=$(median cjk_label_probe 1)
k_rss=$(median kestrova_startup_probe 2)
e_rss=$(median empty_dialog_probe 2)
c_rss=$(median cjk_label_probe 2)

awk -v kw="$k_wall" -v ew="$e_wall" -v cw="$c_wall" -v kr="$k_rss" -v er="$e_rss" -v cr="$c_rss" 'BEGIN {
    printf "%-26s %12s %14s\n", "", "wall (ms)", "peak RSS (MiB)"
    printf "%-26s %12.1f %14.1f\n", "Kestrova window", kw / 1000, kr / 1024
    printf "%-26s %12.1f %14.1f\n", "empty dialog", ew / 1000, er / 1024
    printf "%-26s %12.1f %14.1f\n", "dialog with a CJK label", cw / 1000, cr / 1024
    printf "%-26s %12.2f %14.2f\n", "ratio Kestrova/empty", kw / ew, kr / er
    printf "%-26s %12.2f %14.2f\n", "ratio CJK label/empty", cw / ew, cr / er
    printf "%-26s %12.2f %14.2f\n", "ratio Kestrova/CJK label", kw / cw, kr / cr
    printf "(medians; Kestrova - empty: %.1f ms, %.1f MiB, of which the CJK label accounts for %.1f ms, %.1f MiB)\n",
        (kw - ew) / 1000, (kr - er) / 1024, (cw - ew) / 1000, (cr - er) / 1024
}'
