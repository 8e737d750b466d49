// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"
#include "core/common/job.h"

#include <stop_token>
#include <string_view>

namespace ciphendo::breaking {

inline constexpr std::size_t kMinimumLettersForCaesar = 6;

// All 26 shifts ranked by the fitness of their decryption, best first; the key is the
// shift as a number ("3"), as the Caesar key box reads it. Without a language every
// language is tried and each shift keeps its best.
SolveResult solveCaesar(std::u16string_view cipherText, const SolveOptions& options = {},
                        std::stop_token stop = {}, const ProgressFn& progress = {});

} // namespace ciphendo::breaking
