#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshots/*.png from the real program under Xvfb: the workbench and every dialog
# on a 1366x768 screen at scale 1, on a 2732x1536 screen at scale 2 (QT_SCALE_FACTOR), and the
# workbench at a large font. Needs a release build (make build).
# Usage: scripts/take-window-screenshots.sh [OUTPUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
cmake --build "$root/build" --target window_screenshots >/dev/null
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
shoot() { # SCREEN SCALE SUFFIX [POINT_SIZE]
  rm -rf "${profile:?}"/*
  XDG_CONFIG_HOME="$profile" QT_SCALE_FACTOR="$2" \
    xvfb-run -a -s "-screen 0 $1x24" \
    "$root/build/dev/window_screenshots" "$out" "$3" ${4:+"$4"}
}
shoot 1366x768 1 1x
shoot 2732x1536 2 2x
shoot 1920x1080 1 1x-large-font 16
# Only the workbench of the large-font run is kept: it shows the whole form grown with the font.
find "$out" -name '*-1x-large-font.png' ! -name 'workbench-1x-large-font.png' -delete
echo "wrote $out"
