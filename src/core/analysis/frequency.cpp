// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/frequency.h"

#include "core/analysis/report_lines.h"

namespace ciphendo::analysis {

std::u16string analysisText(std::u16string_view cipherText) {
    return text::StripToLetters(text::upperAscii(cipherText));
}

std::array<std::int64_t, 26> letterCounts(std::u16string_view cipherText) {
    // Counting the box directly gives the same numbers as counting analysisText() without
    // copying the text twice. Every code unit goes into a histogram of the ASCII range
    // (everything beyond it into bin 0) with no branch to mispredict, and four interleaved
    // histograms keep neighbouring increments independent, so long texts count at a good
    // fraction of memory speed.
    constexpr std::size_t kLanes = 4;
    std::array<std::array<std::int64_t, 128>, kLanes> ascii{};
    const std::size_t n = cipherText.size();
    std::size_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const unsigned c = cipherText[i + lane];
            ++ascii[lane][c < 128 ? c : 0];
        }
    for (; i < n; ++i) {
        const unsigned c = cipherText[i];
        ++ascii[0][c < 128 ? c : 0];
    }
    std::array<std::int64_t, 26> counts{};
    for (const auto& lane : ascii)
        for (int letter = 0; letter < 26; ++letter)
            counts[letter] += lane[u'A' + letter] + lane[u'a' + letter];
    return counts;
}

std::u16string frequencyReport(std::u16string_view cipherText, std::u16string_view lineBreak) {
    const auto counts = letterCounts(cipherText);
    std::u16string report;
    report.reserve(26 * (3 + 20 + lineBreak.size()));
    for (int letter = 0; letter < 26; ++letter) {
        report.push_back(text::upperLetter(letter));
        report.append(u": ");
        appendDecimal(report, counts[letter]);
        report.append(lineBreak);
    }
    return report;
}

} // namespace ciphendo::analysis
