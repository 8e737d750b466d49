#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How often "mod make-prime" repeats a prime when many runs start together, as when a class
# does the RSA lesson side by side: RUNS runs (default 1000) of `ciphendo-cli mod make-prime
# BITS` (default 256), JOBS at a time (default 16). Prints the runs, the distinct primes and
# the repeats; exits 1 when a prime repeats or a run fails.
# Usage: bench/prime_repeats.sh [BUILD_DIR]   (RUNS=N, JOBS=N, BITS=N)
set -euo pipefail

build=${1:-build}
cli="$build/bin/ciphendo-cli"
runs=${RUNS:-1000}
jobs=${JOBS:-16}
bits=${BITS:-256}
[ -x "$cli" ] || { echo "prime_repeats: build $cli first (make build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

seq "$runs" | xargs -P "$jobs" -I{} "$cli" mod make-prime "$bits" >"$work/primes"
made=$(wc -l <"$work/primes")
distinct=$(sort -u "$work/primes" | wc -l)
echo "runs=$runs jobs=$jobs bits=$bits primes=$made distinct=$distinct repeats=$((made - distinct))"
[ "$made" -eq "$runs" ] && [ "$distinct" -eq "$made" ]
