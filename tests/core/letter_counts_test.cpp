// SPDX-License-Identifier: GPL-3.0-or-later
// Letter frequency and digraph reports.
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace ciphendo::analysis;

namespace {

// Reports are checked with both breaks, to show that the one passed in is used throughout.
const std::u16string_view kLineBreaks[] = {u"\n", u"\r\n"};

// Ends every line with the break, the last one included; no lines at all give an empty string, not
// a lone break.
std::u16string joinLines(const std::vector<std::u16string>& lines, std::u16string_view lineBreak) {
    std::u16string out;
    for (const auto& line : lines)
        out += line + std::u16string(lineBreak);
    return out;
}

// The 26 lines of a frequency report with the given non-zero counts.
std::u16string frequencyLines(const std::map<char16_t, std::u16string>& nonZero,
                              std::u16string_view lineBreak) {
    // Always builds 26 lines in alphabetical order, with "0" for letters absent from the map. Keys
    // must be capitals: any other key is never looked up and would go unnoticed.
    std::vector<std::u16string> lines;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const auto it = nonZero.find(letter);
        lines.push_back(std::u16string(1, letter) + u": " +
                        (it == nonZero.end() ? u"0" : it->second));
    }
    return joinLines(lines, lineBreak);
}

// The report has a fixed shape: text without letters still gives all 26 lines, unlike the digraph
// report, which is then empty.
TEST(Frequency, ReportCountsLettersOfEitherCaseOnly) {
    struct Row {
        const char* name;
        std::u16string cipher;
        std::map<char16_t, std::u16string> nonZero;
    };
    const Row rows[] = {
        {"cases fold together", u"abAB", {{u'A', u"2"}, {u'B', u"2"}}},
        {"empty box gives 26 zero lines", u"", {}},
        {"no letter at all", u"12 ,.\r\n\t\u00e9\u00c9", {}},
        {"accents and line breaks skipped",
         u"H\u00e9llo,\r\nWorld!",
         {{u'D', u"1"}, {u'H', u"1"}, {u'L', u"3"}, {u'O', u"2"}, {u'R', u"1"}, {u'W', u"1"}}},
        {"the last letters count", u"zZyYz", {{u'Y', u"2"}, {u'Z', u"3"}}},
        {"multi-digit counts", std::u16string(1234, u'q'), {{u'Q', u"1234"}}},
    };
    for (const Row& row : rows)
        for (auto lineBreak : kLineBreaks)
            EXPECT_EQ(frequencyReport(row.cipher, lineBreak),
                      frequencyLines(row.nonZero, lineBreak))
                << row.name;
}

TEST(Frequency, DefaultLineBreakIsTheBoxOne) {
    // Each line such as "A: 0" plus its break takes five units, so 25 units are exactly the lines
    // A to E.
    EXPECT_EQ(frequencyReport(u"HELLO").substr(0, 25), u"A: 0\nB: 0\nC: 0\nD: 0\nE: 1\n");
}

TEST(Frequency, AnalysisTextKeepsUpperCasedAsciiLettersOnly) {
    EXPECT_EQ(analysisText(u"a B,\r\nc\u00e9\u00ffZ"), u"ABCZ");
}

// Pairs overlap and are formed after everything but letters has been dropped.
TEST(Digraphs, ReportListsOccurringPairsMostFrequentFirst) {
    struct Row {
        const char* name;
        std::u16string cipher;
        std::vector<std::u16string> lines;
    };
    // ABAB holds AB, BA and AB, and four equal letters hold three pairs. THETHEN gives TH, HE, ET,
    // TH, HE and EN: the two pairs counted twice come first, and each group of equal counts is in
    // alphabetical order.
    const Row rows[] = {
        {"overlapping pairs, case folded", u"abAB", {u"AB: 2", u"BA: 1"}},
        {"space removed before pairing", u"A B", {u"AB: 1"}},
        {"one letter gives nothing", u"a", {}},
        {"empty box gives nothing", u"", {}},
        {"pairs run across punctuation and lines", u"a.b\r\nc", {u"AB: 1", u"BC: 1"}},
        {"accented letters are not letters", u"\u00e9A\u00e9B\u00e9", {u"AB: 1"}},
        {"equal counts in alphabetical order", u"ZZAAZ", {u"AA: 1", u"AZ: 1", u"ZA: 1", u"ZZ: 1"}},
        {"larger counts first, ties alphabetical",
         u"THETHEN",
         {u"HE: 2", u"TH: 2", u"EN: 1", u"ET: 1"}},
        {"runs of one letter", u"aaaa", {u"AA: 3"}},
    };
    for (const Row& row : rows)
        for (auto lineBreak : kLineBreaks)
            EXPECT_EQ(digraphReport(row.cipher, lineBreak), joinLines(row.lines, lineBreak))
                << row.name;
}

TEST(Digraphs, CountsAgreeWithPairsOfTheAnalysisText) {
    // Walking the box directly must give the pairs of the stripped text.
    const std::u16string box = u"The quick brown fox, jumps\r\nover THE lazy d\u00f6g 12 times.";
    const std::u16string letters = analysisText(box);
    // One cell for each of the 26 * 26 ordered pairs, row by first letter.
    std::array<std::int64_t, 676> expected{};
    // Adding 1 to k, rather than subtracting 1 from the unsigned size, keeps the loop correct for
    // an empty text. The pair TH lands in cell 19 * 26 + 7 = 501.
    for (std::size_t k = 0; k + 1 < letters.size(); ++k)
        ++expected[(letters[k] - u'A') * 26 + (letters[k + 1] - u'A')];
    // The box has digits, punctuation, a line break and an accented letter, so pairs must bridge
    // each of them: the last word before "12" gives DG.
    EXPECT_EQ(digraphTable(box), expected);
}

} // namespace
