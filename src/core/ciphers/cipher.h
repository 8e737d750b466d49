// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_stream.h"
#include "core/common/message.h"
#include "core/common/text_result.h"

#include <span>
#include <string_view>

namespace ciphendo::ciphers {

// The five ciphers, in the order in which the workbench tests its radio buttons.
enum class Cipher { Caesar, Substitution, Vigenere, Columnar, Autokey };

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
};

// The ciphers in dispatch order. A cipher not yet built is simply absent.
std::span<const CipherInfo> cipherTable();
const CipherInfo* findCipher(Cipher cipher);
const CipherInfo* findCipher(std::string_view name);

} // namespace ciphendo::ciphers
