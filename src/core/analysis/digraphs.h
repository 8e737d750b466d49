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

using DigraphTable = std::array<std::int64_t, 26 * 26>;

// Counts of the 676 overlapping letter pairs of analysisText(), indexed by
// (first - 'A') * 26 + (second - 'A'), in a text that may come in blocks. Pairs run across
// spaces, punctuation, line breaks and the ends of blocks, because the non-letters are gone
// before pairs are taken.
class DigraphCounter {
public:
    void add(std::u16string_view block);
    DigraphTable table() const;

private:
    // A 27 x 27 table takes every step: row 26 for "no letter yet", column 26 for a
    // non-letter; only the 26 x 26 corner holds digraphs.
    std::array<std::int64_t, 27 * 27> m_wide{};
    unsigned m_previous = 26;
};

// The table of a whole cipher text.
DigraphTable digraphTable(std::u16string_view cipherText);

// The digraphs that occur, the most frequent first; equal counts keep alphabetical order.
std::vector<DigraphCount> digraphCounts(std::u16string_view cipherText);
std::vector<DigraphCount> digraphCounts(const DigraphTable& table);

// "AB: 2", "BA: 1", ... one line per digraph that occurs, in the order of digraphCounts();
// the empty text when there is none.
std::u16string digraphReport(std::u16string_view cipherText,
                             std::u16string_view lineBreak = text::kBoxLineBreak);
std::u16string formatDigraphs(const DigraphTable& table,
                              std::u16string_view lineBreak = text::kBoxLineBreak);

} // namespace ciphendo::analysis
