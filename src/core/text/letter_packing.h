// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ciphendo::text {

// 0 to 25 for a letter of either case, 26 or more for every other code unit: clearing bit 5
// folds the cases, and no code unit outside the two alphabets lands on "A" to "Z" that way.
// Arithmetic in place of a branch lets the letters-only loops run without mispredictions on
// texts that mix letters and punctuation at random.
constexpr std::uint16_t foldedOffset(char16_t c) {
    return static_cast<std::uint16_t>((c & 0xFFDFu) - u'A');
}

// Writes the letters of text to out, which must hold text.size() code units, in order, as
// upper case when `upper` is set and with their case otherwise; returns how many. Every code
// unit is stored and only a letter moves the end on, so the loop has no branch on the text.
std::size_t packLetters(std::u16string_view text, char16_t* out, bool upper);

// A buffer with room for `units` packed letters and for their four-letter grouping.
inline std::u16string groupingBuffer(std::size_t units) {
    return std::u16string(units + units / 4 + 1, u'\0');
}

// Spreads the first `letters` code units of buffer (from groupingBuffer) into groups of four
// with a blank after each complete group, in place, and cuts the buffer to the result: the
// same text that GroupedOutput builds.
void spreadIntoGroups(std::u16string& buffer, std::size_t letters);

} // namespace ciphendo::text
