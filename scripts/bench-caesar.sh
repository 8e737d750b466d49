#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Caesar encryption against GNU tr over the same 100 million characters, in one run; prints
# throughput and the ratio to tr. Builds the release preset first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$root/build" --target bench_caesar_bench >/dev/null
"$root/build/bench/bench_caesar_bench" --benchmark_color=false "$@"
