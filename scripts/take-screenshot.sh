#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/workbench.png from the real program under Xvfb. Needs a release build (make build).
# Usage: scripts/take-screenshot.sh [OUTPUT.png] [WIDTH HEIGHT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/workbench.png}"
width="${2:-1600}"
height="${3:-1000}"
tool="$root/build/screenshot/workbench_screenshot"
mkdir -p "$(dirname "$tool")" "$(dirname "$out")"
# Built against the very library the program links, so the picture is of the real program.
g++ -std=c++20 -O1 -fPIC -I"$root/src" \
  "$root/scripts/screenshot/workbench_screenshot.cpp" \
  "$root/build/src/gui/libciphendo_gui.a" "$root/build/src/platform/libciphendo_platform.a" \
  "$root/build/src/core/libciphendo_core.a" \
  $(pkg-config --cflags --libs Qt6Widgets) -lgmp -o "$tool"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
XDG_CONFIG_HOME="$profile" xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  "$tool" "$out" "$width" "$height"
echo "wrote $out"
