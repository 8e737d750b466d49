#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed PNG sizes of the application icon from its two drawings: the 16-pixel
# grid drawing for the small sizes, the full drawing for the rest. Run it after changing either
# SVG; the build itself only copies the PNGs, so it needs no SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
res="$(cd "$(dirname "$0")/.." && pwd)/src/gui/res"
for size in 16 22 24 32 48 64 128 256; do
  source="$res/ciphendo.svg"
  [ "$size" -le 24 ] && source="$res/icons/ciphendo-small.svg"
  rsvg-convert -w "$size" -h "$size" "$source" -o "$res/icons/ciphendo-$size.png"
done
echo "rendered $(ls "$res"/icons/ciphendo-*.png | wc -l) sizes into $res/icons"
