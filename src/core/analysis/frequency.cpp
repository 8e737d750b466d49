// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/frequency.h"

#include "core/analysis/report_lines.h"

namespace ciphendo::analysis {

std::u16string analysisText(std::u16string_view cipherText) {
    return text::StripToLetters(text::upperAscii(cipherText));
}

std::array<std::int64_t, 26> letterCounts(std::u16string_view cipherText) {
    // Counting the box directly gives the same numbers as counting analysisText() without
    // copying the text twice; four interleaved tables keep the increments independent, which
    // lets long texts be counted at memory speed.
    std::array<std::array<std::int64_t, 26>, 4> partial{};
    std::size_t i = 0;
    const std::size_t n = cipherText.size();
    for (; i + 4 <= n; i += 4)
        for (std::size_t lane = 0; lane < 4; ++lane) {
            const char16_t c = cipherText[i + lane];
            if (text::isLetter(c))
                ++partial[lane][text::letterIndex(c)];
        }
    for (; i < n; ++i)
        if (text::isLetter(cipherText[i]))
            ++partial[0][text::letterIndex(cipherText[i])];
    std::array<std::int64_t, 26> counts{};
    for (const auto& lane : partial)
        for (int letter = 0; letter < 26; ++letter)
            counts[letter] += lane[letter];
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
