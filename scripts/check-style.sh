#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The style checks CI runs: every tracked C++ file as clang-format writes it, and the
# clang-tidy set of .clang-tidy over the program's sources (needs the compile commands of a
# configured release tree, which `make build` leaves in build/).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' | grep -v '^src/core/no_qt/')
echo "check-style: clang-format on ${#sources[@]} files" >&2
clang-format --dry-run -Werror "${sources[@]}"

[ -f build/compile_commands.json ] || { echo "check-style: run make build first" >&2; exit 2; }
# The language tables are data written by data/make_language_tables.py, not code.
mapfile -t units < <(git ls-files 'src/*.cpp' | grep -v -e '^src/core/no_qt/' \
  -e '^src/core/language/language_tables.cpp$')
echo "check-style: clang-tidy on ${#units[@]} files" >&2
jobs=$(nproc)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! printf '%s\n' "${units[@]}" |
  xargs -P "$jobs" -n 4 clang-tidy -p build --quiet >"$log" 2>&1; then
  grep -E '(warning|error):' "$log" | sort -u >&2 || cat "$log" >&2
  echo "check-style: clang-tidy found problems" >&2
  exit 1
fi
echo "check-style: clean" >&2
