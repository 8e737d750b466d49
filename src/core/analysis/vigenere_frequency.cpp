// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/vigenere_frequency.h"

#include "core/analysis/messages.h"
#include "core/analysis/report_lines.h"

#include <vector>

namespace ciphendo::analysis {

namespace {

// Deals the letters of a text round the key columns, counts A-Z in each, and prints the counts as
// 26 rows. Memory is estimated first from the letter count, key length and line break size, and a
// request over the budget becomes a refusal. The one-shot function counts the letters up front;
// the counter class takes blocks through add() and makes its final check in report(). Both share
// the same estimate and the same printing.
std::size_t letterCount(std::u16string_view cipherText) {
    std::size_t letters = 0;
    for (char16_t c : cipherText)
        letters += text::isLetter(c) ? 1 : 0;
    return letters;
}

// An upper bound of the report's length in code units.
std::uint64_t reportLength(std::size_t letters, int keyLength, std::size_t lineBreakSize) {
    const std::uint64_t rows = 26 * static_cast<std::uint64_t>(lineBreakSize);
    if (keyLength < 1)
        return rows;
    const auto columns = static_cast<std::uint64_t>(keyLength);
    // No column holds more than its share of the letters, rounded up.
    const std::uint64_t widest = (letters + columns - 1) / columns;
    // With 7 letters, 3 columns and a line break of 2 units, widest is 3 and entry is 5, so the
    // bound is 26 * 3 * 5 + 52 = 442 units.
    const std::uint64_t entry = 4 + decimalWidth(widest); // "A: " + count + tab
    return 26 * columns * entry + rows;
}

std::uint64_t tableBytes(int keyLength) {
    return keyLength < 1 ? 0 : 26 * static_cast<std::uint64_t>(keyLength) * sizeof(std::int64_t);
}

} // namespace

std::uint64_t vigenereFrequencyBytes(std::size_t letters, int keyLength,
                                     std::size_t lineBreakSize) {
    return tableBytes(keyLength) +
           reportLength(letters, keyLength, lineBreakSize) * sizeof(char16_t);
}

VigenereFrequencyCounter::VigenereFrequencyCounter(int keyLength, std::size_t lineBreakSize)
    : m_keyLength(keyLength) {
    // The fewest letters give the shortest report: past the budget even then, no text helps.
    m_refused = vigenereFrequencyBytes(0, keyLength, lineBreakSize) > kVigenereMemoryBudget;
    if (!m_refused && keyLength >= 1)
        m_table.assign(static_cast<std::size_t>(keyLength) * 26, 0);
}

void VigenereFrequencyCounter::add(std::u16string_view block) {
    // The table is empty after a refusal or for a key length below 1; report() then needs no
    // letter count to decide.
    if (m_table.empty())
        return;
    const auto columns = static_cast<std::size_t>(m_keyLength);
    std::size_t column = m_column;
    for (const char16_t c : block) {
        // Characters that are not letters do not advance the column, so blanks and punctuation
        // leave the key position as it was.
        if (!text::isLetter(c))
            continue;
        ++m_letters;
        ++m_table[column * 26 + text::letterIndex(c)];
        if (++column == columns)
            column = 0;
    }
    // With 3 columns, a first block of 4 letters leaves column 1 for the first letter of the next
    // block.
    m_column = column;
}

TextResult VigenereFrequencyCounter::report(std::u16string_view lineBreak) const {
    if (m_refused ||
        vigenereFrequencyBytes(m_letters, m_keyLength, lineBreak.size()) > kVigenereMemoryBudget)
        return TextResult::refusal(std::u16string(kOutOfMemory));
    std::u16string report;
    // Reserving the upper bound means the appends below never have to regrow the string, which
    // would briefly hold two buffers and break the estimate.
    report.reserve(
        static_cast<std::size_t>(reportLength(m_letters, m_keyLength, lineBreak.size())));
    if (m_keyLength < 1) {
        for (int letter = 0; letter < 26; ++letter)
            report.append(lineBreak);
        return TextResult::output(std::move(report));
    }
    const auto columns = static_cast<std::size_t>(m_keyLength);
    for (int letter = 0; letter < 26; ++letter) {
        const char16_t name = text::upperLetter(letter);
        // The table is stored column by column but printed letter by letter, so this loop strides
        // 26 entries at a time.
        for (std::size_t column = 0; column < columns; ++column) {
            report.push_back(name);
            report.append(u": ");
            appendDecimal(report, m_table[column * 26 + letter]);
            report.push_back(u'\t');
        }
        report.append(lineBreak);
    }
    return TextResult::output(std::move(report));
}

TextResult vigenereFrequencyReport(std::u16string_view cipherText, int keyLength,
                                   std::u16string_view lineBreak) {
    // The budget is checked with the letters counted before the table is taken, so a key
    // length that this text's report cannot afford allocates nothing.
    if (vigenereFrequencyBytes(letterCount(cipherText), keyLength, lineBreak.size()) >
        kVigenereMemoryBudget)
        return TextResult::refusal(std::u16string(kOutOfMemory));
    // The constructor's own check cannot refuse here: the estimate never shrinks as letters are
    // added, and it has just passed with this text's count.
    VigenereFrequencyCounter counter(keyLength, lineBreak.size());
    counter.add(cipherText);
    return counter.report(lineBreak);
}

} // namespace ciphendo::analysis
