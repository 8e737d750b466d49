// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/digraphs.h"

#include "core/analysis/report_lines.h"

#include <algorithm>

namespace ciphendo::analysis {

std::array<std::int64_t, 26 * 26> digraphTable(std::u16string_view cipherText) {
    // Walks the box itself rather than a stripped copy: the previous letter is carried over
    // the non-letters, which gives exactly the pairs of the stripped text.
    std::array<std::int64_t, 26 * 26> table{};
    int previous = -1;
    for (char16_t c : cipherText) {
        if (!text::isLetter(c))
            continue;
        const int letter = text::letterIndex(c);
        if (previous >= 0)
            ++table[previous * 26 + letter];
        previous = letter;
    }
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
