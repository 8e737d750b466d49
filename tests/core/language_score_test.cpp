// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/fitness.h"
#include "core/language/language_guess.h"
#include "core/language/language_score.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace ciphendo::language;
using namespace ciphendo::passages;

namespace {

// Scores passages in four languages against every language's tables and expects each passage to
// fit its own language best. Random letters then show that the score drops further as a text gets
// longer. The last test checks the spread behind the score and that scoring a ready quadgram sum
// agrees with scoring the letters.
struct Passage {
    const char* code;
    std::u16string_view text;
};

const Passage kPassages[] = {{"en", kEnglishPassage},
                             {"de", kGermanPassage},
                             {"fr", kFrenchPassage},
                             {"es", kSpanishPassage}};

// Draws indices 0 to 25 and advances the caller's generator, so successive calls give different
// letters while a fixed seed keeps the run repeatable.
Letters randomLetters(std::mt19937& random, std::size_t n) {
    Letters out(n);
    for (std::uint8_t& x : out)
        x = static_cast<std::uint8_t>(random() % 26);
    return out;
}

} // namespace

TEST(LanguageScore, OwnTextIsNearZeroAndBeatsEveryOtherLanguage) {
    for (const Passage& passage : kPassages) {
        SCOPED_TRACE(passage.code);
        const LanguageStats& own = *findLanguage(passage.code);
        const Letters letters = letterIndices(passage.text);
        const double score = languageScore(own, letters);
        // Prose of a genre the tables do not hold: within a few spreads of typical.
        EXPECT_GT(score, -3);
        EXPECT_LT(score, 3);
        for (const LanguageStats& other : languages()) {
            // Languages are told apart by address, which works because findLanguage returns a
            // pointer into the same set that languages() lists.
            if (&other != &own) {
                EXPECT_LT(languageScore(other, letters), score - 1) << other.name();
            }
        }
        const auto ranked = scoreLanguages(letters);
        ASSERT_EQ(ranked.size(), languages().size());
        EXPECT_EQ(ranked.front().language, &own);
        // Exact equality of doubles is intended: the ranking has to carry the very score computed
        // above.
        EXPECT_EQ(ranked.front().score, score);
        EXPECT_EQ(guessLanguage(letters).front().score, score);
    }
}

TEST(LanguageScore, RandomLettersFallFurtherBelowAsTheTextGrows) {
    std::mt19937 random(11);
    for (const LanguageStats& stats : languages()) {
        SCOPED_TRACE(std::string(stats.name()));
        const double at100 = languageScore(stats, randomLetters(random, 100));
        const double at400 = languageScore(stats, randomLetters(random, 400));
        EXPECT_LT(at100, -8);
        EXPECT_LT(at400, at100);
    }
}

TEST(LanguageScore, SpreadShrinksWithLengthAndScoreOfSumAgrees) {
    for (const LanguageStats& stats : languages()) {
        SCOPED_TRACE(std::string(stats.name()));
        // The starting value for 4 letters must exceed the spread at 10; the lengths below must
        // stay in ascending order for the comparison to hold.
        double previous = stats.quadgramSpread(4);
        for (std::size_t n : {10u, 25u, 60u, 100u, 333u, 1600u, 5000u, 100000u}) {
            const double spread = stats.quadgramSpread(n);
            EXPECT_GT(spread, 0);
            EXPECT_LT(spread, previous) << n;
            previous = spread;
        }
        EXPECT_GT(stats.typicalQuadgramMean(), stats.randomQuadgramMean());
    }
    const Letters letters = letterIndices(kEnglishPassage);
    // A text of n letters holds n - 3 overlapping quadgrams, so 10 letters would give 7.
    EXPECT_DOUBLE_EQ(
        languageScoreOfSum(english(), quadgramLogSum(english(), letters), letters.size() - 3),
        languageScore(english(), letters));
    // Three letters hold no quadgram, so there is no mean to score and the result is infinite.
    EXPECT_TRUE(std::isinf(languageScore(english(), letterIndices(u"abc"))));
    EXPECT_TRUE(std::isinf(languageScoreOfSum(english(), 0, 0)));
}
