// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_stream.h"
#include "core/common/text_result.h"

#include <memory>

#include <string_view>

namespace ciphendo::ciphers {

// Each letter is shifted by the next key letter; only letters advance the key, so the key
// stays aligned with the letters alone. Preserve mode keeps every code unit and the case;
// letters-only mode upper-cases, drops non-letters and groups in fours. A text holding a
// letter needs at least one key letter.
TextResult encryptVigenere(std::u16string_view plain, std::u16string_view keyBox, bool preserve);
TextResult decryptVigenere(std::u16string_view cipher, std::u16string_view keyBox, bool preserve);

// The same, a block at a time.
std::unique_ptr<CipherStream> encryptVigenereStream(std::u16string_view keyBox, bool preserve);
std::unique_ptr<CipherStream> decryptVigenereStream(std::u16string_view keyBox, bool preserve);

} // namespace ciphendo::ciphers
