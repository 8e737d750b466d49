// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/text_result.h"
#include "core/text/text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ciphendo::analysis {

// The most memory one report (its counters and its text) may take. A key length is typed
// freely; one whose report would pass this is refused before anything is allocated, since
// the box could not show it usefully anyway and the process might be killed trying.
inline constexpr std::uint64_t kVigenereMemoryBudget = 64ull << 20;

// The bytes the report for `letters` letters split into `keyLength` columns needs at most.
std::uint64_t vigenereFrequencyBytes(std::size_t letters, int keyLength, std::size_t lineBreakSize);

// Letter counts per key position: the letters of analysisText() go to the columns 0, 1, ...,
// keyLength - 1 in turn. One row per letter A-Z, each entry "A: 2" followed by a tab, the
// line break after the last tab. A key length below 1 gives 26 empty rows. A key length
// beyond the memory budget is refused with "Out of memory.".
TextResult vigenereFrequencyReport(std::u16string_view cipherText, int keyLength,
                                   std::u16string_view lineBreak = text::kBoxLineBreak);

// The same report for a text that comes in blocks: the column carries over from block to
// block. A key length whose report passes the budget even for a text without letters is
// refused before any text (refusedBeforeText); otherwise the letter count decides at the end.
class VigenereFrequencyCounter {
public:
    VigenereFrequencyCounter(int keyLength, std::size_t lineBreakSize);
    bool refusedBeforeText() const { return m_refused; }
    void add(std::u16string_view block);
    TextResult report(std::u16string_view lineBreak) const;

private:
    int m_keyLength;
    bool m_refused = false;
    std::size_t m_letters = 0;
    std::size_t m_column = 0;
    // Column-major: m_table[column * 26 + letter]; empty for a key length below 1.
    std::vector<std::int64_t> m_table;
};

} // namespace ciphendo::analysis
