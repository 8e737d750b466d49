// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_stream.h"
#include "core/common/text_result.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace ciphendo::ciphers {

// The key box read as a number (_wtoi) and reduced to 0..25, negative keys counting back.
int caesarShift(std::u16string_view keyBox);
// The shift that deciphers what caesarShift(keyBox) enciphered.
int caesarDecryptionShift(std::u16string_view keyBox);
// The refusal of a key box in which no number can be read ("C", "abc"): shift 0 would hand
// out the plain text as its cipher text. The empty box is shift 0 (the letters-only form).
std::optional<std::u16string_view> caesarKeyRefusal(std::u16string_view keyBox);

// Preserve mode keeps every code unit and the case; letters-only mode upper-cases, drops
// non-letters and groups in fours. Refuses only the key (caesarKeyRefusal).
TextResult encryptCaesar(std::u16string_view plain, std::u16string_view keyBox, bool preserve);
// Always keeps every code unit and the case, whatever the check box says.
TextResult decryptCaesar(std::u16string_view cipher, std::u16string_view keyBox, bool preserve);

// Preserve mode on UTF-8 text, in place: the ASCII letters are shifted and every other byte
// stays, which is what the modes that keep the layout do to the text the bytes spell.
void shiftLetterBytes(std::span<char> utf8, int shift);

// The same, a block at a time.
std::unique_ptr<CipherStream> encryptCaesarStream(std::u16string_view keyBox, bool preserve);
std::unique_ptr<CipherStream> decryptCaesarStream(std::u16string_view keyBox, bool preserve);

} // namespace ciphendo::ciphers
