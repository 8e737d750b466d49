// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/argon2id_digest.h"

#include <sodium.h>

#include <cstdio>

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
    if (digest.size() >= crypto_pwhash_STRBYTES || !digest.startsWith("$argon2id$v=19$"))
        return false;
    // sscanf needs the terminating zero that a view need not have.
    const QByteArray text = digest.toByteArray();
    unsigned memory = 0;
    unsigned passes = 0;
    unsigned lanes = 0;
    int consumed = 0;
    if (std::sscanf(text.constData(), "$argon2id$v=19$m=%u,t=%u,p=%u$%n", &memory, &passes, &lanes,
                    &consumed) != 3 ||
        consumed == 0)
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
