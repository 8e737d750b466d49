// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_random.h"

#include <sodium.h>

namespace ciphendo::platform {

bool systemRandomAvailable() {
    // libsodium reads getrandom on Linux and the system's generator on Windows and macOS.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::uint32_t systemUniform(std::uint32_t bound) {
    return randombytes_uniform(bound);
}

} // namespace ciphendo::platform
