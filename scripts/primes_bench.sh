#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the helper's number theory against reference programs on this machine, in one run:
#   prime generation (512 ... 4096 bits)          against `openssl prime -generate -bits B`
#   generator test (factor n - 1, test x = 2)     against PARI/GP factor(n-1) + znorder
#   discrete logarithm (factoring included)       against PARI/GP znlog
# on the same random primes, with the teaching methods as the baseline where they finish.
# Prints medians and the ratio ours / reference (below 1: we are faster).
# Needs the release build (make build) and, for the references only, Debian's openssl and
# pari-gp. Usage: scripts/primes_bench.sh [BUILD_DIR]   (RUNS=N sets the openssl runs)
set -euo pipefail

build=${1:-build}
bench="$build/bench/bench_primes_bench"
runs=${RUNS:-25}
for tool in openssl gp python3; do
  command -v "$tool" >/dev/null || { echo "primes_bench: $tool is missing" >&2; exit 1; }
done
[ -x "$bench" ] || { echo "primes_bench: build $bench first (make build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "primes_bench: our benchmarks (several minutes)..." >&2
"$bench" --cases "$work/cases.gp" --benchmark_out="$work/ours.json" \
  --benchmark_out_format=json >/dev/null

echo "primes_bench: openssl prime -generate, $runs runs per size..." >&2
: >"$work/openssl.txt"
for bits in 512 1024 2048 3072 4096; do
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    openssl prime -generate -bits "$bits" >/dev/null
    end=$(date +%s%N)
    echo "$bits $(((end - start) / 1000))" >>"$work/openssl.txt"
  done
done
# What starting the program costs, included in every run above.
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  openssl prime 7 >/dev/null
  end=$(date +%s%N)
  echo "startup $(((end - start) / 1000))" >>"$work/openssl.txt"
done

echo "primes_bench: PARI/GP on the same primes..." >&2
cat >"$work/reference.gp" <<GP
default(parisizemax, 2^31);
V = readvec("$work/cases.gp");
med(v) = my(w = vecsort(v)); w[(#w + 1) \\ 2];
out(key, t) = write("$work/pari.txt", key, " ", med(t), " ", #t);
\\\\ Microseconds per input, each input repeated so the millisecond clock resolves it.
gen(bits, reps) = {
  my(t = []);
  for (i = 1, #V, my(c = V[i]); if (c[1] != bits, next);
    my(n = c[2], t0 = getabstime());
    for (r = 1, reps, my(f = factor(n - 1)); znorder(Mod(2, n), [n - 1, f]));
    t = concat(t, (getabstime() - t0) * 1000.0 / reps));
  out(Str("generator/", bits), t);
}
logs(bits, reps) = {
  my(t = []);
  for (i = 1, #V, my(c = V[i]); if (c[1] != bits, next);
    my(n = c[2], g = Mod(c[3], n), y = c[4], t0 = getabstime());
    for (r = 1, reps, znlog(y, g));
    t = concat(t, (getabstime() - t0) * 1000.0 / reps));
  out(Str("log/", bits), t);
}
gen(64, 2000); gen(96, 50); gen(128, 20);
logs(32, 200); logs(48, 20); logs(64, 2); logs(96, 1);
GP
gp -q "$work/reference.gp" </dev/null >/dev/null 2>&1

python3 - "$work" <<'PY'
import json, statistics, sys
work = sys.argv[1]
ours = {}
stopped = {}
with open(f"{work}/ours.json") as f:
    for b in json.load(f)["benchmarks"]:
        name = b["run_name"].split("/iterations")[0]
        if b.get("aggregate_name") == "mean" and "stopped" in b:
            # One input per repetition: the mean of the 0/1 counter times the inputs.
            stopped[name] = round(b["stopped"] * b["repetitions"])
        if b.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
        ours[name] = (b["real_time"] * scale, None)
for name, count in stopped.items():
    if name in ours:
        ours[name] = (ours[name][0], count)
openssl = {}
with open(f"{work}/openssl.txt") as f:
    for line in f:
        k, v = line.split()
        openssl.setdefault(k, []).append(int(v))
pari = {}
with open(f"{work}/pari.txt") as f:
    for line in f:
        k, v, n = line.split()
        pari[k] = float(v)

def fmt(us):
    return f"{us / 1e3:10.2f} ms" if us >= 1000 else f"{us:10.1f} us"

print("Medians on this machine, one run; ratio = ours / reference (below 1: faster).\n")
print("Prime generation                 ours        openssl      ratio   candidate-by-candidate")
start = statistics.median(openssl["startup"])
for bits in (512, 1024, 2048, 3072, 4096):
    o = ours[f"MakeBigPrime/{bits}"][0]
    r = statistics.median(openssl[str(bits)])
    base = ours.get(f"RandomPrimeCandidateByCandidate/{bits}")
    print(f"  {bits:5d} bits  {fmt(o)}  {fmt(r)}  {o / r:8.2f}   {fmt(base[0]) if base else '':>13}")
print(f"  (openssl runs include its start-up, median {fmt(start).strip()})\n")
print("Generator test: factor n - 1, test x = 2   ours        PARI/GP      ratio   trial division")
for bits in (32, 48, 64, 96, 128):
    o = ours.get(f"GeneratorTest/{bits}")
    p = pari.get(f"generator/{bits}")
    base = ours.get(f"GeneratorTestTrialDivision/{bits}")
    if o is None and base is None:
        continue
    cells = [fmt(o[0]) if o else " " * 13, fmt(p) if p else " " * 13,
             f"{o[0] / p:8.2f}" if o and p else " " * 8, fmt(base[0]) if base else ""]
    print(f"  {bits:5d} bits  " + "  ".join(cells))
print("\nDiscrete logarithm (factoring included)   ours        PARI/GP      ratio   exhaustive loop")
for bits in (16, 20, 32, 48, 64, 96):
    o = ours.get(f"DiscreteLog/{bits}/0")
    p = pari.get(f"log/{bits}")
    base = ours.get(f"DiscreteLogExhaustive/{bits}")
    cells = [fmt(o[0]) if o else " " * 13, fmt(p) if p else " " * 13,
             f"{o[0] / p:8.2f}" if o and p else " " * 8, fmt(base[0]) if base else ""]
    print(f"  {bits:5d} bits  " + "  ".join(cells))
    if o and o[1]:
        print(f"             ({int(o[1])} inputs stopped at the 20 s limit)")
single = ours.get("DiscreteLog/96/1")
if single:
    p = pari.get("log/96")
    print(f"  96 bits, one thread: {fmt(single[0]).strip()}, ratio {single[0] / p:.2f}"
          + (f" ({int(single[1])} inputs stopped at 20 s)" if single[1] else ""))
PY
