// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"

#include <string>
#include <string_view>

namespace ciphendo::locks {

// Tells whether an answer is a cipher's unlock code. The codes are secrets a teacher hands
// out, so the program holds only their salted digests; computing digests needs a crypto
// library, which lives in the platform layer, so the check reaches the lock logic here.
class CodeVerifier {
public:
    virtual ~CodeVerifier() = default;
    // `answer` is compared whole, exactly as given; the caller has already upper-cased it.
    virtual bool isUnlockCode(ciphers::Cipher cipher, std::u16string_view answer) const = 0;
    // Why codes set for this machine are not in use (their file was refused), so that the
    // front end can say it beside the attempt; empty when there is nothing to say.
    virtual std::u16string problem() const { return {}; }
};

} // namespace ciphendo::locks
