// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace ciphendo::platform {

// Whether the operating system's random source can be read; a front end refuses to draw a
// key without it rather than hand out one that could be predicted.
bool systemRandomAvailable();

// A uniform draw in 0 .. bound - 1 (bound >= 1) from that source, without modulo bias, for
// what a user relies on nobody predicting: the keys of hand-outs. Call only after
// systemRandomAvailable() said yes.
std::uint32_t systemUniform(std::uint32_t bound);

} // namespace ciphendo::platform
