#!/usr/bin/env bash
# Start-up benchmark: how much longer, and with how much more memory, the
# Kestrova window takes to appear than an empty dialog built the same way.
# A third probe, the empty dialog with one label of Chinese text drawn with
# the system's fonts, gives the scale: what showing any Chinese costs.
#
#   bench/startup/run_startup_bench.sh [-n PAIRS] [--build DIR]
#
#   -n PAIRS     rounds (default 20); each round runs every probe once, in an
#                order that rotates from round to round, so that a change in
#                the machine's load falls on all of them alike
#   --build DIR  build directory that holds bench/startup (default
#                build/dev; for figures to report use a Release build)
#
# Each run is one whole process on an X server (Xvfb from xvfb-run, no window
# manager), timed from exec to the moment its window has been mapped and
# painted, and the server has drawn that paint. The probe itself reports the
# time, its peak resident memory (VmHWM) and the processor time it has used
# at that moment. Printed: the medians of each probe, and the ratios Kestrova
# / empty dialog and CJK label / empty dialog taken round by round, as median
# and interquartile range. The wall time is the figure that counts; the
# processor time is shown beside it because it is less disturbed when other
# work loads the machine.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

rounds=20
build=$repo/build/dev
inner=no

usage() {  # the lines of the comment above that describe the arguments
    sed -n '7,14p' "$0" | sed 's/^# \{0,1\}//'
}

while [ $# -gt 0 ]; do
    case $1 in
    -n) rounds=${2:?}; shift 2 ;;
    --build) build=${2:?}; shift 2 ;;
    --inside-xvfb) inner=yes; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown argument: $1" >&2; usage >&2; exit 2 ;;
    esac
done
case $rounds in
'' | *[!0-9]* | 0) echo "PAIRS must be a positive whole number" >&2; exit 2 ;;
esac

build=$(cd "$build" && pwd)
probes=$build/bench/startup
all_probes=(kestrova_startup_probe empty_dialog_probe cjk_label_probe)
for probe in "${all_probes[@]}"; do
    if [ ! -x "$probes/$probe" ]; then
        echo "no $probes/$probe: build the benchmarks first" >&2
        echo "  cmake --build $build --target ${all_probes[*]}" >&2
        exit 1
    fi
done

if [ "$inner" = no ]; then
    # One X server for the whole series, so that its start is not timed.
    command -v xvfb-run >/dev/null || { echo "needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten tcp' \
        bash "$0" -n "$rounds" --build "$build" --inside-xvfb
fi
export QT_QPA_PLATFORM=xcb
# What a desktop session might set would change what the probes load.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run of a probe: appends "microseconds kilobytes cpu-microseconds" to the
# probe's results.
run_once() {
    local probe=$1
    if ! (export KESTROVA_BENCH_EXEC_TIME=$EPOCHREALTIME; exec "$probes/$probe") \
        >"$scratch/out" 2>"$scratch/err"; then
        echo "$probe failed:" >&2
        cat "$scratch/out" "$scratch/err" >&2
        exit 1
    fi
    if ! grep -Eq '^[0-9]+ [0-9]+ [0-9]+$' "$scratch/out"; then
        echo "$probe reported nothing usable:" >&2
        cat "$scratch/out" "$scratch/err" >&2
        exit 1
    fi
    cat "$scratch/out" >>"$scratch/$probe"
}

echo "Start-up benchmark: $rounds rounds, xcb on Xvfb without a window manager, $build"
# A first run of each, not counted, brings the libraries and fonts into the
# page cache so that the first counted run is not the only cold one.
for probe in "${all_probes[@]}"; do
    run_once "$probe"
    rm -f "$scratch/$probe"
done

count=${#all_probes[@]}
for ((i = 0; i < rounds; i++)); do
    for ((j = 0; j < count; j++)); do
        run_once "${all_probes[(i + j) % count]}"
    done
done

paste -d ' ' "$scratch/kestrova_startup_probe" "$scratch/empty_dialog_probe" "$scratch/cjk_label_probe" |
awk '
    function median_iqr(a, n, out,    s, i) {  # sorts a copy; sets out["q1"], out["med"], out["q3"]
        for (i = 1; i <= n; i++) s[i] = a[i]
        sort_numbers(s, n)
        out["q1"] = quantile(s, n, 0.25); out["med"] = quantile(s, n, 0.5); out["q3"] = quantile(s, n, 0.75)
    }
    function sort_numbers(s, n,    i, j, v) {  # insertion sort: a few dozen values
        for (i = 2; i <= n; i++) {
            v = s[i]
            for (j = i - 1; j >= 1 && s[j] > v; j--) s[j + 1] = s[j]
            s[j + 1] = v
        }
    }
    function quantile(s, n, p,    h, lo) {  # linear interpolation between order statistics
        h = (n - 1) * p + 1; lo = int(h)
        return lo >= n ? s[n] : s[lo] + (h - lo) * (s[lo + 1] - s[lo])
    }
    {
        n++
        kt[n] = $1; km[n] = $2; kc[n] = $3; et[n] = $4; em[n] = $5; ec[n] = $6
        ct[n] = $7; cm[n] = $8; cc[n] = $9
        rkt[n] = $1 / $4; rkm[n] = $2 / $5; rkc[n] = $3 / $6
        rct[n] = $7 / $4; rcm[n] = $8 / $5; rcc[n] = $9 / $6
    }
    function medians(name, t, m, c,    a, b, d) {
        median_iqr(t, n, a); median_iqr(m, n, b); median_iqr(c, n, d)
        printf "%-24s %16.1f %12.1f %12.1f\n", name, a["med"] / 1000, b["med"] / 1024, d["med"] / 1000
    }
    function ratios(name, t, m, c,    a, b, d) {
        median_iqr(t, n, a); median_iqr(m, n, b); median_iqr(c, n, d)
        printf "%-24s %6.2f (%.2f-%.2f) %6.2f (%.2f-%.2f) %6.2f (%.2f-%.2f)\n", name,
            a["med"], a["q1"], a["q3"], b["med"], b["q1"], b["q3"], d["med"], d["q1"], d["q3"]
    }
    END {
        printf "%-24s %16s %12s %12s\n", "medians", "exec->paint ms", "VmHWM MiB", "CPU ms"
        medians("Kestrova window", kt, km, kc)
        medians("empty dialog", et, em, ec)
        medians("dialog with a CJK label", ct, cm, cc)
        printf "\n%-24s %18s %18s %18s\n", "ratios of " n " rounds", "time (IQR)", "memory (IQR)", "CPU (IQR)"
        ratios("Kestrova / empty", rkt, rkm, rkc)
        ratios("CJK label / empty", rct, rcm, rcc)
    }'
