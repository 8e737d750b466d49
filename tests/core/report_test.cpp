// SPDX-License-Identifier: GPL-3.0-or-later
// Reports made line by line give back exactly the text the box would hold.
#include "core/analysis/autocorrelation.h"
#include "core/analysis/autocorrelation_report.h"
#include "core/common/report.h"

#include <gtest/gtest.h>

#include <random>

using namespace ciphendo;

namespace {

// Reads a report one line at a time and checks that the length announced for each line matches the
// line returned. The tests compare these lines, and the text joined from them with a chosen line
// break, with what is expected. TextReport is checked with literal texts, the autocorrelation
// report against its one-piece formatter.
std::vector<std::u16string> linesOf(const Report& report) {
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < report.lineCount(); ++i) {
        lines.push_back(report.line(i));
        EXPECT_EQ(report.lineLength(i), lines.back().size()) << "line " << i;
    }
    return lines;
}

TEST(TextReport, SplitsAtEveryBoxLineBreakAndJoinsWithLf) {
    struct Row {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> lines;
        std::u16string joined;
    };
    const Row rows[] = {
        {"empty", u"", {u""}, u""},
        {"ends with a break", u"A: 1\nB: 2\n", {u"A: 1", u"B: 2", u""}, u"A: 1\nB: 2\n"},
        {"no final break", u"x\ty", {u"x\ty"}, u"x\ty"},
        {"CR LF, lone CR and separators",
         u"a\r\nb\rc\u2028d\u2029",
         {u"a", u"b", u"c", u"d", u""},
         u"a\nb\nc\nd\n"},
        {"empty lines kept", u"\n\n", {u"", u"", u""}, u"\n\n"},
    };
    for (const Row& row : rows) {
        // A final break opens one more, empty line. Joining puts breaks only between lines, so
        // that empty line is what brings the final break back.
        const TextReport report(row.text);
        EXPECT_EQ(linesOf(report), row.lines) << row.name;
        EXPECT_EQ(report.text(u"\n"), row.joined) << row.name;
    }
}

TEST(TextReport, RangesCarryTheirBreaksExceptTheLastLine) {
    const TextReport report(u"a\nbb\nccc");
    EXPECT_EQ(report.text(u"\r\n", 0, 2), u"a\r\nbb\r\n");
    EXPECT_EQ(report.text(u"\n", 1), u"bb\nccc");
    EXPECT_EQ(report.text(u"\n", 2, 2), u"");
    EXPECT_EQ(report.text(u"\n", 5, 9), u"");
}

// The report made from the counts equals the formatted report, for short texts and for a
// long random one, with either line break.
TEST(AutocorrelationReport, EqualsTheFormattedReport) {
    std::mt19937 rng(7);
    std::u16string longText;
    for (int i = 0; i < 5000; ++i)
        longText.push_back(static_cast<char16_t>(u'A' + rng() % 5));
    for (const std::u16string& text : {std::u16string(), std::u16string(u"A"),
                                       std::u16string(u"ABAB"), std::u16string(u"A,A"), longText}) {
        auto counts = *analysis::autocorrelationCounts(text);
        for (std::u16string_view lineBreak : {u"\n", u"\r\n"}) {
            const std::u16string formatted = analysis::formatAutocorrelation(counts, lineBreak);
            const analysis::AutocorrelationReport report(counts);
            EXPECT_EQ(report.text(lineBreak), formatted) << text.size() << " characters";
            // An empty text counts as length 1 here, so it still has two lines; ABAB has five.
            EXPECT_EQ(report.lineCount(), std::max<std::size_t>(text.size(), 1) + 1);
            // Called only for the length checks inside it; the returned lines are not needed.
            linesOf(report);
        }
    }
}

} // namespace
