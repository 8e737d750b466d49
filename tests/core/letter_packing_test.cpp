// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <gtest/gtest.h>

using namespace ciphendo::text;

namespace {

// Checks the packing helpers against plainer functions they must agree with: foldedOffset against
// isLetter and letterIndex over all 16-bit units, and packLetters with spreadIntoGroups against
// stripping and grouping.
TEST(LetterPacking, FoldedOffsetRecognisesExactlyTheLetters) {
    // The counter is wider than char16_t, which would wrap from 0xFFFF to 0 and never end the
    // loop.
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        const auto unit = static_cast<char16_t>(c);
        ASSERT_EQ(foldedOffset(unit) < 26, isLetter(unit)) << c;
        if (isLetter(unit)) {
            ASSERT_EQ(foldedOffset(unit), letterIndex(unit)) << c;
        }
    }
}

TEST(LetterPacking, PackThenSpreadIsStripAndGroup) {
    const std::u16string text = u"a@B[c`D{e\u00C1F\u0141g h\r\ni,J.k;L9m";
    for (std::size_t units = 0; units <= text.size(); ++units) {
        const std::u16string_view prefix = std::u16string_view(text).substr(0, units);
        std::u16string kept(units, u'\0');
        // The buffer has room for a prefix made only of letters; packLetters returns how many it
        // kept.
        kept.resize(packLetters(prefix, kept.data(), false));
        EXPECT_EQ(kept, stripToLetters(prefix));

        std::u16string grouped = groupingBuffer(units);
        spreadIntoGroups(grouped, packLetters(prefix, grouped.data(), true));
        GroupedOutput expected;
        for (char16_t c : keyLetters(prefix))
            expected.appendLetter(c);
        EXPECT_EQ(grouped, expected.take()) << units;
    }
}

} // namespace
