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

// The ASCII letters of UTF-8 bytes, upper-cased, to out (room for bytes.size()), in order;
// returns how many. Every byte of a character beyond ASCII is 0x80 or above, so none of them
// is taken for a letter. Sixteen bytes at a time where the processor has SSSE3.
std::size_t packUpperLetterBytes(std::string_view bytes, char* out);

// Room for `units` packed letters and for their four-letter grouping, wherever the grouping
// of earlier letters left off.
constexpr std::size_t groupedRoom(std::size_t units) {
    return units + units / 4 + 1;
}

// A buffer with room for `units` packed letters and for their four-letter grouping.
inline std::u16string groupingBuffer(std::size_t units) {
    return std::u16string(groupedRoom(units), u'\0');
}

// Four-letter grouping of letters that come in runs: each run is spread in place, and the
// group the last run left unfinished is carried on by the next one.
class GroupSpreader {
public:
    // Spreads the first `letters` code units of buffer, which has room for
    // groupedRoom(letters), into groups of four with a blank after each complete group, and
    // returns the length of the result.
    std::size_t spread(char16_t* buffer, std::size_t letters);

private:
    std::size_t m_inGroup = 0; // letters of the unfinished group, 0 to 3
};

// Spreads the first `letters` code units of buffer (from groupingBuffer) into groups of four
// with a blank after each complete group, in place, and cuts the buffer to the result: the
// same text that GroupedOutput builds.
void spreadIntoGroups(std::u16string& buffer, std::size_t letters);

} // namespace ciphendo::text
