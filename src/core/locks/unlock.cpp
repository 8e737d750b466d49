// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/locks/unlock.h"

#include "core/text/text.h"

namespace ciphendo::locks {

bool isCorrectAnswer(const CodeVerifier& verifier, ciphers::Cipher cipher,
                     std::u16string_view answer) {
    return verifier.isUnlockCode(cipher, text::upperAscii(answer));
}

UnlockOutcome attemptUnlock(const LockRow& row, std::u16string_view answer,
                            const CodeVerifier& verifier, LockProfile& profile) {
    if (!isCorrectAnswer(verifier, row.cipher, answer))
        return {false, kIncorrectCode};
    profile.writeInt(kUnlockedSection, row.profileValue, kUnlockedValue);
    return {true, row.successMessage};
}

std::int32_t readLockFlag(LockProfile& profile, const LockRow& row) {
    return profile.readInt(kUnlockedSection, row.profileValue, kLockedValue);
}

void resetAllLocks(LockProfile& profile) {
    for (ciphers::Cipher cipher : kResetOrder)
        profile.writeInt(kUnlockedSection, lockRow(cipher).profileValue, kLockedValue);
}

} // namespace ciphendo::locks
