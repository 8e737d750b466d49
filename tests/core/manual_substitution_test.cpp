// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/manual_substitution.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace ciphendo::analysis;

namespace {

// Boxes from (letter, box text) pairs; every other box empty.
MappingBoxes boxes(std::initializer_list<std::pair<char, std::u16string_view>> guesses) {
    MappingBoxes b{};
    // The offset from 'A' is the box index, so 'W' lands in box 22. The letter must be an
    // upper-case A to Z, and a letter listed twice keeps its last text.
    for (const auto& [letter, text] : guesses)
        b[static_cast<std::size_t>(letter - 'A')] = text;
    return b;
}

} // namespace

TEST(ManualSubstitution, RebuildRules) {
    struct Row {
        const char* name;
        std::u16string cipher;
        MappingBoxes boxes;
        std::u16string plain;
    };
    // Two rows rule out a plain box-by-box replace. With A as B and B as c, the text AB must
    // become bc: the guess B goes in lower-cased as b, while an upper-case B would be replaced
    // again and give cc. U+1D504 takes two UTF-16 units, so copying one unit would leave half a
    // character.
    const Row rows[] = {
        {"no guess copies the text", u"WKH FDW\nvdw!", boxes({}), u"WKH FDW\nvdw!"},
        {"every occurring letter guessed leaves no upper case", u"WKH, FDW?\nWKH.",
         boxes({{'W', u"t"}, {'K', u"h"}, {'H', u"e"}, {'F', u"c"}, {'D', u"a"}}),
         u"the, cat?\nthe."},
        {"one guess touches only that letter", u"ABCA BAC", boxes({{'A', u"e"}}), u"eBCe BeC"},
        {"only the first character counts, lower-cased", u"A-A", boxes({{'A', u"Xyz"}}), u"x-x"},
        {"lower-case cipher letters are never replaced", u"abc ABC",
         boxes({{'A', u"x"}, {'B', u"y"}, {'C', u"z"}}), u"abc xyz"},
        {"a put-in upper-case letter of a later box is not replaced again", u"AB",
         boxes({{'A', u"B"}, {'B', u"c"}}), u"bc"},
        {"an earlier letter's guess is not replaced by a later box either", u"BA",
         boxes({{'A', u"q"}, {'B', u"A"}}), u"aq"},
        {"a digit, a space and a sign go in unchanged", u"ABCD",
         boxes({{'A', u"7"}, {'B', u" "}, {'C', u"?"}}), u"7 ?D"},
        {"CR LF, tabs and non-ASCII letters stay in place", u"A\r\nB\téÄ",
         boxes({{'A', u"n"}, {'B', u"m"}}), u"n\r\nm\téÄ"},
        {"only ASCII is lower-cased", u"AB", boxes({{'A', u"Ä"}, {'B', u"Ω"}}), u"ÄΩ"},
        {"a guess outside the BMP goes in whole", u"A.A", boxes({{'A', u"\U0001D504x"}}),
         u"\U0001D504.\U0001D504"},
        {"a lone surrogate in a box goes in as the box holds it", u"AB",
         boxes({{'A', std::u16string_view(u"\xD835", 1)}}), std::u16string{char16_t(0xD835), u'B'}},
        {"empty cipher text", u"", boxes({{'A', u"x"}}), u""},
    };
    // The row's name is the failure message, and EXPECT lets the remaining rows run after a
    // mismatch.
    for (const Row& row : rows)
        EXPECT_EQ(manualSubstitution(row.cipher, row.boxes), row.plain) << row.name;
}

TEST(ManualSubstitution, ClearingABoxRestoresTheCipherLetter) {
    const std::u16string cipher = u"XLI UYMGO FVSAR JSB.";
    MappingBoxes b = boxes({{'X', u"t"}, {'L', u"h"}, {'I', u"e"}});
    EXPECT_EQ(manualSubstitution(cipher, b), u"the UYMGO FVSAR JSB.");
    // Emptying the box brings back an upper-case L in tLe. This works because each call starts
    // from the unchanged cipher text, not from the previous result.
    b[static_cast<std::size_t>('L' - 'A')] = u"";
    EXPECT_EQ(manualSubstitution(cipher, b), u"tLe UYMGO FVSAR JSB.");
}
