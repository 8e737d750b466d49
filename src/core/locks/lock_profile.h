// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"

#include <cstdint>
#include <span>
#include <string>

namespace ciphendo::locks {

// The lock flags as one read of the profile found them, one for each cipher: 0 locked,
// anything else unlocked. A profile that could not be read leaves every flag locked and says
// why.
struct LockFlags {
    ciphers::PerCipher<std::int32_t> values;
    std::u16string problem; // empty when the profile was read

    std::int32_t of(ciphers::Cipher cipher) const { return values[cipher]; }
};

struct LockFlagChange {
    ciphers::Cipher cipher;
    std::int32_t value;
};

// The lock values of the application profile. A front end hands its profile to the lock
// logic through this interface; it knows where the values live and how they are spelled.
class LockProfile {
public:
    virtual ~LockProfile() = default;
    virtual LockFlags readLockFlags() = 0;
    // Stores all the changes in one write of the profile. Returns the empty string when they
    // were saved, otherwise the message that says why not; the profile is then unchanged.
    virtual std::u16string writeLockFlags(std::span<const LockFlagChange> changes) = 0;
};

} // namespace ciphendo::locks
