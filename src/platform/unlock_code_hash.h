// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace ciphendo::platform {

// Unlock codes are kept only as Argon2id digests in PHC form
// ("$argon2id$v=19$m=47104,t=1,p=1$<salt>$<hash>"), which carry their own salt and cost.

// A digest of the code under a fresh random salt at this program's cost; empty when
// Argon2id could not run (out of memory).
QByteArray hashUnlockCode(const QByteArray& code);

// True when `digest` is an Argon2id PHC string whose cost this program is willing to pay
// for every check (a digest asking for gigabytes would stall every unlock).
bool isUsableUnlockDigest(const QByteArray& digest);

// Checks an answer against a digest in constant time; false for an unusable digest.
bool matchesUnlockDigest(const QByteArray& digest, const QByteArray& answer);

} // namespace ciphendo::platform
