// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"
#include "core/common/job.h"

#include <stop_token>
#include <string_view>

namespace ciphendo::breaking {

inline constexpr std::size_t kMinimumLettersForAutokey = 20;
// The longest primer tried when none is given.
inline constexpr std::size_t kMaxAutokeyPrimer = 20;

// With a primer of L letters, the plain letters at the places j, j + L, j + 2L, ... follow
// from the cipher letters there and the primer's letter j alone, so each primer letter is
// found on its own chain: first the letter whose chain has the language's letter
// frequencies (by log-likelihood), then a polish of the primer on quadgram fitness. Primer
// lengths 1 .. kMaxAutokeyPrimer (or options.keyLength) are ranked by fitness. The key is
// the primer; the plain text is always in the letters-only form, the only one the autokey
// decryption writes.
SolveResult solveAutokey(std::u16string_view cipherText, const SolveOptions& options = {},
                         std::stop_token stop = {}, const ProgressFn& progress = {});

} // namespace ciphendo::breaking
