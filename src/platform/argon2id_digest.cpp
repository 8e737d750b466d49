// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/argon2id_digest.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace ciphendo::platform {

namespace {
// Costs up to these are accepted from a digest: well beyond this program's own, far below
// what would freeze a check.
constexpr unsigned kMaxMemoryKiB = 256 * 1024;
constexpr unsigned kMaxPasses = 16;

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

QByteArray argon2idDigest(QByteArrayView secret, Argon2idCost cost) {
    if (!sodiumReady())
        return {};
    QByteArray digest(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str_alg(digest.data(), secret.data(),
                              static_cast<unsigned long long>(secret.size()), cost.passes,
                              cost.memoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    digest.truncate(static_cast<qsizetype>(qstrlen(digest.constData())));
    return digest;
}

bool isUsableArgon2idDigest(QByteArrayView digest) {
    constexpr std::string_view kPrefix = "$argon2id$v=19$";
    if (digest.size() >= crypto_pwhash_STRBYTES || !digest.startsWith(kPrefix))
        return false;
    std::string_view rest(digest.data() + kPrefix.size(),
                          static_cast<std::size_t>(digest.size()) - kPrefix.size());
    // Whole decimal numbers, as libsodium reads them: a sign or a number beyond 32 bits would
    // pass a lax reading with a cost the check then refuses, so the digest could never match.
    auto number = [&rest](std::string_view name, unsigned& value) {
        if (!rest.starts_with(name))
            return false;
        rest.remove_prefix(name.size());
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{} || end == rest.data())
            return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return true;
    };
    unsigned memory = 0;
    unsigned passes = 0;
    unsigned lanes = 0;
    if (!number("m=", memory) || !number(",t=", passes) || !number(",p=", lanes))
        return false;
    // Then "$SALT$HASH" in unpadded base64. Anything else can never verify, and the files that
    // keep a digest (documents, the school's codes) must write back exactly what they read,
    // which JSON and Latin-1 do only for ASCII.
    const auto base64 = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '+' || c == '/';
        });
    };
    const std::size_t split = rest.find('$', 1);
    if (!rest.starts_with('$') || split == std::string_view::npos ||
        !base64(rest.substr(1, split - 1)) || !base64(rest.substr(split + 1)))
        return false;
    return memory >= 8 && memory <= kMaxMemoryKiB && passes >= 1 && passes <= kMaxPasses &&
           lanes == 1;
}

bool matchesArgon2idDigest(QByteArrayView digest, QByteArrayView secret) {
    if (!sodiumReady() || !isUsableArgon2idDigest(digest))
        return false;
    const QByteArray text = digest.toByteArray();
    return crypto_pwhash_str_verify(text.constData(), secret.data(),
                                    static_cast<unsigned long long>(secret.size())) == 0;
}

} // namespace ciphendo::platform
