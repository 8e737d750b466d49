// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unlock_code_hash.h"

#include "platform/unlock_code_cost.h"

#include <sodium.h>

#include <cstdio>

namespace ciphendo::platform {

namespace {
// Costs up to these are accepted from a digest: well beyond this program's own, far below
// what would freeze a check.
constexpr unsigned kMaxMemoryKiB = 256 * 1024;
constexpr unsigned kMaxPasses = 16;

// Runs sodium_init once, even when threads arrive together, and keeps the answer: a failed start
// is not tried again. A result of 1 means it was ready already, so only a negative one is a
// failure.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

QByteArray hashUnlockCode(const QByteArray& code) {
    if (!sodiumReady())
        return {};
    QByteArray digest(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(digest.data(), code.constData(),
                          static_cast<unsigned long long>(code.size()), kUnlockCodeOpsLimit,
                          kUnlockCodeMemLimit) != 0)
        return {};
    // The buffer has a fixed size and is padded with NULs; cutting at the first leaves the bare
    // text.
    digest.truncate(static_cast<qsizetype>(qstrlen(digest.constData())));
    return digest;
}

bool isUsableUnlockDigest(const QByteArray& digest) {
    if (digest.size() >= crypto_pwhash_STRBYTES || !digest.startsWith("$argon2id$v=19$"))
        return false;
    unsigned memory = 0;
    unsigned passes = 0;
    unsigned lanes = 0;
    int consumed = 0;
    // %n does not add to the count of 3 and is stored only once the last '$' has matched, so
    // consumed stays 0 for a digest that ends after "p=1".
    if (std::sscanf(digest.constData(), "$argon2id$v=19$m=%u,t=%u,p=%u$%n", &memory, &passes,
                    &lanes, &consumed) != 3 ||
        consumed == 0)
        return false;
    // Memory is in KiB: m=47104 is 46 MiB and passes, m=1048576 would be 1 GiB and is refused.
    return memory >= 8 && memory <= kMaxMemoryKiB && passes >= 1 && passes <= kMaxPasses &&
           lanes == 1;
}

bool matchesUnlockDigest(const QByteArray& digest, const QByteArray& answer) {
    if (!sodiumReady() || !isUsableUnlockDigest(digest))
        return false;
    return crypto_pwhash_str_verify(digest.constData(), answer.constData(),
                                    static_cast<unsigned long long>(answer.size())) == 0;
}

} // namespace ciphendo::platform
