// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/cipher.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"

#include <array>

namespace ciphendo::ciphers {

namespace {
// Binds each cipher to its whole-text functions and stream factories in one constant table, which
// both lookups scan from the front. Callers get a view of the table or a pointer into it, not a
// copy, and these stay valid for the whole run because the array has static storage.
constexpr std::array kCiphers{
    CipherInfo{Cipher::Caesar, "caesar", &encryptCaesar, &decryptCaesar, &encryptCaesarStream,
               &decryptCaesarStream},
    CipherInfo{Cipher::Substitution, "substitution", &encryptSubstitution, &decryptSubstitution,
               &encryptSubstitutionStream, &decryptSubstitutionStream},
    CipherInfo{Cipher::Vigenere, "vigenere", &encryptVigenere, &decryptVigenere,
               &encryptVigenereStream, &decryptVigenereStream},
    // The overload without a generator draws from the process's padding sequence.
    CipherInfo{Cipher::Columnar, "columnar", static_cast<CipherFn>(&encryptColumnar),
               &decryptColumnar, nullptr, nullptr},
    CipherInfo{Cipher::Autokey, "autokey", &encryptAutokey, &decryptAutokey, &encryptAutokeyStream,
               &decryptAutokeyStream},
};
} // namespace

std::span<const CipherInfo> cipherTable() {
    return kCiphers;
}

// Compares the enum value instead of indexing with it, so this lookup does not depend on the order
// of the rows.
const CipherInfo* findCipher(Cipher cipher) {
    for (const CipherInfo& info : kCiphers)
        if (info.cipher == cipher)
            return &info;
    return nullptr;
}

// The match is exact and case-sensitive: "caesar" finds its row, "Caesar" gives null.
const CipherInfo* findCipher(std::string_view name) {
    for (const CipherInfo& info : kCiphers)
        if (info.name == name)
            return &info;
    return nullptr;
}

} // namespace ciphendo::ciphers
