// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/manual_board.h"

#include <gtest/gtest.h>

using namespace ciphendo::analysis;

namespace {

MappingBoxes boardOf(std::initializer_list<std::pair<char, std::u16string_view>> guesses) {
    MappingBoxes boxes;
    for (const auto& [cipher, text] : guesses)
        boxes[static_cast<std::size_t>(cipher - 'A')] = text;
    return boxes;
}

TEST(ManualBoard, GuessesDuplicatesAndKeys) {
    // Q guesses e, W guesses E too (either case), Z a digit, which guesses nothing.
    const MappingBoxes boxes = boardOf({{'Q', u"e"}, {'W', u"Ex"}, {'R', u"t"}, {'Z', u"7"}});
    const auto duplicates = duplicateGuesses(boxes);
    EXPECT_TRUE(duplicates['Q' - 'A']);
    EXPECT_TRUE(duplicates['W' - 'A']);
    EXPECT_FALSE(duplicates['R' - 'A']);
    EXPECT_FALSE(duplicates['Z' - 'A']);

    EXPECT_EQ(partialKeyFromBoard(boxes), u"....Q..............R......");
    // The unguessed plain letters take the unused cipher letters in order (W among them,
    // since e kept Q).
    EXPECT_EQ(keyFromBoard(boxes), u"ABCDQEFGHIJKLMNOPSTRUVWXYZ");
}

TEST(ManualBoard, KeyAndBoardRoundTrip) {
    const std::u16string key = u"QWERTYUIOPASDFGHJKLZXCVBNM";
    const auto boxes = boardFromKey(key);
    EXPECT_EQ(boxes['Q' - 'A'], u"a");
    EXPECT_EQ(boxes['M' - 'A'], u"z");
    MappingBoxes views;
    for (std::size_t i = 0; i < 26; ++i)
        views[i] = boxes[i];
    EXPECT_EQ(keyFromBoard(views), key);
    EXPECT_EQ(keyFromBoard(MappingBoxes{}), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

} // namespace
