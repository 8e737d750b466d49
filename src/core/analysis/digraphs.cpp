// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/digraphs.h"

#include "core/analysis/report_lines.h"

#include <algorithm>
#include <cstdint>

namespace ciphendo::analysis {

namespace {

// 0 to 25 for the ASCII letters of either case, 26 for every other code unit of that range.
constexpr std::array<std::uint8_t, 128> kLetterOf = [] {
    std::array<std::uint8_t, 128> table{};
    for (std::size_t c = 0; c < 128; ++c)
        table[c] = text::isLetter(static_cast<char16_t>(c))
                       ? static_cast<std::uint8_t>(text::letterIndex(static_cast<char16_t>(c)))
                       : 26;
    return table;
}();

} // namespace

std::array<std::int64_t, 26 * 26> digraphTable(std::u16string_view cipherText) {
    // Walks the box itself rather than a stripped copy: the previous letter is carried over
    // the non-letters, which gives exactly the pairs of the stripped text. Without branches:
    // a 27 x 27 table takes every step, row 26 for "no letter yet" and column 26 for a
    // non-letter; only the 26 x 26 corner holds digraphs.
    std::array<std::int64_t, 27 * 27> wide{};
    unsigned previous = 26;
    for (char16_t unit : cipherText) {
        const unsigned c = unit;
        const unsigned letter = c < 128 ? kLetterOf[c] : 26;
        ++wide[previous * 27 + letter];
        previous = letter == 26 ? previous : letter;
    }
    std::array<std::int64_t, 26 * 26> table{};
    for (std::size_t first = 0; first < 26; ++first)
        for (std::size_t second = 0; second < 26; ++second)
            table[first * 26 + second] = wide[first * 27 + second];
    return table;
}

std::vector<DigraphCount> digraphCounts(std::u16string_view cipherText) {
    const auto table = digraphTable(cipherText);
    std::vector<DigraphCount> records;
    for (int index = 0; index < 26 * 26; ++index)
        if (table[index] > 0)
            records.push_back(
                {table[index], {text::upperLetter(index / 26), text::upperLetter(index % 26)}});
    // The records enter in alphabetical order; a stable sort keeps it among equal counts.
    std::stable_sort(
        records.begin(), records.end(),
        [](const DigraphCount& a, const DigraphCount& b) { return a.count > b.count; });
    return records;
}

std::u16string digraphReport(std::u16string_view cipherText, std::u16string_view lineBreak) {
    const auto records = digraphCounts(cipherText);
    std::u16string report;
    report.reserve(records.size() * (4 + 20 + lineBreak.size()));
    for (const DigraphCount& record : records) {
        report.append(record.pair.data(), record.pair.size());
        report.append(u": ");
        appendDecimal(report, record.count);
        report.append(lineBreak);
    }
    return report;
}

} // namespace ciphendo::analysis
