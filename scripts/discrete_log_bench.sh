#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Find Exponent" against PARI/GP's znlog on the same inputs, each run a whole program:
# 15 random 96-bit primes, five 128-bit primes whose p - 1 has a prime factor over 100 bits,
# and one of 160 bits; x the smallest primitive root, y random. Prints per input our time
# on one core and on THREADS cores, PARI/GP's on one core (znlog itself, start-up left
# out), our peak memory, and the methods our choice took; then medians and ratios.
# Needs the release build; PARI/GP (Debian's pari-gp) only for its column.
#   scripts/discrete_log_bench.sh [BUILD_DIR]    THREADS=N (default 8), SIZES="96 128"
set -euo pipefail

build=${1:-build}
bench="$build/bench/bench_discrete_log_bench"
threads=${THREADS:-8}
sizes=${SIZES:-96 128}
[ -x "$bench" ] || { echo "discrete_log_bench: build $bench first (make build)" >&2; exit 1; }
have_gp=0
command -v gp >/dev/null && have_gp=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --cases "$work/cases.txt"

printf '%-5s %9s %9s %9s %8s %8s  %s\n' bits "ours/1" "ours/$threads" "pari/1" "ratio/1" "MiB" methods
: >"$work/rows.txt"
while read -r bits n g y; do
  case " $sizes " in *" $bits "*) ;; *) continue ;; esac
  one=$("$bench" --one "$n" "$g" "$y" --threads 1)
  all=$(/usr/bin/time -f '%M' -o "$work/rss" "$bench" --one "$n" "$g" "$y" --threads "$threads")
  rss=$(( $(cat "$work/rss") / 1024 ))
  pari=nan
  if [ "$have_gp" = 1 ]; then
    pari=$(printf 'default(nbthreads, 1); default(parisizemax, 2^31);\nt0 = getabstime(); e = znlog(%s, Mod(%s, %s)); printf("%%.3f\\n", (getabstime() - t0) / 1000.0);\n' \
      "$y" "$g" "$n" | gp -q -f 2>/dev/null | tail -1)
  fi
  t1=${one%% *}
  tn=${all%% *}
  ratio=$(python3 -c "import math,sys; p=float('$pari'); print('%.2f' % ($t1/p) if p==p and p>0 else '-')")
  printf '%-5s %9s %9s %9s %8s %8s  %s\n' "$bits" "$t1" "$tn" "$pari" "$ratio" "$rss" "${all#* }"
  echo "$bits $t1 $tn $pari $rss" >>"$work/rows.txt"
done <"$work/cases.txt"

python3 - "$work/rows.txt" "$threads" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1])]
threads = sys.argv[2]
print()
for bits in sorted({r[0] for r in rows}, key=int):
    sel = [r for r in rows if r[0] == bits]
    ours1 = [float(r[1]) for r in sel]
    oursn = [float(r[2]) for r in sel]
    pari = [float(r[3]) for r in sel if r[3] != "nan"]
    rss = max(int(r[4]) for r in sel)
    line = (f"{bits} bits, {len(sel)} inputs: ours 1 core median {statistics.median(ours1):.2f} s"
            f" worst {max(ours1):.2f} s; {threads} threads median {statistics.median(oursn):.2f} s"
            f" worst {max(oursn):.2f} s; peak {rss} MiB")
    if pari:
        ratios = [float(r[1]) / float(r[3]) for r in sel if r[3] != "nan" and float(r[3]) > 0]
        line += (f"; PARI/GP 1 core median {statistics.median(pari):.2f} s worst {max(pari):.2f} s;"
                 f" ours/PARI per input median {statistics.median(ratios):.2f} worst {max(ratios):.2f}")
    print(line)
PY
