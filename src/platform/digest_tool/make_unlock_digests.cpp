// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: fills the digest header's template with one Argon2id digest per unlock code.
//   make_unlock_digests CODES_FILE TEMPLATE OUTPUT [SALT]
// CODES_FILE holds lines "cipher CODE" (the build tree's copy of the codes); the template's
// @CIPHENDO_UNLOCK_DIGEST_<CIPHER>@ become PHC strings ("$argon2id$v=19$m=...") that
// crypto_pwhash_str_verify checks. Each code gets its own salt, derived from the code itself
// through one Argon2id run and from SALT, so that the same settings always give the same
// header (reproducible builds) and different code sets never share salts. The salt, being
// as slow to compute from a guess as the digest, gives a guesser no shortcut.
#include "platform/unlock_code_cost.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

using ciphendo::platform::kUnlockCodeHashBytes;
using ciphendo::platform::kUnlockCodeMemLimit;
using ciphendo::platform::kUnlockCodeOpsLimit;
using ciphendo::platform::kUnlockCodeSaltBytes;

using Salt = std::array<unsigned char, kUnlockCodeSaltBytes>;

Salt keyedHash(const std::string& message, const std::string& key) {
    Salt out{};
    unsigned char keyBytes[crypto_generichash_KEYBYTES];
    crypto_generichash(keyBytes, sizeof keyBytes,
                       reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr, 0);
    crypto_generichash(out.data(), out.size(),
                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                       keyBytes, sizeof keyBytes);
    return out;
}

bool argon2id(unsigned char* out, std::size_t outLength, const std::string& code,
              const Salt& salt) {
    return crypto_pwhash(out, outLength, code.data(), code.size(), salt.data(), kUnlockCodeOpsLimit,
                         kUnlockCodeMemLimit, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

std::string base64(const unsigned char* bytes, std::size_t length) {
    std::string text(sodium_base64_ENCODED_LEN(length, sodium_base64_VARIANT_ORIGINAL_NO_PADDING),
                     '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, length,
                      sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// The PHC string of `code` under its derived salt, or empty when Argon2id failed.
std::string digest(const std::string& cipher, const std::string& code, const std::string& salt) {
    unsigned char seed[kUnlockCodeHashBytes];
    if (!argon2id(seed, sizeof seed, code, keyedHash("ciphendo unlock seed\n" + cipher, salt)))
        return {};
    const Salt codeSalt =
        keyedHash("ciphendo unlock salt\n" + cipher + '\n' +
                      std::string(reinterpret_cast<const char*>(seed), sizeof seed),
                  salt);
    unsigned char hash[kUnlockCodeHashBytes];
    if (!argon2id(hash, sizeof hash, code, codeSalt))
        return {};
    return "$argon2id$v=19$m=" + std::to_string(kUnlockCodeMemLimit / 1024) +
           ",t=" + std::to_string(kUnlockCodeOpsLimit) + ",p=1$" +
           base64(codeSalt.data(), codeSalt.size()) + '$' + base64(hash, sizeof hash);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || argc > 5 || sodium_init() < 0) {
        std::cerr << "usage: make_unlock_digests CODES_FILE TEMPLATE OUTPUT [SALT]\n";
        return 2;
    }
    const std::string salt = argc == 5 ? argv[4] : "";
    std::ifstream codes(argv[1]);
    std::ifstream templateFile(argv[2]);
    if (!codes || !templateFile) {
        std::cerr << "make_unlock_digests: cannot read " << (codes ? argv[2] : argv[1]) << '\n';
        return 1;
    }
    std::stringstream text;
    text << templateFile.rdbuf();
    std::string header = text.str();
    std::string cipher;
    std::string code;
    while (codes >> cipher >> code) {
        const std::string phc = digest(cipher, code, salt);
        if (phc.empty()) {
            std::cerr << "make_unlock_digests: Argon2id failed (out of memory?)\n";
            return 1;
        }
        std::string placeholder = "@CIPHENDO_UNLOCK_DIGEST_" + cipher + '@';
        std::transform(placeholder.begin(), placeholder.end(), placeholder.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        for (std::size_t at = header.find(placeholder); at != std::string::npos;
             at = header.find(placeholder))
            header.replace(at, placeholder.size(), phc);
    }
    if (header.find("@CIPHENDO_UNLOCK_DIGEST_") != std::string::npos) {
        std::cerr << "make_unlock_digests: a cipher has no code in " << argv[1] << '\n';
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << header;
    out.close();
    if (!out) {
        std::cerr << "make_unlock_digests: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
