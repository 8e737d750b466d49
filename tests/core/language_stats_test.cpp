// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/fitness.h"
#include "core/language/language_guess.h"
#include "core/language/language_stats.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

using namespace ciphendo::language;
using namespace ciphendo::passages;

namespace {

// Checks the language tables themselves, then the guesses built on them. The tables must be found
// by code or name, sum to about one and agree with their own index of coincidence. After that,
// passages must fit their own language better than a shuffled copy does, and must be recognised
// both as plain text and after a Caesar shift. Short and empty input is tested separately, since
// one guesser returns nothing there and the others still return a full ranking.
struct Passage {
    const char* code;
    std::u16string_view text;
};

const Passage kPassages[] = {{"en", kEnglishPassage},
                             {"de", kGermanPassage},
                             {"fr", kFrenchPassage},
                             {"es", kSpanishPassage}};

double probabilityMass(std::span<const float> logs) {
    double mass = 0;
    for (float l : logs)
        mass += std::pow(10.0, l);
    return mass;
}

} // namespace

TEST(LanguageStats, EveryLanguageLoadsAndIsFoundByCodeOrName) {
    ASSERT_EQ(languages().size(), 4u);
    // Compares addresses: both calls must return the same object, not equal copies.
    EXPECT_EQ(&english(), findLanguage("en"));
    EXPECT_EQ(findLanguage("EN"), findLanguage("english"));
    EXPECT_EQ(findLanguage("German")->code(), "de");
    EXPECT_EQ(findLanguage("fr")->name(), "French");
    EXPECT_EQ(findLanguage("Spanish")->code(), "es");
    // Unknown and empty names give null instead of falling back to a default language.
    EXPECT_EQ(findLanguage("xx"), nullptr);
    EXPECT_EQ(findLanguage(""), nullptr);
}

TEST(LanguageStats, TablesSumToOne) {
    for (const LanguageStats& stats : languages()) {
        SCOPED_TRACE(std::string(stats.name()));
        const auto& f = stats.letterFrequencies();
        EXPECT_NEAR(std::accumulate(f.begin(), f.end(), 0.0), 1.0, 1e-4);
        // The index of coincidence is the chance of two equal letters: about the sum of the
        // squared frequencies for a corpus of millions of letters.
        const double squares = std::inner_product(f.begin(), f.end(), f.begin(), 0.0);
        EXPECT_NEAR(stats.indexOfCoincidence(), squares, 1e-3);
        // Evenly spread letters would give 1/26, about 0.038, so this bound separates a real
        // language from a flat table.
        EXPECT_GT(stats.indexOfCoincidence(), 0.055);
        EXPECT_GT(stats.corpusLetters(), 1'000'000u);
        // Quantised to 90 levels, the n-gram probabilities keep their mass within a few
        // per cent (the floor of unseen n-grams adds a little).
        EXPECT_NEAR(probabilityMass(stats.bigrams()), 1.0, 0.05);
        EXPECT_NEAR(probabilityMass(stats.trigrams()), 1.0, 0.08);
        EXPECT_NEAR(probabilityMass(stats.quadgrams()), 1.0, 0.1);
        EXPECT_GT(stats.ownQuadgramMean(), stats.randomQuadgramMean() + 2);
    }
    // The commonest letters are where every reference puts them.
    const auto& en = english().letterFrequencies();
    // The distance from begin() is the letter's index, so E is 4.
    EXPECT_EQ(std::max_element(en.begin(), en.end()) - en.begin(), 'E' - 'A');
    // A quadgram's index reads its letters as base-26 digits, first letter highest: T, I, O, N are
    // 19, 8, 14, 13, which gives 339729.
    EXPECT_GT(english().quadgramLog10(((19 * 26 + 8) * 26 + 14) * 26 + 13),   // TION
              english().quadgramLog10(((16 * 26 + 16) * 26 + 16) * 26 + 16)); // QQQQ
}

TEST(LanguageStats, OwnTextFitsBetterThanShuffledAndIsGuessed) {
    std::mt19937 random(7);
    for (const Passage& passage : kPassages) {
        SCOPED_TRACE(passage.code);
        const LanguageStats& stats = *findLanguage(passage.code);
        const Letters letters = letterIndices(passage.text);
        // Shuffles a copy, because the original order is still needed for the comparison and the
        // guess.
        Letters shuffled = letters;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // Shuffling keeps the letter frequencies but breaks every word.
        EXPECT_GT(fitness(stats, letters), 0.7);
        EXPECT_LT(fitness(stats, shuffled), fitness(stats, letters) - 0.25);
        const auto guesses = guessLanguage(letters);
        // Fatal, since the lines below read the first two entries.
        ASSERT_EQ(guesses.size(), 4u);
        EXPECT_EQ(guesses.front().language, &stats);
        EXPECT_GE(guesses[0].score, guesses[1].score);
    }
}

TEST(LanguageStats, ShortTextsAreNotGuessedButStillRankedUnderSubstitution) {
    // The phrase has only 14 letters, and the guesser answers with an empty list instead of a weak
    // guess.
    EXPECT_TRUE(guessLanguage(letterIndices(u"Too short to tell")).empty());
    EXPECT_EQ(fitness(english(), letterIndices(u"abc")), 0.0);
    // Callers take the front of this ranking as their default language; it is never empty.
    for (std::u16string_view text : {u"", u"x", u"Too short to tell"}) {
        const auto guesses = guessLanguageUnderSubstitution(letterIndices(text));
        ASSERT_EQ(guesses.size(), languages().size());
    }
    // With no letters at all nothing favours any language, and English has to come first.
    EXPECT_EQ(guessLanguageUnderSubstitution({}).front().language, &english());
    EXPECT_EQ(guessLanguageFromLetterCounts({}).front().language, &english());
    EXPECT_EQ(guessLanguageFromLetterCounts({}).size(), languages().size());
}

TEST(LanguageStats, PlainAndCaesarShiftedTextsAreToldUnderSubstitution) {
    for (const Passage& passage : kPassages) {
        SCOPED_TRACE(passage.code);
        const Letters letters = letterIndices(passage.text);
        // Shift 0 leaves the text plain, and 25 is the largest shift that changes it. A shift only
        // renames the letters, so the guess cannot rely on which letter is common, only on the
        // pattern that survives renaming.
        for (std::uint8_t shift : {0, 3, 25}) {
            Letters shifted = letters;
            for (std::uint8_t& x : shifted)
                x = static_cast<std::uint8_t>((x + shift) % 26);
            EXPECT_EQ(guessLanguageUnderSubstitution(shifted).front().language,
                      findLanguage(passage.code))
                << int{shift};
        }
    }
}
