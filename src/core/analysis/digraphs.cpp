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

void DigraphCounter::add(std::u16string_view block) {
    // Walks the box itself rather than a stripped copy: the previous letter is carried over
    // the non-letters, which gives exactly the pairs of the stripped text, without branches.
    unsigned previous = m_previous;
    for (const char16_t unit : block) {
        const unsigned c = unit;
        const unsigned letter = c < 128 ? kLetterOf[c] : 26;
        ++m_wide[previous * 27 + letter];
        previous = letter == 26 ? previous : letter;
    }
    m_previous = previous;
}

DigraphTable DigraphCounter::table() const {
    DigraphTable table{};
    for (std::size_t first = 0; first < 26; ++first)
        for (std::size_t second = 0; second < 26; ++second)
            table[first * 26 + second] = m_wide[first * 27 + second];
    return table;
}

DigraphTable digraphTable(std::u16string_view cipherText) {
    DigraphCounter counter;
    counter.add(cipherText);
    return counter.table();
}

std::vector<DigraphCount> digraphCounts(const DigraphTable& table) {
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

std::vector<DigraphCount> digraphCounts(std::u16string_view cipherText) {
    return digraphCounts(digraphTable(cipherText));
}

std::u16string formatDigraphs(const DigraphTable& table, std::u16string_view lineBreak) {
    const auto records = digraphCounts(table);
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

std::u16string digraphReport(std::u16string_view cipherText, std::u16string_view lineBreak) {
    return formatDigraphs(digraphTable(cipherText), lineBreak);
}

} // namespace ciphendo::analysis
