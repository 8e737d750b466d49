// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/padding_generator.h"

#include <mutex>

namespace ciphendo::ciphers {

std::u16string drawProcessPadding(std::size_t count) {
    static std::mutex mutex;
    static PaddingGenerator generator;
    const std::lock_guard lock(mutex);
    return generator.letters(count);
}

} // namespace ciphendo::ciphers
