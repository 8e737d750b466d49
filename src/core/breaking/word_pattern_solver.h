// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"
#include "core/common/job.h"

#include <array>
#include <stop_token>
#include <string_view>

namespace ciphendo::breaking {

// Breaks a substitution cipher text that keeps its word breaks (keepsWordBreaks()) from its
// words: the search of word_pattern_search.h in each language tried (options.language alone
// when given), restarted from random keys until its best key has come back several times.
// The languages' best keys compete by wordBreakScore() (confidence.h). `fixed` as parseFixedKey()
// reads options.fixedKey. Deterministic for options.seed.
SolveResult solveWordPatterns(std::u16string_view cipherText, const std::array<int, 26>& fixed,
                              const SolveOptions& options, std::stop_token stop,
                              const ProgressFn& progress);

} // namespace ciphendo::breaking
