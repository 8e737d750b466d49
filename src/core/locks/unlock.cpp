// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/locks/unlock.h"

#include "core/text/text.h"

#include <vector>

namespace ciphendo::locks {

// Checks typed answers against the verifier and writes the resulting lock values to the profile.
// attemptUnlock() asks the verifier first and reaches the profile only after a right code, while
// resetAllLocks() needs no code.
bool isCorrectAnswer(const CodeVerifier& verifier, ciphers::Cipher cipher,
                     std::u16string_view answer) {
    return verifier.isUnlockCode(cipher, text::upperAscii(answer));
}

UnlockOutcome attemptUnlock(const LockRow& row, std::u16string_view answer,
                            const CodeVerifier& verifier, LockProfile& profile) {
    if (!isCorrectAnswer(verifier, row.cipher, answer))
        return {false, kIncorrectCode, {}, verifier.problem()};
    const LockFlagChange change{row.cipher, kUnlockedValue};
    // The write happens while the outcome is built, and its message becomes saveProblem without
    // changing `unlocked`.
    return {true, row.successMessage, profile.writeLockFlags({&change, 1}), verifier.problem()};
}

std::u16string resetAllLocks(LockProfile& profile) {
    // Vigenère first, then the others in table order: the order the profile has always seen.
    std::vector<LockFlagChange> changes{{ciphers::Cipher::Vigenere, kLockedValue}};
    // Vigenère is already in the list, so it is skipped here to be written once.
    for (const LockRow& row : lockTable())
        if (row.cipher != ciphers::Cipher::Vigenere)
            changes.push_back({row.cipher, kLockedValue});
    return profile.writeLockFlags(changes);
}

} // namespace ciphendo::locks
