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
// The titles are the command line's names: a translation may spell them as its language does.
constexpr std::array kCiphers{
    CipherInfo{Cipher::Caesar, "caesar", CIPHENDO_TR_NOOP("ciphendo", "caesar"), &encryptCaesar,
               &decryptCaesar, &encryptCaesarStream, &decryptCaesarStream},
    CipherInfo{Cipher::Substitution, "substitution", CIPHENDO_TR_NOOP("ciphendo", "substitution"),
               &encryptSubstitution, &decryptSubstitution, &encryptSubstitutionStream,
               &decryptSubstitutionStream},
    CipherInfo{Cipher::Vigenere, "vigenere", CIPHENDO_TR_NOOP("ciphendo", "vigenere"),
               &encryptVigenere, &decryptVigenere, &encryptVigenereStream, &decryptVigenereStream},
    // The overload without a generator draws from the process's padding sequence.
    CipherInfo{Cipher::Columnar, "columnar", CIPHENDO_TR_NOOP("ciphendo", "columnar"),
               static_cast<CipherFn>(&encryptColumnar), &decryptColumnar, nullptr, nullptr,
               &encryptColumnarUnpadded, &decryptColumnarUnpadded},
    CipherInfo{Cipher::Autokey, "autokey", CIPHENDO_TR_NOOP("ciphendo", "autokey"), &encryptAutokey,
               &decryptAutokey, &encryptAutokeyStream, &decryptAutokeyStream},
};
} // namespace

// kCiphers takes its size from its rows, so adding a row without raising kCipherCount stops the
// build here. PerCipher arrays have that same count and are indexed by the enum value: with a
// sixth cipher and a count still at 5, index 5 would fall past their end.
static_assert(kCiphers.size() == kCipherCount);

// The array has static storage, so this span and the row pointers from findCipher() stay valid
// without an owner.
std::span<const CipherInfo> cipherTable() {
    return kCiphers;
}

// Compares the cipher field instead of indexing by it, so the result does not depend on row order;
// a value without a row gives nullptr, which traceCipher() checks for.
const CipherInfo* findCipher(Cipher cipher) {
    for (const CipherInfo& info : kCiphers)
        if (info.cipher == cipher)
            return &info;
    return nullptr;
}

// The match is exact and case-sensitive: "vigenere" finds its row, "Vigenere" gives nullptr.
const CipherInfo* findCipher(std::string_view name) {
    for (const CipherInfo& info : kCiphers)
        if (info.name == name)
            return &info;
    return nullptr;
}

} // namespace ciphendo::ciphers
