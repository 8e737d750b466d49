// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unlock_code_hash.h"

#include "platform/argon2id_digest.h"
#include "platform/unlock_code_cost.h"

namespace ciphendo::platform {

// Forwards unlock codes to the shared Argon2id functions, adding only the cost of new digests; the
// two checks pass no cost and go by the digest alone.
QByteArray hashUnlockCode(const QByteArray& code) {
    return argon2idDigest(code, {kUnlockCodeOpsLimit, kUnlockCodeMemLimit});
}

bool isUsableUnlockDigest(const QByteArray& digest) {
    return isUsableArgon2idDigest(digest);
}

bool matchesUnlockDigest(const QByteArray& digest, const QByteArray& answer) {
    return matchesArgon2idDigest(digest, answer);
}

} // namespace ciphendo::platform
