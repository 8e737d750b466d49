// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ciphendo::analysis {

// The text every letter analysis works on: the cipher box upper-cased and reduced to A-Z.
std::u16string analysisText(std::u16string_view cipherText);

// How often each letter A-Z occurs in a text that may come in blocks, either case counting as
// one letter; every other code unit is ignored.
class LetterCounter {
public:
    void add(std::u16string_view block);
    // UTF-8 bytes count as the text they spell: only ASCII bytes can be letters, and every
    // other character is made of bytes beyond it.
    void add(std::string_view utf8Block);
    std::array<std::int64_t, 26> counts() const;

private:
    template <typename Unit> void addUnits(const Unit* block, std::size_t n);

    // Every code unit goes into a histogram of the ASCII range (everything beyond it into bin
    // 0); four interleaved histograms keep neighbouring increments independent.
    static constexpr std::size_t kLanes = 4;
    std::array<std::array<std::int64_t, 128>, kLanes> m_ascii{};
    // Bytes go into a bin of their own value: a text with many non-ASCII bytes would pile
    // them onto one counter per lane, each increment waiting for the one before.
    std::array<std::array<std::int64_t, 256>, kLanes> m_bytes{};
};

// The counts of a whole cipher text.
std::array<std::int64_t, 26> letterCounts(std::u16string_view cipherText);

// "A: 2", "B: 0", ... one line for every letter A to Z, each ending with the line break.
std::u16string frequencyReport(std::u16string_view cipherText,
                               std::u16string_view lineBreak = text::kBoxLineBreak);
std::u16string formatFrequency(const std::array<std::int64_t, 26>& counts,
                               std::u16string_view lineBreak = text::kBoxLineBreak);

} // namespace ciphendo::analysis
