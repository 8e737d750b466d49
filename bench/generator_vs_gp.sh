#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "mod is-generator" against PARI/GP's znorder, as whole programs, A and B in turns, on
# primes of 64, 80, 96, 112 and 128 bits whose p - 1 = 2 k q1 q2 holds two prime factors q1,
# q2 of every size from 20 bits to the largest that fits (the hard case of the generator
# test: they must be split), and on one 64-bit prime drawn with no such form ("any").
# RUNS (default 20) runs of each per prime. Prints one line per prime (its bits, the factors'
# bits, seconds per run of both, the ratio ours / gp; the goal: at most 1.3), then the ratios
# as a table, factor bits down and prime bits across. Needs the release build and gp
# (Debian: pari-gp).
# Usage: bench/generator_vs_gp.sh [BUILD_DIR | PROGRAM]   (RUNS=N; SIZES="128" for some
#   prime sizes only; FACTORS="50 62" for some factor sizes only)
set -euo pipefail

target=${1:-build}
if [ -f "$target" ] && [ -x "$target" ]; then cli=$target; else cli="$target/bin/ciphendo-cli"; fi
runs=${RUNS:-20}
sizes=${SIZES:-64 80 96 112 128}
[ -x "$cli" ] || { echo "generator_vs_gp: build $cli first (make build)" >&2; exit 1; }
command -v gp >/dev/null || { echo "generator_vs_gp: gp (pari-gp) is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy, so that a rebuild during the run does not change the program under test.
cp "$cli" "$work/ciphendo-cli"
cli="$work/ciphendo-cli"
export XDG_CONFIG_HOME="$work/config"

# p = 2 k q1 q2 + 1 with q1, q2 of b bits each and p of P bits, from a fixed seed; then a
# 64-bit prime with no chosen form.
{
  cat <<'GP'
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
GP
  # Every row is drawn, so that a subset of them (SIZES, FACTORS) has the same primes.
  for P in 64 80 96 112 128; do
    for ((b = 20; 2 * b + 3 <= P; b++)); do
      echo "print(\"$P $b \", mk($P, $b))"
    done
  done
  echo 'print("64 any ", nextprime(2^63 + random(2^63)))'
} >"$work/make.gp"
rows=()
while read -r P b p; do
  [[ " $sizes " == *" $P "* ]] || continue
  [ -z "${FACTORS:-}" ] || [[ " $FACTORS " == *" $b "* ]] || continue
  rows+=("$P $b $p")
done < <(gp -q -f "$work/make.gp" </dev/null)

seconds() { # command, runs: the seconds per run
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < $2; i++)); do eval "$1" >/dev/null; done
  end=$(date +%s%N)
  echo "scale=6; ($end - $start) / 1000000000 / $2" | bc
}

printf '%-5s %-7s %-40s %9s %9s %7s\n' bits factors prime ours gp ratio
for row in "${rows[@]}"; do
  read -r P b p <<<"$row"
  echo "n=$p; print(znorder(Mod(2, n)) == n - 1)" >"$work/gen.gp"
  # Both must agree before they are timed.
  ours=$("$cli" mod is-generator 2 -n "$p")
  theirs=$(gp -q -f "$work/gen.gp" </dev/null)
  if { [ "$theirs" = 1 ] && [ "$ours" != "This number is a generator." ]; } ||
    { [ "$theirs" = 0 ] && [ "$ours" = "This number is a generator." ]; }; then
    echo "generator_vs_gp: ciphendo-cli and gp disagree on 2 modulo $p" >&2
    exit 1
  fi
  a=0 c=0
  # In turns, a fifth of the runs at a time, so that a change of load hits both alike.
  for ((turn = 0; turn < 5; turn++)); do
    a=$(echo "$a + $(seconds "$cli mod is-generator 2 -n $p" $(((runs + 4) / 5)))" | bc)
    c=$(echo "$c + $(seconds "gp -q -f $work/gen.gp </dev/null" $(((runs + 4) / 5)))" | bc)
  done
  printf '%-5s %-7s %-40s %9.4f %9.4f %7.2f\n' "$P" "$b" "$p" "$(echo "$a / 5" | bc -l)" \
    "$(echo "$c / 5" | bc -l)" "$(echo "$a / $c" | bc -l)"
done | tee "$work/lines"

echo
awk -v sizes="$sizes" '
  { ratio[$2, $1] = $6; if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 } }
  END {
    k = split(sizes, s, " ")
    printf "| factors |"; for (i = 1; i <= k; i++) printf " p %s |", s[i]; print ""
    printf "|---|"; for (i = 1; i <= k; i++) printf "---|"; print ""
    for (j = 1; j <= n; j++) {
      printf "| %s |", order[j]
      for (i = 1; i <= k; i++) printf " %s |", ((order[j], s[i]) in ratio) ? ratio[order[j], s[i]] : ""
      print ""
    }
  }' "$work/lines"
