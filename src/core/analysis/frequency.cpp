// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/frequency.h"

#include "core/analysis/report_lines.h"

namespace ciphendo::analysis {

// Counts the letters A to Z of a text and writes the counts out as lines. Each add() raises
// histogram bins that stay in the counter, so UTF-16 and UTF-8 blocks may follow one another in
// any order, and counts() folds lanes, letter cases and both histograms into 26 totals without
// changing them. frequencyReport() runs the whole path through letterCounts() and
// formatFrequency().
std::u16string analysisText(std::u16string_view cipherText) {
    return text::stripToLetters(text::upperAscii(cipherText));
}

template <typename Unit> void LetterCounter::addUnits(const Unit* block, std::size_t n) {
    // Counting the box directly gives the same numbers as counting analysisText() without
    // copying the text, with no branch to mispredict, so long texts count at a good fraction
    // of memory speed.
    std::size_t i = 0;
    // With n = 10 this loop takes units 0 to 7 and the next one puts units 8 and 9 into lane 0.
    // Testing i + kLanes, not n - kLanes, keeps a block shorter than four from wrapping the
    // unsigned difference.
    for (; i + kLanes <= n; i += kLanes)
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const unsigned c = block[i + lane];
            // counts() does not read bin 0, so units beyond ASCII can share it with NUL.
            ++m_ascii[lane][c < 128 ? c : 0];
        }
    for (; i < n; ++i) {
        const unsigned c = block[i];
        ++m_ascii[0][c < 128 ? c : 0];
    }
}

void LetterCounter::add(std::u16string_view block) {
    addUnits(block.data(), block.size());
}

void LetterCounter::add(std::string_view utf8Block) {
    // Where char is signed, a byte such as 0xC3 would be a negative index; as unsigned char it is
    // 195.
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8Block.data());
    const std::size_t n = utf8Block.size();
    std::size_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            ++m_bytes[lane][bytes[i + lane]];
    for (; i < n; ++i)
        ++m_bytes[0][bytes[i]];
}

std::array<std::int64_t, 26> LetterCounter::counts() const {
    std::array<std::int64_t, 26> counts{};
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        for (int letter = 0; letter < 26; ++letter)
            counts[letter] += m_ascii[lane][u'A' + letter] + m_ascii[lane][u'a' + letter] +
                              m_bytes[lane][u'A' + letter] + m_bytes[lane][u'a' + letter];
    return counts;
}

std::array<std::int64_t, 26> letterCounts(std::u16string_view cipherText) {
    LetterCounter counter;
    counter.add(cipherText);
    return counter.counts();
}

std::u16string formatFrequency(const std::array<std::int64_t, 26>& counts,
                               std::u16string_view lineBreak) {
    std::u16string report;
    // Letter, colon and space make 3; 20 characters hold any 64-bit count, sign included.
    report.reserve(26 * (3 + 20 + lineBreak.size()));
    for (int letter = 0; letter < 26; ++letter) {
        report.push_back(text::upperLetter(letter));
        report.append(u": ");
        appendDecimal(report, counts[letter]);
        report.append(lineBreak);
    }
    return report;
}

std::u16string frequencyReport(std::u16string_view cipherText, std::u16string_view lineBreak) {
    return formatFrequency(letterCounts(cipherText), lineBreak);
}

} // namespace ciphendo::analysis
