// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"
#include "core/common/job.h"

#include <stop_token>
#include <string_view>

namespace ciphendo::breaking {

inline constexpr std::size_t kMinimumLettersForVigenere = 20;

// The key lengths come from analysis::rankKeyLengths() (or options.keyLength); for each,
// every column's key letter is the shift whose letters are closest to the language by
// chi-squared, and then the key is polished letter by letter on quadgram fitness. Keys that
// repeat themselves are shortened to their period. Candidates are ranked by fitness.
SolveResult solveVigenere(std::u16string_view cipherText, const SolveOptions& options = {},
                          std::stop_token stop = {}, const ProgressFn& progress = {});

} // namespace ciphendo::breaking
