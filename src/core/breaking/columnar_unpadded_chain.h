// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

namespace ciphendo::breaking {

// A code unit that is no letter, in the solvers' unit arrays.
inline constexpr std::uint8_t kNoLetterUnit = 255;

// The likeliest column orders of a grid in the unpadded form (the last row short), by the
// bigrams that neighbouring columns make row by row (over the first rows of about a thousand
// letters, so a long text costs no more than a page): at most `count` orders, best first,
// each order[p] the rank (the place in the cipher text) of the column at position p.
//
// Where a column starts in the cipher text depends on how many long columns are read before
// it, so the chain is built left to right through the plain text's positions from pieces of
// the cipher text, each a rank with one such count, and keeps only chains that some set of
// long columns explains; the first n mod w positions hold the long columns, so once they
// are placed every other start is known. A beam of the best partial chains stands in for
// the exact search, which the counts make too large: `beamWidth` of them at each position,
// the time taken growing with it. Widths of at most 64 columns.
std::vector<std::vector<std::size_t>> unpaddedColumnChains(std::span<const std::uint8_t> units,
                                                           std::size_t width,
                                                           const language::LanguageStats& language,
                                                           std::size_t count, std::size_t beamWidth,
                                                           std::stop_token stop = {});

} // namespace ciphendo::breaking
