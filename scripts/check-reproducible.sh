#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from this tree with the same settings, in two build folders
# of different names, and checks that the two packages are byte for byte the same. On a
# difference it names what differs (with diffoscope when it is installed).
#
#   scripts/check-reproducible.sh [WORK_DIR]    (default: a fresh temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-$(mktemp -d)}
mkdir -p "$work"
export CIPHENDO_PACKAGE_MAINTAINER=${CIPHENDO_PACKAGE_MAINTAINER:-"Reproducibility Check <check@ciphendo.org>"}

first=$(scripts/build-deb.sh "$work/first")
second=$(scripts/build-deb.sh "$work/second-build-folder")
sha256sum "$first" "$second"
if cmp -s "$first" "$second"; then
  echo "check-reproducible: the two packages are identical" >&2
  exit 0
fi
echo "check-reproducible: the two packages differ" >&2
if command -v diffoscope >/dev/null; then
  diffoscope "$first" "$second" || true
else
  for package in "$first" "$second"; do
    mkdir -p "$package.tree"
    dpkg-deb -R "$package" "$package.tree"
  done
  diff -r "$first.tree" "$second.tree" || true
  for part in control.tar data.tar; do
    diff <(dpkg-deb --ctrl-tarfile "$first" 2>/dev/null | tar -tvv 2>/dev/null) \
      <(dpkg-deb --ctrl-tarfile "$second" 2>/dev/null | tar -tvv 2>/dev/null) >/dev/null ||
      echo "check-reproducible: the $part listings differ" >&2
    break
  done
  diff <(dpkg-deb --fsys-tarfile "$first" | tar -tvv) <(dpkg-deb --fsys-tarfile "$second" | tar -tvv) || true
fi
exit 1
