// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/caesar.h"
#include "core/ciphers/cipher.h"

#include <array>

namespace ciphendo::ciphers {

namespace {
constexpr std::array kCiphers{
    CipherInfo{Cipher::Caesar, "caesar", &encryptCaesar, &decryptCaesar},
};
} // namespace

std::span<const CipherInfo> cipherTable() { return kCiphers; }

const CipherInfo* findCipher(Cipher cipher) {
    for (const CipherInfo& info : kCiphers)
        if (info.cipher == cipher)
            return &info;
    return nullptr;
}

const CipherInfo* findCipher(std::string_view name) {
    for (const CipherInfo& info : kCiphers)
        if (info.name == name)
            return &info;
    return nullptr;
}

} // namespace ciphendo::ciphers
