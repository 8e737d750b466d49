// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/manual_board.h"

#include "core/ciphers/caesar.h"
#include "core/ciphers/substitution.h"
#include "core/language/fitness.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ciphendo;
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

// A plain letter in two boxes is found at its second box, named by its first two boxes;
// only the first character of a box guesses, and only a letter does.
TEST(ManualBoard, SameGuessInTwoBoxes) {
    struct Row {
        const char* name;
        MappingBoxes boxes;
        std::optional<SameGuess> same;
    };
    const Row rows[] = {
        {"none", boardOf({{'A', u"e"}, {'B', u"t"}}), std::nullopt},
        {"empty board", MappingBoxes{}, std::nullopt},
        {"either case", boardOf({{'Q', u"e"}, {'W', u"E"}}), SameGuess{4, 'Q' - 'A', 'W' - 'A'}},
        {"first clash by its second box",
         boardOf({{'A', u"y"}, {'B', u"x"}, {'C', u"x"}, {'D', u"y"}}), SameGuess{'x' - 'a', 1, 2}},
        {"three boxes", boardOf({{'K', u"s"}, {'M', u"s"}, {'P', u"s"}}),
         SameGuess{'s' - 'a', 'K' - 'A', 'M' - 'A'}},
        {"only the first character", boardOf({{'A', u"ab"}, {'B', u"b"}}), std::nullopt},
        {"non-letters guess nothing", boardOf({{'Y', u"7"}, {'Z', u"7"}, {'X', u" e"}}),
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto same = firstSameGuess(row.boxes);
        ASSERT_EQ(same.has_value(), row.same.has_value());
        if (same) {
            EXPECT_EQ(same->plainLetter, row.same->plainLetter);
            EXPECT_EQ(same->firstCipherLetter, row.same->firstCipherLetter);
            EXPECT_EQ(same->secondCipherLetter, row.same->secondCipherLetter);
        }
        EXPECT_EQ(keyRefusal(row.boxes).has_value(), row.same.has_value());
    }
}

// "Solve the rest" and "Use as key" refuse a clash, naming it, before anything is searched;
// a board guessed in every box leaves nothing to solve but still makes a key.
TEST(ManualBoard, InconsistentBoardsAreRefusedFirst) {
    const MappingBoxes clash = boardOf({{'Q', u"e"}, {'W', u"e"}, {'R', u"t"}});
    const auto refusal = solveRestRefusal(clash);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->english(), u"The boxes of Q and W both hold the guess e, but only one "
                                  u"cipher letter can stand for e. Change one of them first.");
    EXPECT_EQ(keyRefusal(clash)->english(), refusal->english());
    // The refusal comes before the solver, which would also refuse a text this short.
    const auto solved = solveRestOfBoard(u"QWR", clash, nullptr);
    EXPECT_EQ(solved.status, breaking::SolveStatus::Refused);
    EXPECT_EQ(solved.message.english(), refusal->english());

    const auto full = boardFromKey(u"QWERTYUIOPASDFGHJKLZXCVBNM");
    MappingBoxes views;
    for (std::size_t i = 0; i < 26; ++i)
        views[i] = full[i];
    EXPECT_TRUE(solveRestRefusal(views).has_value());
    EXPECT_FALSE(keyRefusal(views).has_value());
    EXPECT_FALSE(solveRestRefusal(boardOf({{'Q', u"e"}, {'R', u"t"}})).has_value());
}

// The board compares with the chosen language, or with the one the text most likely hides;
// "Solve the rest" reads the text as the chosen language, keeps the guesses and fills only
// the boxes without one.
TEST(ManualBoard, ReferenceLanguageAndSolvingTheRest) {
    const std::pair<std::u16string_view, const char*> passages[] = {
        {passages::kEnglishPassage, "en"},
        {passages::kGermanPassage, "de"},
        {passages::kFrenchPassage, "fr"},
        {passages::kSpanishPassage, "es"}};
    for (const auto& [plain, code] : passages) {
        SCOPED_TRACE(code);
        const std::u16string cipher = ciphers::encryptCaesar(plain, u"11", true).text();
        EXPECT_EQ(boardReferenceLanguage(cipher, nullptr).code(), code);
        const language::LanguageStats* chosen = language::findLanguage("de");
        EXPECT_EQ(&boardReferenceLanguage(cipher, chosen), chosen);
    }

    const std::u16string key = u"QWERTYUIOPASDFGHJKLZXCVBNM"; // e -> T, t -> Z
    const std::u16string cipher =
        ciphers::encryptSubstitution(passages::kEnglishPassage, key, true).text();
    // A wrong guess in a box that is not a letter is no guess: the solver fills it.
    const MappingBoxes boxes = boardOf({{'T', u"e"}, {'Z', u"t"}, {'Q', u"?"}});
    const auto english = solveRestOfBoard(cipher, boxes, &language::english());
    ASSERT_TRUE(english.readsAsLanguage());
    EXPECT_EQ(english.best().language, &language::english());
    EXPECT_EQ(language::letterIndices(english.best().plainText),
              language::letterIndices(passages::kEnglishPassage));
    const auto filled = boxesFromSolution(boxes, english.best().key);
    EXPECT_FALSE(filled['T' - 'A'].has_value());
    EXPECT_FALSE(filled['Z' - 'A'].has_value());
    EXPECT_EQ(filled['Q' - 'A'], u"a");
    EXPECT_EQ(filled['I' - 'A'], u"h");

    // Read as German, the same text gets the best German key the solver finds, another one.
    const language::LanguageStats* german = language::findLanguage("de");
    const auto asGerman = solveRestOfBoard(cipher, boxes, german);
    if (asGerman.solved()) {
        EXPECT_EQ(asGerman.best().language, german);
        EXPECT_NE(asGerman.best().key, english.best().key);
    }
}

} // namespace
