#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian builds its C++ programs: a fresh build tree with the
# compiler and linker flags of dpkg-buildflags (all hardening features), only the programs,
# stripped like dh_strip, then CPack. Prints the path of the package.
#
#   CIPHENDO_PACKAGE_MAINTAINER="Name <address>" scripts/build-deb.sh [BUILD_DIR]
#
# The maintainer may also come from DEBFULLNAME and DEBEMAIL, as for dch. BUILD_DIR
# (default build-deb) is emptied first. Further -D settings go in CIPHENDO_CMAKE_ARGS.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build_dir=${1:-build-deb}

maintainer=${CIPHENDO_PACKAGE_MAINTAINER:-}
if [ -z "$maintainer" ] && [ -n "${DEBFULLNAME:-}" ] && [ -n "${DEBEMAIL:-}" ]; then
  maintainer="$DEBFULLNAME <$DEBEMAIL>"
fi
if [ -z "$maintainer" ]; then
  echo "build-deb: set CIPHENDO_PACKAGE_MAINTAINER=\"Name <address>\" (or DEBFULLNAME and DEBEMAIL)" >&2
  exit 2
fi

# dpkg-buildflags maps the source folder to "." in debug data and __FILE__, so the folder the
# package is built in leaves no trace; the time stamps come from the changelog's date.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cflags="$(dpkg-buildflags --get CFLAGS) $cppflags"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
# Generated sources (moc, resources, the translations) live in the build folder, whose name
# is the caller's: map it too, or its name reaches the debug data and so the build id.
build_prefix="-ffile-prefix-map=$(realpath -m "$build_dir")=build"
cflags="$cflags $build_prefix"
cxxflags="$cxxflags $build_prefix"
ldflags=$(dpkg-buildflags --get LDFLAGS)
SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' packaging/changelog.in | head -n 1)" +%s)
export SOURCE_DATE_EPOCH

rm -rf "$build_dir"
read -r -a extra <<<"${CIPHENDO_CMAKE_ARGS:-}"
# No compiler cache: a cached object is the same, but a package build should not depend on
# what another tree left behind.
CCACHE_DISABLE=1 cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DCMAKE_STRIP="$source_dir/scripts/debian-strip.sh" \
  -DCIPHENDO_BUILD_TESTS=OFF -DCIPHENDO_BUILD_BENCH=OFF \
  -DCIPHENDO_PACKAGE_MAINTAINER="$maintainer" \
  "${extra[@]}" >/dev/null
CCACHE_DISABLE=1 cmake --build "$build_dir" -j "${JOBS:-6}" >/dev/null
(cd "$build_dir" && cpack -G DEB >/dev/null)
realpath "$build_dir"/ciphendo_*.deb
