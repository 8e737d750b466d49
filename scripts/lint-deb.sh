#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (scripts/build-deb.sh) and runs lintian over it as strictly as
# Debian's own checks go: pedantic, informational and experimental tags shown. Fails on any
# tag: the package ships no override file, as none has been needed. lintian is not a build dependency:
#   apt-get install lintian
#
#   scripts/lint-deb.sh [BUILD_DIR]    (default build-deb)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v lintian >/dev/null; then
  echo "lint-deb: lintian is not installed (apt-get install lintian)" >&2
  exit 2
fi
export CIPHENDO_PACKAGE_MAINTAINER=${CIPHENDO_PACKAGE_MAINTAINER:-"Lint Check <check@ciphendo.org>"}
package=$(scripts/build-deb.sh "${1:-build-deb}")
echo "lint-deb: $package" >&2
# --fail-on pedantic makes lintian's exit status count every tag it prints.
lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic \
  "$package"
echo "lint-deb: no tags" >&2
