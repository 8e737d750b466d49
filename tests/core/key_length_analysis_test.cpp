// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/index_of_coincidence.h"
#include "core/analysis/kasiski.h"
#include "core/analysis/key_lengths.h"
#include "core/ciphers/vigenere.h"
#include "core/language/fitness.h"
#include "support/public_domain_passages.h"

#include <gtest/gtest.h>

using namespace ciphendo;
using namespace ciphendo::analysis;

TEST(IndexOfCoincidence, SmallCounts) {
    struct Row {
        std::u16string_view text;
        double ioc;
    };
    // The index is the sum of n(n - 1) over the letters, divided by N(N - 1). For "aabb" that is
    // (2 + 2) / (4 * 3); "A-a, b!" keeps A, A and B, giving 2 / (3 * 2). Texts of fewer than two
    // letters have no pairs and give 0.
    for (const Row& row : {Row{u"", 0}, Row{u"A", 0}, Row{u"AAAA", 1}, Row{u"ABCD", 0},
                           Row{u"aabb", 4.0 / 12}, Row{u"A-a, b!", 2.0 / 6}}) {
        SCOPED_TRACE(std::string(row.text.begin(), row.text.end()));
        EXPECT_DOUBLE_EQ(indexOfCoincidence(language::letterIndices(row.text)), row.ioc);
    }
    // Letters go to the columns in turn: ABAB in two columns is AA and BB.
    const auto columns = columnIndexOfCoincidence(language::letterIndices(u"ABABA"), 2);
    // The fifth letter of ABABA falls into the first column again, so the columns are AAA and BB,
    // of unequal length but each with index 1.
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_DOUBLE_EQ(columns[0], 1.0);
    EXPECT_DOUBLE_EQ(columns[1], 1.0);
    EXPECT_DOUBLE_EQ(meanColumnIndexOfCoincidence(language::letterIndices(u"ABABA"), 2), 1.0);
}

TEST(IndexOfCoincidence, VigenereKeyLengthIsFound) {
    // The key has seven letters. Every seventh letter is shifted alike, so a column of the right
    // width keeps the uneven letter counts of the plain text, while the whole text looks flatter.
    const std::u16string cipher =
        ciphers::encryptVigenere(passages::kEnglishPassage, u"LIBERTY", false).text();
    const language::Letters letters = language::letterIndices(cipher);
    const double plainIndex =
        indexOfCoincidence(language::letterIndices(passages::kEnglishPassage));
    EXPECT_GT(plainIndex, 0.055);
    EXPECT_LT(indexOfCoincidence(letters), 0.05);
    EXPECT_GT(meanColumnIndexOfCoincidence(letters, 7), 0.055);
    // This estimate comes from the overall index alone and is only rough, hence the wide range
    // around 7.
    const double friedman = friedmanKeyLength(indexOfCoincidence(letters), language::english());
    EXPECT_GT(friedman, 3);
    EXPECT_LT(friedman, 20);

    const auto ranked =
        rankKeyLengths(letters, language::english(), maxKeyLengthFor(letters.size()));
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().keyLength, 7u);
    // Its multiples explain the columns as well, yet rank behind it.
    const auto at14 = std::find_if(ranked.begin(), ranked.end(),
                                   [](const KeyLengthCandidate& c) { return c.keyLength == 14; });
    // The candidate for 14 has to be in the list before its score can be read.
    ASSERT_NE(at14, ranked.end());
    EXPECT_LT(at14->score, ranked.front().score);
    // Five letters are too few to rank any length, and the answer is an empty list.
    EXPECT_TRUE(rankKeyLengths(language::letterIndices(u"short"), language::english(), 5).empty());
}

TEST(Kasiski, RepeatsDistancesAndFactors) {
    // ABC at 0, 6 and 12; XYZAB... the only other repeat.
    const auto letters = language::letterIndices(u"ABCXYZABCQQRABCXYZ");
    // The longest key length considered is 6, so the factors run from 2 to 6, which makes the five
    // entries checked below.
    const KasiskiResult r = kasiski(letters, 6);
    ASSERT_FALSE(r.repeats.empty());
    // The longest repeat first: ABCXYZ at 0 and 12.
    EXPECT_EQ(r.repeats.front().sequence, u"ABCXYZ");
    EXPECT_EQ(r.repeats.front().positions, (std::vector<std::size_t>{0, 12}));
    EXPECT_EQ(r.repeats.front().distances, (std::vector<std::size_t>{12}));
    // Every distance (12, and 6 for ABC) is divisible by 2, 3 and 6.
    ASSERT_EQ(r.factors.size(), 5u);
    // The best factor comes first and divides every distance.
    EXPECT_EQ(r.factors.front().distances, r.totalDistances);
    for (const KasiskiFactor& f : r.factors) {
        // 4 divides 12 but not 6, and 5 divides neither, so both must explain fewer distances than
        // the total.
        if (f.keyLength == 4 || f.keyLength == 5) {
            EXPECT_LT(f.distances, r.totalDistances);
        }
    }
    // Only AB occurs twice here, and two letters are too short to count as a repeat.
    EXPECT_TRUE(kasiski(language::letterIndices(u"ABCAB"), 6).repeats.empty());
}

TEST(Autocorrelation, PeaksAtTheKeyLength) {
    // The key has five letters. At a shift that is a multiple of 5, both letters compared were
    // enciphered with the same key letter, so equal plain letters still match.
    const std::u16string cipher =
        ciphers::encryptVigenere(passages::kEnglishPassage, u"SEVEN", false).text();
    const auto rates = letterAutocorrelation(language::letterIndices(cipher), 30);
    const auto peaks = autocorrelationPeaks(rates);
    ASSERT_FALSE(peaks.empty());
    // Any multiple of 5 may be the highest peak, so only divisibility is checked.
    EXPECT_EQ(peaks.front() % 5, 0u);
}
