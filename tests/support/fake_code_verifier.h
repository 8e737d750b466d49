// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/code_verifier.h"

#include <map>
#include <string>

// Codes of its own, kept in the clear: the real ones must never reach a test binary.
class FakeCodeVerifier final : public ciphendo::locks::CodeVerifier {
public:
    std::map<ciphendo::ciphers::Cipher, std::u16string> codes{
        {ciphendo::ciphers::Cipher::Caesar, u"SHIFTKEY"},
        {ciphendo::ciphers::Cipher::Substitution, u"SWAPKEY"},
        {ciphendo::ciphers::Cipher::Vigenere, u"TABLEKEY"},
        {ciphendo::ciphers::Cipher::Columnar, u"GRIDKEY"},
        {ciphendo::ciphers::Cipher::Autokey, u"SELFKEY"},
    };

    bool isUnlockCode(ciphendo::ciphers::Cipher cipher, std::u16string_view answer) const override {
        auto it = codes.find(cipher);
        return it != codes.end() && it->second == answer;
    }
};
