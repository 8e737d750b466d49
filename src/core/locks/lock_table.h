// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"

#include "core/ciphers/cipher.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace ciphendo::locks {

// One cipher's lock. The code itself is not here: it is a build setting, and only its
// salted digest is compiled into the program (see CodeVerifier).
struct LockRow {
    ciphers::Cipher cipher;
    std::u16string_view prompt;         // shown by the "Unlock cipher" dialog
    std::u16string_view successMessage; // shown after the right code
    // The name of the cipher's value in the profile, as every stored profile spells it.
    std::string_view profileName;

    // As the command line spells the cipher (the cipher table's name).
    std::string_view name() const;
};

// The profile holds one integer per cipher: 0 locked, anything else unlocked.
inline constexpr std::int32_t kLockedValue = 0;
inline constexpr std::int32_t kUnlockedValue = -1;

inline constexpr std::u16string_view kIncorrectCode =
    CIPHENDO_TR_NOOP("ciphendo", "Incorrect code");

// One row for each cipher, in the order of the cipher table.
std::span<const LockRow> lockTable();
const LockRow& lockRow(ciphers::Cipher cipher);
const LockRow* findLockRow(std::string_view name);

} // namespace ciphendo::locks
