// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/code_verifier.h"
#include "core/locks/lock_profile.h"
#include "core/locks/lock_table.h"

#include <string>
#include <string_view>

namespace ciphendo::locks {

// Upper-cases the answer (A to Z only, as the program's text rules do) and compares it with
// the code as a whole. Nothing is trimmed: a space anywhere makes it wrong.
bool isCorrectAnswer(const CodeVerifier& verifier, ciphers::Cipher cipher,
                     std::u16string_view answer);

struct UnlockOutcome {
    bool unlocked;
    std::u16string_view message; // the row's success message or "Incorrect code"
    std::u16string saveProblem;  // after the right code: why the profile kept the lock
    std::u16string codesProblem; // why the machine's own codes were not used, if they were not
};

// One unlock attempt with the answer read from the user. The right code writes -1 to the
// cipher's profile value; a wrong one leaves the profile alone. The cipher counts as
// unlocked after the right code even when the profile could not be saved: the student typed
// it, and the front end says that it will not be remembered.
UnlockOutcome attemptUnlock(const LockRow& row, std::u16string_view answer,
                            const CodeVerifier& verifier, LockProfile& profile);

// Writes 0 for every cipher, in one write. Returns the empty string
// when saved, otherwise why not.
std::u16string resetAllLocks(LockProfile& profile);

} // namespace ciphendo::locks
