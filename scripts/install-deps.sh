#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and testing Ciphendo needs.
# Idempotent and quiet when everything is present; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # The charts beside the analysis report, and their export as SVG (Qt Charts needs the
  # OpenGL module's CMake files, which its package does not pull in).
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  libgmp-dev libecm-dev libfftw3-dev
  # The translations: lupdate and lrelease (LinguistTools), and Qt's own translations that
  # the program loads beside its own (and whose German the tests read).
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  # Argon2id for the unlock codes.
  libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  # A font package with many fontconfig rules, as desktops have: the sanitizer suite must
  # pass with it (see tests/sanitizer/lsan.supp).
  fonts-urw-base35
  # The style checks of .ci/run (scripts/check-style.sh).
  clang-format clang-tidy
  desktop-file-utils appstream xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null | grep -q '^ii'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
