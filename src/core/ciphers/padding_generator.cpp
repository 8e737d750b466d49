// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/padding_generator.h"

#include <mutex>

namespace ciphendo::ciphers {

namespace {

// Held for a whole draw or copy, because every letter drawn rewrites the generator's state.
std::mutex processMutex;
// From state 1 the first draw is 41, and 41 % 26 = 15 gives 'P'.
PaddingGenerator processGenerator;

} // namespace

std::u16string drawProcessPadding(std::size_t count) {
    const std::lock_guard lock(processMutex);
    return processGenerator.letters(count);
}

PaddingGenerator peekProcessPadding() {
    const std::lock_guard lock(processMutex);
    return processGenerator;
}

} // namespace ciphendo::ciphers
