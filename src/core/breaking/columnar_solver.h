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
// The widest grid tried when no width is given.
inline constexpr std::size_t kMaxColumnarWidth = 40;
// The widest grid that options.keyLength may ask for.
inline constexpr std::size_t kMaxColumnarKeyLength = 100;

// The columnar key for a column order: order[p] is the rank (the place in the cipher text)
// of the column at position p, and the key gives position p the letter "A" + order[p].
std::u16string columnarKey(std::span<const std::size_t> order);

// Tries every width from 2 to kMaxColumnarWidth (or options.keyLength alone): a width that
// divides the cipher text's length in the padded form (the encryption fills the last row
// with padding letters, which no score counts), any other in the unpadded form (the last
// row short; Candidate::unpaddedColumnar says so, and the plain text is that form's
// decryption); a width asked for is tried in both forms. Narrow widths try every column
// order; wider ones climb by swapping columns and moving runs of them on quadgram fitness,
// from the order that chains the columns best by bigrams and from random orders (the
// unpadded form from its likeliest chains, each annealed before it climbs). A first
// climb at every width ranks the widths by fitness less a charge for the freedom of w!
// orders, so more columns are not rewarded for fitting a short text by chance; the
// likeliest few get restarts that options.effort scales. Keys of more than 26 columns
// repeat letters, as the key box takes them. A cipher text in the letters-only form is
// solved on its letters; any other on all its characters (preserve mode moves them all),
// less the line breaks a file ends with.
SolveResult solveColumnar(std::u16string_view cipherText, const SolveOptions& options = {},
                          std::stop_token stop = {}, const ProgressFn& progress = {});

} // namespace ciphendo::breaking
