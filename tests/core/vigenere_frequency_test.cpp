// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/vigenere_frequency.h"

#include "core/analysis/frequency.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using namespace ciphendo::analysis;

namespace {

// Checks the report that counts letters separately for each key position, where the n-th letter of
// the text belongs to column n modulo the key length. Expected reports are rebuilt from small
// count tables by a local helper, or derived from the plain frequency report for key length 1. The
// remaining tests pin the extremes: lengths below one give bare lines, huge lengths are refused,
// and a long but affordable key is reported in full. Both line break styles are run where the
// break is passed in.
const std::u16string_view kLineBreaks[] = {u"\n", u"\r\n"};

// Rows of `columns` entries; counts maps a letter to its count in each column.
std::u16string rows(int columns, const std::map<char16_t, std::vector<int>>& counts,
                    std::u16string_view lineBreak) {
    std::u16string out;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const auto it = counts.find(letter);
        for (int column = 0; column < columns; ++column) {
            // A letter missing from the map counts 0 in every column. A letter that is present
            // needs at least `columns` entries in its vector, since the index is not checked.
            const int count = it == counts.end() ? 0 : it->second[column];
            out += std::u16string(1, letter) + u": ";
            for (char c : std::to_string(count))
                out.push_back(static_cast<char16_t>(c));
            // The tab ends every entry, the last one too, so a row for counts 2 and 1 reads "A:
            // 2", tab, "A: 1", tab, then the line break.
            out += u"\t";
        }
        out += lineBreak;
    }
    return out;
}

TEST(VigenereFrequency, CountsLettersPerKeyPosition) {
    struct Row {
        const char* name;
        std::u16string cipher;
        int keyLength;
        std::map<char16_t, std::vector<int>> counts;
    };
    // In the last row the letters are a, A, a, Z at positions 0 to 3. With key length 2 that puts
    // a and a in column 0, A and Z in column 1, giving A {2, 1} and Z {0, 1}.
    const Row table[] = {
        {"one letter per column",
         u"ABCABC",
         3,
         {{u'A', {2, 0, 0}}, {u'B', {0, 2, 0}}, {u'C', {0, 0, 2}}}},
        {"non-letters take no position",
         u"A B.C",
         2,
         {{u'A', {1, 0}}, {u'B', {0, 1}}, {u'C', {1, 0}}}},
        {"columns beyond the last letter stay 0",
         u"ab",
         4,
         {{u'A', {1, 0, 0, 0}}, {u'B', {0, 1, 0, 0}}}},
        {"empty box", u"", 2, {}},
        {"case folds, accents skipped", u"a\u00e9A\r\naZ", 2, {{u'A', {2, 1}}, {u'Z', {0, 1}}}},
    };
    for (const Row& row : table)
        for (auto lineBreak : kLineBreaks) {
            const auto result = vigenereFrequencyReport(row.cipher, row.keyLength, lineBreak);
            // ASSERT leaves the test here, so text() is not read from a refused result.
            ASSERT_FALSE(result.refused()) << row.name;
            EXPECT_EQ(result.text(), rows(row.keyLength, row.counts, lineBreak)) << row.name;
        }
}

TEST(VigenereFrequency, KeyLengthOneMatchesLetterFrequency) {
    const std::u16string cipher = u"Lorem ipsum dolor sit amet, consectetur\r\nadipiscing elit.";
    // The insertion pushes the line break one place on, to at + 1. The search therefore resumes at
    // at + 2; starting earlier would find the same break again and loop without end.
    std::u16string expected = frequencyReport(cipher);
    // Each row is the frequency line with a tab before its line break.
    for (std::size_t at = expected.find(u'\n'); at != std::u16string::npos;
         at = expected.find(u'\n', at + 2))
        expected.insert(at, 1, u'\t');
    EXPECT_EQ(vigenereFrequencyReport(cipher, 1).text(), expected);
}

TEST(VigenereFrequency, KeyLengthBelowOneGivesEmptyRows) {
    for (int keyLength : {0, -1, -7, INT_MIN})
        for (auto lineBreak : kLineBreaks) {
            // With no columns there are no entries, so what remains is one line break for each of
            // the 26 letters.
            std::u16string expected;
            for (int i = 0; i < 26; ++i)
                expected += lineBreak;
            EXPECT_EQ(vigenereFrequencyReport(u"ABCABC", keyLength, lineBreak).text(), expected)
                << keyLength;
        }
}

TEST(VigenereFrequency, AbsurdKeyLengthIsRefusedBeforeAllocating) {
    // Even the smallest length here means 26 × 10,000,000 entries of at least five characters,
    // about 2.6 GB in char16_t. For INT_MAX the entry count no longer fits an int.
    for (int keyLength : {INT_MAX, 1'000'000'000, 10'000'000}) {
        const auto result = vigenereFrequencyReport(u"ABC", keyLength);
        ASSERT_TRUE(result.refused()) << keyLength;
        EXPECT_EQ(result.message(), u"Out of memory.");
    }
}

TEST(VigenereFrequency, LongKeyWithinBudgetIsReportedInFull) {
    const int keyLength = 100'000;
    const std::u16string cipher(250'000, u'k');
    const auto result = vigenereFrequencyReport(cipher, keyLength);
    ASSERT_FALSE(result.refused());
    // Every count is a single digit, so an entry takes five characters and the report holds 26 ×
    // 100,000 × 5 + 26 = 13,000,026 of them, about 26 MB.
    const std::u16string& report = result.text();
    // Columns 0..49999 hold three letters, the others two; every row has all entries.
    EXPECT_EQ(std::count(report.begin(), report.end(), u'\n'), 26);
    EXPECT_EQ(std::count(report.begin(), report.end(), u'\t'), 26 * keyLength);
    const std::size_t kRow = report.find(u"K: ");
    EXPECT_EQ(report.substr(kRow, 10), u"K: 3\tK: 3\t");
    // This pair occurs where column 49,999 meets column 50,000, the step from three letters to
    // two.
    EXPECT_NE(report.find(u"K: 3\tK: 2\t"), std::u16string::npos);
    // The refusal rests on this bound, so it must really bound what is allocated.
    EXPECT_LE(report.size() * sizeof(char16_t),
              vigenereFrequencyBytes(cipher.size(), keyLength, 1));
}

} // namespace
