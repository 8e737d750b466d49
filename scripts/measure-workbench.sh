#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how long the workbench stalls when Encrypt runs on a large text (default 10 MB),
# under Xvfb so that layout and painting are real. Needs a release build (make build).
# Usage: scripts/measure-workbench.sh [CHARACTERS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$root/build" --target workbench_freeze >/dev/null
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
XDG_CONFIG_HOME="$profile" xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$root/build/dev/workbench_freeze" "${1:-10000000}"
