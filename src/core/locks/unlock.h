// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/code_verifier.h"
#include "core/locks/lock_profile.h"
#include "core/locks/lock_table.h"

#include <cstdint>
#include <string_view>

namespace ciphendo::locks {

// Upper-cases the answer (A to Z only, as the program's text rules do) and compares it with
// the code as a whole. Nothing is trimmed: a space anywhere makes it wrong.
bool isCorrectAnswer(const CodeVerifier& verifier, ciphers::Cipher cipher,
                     std::u16string_view answer);

struct UnlockOutcome {
    bool unlocked;
    std::u16string_view message; // the row's success message or "Incorrect code"
};

// One unlock attempt with the answer read from the user. The right code writes -1 to the
// cipher's profile value; a wrong one leaves the profile alone.
UnlockOutcome attemptUnlock(const LockRow& row, std::u16string_view answer,
                            const CodeVerifier& verifier, LockProfile& profile);

// The stored flag of a cipher: 0 when missing or unreadable, any nonzero value unlocked.
std::int32_t readLockFlag(LockProfile& profile, const LockRow& row);

// Writes 0 for all five ciphers, in the reset order.
void resetAllLocks(LockProfile& profile);

} // namespace ciphendo::locks
