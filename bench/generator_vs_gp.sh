#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "mod is-generator" against PARI/GP's znorder on primes of 64 to 128 bits whose p - 1 holds
# two large prime factors (the hard case of the generator test: they must be split), as whole
# programs, A and B in turns. RUNS (default 20) runs of each per prime; prints the seconds
# per run of both and the ratio ours / gp (the goal: at most 1.3). Needs the release build
# and gp (Debian: pari-gp).
# Usage: bench/generator_vs_gp.sh [BUILD_DIR]   (RUNS=N)
set -euo pipefail

build=${1:-build}
cli="$build/bin/ciphendo-cli"
runs=${RUNS:-20}
[ -x "$cli" ] || { echo "generator_vs_gp: build $cli first (make build)" >&2; exit 1; }
command -v gp >/dev/null || { echo "generator_vs_gp: gp (pari-gp) is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

# p = 2 k q1 q2 + 1 with q1, q2 of b bits each and p of P bits, from a fixed seed.
cat >"$work/make.gp" <<'GP'
mk(P, b) = {
  my(q1, q2, k, p);
  while (1,
    q1 = nextprime(2^(b-1) + random(2^(b-1)));
    q2 = nextprime(2^(b-1) + random(2^(b-1)));
    k = 2^(P - 2*b - 2) + random(2^(P - 2*b - 2));
    p = 2*k*q1*q2 + 1;
    if (#binary(p) == P && isprime(p), return(p)));
}
setrand(42);
print(mk(64, 24))
print(mk(64, 30))
print(mk(96, 36))
print(mk(96, 46))
print(mk(112, 45))
print(mk(128, 40))
print(mk(128, 50))
print(mk(128, 62))
GP
mapfile -t primes < <(gp -q -f "$work/make.gp")

seconds() { # command, runs: the seconds per run
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < $2; i++)); do eval "$1" >/dev/null; done
  end=$(date +%s%N)
  echo "scale=6; ($end - $start) / 1000000000 / $2" | bc
}

printf '%-42s %6s %10s %10s %7s\n' prime bits ours gp ratio
for p in "${primes[@]}"; do
  echo "n=$p; print(znorder(Mod(2, n)) == n - 1)" >"$work/gen.gp"
  a=0 b=0
  # In turns, a fifth of the runs at a time, so that a change of load hits both alike.
  for ((turn = 0; turn < 5; turn++)); do
    a=$(echo "$a + $(seconds "$cli mod is-generator 2 -n $p" $((runs / 5 + 1)))" | bc)
    b=$(echo "$b + $(seconds "gp -q -f $work/gen.gp" $((runs / 5 + 1)))" | bc)
  done
  printf '%-42s %6s %10.4f %10.4f %7.2f\n' "$p" "$(echo "n=$p; print(#binary(n))" | gp -q -f)" \
    "$(echo "$a / 5" | bc -l)" "$(echo "$b / 5" | bc -l)" "$(echo "$a / $b" | bc -l)"
done
