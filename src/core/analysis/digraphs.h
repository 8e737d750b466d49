// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::analysis {

// One digraph that occurs in the text, with the number of its occurrences.
struct DigraphCount {
    std::int64_t count = 0;
    std::array<char16_t, 2> pair{};
};

// Counts of the 676 overlapping letter pairs of analysisText(), indexed by
// (first - 'A') * 26 + (second - 'A'). Pairs run across spaces, punctuation and line breaks,
// because the non-letters are gone before pairs are taken.
std::array<std::int64_t, 26 * 26> digraphTable(std::u16string_view cipherText);

// The digraphs that occur, the most frequent first; equal counts keep alphabetical order.
std::vector<DigraphCount> digraphCounts(std::u16string_view cipherText);

// "AB: 2", "BA: 1", ... one line per digraph that occurs, in the order of digraphCounts();
// the empty text when there is none.
std::u16string digraphReport(std::u16string_view cipherText,
                             std::u16string_view lineBreak = text::kBoxLineBreak);

} // namespace ciphendo::analysis
