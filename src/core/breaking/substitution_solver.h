// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"
#include "core/common/job.h"

#include <array>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace ciphendo::breaking {

inline constexpr std::size_t kMinimumLettersForSubstitution = 25;

// A partial substitution key read from its 26-character form: fixed[p] is the cipher
// letter (0-25) of plain letter p, or -1. Letters of either case count; "." is unknown.
// Refused (with the message in `error`) unless the text is 26 characters of letters and
// dots that give no cipher letter to two plain letters.
std::optional<std::array<int, 26>> parseFixedKey(std::u16string_view text, std::u16string& error);

// Simulated annealing on quadgram fitness from random keys, each followed by a climb over
// every swap of two cipher letters' plain letters, restarted until the best key has been
// reached several times or a number of restarts that options.effort scales has run. The
// letters fixed by options.fixedKey never move. Without a language, a short search in each
// language picks the ones for the full search, whose keys compete on fitness. The key is the
// 26 cipher letters of A-Z (the form the substitution key box takes). Deterministic for
// options.seed.
SolveResult solveSubstitution(std::u16string_view cipherText, const SolveOptions& options = {},
                              std::stop_token stop = {}, const ProgressFn& progress = {});

} // namespace ciphendo::breaking
