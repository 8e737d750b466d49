#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ciphendo-cli as a whole program against reference programs on this machine, in one run,
# A and B in turns, medians of RUNS runs (default 5):
#   every cipher, both directions, on 100 MB of mixed text   against GNU tr (a Caesar shift)
#       wall time and peak memory (GNU time's maximum resident set)
#   analyze frequency                                       against a minimal C letter counter
#   mod is-generator on 64-, 96- and 128-bit primes         against PARI/GP znorder, factoring
#   mod make-prime 512                                      against openssl prime -generate
# Output goes to a file on the same disk as the input (TMPDIR). Prints a table with the
# ratios ours / reference (below 1: we are faster). Needs the release build (make build);
# python3 makes the text; cc, gp and openssl are optional (their rows are skipped).
# Usage: bench/compare_programs.sh [BUILD_DIR]   (RUNS=N, MB=N for the text's size,
#   MIX=heavy: a word in three is accented, Greek or an emoji, a fifth of the bytes
#   non-ASCII; MIX=prose, the default: English-like prose with one such word in fifty;
#   ONLY=REGEX: only the rows whose label matches, e.g. ONLY='columnar|frequency')
set -euo pipefail

build=${1:-build}
cli="$build/bin/ciphendo-cli"
runs=${RUNS:-5}
mb=${MB:-100}
mix=${MIX:-prose}
[ -x "$cli" ] || { echo "compare_programs: build $cli first (make build)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "compare_programs: GNU time (/usr/bin/time) is missing" >&2; exit 1; }
command -v python3 >/dev/null || { echo "compare_programs: python3 is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy, so that a rebuild during the run does not change the program under test.
cp "$cli" "$work/ciphendo-cli"
cli="$work/ciphendo-cli"
# Every cipher unlocked, in a profile of this run's own.
export XDG_CONFIG_HOME="$work/config"
for dir in "$XDG_CONFIG_HOME/ciphendo" "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"; do
  mkdir -p "$dir"
  printf '[Unlocked]\nCaesar=-1\nSubstitution=-1\nVigenere=-1\nColumnar=-1\nAutokey=-1\n' \
    >"$dir/$( [ "${dir##*/}" = ciphendo ] && echo ciphendo.conf || echo Ciphendo.conf)"
done

echo "compare_programs: making $mb MB of text ($mix)..." >&2
python3 - "$work/text.txt" "$mb" "$mix" <<'PY'
import random, sys
random.seed(1)
plain = "the quick brown fox jumps over lazy dog Zebra, WORLD! hello; 12345".split(" ")
other = "Grüße Ελλάδα naïve café 😀".split(" ")
share = 5 / 18 if sys.argv[3] == "heavy" else 1 / 50
target = int(sys.argv[2]) * 1_000_000
with open(sys.argv[1], "w", encoding="utf-8") as out:
    n, parts = 0, []
    while n < target:
        word = random.choice(other if random.random() < share else plain)
        s = word + random.choice([" ", " ", " ", ", ", ".\n", "\n"])
        parts.append(s); n += len(s.encode())
        if len(parts) > 10000:
            out.write("".join(parts)); parts = []
    out.write("".join(parts))
PY
text="$work/text.txt"
out="$work/out"

# One run: wall seconds (from the clock in nanoseconds, GNU time rounds to 10 ms), peak
# kilobytes and processor seconds (user + system, steadier than the wall time on a busy
# machine), "s kb cpu"; a run that fails is marked with its exit status.
measure() {
  local start end status=0
  start=$(date +%s%N)
  /usr/bin/time -f '%M %U %S' -o "$work/time" "$@" >"$out" 2>/dev/null || status=$?
  end=$(date +%s%N)
  [ "$status" -eq 0 ] || echo "failed $status" >>"$work/failures"
  echo "$(awk -v d=$((end - start)) 'BEGIN {printf "%.4f", d / 1e9}')" \
    "$(tail -1 "$work/time" | awk '{printf "%s %.2f", $1, $2 + $3}')"
}
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Runs commands A and B in turns; prints "median_a median_b peak_a_kb cpu_a cpu_b" (medians).
in_turns() {
  local a=$1 b=$2 i
  : >"$work/a"; : >"$work/b"; : >"$work/failures"
  for ((i = 0; i < runs; i++)); do
    eval "measure $a" >>"$work/a"
    eval "measure $b" >>"$work/b"
  done
  echo "$(cut -d' ' -f1 "$work/a" | median) $(cut -d' ' -f1 "$work/b" | median)" \
    "$(cut -d' ' -f2 "$work/a" | sort -g | tail -1)" \
    "$(cut -d' ' -f3 "$work/a" | median) $(cut -d' ' -f3 "$work/b" | median)"
}

want() { [ -z "${ONLY:-}" ] || [[ "$1" =~ $ONLY ]]; }

row() { # label ours reference peak [cpu_ours cpu_reference]
  if [ -s "$work/failures" ]; then
    printf '%-44s refused or failed (%s)\n' "$1" "$(sort -u "$work/failures" | tr '\n' ' ')"
    : >"$work/failures"
    return
  fi
  awk -v l="$1" -v a="$2" -v b="$3" -v m="$4" -v ca="${5:-0}" -v cb="${6:-0}" \
    'BEGIN {printf "%-44s %8.3f s %8.3f s %6.2f  %7.1f MB  cpu %6.2f s %6.2f s %6.2f\n",
            l, a, b, (b > 0 ? a / b : 0), m / 1024, ca, cb, (cb > 0 ? ca / cb : 0)}'
}
: >"$work/failures"

echo
printf '%-44s %10s %10s %6s  %10s  %s\n' "ours vs reference" "ours" "reference" "ratio" \
  "our peak" "processor time: ours, reference, ratio"
tr_shift="tr A-Za-z D-ZA-Cd-za-c <$text"
key_of() {
  case $1 in
    caesar) echo 3 ;; substitution) echo QWERTYUIOPASDFGHJKLZXCVBNM ;; *) echo lemon ;;
  esac
}
for cipher in caesar substitution vigenere columnar autokey; do
  for mode in encrypt decrypt; do
    for preserve in "" -p; do
      [ "$cipher" = autokey ] && [ -n "$preserve" ] && continue
      want "$mode $cipher ${preserve:-(letters only)} vs tr" || continue
      read -r a b peak ca cb < <(in_turns "$cli $mode $cipher -k $(key_of $cipher) $preserve $text" "$tr_shift")
      row "$mode $cipher ${preserve:-(letters only)} vs tr" "$a" "$b" "$peak" "$ca" "$cb"
    done
  done
