// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>

namespace ciphendo::platform {

// Secrets the program must be able to check but never hold (unlock codes, the answers of
// exercises) are kept as Argon2id digests in PHC form
// ("$argon2id$v=19$m=47104,t=1,p=1$<salt>$<hash>"), which carry their own salt and cost.
struct Argon2idCost {
    unsigned long long passes;
    std::size_t memoryBytes;
};

// A digest of `secret` under a fresh salt from the system's random source at `cost`; empty
// when Argon2id could not run (out of memory).
QByteArray argon2idDigest(QByteArrayView secret, Argon2idCost cost);

// True when `digest` is an Argon2id PHC string whose cost this program is willing to pay for
// every check (a digest asking for gigabytes would stall the program at each one).
bool isUsableArgon2idDigest(QByteArrayView digest);

// Checks a secret against a digest in constant time; false for an unusable digest.
bool matchesArgon2idDigest(QByteArrayView digest, QByteArrayView secret);

} // namespace ciphendo::platform
