// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/text_result.h"
#include "core/text/text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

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

} // namespace ciphendo::analysis
