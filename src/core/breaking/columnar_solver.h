// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"
#include "core/common/job.h"

#include <cstdint>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

namespace ciphendo::breaking {

inline constexpr std::size_t kMinimumLettersForColumnar = 20;
// Widths up to this are searched through every column order; wider grids by hill climbing.
inline constexpr std::size_t kExhaustiveColumnarWidth = 7;
// The widest grid tried when no width is given (a key letter per column, A-Z).
inline constexpr std::size_t kMaxColumnarWidth = 20;

// The columnar key for a column order: order[p] is the rank (the place in the cipher text)
// of the column at position p, and the key gives position p the letter "A" + order[p].
std::u16string columnarKey(std::span<const std::size_t> order);

// Tries the widths that divide the cipher text's length (the encryption always fills the
// last row with padding letters), or every width when none does, up to kMaxColumnarWidth
// or options.keyLength alone. Narrow widths try every column order; wider ones start from
// the order that chains the columns best by bigrams and climb by swapping and moving
// columns on quadgram fitness, with restarts that options.effort scales. The last row is
// left out of every score, since its tail holds the random padding letters. A cipher text
// in the letters-only form is solved on its letters; any other on all its characters
// (preserve mode moves them all), less the line breaks a file ends with.
SolveResult solveColumnar(std::u16string_view cipherText, const SolveOptions& options = {},
                          std::stop_token stop = {}, const ProgressFn& progress = {});

} // namespace ciphendo::breaking
