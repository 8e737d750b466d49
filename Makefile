# SPDX-License-Identifier: GPL-3.0-or-later
# Everyday commands; see README.md.
WERROR ?= $(if $(CI),ON,OFF)
PREFIX ?= /usr/local
# Lets worktrees side by side share one compiler cache.
export CCACHE_BASEDIR ?= $(abspath $(CURDIR)/..)

.PHONY: deps build run test test-asan fuzz install clean

deps:
	@scripts/install-deps.sh

build:
	@cmake --preset release -DCIPHENDO_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset release

run: deps build
	build/bin/ciphendo

test: deps build
	ctest --preset release

test-asan: deps
	@cmake --preset asan -DCIPHENDO_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset asan
	ctest --preset asan

# The libFuzzer targets for FUZZ_SECONDS each (default 60); see scripts/fuzz.sh.
fuzz: deps
	@scripts/fuzz.sh

install: build
	cmake --install build --prefix $(PREFIX)

clean:
	rm -rf build build-debug build-asan build-fuzz
