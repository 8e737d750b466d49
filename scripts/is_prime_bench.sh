#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times "Is Prime?" (ciphendo-cli mod is-prime) against PARI/GP's ispseudoprime on the same
# primes of about 2,000, 8,000 and 13,000 digits, as whole programs taken in turns, so that
# the load of the machine falls on both alike. Both run Baillie-PSW. Prints the median wall
# time of each, our processor time (we use more than one core for large numbers) and the
# ratio ours / PARI (below 1: we are faster).
# Needs the release build (make build) and Debian's pari-gp.
# Usage: scripts/is_prime_bench.sh [BUILD_DIR]   (RUNS=N sets the runs per number, default 3)
set -euo pipefail

build=${1:-build}
cli="$build/bin/ciphendo-cli"
runs=${RUNS:-3}
command -v gp >/dev/null || { echo "is_prime_bench: gp (pari-gp) is missing" >&2; exit 1; }
[ -x "$cli" ] || { echo "is_prime_bench: build $cli first (make build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name and PARI expression of each prime. The 2,000-digit one is nextprime(10^1999 +
# 123456789); 2^44497 - 1 is a Mersenne prime, whose special form both programs use;
# 3*2^42665 + 1 and 5*2^26607 + 1 are Proth primes, general numbers to both.
cases=(
  "p2000:10^1999+123461061"
  "p8010:5*2^26607+1"
  "p12844:3*2^42665+1"
  "m13395:2^44497-1"
)
for c in "${cases[@]}"; do
  name=${c%%:*}
  expr=${c#*:}
  echo "write(\"$work/$name.txt\", $expr);" | gp -q -f >/dev/null
  # The stack default on a line of its own: a new stack size ends the line it is on.
  printf 'default(parisizemax, 2^30);\nif (!ispseudoprime(read("%s")), error("not prime"));\n' \
    "$work/$name.txt" >"$work/$name.gp"
done

# Wall and processor seconds of one command.
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null
  read -r wall user sys <"$work/time"
  echo "$wall $(echo "$user + $sys" | bc)"
}

printf '%-8s %8s %12s %12s %12s %8s\n' number digits "ours wall" "ours cpu" "PARI wall" ratio
for c in "${cases[@]}"; do
  name=${c%%:*}
  digits=$(tr -d '\n' <"$work/$name.txt" | wc -c)
  : >"$work/ours" && : >"$work/pari"
  for ((i = 0; i < runs; i++)); do
    out=$("$cli" mod is-prime -n "@$work/$name.txt")
    [ "$out" = "This number is prime." ] || { echo "is_prime_bench: $name: $out" >&2; exit 1; }
    timed "$cli" mod is-prime -n "@$work/$name.txt" >>"$work/ours"
    timed gp -q -f "$work/$name.gp" </dev/null 2>/dev/null >>"$work/pari"
  done
  python3 - "$name" "$digits" "$work/ours" "$work/pari" <<'PY'
import statistics, sys
name, digits, ours, pari = sys.argv[1:]
o = [tuple(map(float, l.split())) for l in open(ours)]
p = [tuple(map(float, l.split())) for l in open(pari)]
ow, oc, pw = (statistics.median(x[i] for x in v) for v, i in ((o, 0), (o, 1), (p, 0)))
print(f"{name:8s} {digits:>8s} {ow:11.2f}s {oc:11.2f}s {pw:11.2f}s {ow / pw:8.2f}")
PY
done
