// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/locks/code_verifier.h"

namespace ciphendo::platform {

// Checks an answer against the salted SHA-256 digests of the codes this program was built
// with: SHA-256 of the salt followed by the answer in UTF-8, compared with the stored hex.
class DigestCodeVerifier final : public locks::CodeVerifier {
public:
    bool isUnlockCode(ciphers::Cipher cipher, std::u16string_view answer) const override;
};

// The one verifier both front ends use.
const locks::CodeVerifier& unlockCodeVerifier();

} // namespace ciphendo::platform
