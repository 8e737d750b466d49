// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ciphendo::exercises {

// A uniform draw in 0 .. bound - 1 from a source the caller trusts (the system's random source
// for keys that students must not predict).
using UniformDraw = std::function<std::uint32_t(std::uint32_t bound)>;

// The sizes a drawn key may have: the letters of a Vigenère or autokey key, the columns of a
// columnar transposition.
inline constexpr int kMinRandomKeySize = 1;
inline constexpr int kMaxRandomKeySize = 100;
inline constexpr int kMinRandomColumns = 2;

// A key for `cipher` in the form the key box takes, drawn with `draw`:
//   caesar        a shift 1 .. 25 (size is not used: every shift has one size)
//   substitution  a cipher alphabet in which no letter stands for itself (size not used)
//   vigenere, autokey   `size` letters, not all "A" (which would leave the text as it is)
//   columnar      `size` letters whose order moves at least one column
// Nullopt when `size` is out of the range for the cipher.
std::optional<std::u16string> randomKey(ciphers::Cipher cipher, int size, const UniformDraw& draw);

} // namespace ciphendo::exercises
