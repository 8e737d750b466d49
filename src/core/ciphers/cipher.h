// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_stream.h"
#include "core/common/message.h"
#include "core/common/text_result.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace ciphendo::ciphers {

// The ciphers, in the order in which the workbench tests its radio buttons.
enum class Cipher { Caesar, Substitution, Vigenere, Columnar, Autokey };
// The table below holds exactly one row for each (cipher_table.cpp checks it).
inline constexpr std::size_t kCipherCount = 5;

// One value for each cipher (a lock flag, a digest), indexed by the cipher itself.
template <class T> struct PerCipher {
    std::array<T, kCipherCount> values{};

    constexpr T& operator[](Cipher cipher) { return values[static_cast<std::size_t>(cipher)]; }
    constexpr const T& operator[](Cipher cipher) const {
        return values[static_cast<std::size_t>(cipher)];
    }
    bool operator==(const PerCipher&) const = default;
};

// Every direction of every cipher has this shape: the input box, the key box and the
// "Preserve case / spaces / punctuation" check box in, the output text or a refusal out.
// A refusal of the empty text is a refusal of the key and the check box: every text is refused
// with the same message, so a front end may ask before it reads the text.
using CipherFn = TextResult (*)(std::u16string_view text, std::u16string_view key, bool preserve);

struct CipherInfo {
    Cipher cipher;
    std::string_view name; // as the command line spells it
    // The same as the user reads it (the Break dialog's title), a text to translate.
    std::u16string_view title;
    CipherFn encrypt;
    CipherFn decrypt;
    // The same a block at a time; null for a cipher that needs the whole text (columnar).
    StreamFactory encryptStream = nullptr;
    StreamFactory decryptStream = nullptr;
    // The unpadded form, whose last row is short (columnar only; null for the others): the
    // workbench's "unpadded" check box and the command line's --unpadded choose it.
    CipherFn encryptUnpadded = nullptr;
    CipherFn decryptUnpadded = nullptr;
};

// One row for each cipher, in dispatch order: everything the workbench, the command line and
// the document need of a cipher beyond its own functions.
std::span<const CipherInfo> cipherTable();
const CipherInfo* findCipher(Cipher cipher);
const CipherInfo* findCipher(std::string_view name);

} // namespace ciphendo::ciphers