done

if command -v cc >/dev/null; then
  cat >"$work/count.c" <<'C'
#include <stdio.h>
int main(void) {
    static unsigned char buf[1 << 16];
    unsigned long long n[256] = {0};
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, stdin)) > 0)
        for (size_t i = 0; i < got; ++i) ++n[buf[i]];
    for (int c = 'A'; c <= 'Z'; ++c) printf("%c: %llu\n", c, n[c] + n[c + 32]);
    return 0;
}
C
  cc -O2 -o "$work/count" "$work/count.c"
  if want "analyze frequency vs C letter counter"; then
    read -r a b peak ca cb < <(in_turns "$cli analyze frequency $text" "$work/count <$text")
    row "analyze frequency vs C letter counter" "$a" "$b" "$peak" "$ca" "$cb"
  fi
  if want "analyze digraphs vs C letter counter"; then
    read -r a b peak ca cb < <(in_turns "$cli analyze digraphs $text" "$work/count <$text")
    row "analyze digraphs vs C letter counter" "$a" "$b" "$peak" "$ca" "$cb"
  fi
fi

# Small programs: more runs, so that the medians settle.
runs=$((runs * 5))
if command -v gp >/dev/null && want "mod is-generator"; then
  for bits in 64 96 128; do
    p=$(echo "print(nextprime(2^$((bits - 1)) + 2^$((bits - 3)) + 12345))" | gp -q -f)
    echo "n=$p; print(znorder(Mod(2, n)) == n - 1)" >"$work/gen.gp"
    read -r a b peak ca cb < <(in_turns "$cli mod is-generator 2 -n $p" "gp -q -f $work/gen.gp")
    row "mod is-generator ($bits-bit prime) vs gp znorder" "$a" "$b" "$peak" "$ca" "$cb"
  done
fi
if command -v openssl >/dev/null && want "mod make-prime"; then
  read -r a b peak ca cb < <(in_turns "$cli mod make-prime 512" "openssl prime -generate -bits 512")
  row "mod make-prime 512 vs openssl prime" "$a" "$b" "$peak" "$ca" "$cb"
fi
echo
echo "text: $mb MB, $mix; load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
