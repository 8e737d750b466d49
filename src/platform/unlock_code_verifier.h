// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/code_verifier.h"

#include <QString>

namespace ciphendo::platform {

// Checks an answer against the Argon2id digest of the cipher's code: the school's from the
// system file when it names the cipher (read afresh at every check, so a new code counts at
// once), otherwise the one this program was built with.
class DigestCodeVerifier final : public locks::CodeVerifier {
public:
    explicit DigestCodeVerifier(QString systemFile);

    bool isUnlockCode(ciphers::Cipher cipher, std::u16string_view answer) const override;
    std::u16string problem() const override;

private:
    QString m_systemFile;
};

// The one verifier both front ends use, over systemUnlockCodesPath().
const locks::CodeVerifier& unlockCodeVerifier();

} // namespace ciphendo::platform
