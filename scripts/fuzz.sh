#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (fuzz preset, clang) and runs each for a bounded time.
#   FUZZ_SECONDS   seconds per target (default 60)
#   FUZZ_TARGETS   names to run, e.g. "caesar cli" (default: every fuzz/*_fuzz.cpp)
#   FUZZ_JOBS      targets run side by side (default 1)
#   FUZZ_MERGE=1   fold the inputs that found new coverage into the cached corpus
#   FUZZ_BUILD_ONLY=1  build the targets and stop (what CI does, so a break shows at once)
# Each target starts from its few named seeds in fuzz/seeds/NAME (tracked) and the merged
# corpus of earlier runs in .cache/fuzz/corpus/NAME (not tracked; FUZZ_MERGE=1 grows it).
# New inputs of a run go to build-fuzz/work/NAME, findings to build-fuzz/findings/NAME, logs
# next to them; fuzz/dict/NAME.dict is handed to the target when it exists.
# Exit status 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for f in fuzz/*_fuzz.cpp; do
    n=$(basename "$f" .cpp)
    targets+=("${n%_fuzz}")
  done
fi

if ! command -v clang++-14 >/dev/null || ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: needs clang-14 and libclang-rt-14-dev (apt-get install clang-14 libclang-rt-14-dev)" >&2
  exit 2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
[ "${FUZZ_BUILD_ONLY:-0}" = 1 ] && exit 0

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The same leak suppressions as make test-asan: system libraries only.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/lsan.supp}"

run_one() {
  local name=$1
  # Absolute paths: a target may change its working directory.
  local bin=$root/build-fuzz/fuzz/fuzz_$name corpus=$root/.cache/fuzz/corpus/$name
  local seeds=$root/fuzz/seeds/$name
  local work=$root/build-fuzz/work/$name findings=$root/build-fuzz/findings/$name
  local log=$root/build-fuzz/findings/$name.log
  mkdir -p "$work" "$findings" "$corpus"
  local dict=()
  [ -f "$root/fuzz/dict/$name.dict" ] && dict=(-dict="$root/fuzz/dict/$name.dict")
  local status=0
  local seed_dirs=()
  [ -d "$seeds" ] && seed_dirs=("$seeds")
  "$bin" "$work" "$corpus" "${seed_dirs[@]}" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    >"$log" 2>&1 || status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
    grep -o '[0-9]*$' || echo "?")
  if [ "$status" -ne 0 ]; then
    echo "fuzz $name: FINDING after ${seconds}s budget, see $log"
    grep -m3 -E 'ERROR|property broken|runtime error|Test unit written' \
      "$log" | sed 's/^/    /'
    return 1
  fi
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    "$bin" -merge=1 "$corpus" "$work" >/dev/null 2>&1
  fi
  echo "fuzz $name: clean, ${seconds}s, $runs runs, corpus $(ls "$corpus" | wc -l) files"
}

export -f run_one
export seconds root
failed=0
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} || failed=1
exit $failed
