// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_stream.h"
#include "core/common/text_result.h"

#include <memory>

#include <string_view>

namespace ciphendo::ciphers {

// Letters-only only: preserve mode is refused in both directions. The key letters shift the
// first plain letters, then each plain letter shifts the one the key's length after it.
// Output is upper case in groups of four.
TextResult encryptAutokey(std::u16string_view plain, std::u16string_view keyBox, bool preserve);
// Needs at least one key letter when the cipher text holds a letter: with an empty key the
// encryption doubled each letter index, which cannot be undone.
TextResult decryptAutokey(std::u16string_view cipher, std::u16string_view keyBox, bool preserve);

// The same, a block at a time.
std::unique_ptr<CipherStream> encryptAutokeyStream(std::u16string_view keyBox, bool preserve);
std::unique_ptr<CipherStream> decryptAutokeyStream(std::u16string_view keyBox, bool preserve);

} // namespace ciphendo::ciphers
