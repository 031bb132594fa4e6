#!/usr/bin/env bash
# Renders the committed PNG icons of the hicolor theme from the SVG drawings.
# The build does not run this: the PNGs are kept in the tree, so building
# needs no SVG renderer. Run it after changing a drawing (needs rsvg-convert,
# Debian package librsvg2-bin).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
name=io.github.kestrova.Kestrova
theme="$here/hicolor"

# Which drawing each size comes from: the small sizes have their own,
# simplified drawings so that they stay sharp.
declare -A source=(
    [16]=kestrova-16.svg
    [32]=kestrova-32.svg
    [48]=kestrova.svg
    [64]=kestrova.svg
    [128]=kestrova.svg
    [256]=kestrova.svg
)

for size in 16 32 48 64 128 256; do
    out="$theme/${size}x${size}/apps"
    mkdir -p "$out"
    rsvg-convert --width "$size" --height "$size" \
        "$here/${source[$size]}" --output "$out/$name.png"
done

mkdir -p "$theme/scalable/apps"
cp "$here/kestrova.svg" "$theme/scalable/apps/$name.svg"
