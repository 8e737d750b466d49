#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/workbench.png from the real program under Xvfb, the main window filling a screen
# of 1366x768 (or the size given). Needs a release build (make build).
# Usage: scripts/take-screenshot.sh [OUTPUT.png] [WIDTH HEIGHT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/workbench.png}"
width="${2:-1366}"
height="${3:-768}"
cmake --build "$root/build" --target workbench_screenshot >/dev/null
mkdir -p "$(dirname "$out")"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
XDG_CONFIG_HOME="$profile" xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  "$root/build/dev/workbench_screenshot" "$out"
echo "wrote $out"
