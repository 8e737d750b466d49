// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_stream.h"
#include "core/common/text_result.h"

#include <memory>

#include <string_view>

namespace ciphendo::ciphers {

// The first 26 key letters are the cipher alphabet; repeats are allowed. Preserve mode keeps
// the non-letters in place but every letter comes out as an upper-case key letter;
// letters-only mode groups in fours.
TextResult encryptSubstitution(std::u16string_view plain, std::u16string_view keyBox,
                               bool preserve);
// Needs the first 26 key letters to be the whole alphabet. Always drops non-letters and
// writes one unbroken run of upper-case letters, whatever the check box says.
TextResult decryptSubstitution(std::u16string_view cipher, std::u16string_view keyBox,
                               bool preserve);

// The same, a block at a time.
std::unique_ptr<CipherStream> encryptSubstitutionStream(std::u16string_view keyBox, bool preserve);
std::unique_ptr<CipherStream> decryptSubstitutionStream(std::u16string_view keyBox, bool preserve);

} // namespace ciphendo::ciphers
