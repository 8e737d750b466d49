// SPDX-License-Identifier: GPL-3.0-or-later
// The working of every cipher against the cipher itself: over random texts, keys and both
// modes, the steps' output code units, put where the steps say, give the cipher's result.
#include "core/ciphers/cipher_trace.h"
#include "core/ciphers/columnar.h"
#include "core/text/text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace ciphendo;
using namespace ciphendo::ciphers;

namespace {

std::u16string randomText(std::mt19937& rng, std::size_t size) {
    static const std::u16string_view kUnits = u"aAzZ ,.\n\u00e9-1bqXk";
    std::u16string t;
    for (std::size_t i = 0; i < size; ++i)
        t.push_back(rng() % 3 == 0 ? kUnits[rng() % kUnits.size()]
                                   : static_cast<char16_t>(u'a' + rng() % 26));
    return t;
}

std::u16string randomKey(std::mt19937& rng, Cipher cipher) {
    if (cipher == Cipher::Caesar)
        return std::u16string(1, static_cast<char16_t>(u'0' + rng() % 10)) + u"7";
    if (cipher == Cipher::Substitution) {
        std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::shuffle(alphabet.begin(), alphabet.end(), rng);
        return alphabet;
    }
    std::u16string key;
    for (std::size_t i = 0, n = 1 + rng() % 7; i < n; ++i)
        key.push_back(static_cast<char16_t>((rng() % 2 ? u'a' : u'A') + rng() % 26));
    return key;
}

// The output the steps spell: each step's code unit at its place; the cipher's own blanks
// (grouping, columnar padding on decryption) fill the rest.
std::u16string spelled(const CipherTrace& t) {
    std::u16string out = t.output;
    for (const TraceStep& s : t.steps)
        if (s.outputIndex < out.size())
            out[s.outputIndex] = s.output;
    return out;
}

} // namespace

TEST(CipherTrace, StepsSpellTheCiphersResult) {
    std::mt19937 rng(3);
    for (Cipher cipher : {Cipher::Caesar, Cipher::Substitution, Cipher::Vigenere, Cipher::Columnar,
                          Cipher::Autokey})
        for (int round = 0; round < 60; ++round)
            for (bool decrypt : {false, true})
                for (bool preserve : {false, true}) {
                    const std::u16string text = randomText(rng, rng() % 40);
                    const std::u16string key = randomKey(rng, cipher);
                    const std::uint32_t seed = rng();
                    PaddingGenerator forTrace(seed), forCipher(seed);
                    const CipherTrace t =
                        traceCipher(cipher, decrypt, text, key, preserve, 1000, &forTrace);
                    const CipherInfo* info = findCipher(cipher);
                    const TextResult expected =
                        cipher == Cipher::Columnar && !decrypt
                            ? encryptColumnar(text, key, preserve, forCipher)
                            : (decrypt ? info->decrypt : info->encrypt)(text, key, preserve);
                    SCOPED_TRACE(testing::Message()
                                 << "cipher " << static_cast<int>(cipher) << " decrypt " << decrypt
                                 << " preserve " << preserve << " round " << round);
                    ASSERT_EQ(t.refusal.has_value(), expected.refused());
                    if (expected.refused())
                        continue;
                    EXPECT_EQ(t.output, expected.text());
                    EXPECT_EQ(spelled(t), expected.text());
                    EXPECT_EQ(t.steps.size(), t.totalSteps);
                    // A step reads the code unit its input index names.
                    for (const TraceStep& s : t.steps) {
                        if (s.inputIndex != kNoPosition && cipher != Cipher::Columnar) {
                            EXPECT_EQ(text[s.inputIndex], s.input);
                        }
                    }
                }
}

// The unpadded form: no padding, one step per unit, each read from where its input index says.
TEST(CipherTrace, UnpaddedColumnarStepsSpellItsResult) {
    std::mt19937 rng(5);
    for (int round = 0; round < 80; ++round)
        for (bool decrypt : {false, true})
            for (bool preserve : {false, true}) {
                const std::u16string text = randomText(rng, rng() % 40);
                const std::u16string key = randomKey(rng, Cipher::Columnar);
                const CipherTrace t = traceCipher(Cipher::Columnar, decrypt, text, key, preserve,
                                                  1000, nullptr, true);
                const TextResult expected =
                    (decrypt ? decryptColumnarUnpadded : encryptColumnarUnpadded)(text, key,
                                                                                  preserve);
                SCOPED_TRACE(testing::Message() << "decrypt " << decrypt << " preserve " << preserve
                                                << " round " << round);
                ASSERT_FALSE(expected.refused());
                EXPECT_EQ(t.output, expected.text());
                EXPECT_EQ(spelled(t), expected.text());
                EXPECT_EQ(t.steps.size(), expected.text().size());
                for (const TraceStep& s : t.steps)
                    EXPECT_EQ(text::upperAscii(text.substr(s.inputIndex, 1))[0],
                              text::upperAscii(std::u16string(1, s.input))[0]);
                // The grid holds each unit of the cipher text in the cell it is read from.
                if (decrypt && !preserve)
                    continue; // letters-only decryption strips its input first
                const std::u16string& columns = decrypt ? text : t.output;
                ASSERT_EQ(t.grid->columnCells.size(), columns.size());
                for (std::size_t q = 0; q < columns.size(); ++q)
                    EXPECT_EQ(t.grid->cells[t.grid->columnCells[q]], columns[q]);
            }
    const CipherTrace c =
        traceCipher(Cipher::Columnar, false, u"abcdefghij", u"DBCA", false, 100, nullptr, true);
    ASSERT_TRUE(c.grid.has_value());
    EXPECT_EQ(c.grid->cells, u"ABCDEFGHIJ  ");
    EXPECT_EQ(c.output, u"DHBFJCGAEI");
}

TEST(CipherTrace, KnownWorkings) {
    // Vigenère: only letters take a key letter.
    const CipherTrace v = traceCipher(Cipher::Vigenere, false, u"ab, c", u"KEY", true, 100);
    ASSERT_EQ(v.steps.size(), 3u);
    EXPECT_EQ(v.keyStream, u"KEY");
    EXPECT_EQ(v.steps[2].inputIndex, 4u);
    EXPECT_EQ(v.steps[2].output, u'a');
    EXPECT_EQ(v.steps[2].shift, 24);
    // Autokey: the primer, then the plain letters.
    const CipherTrace a = traceCipher(Cipher::Autokey, false, u"attack", u"QU", false, 100);
    EXPECT_EQ(a.keyStream, u"QUATTA");
    const CipherTrace ad = traceCipher(Cipher::Autokey, true, a.output, u"QU", false, 100);
    EXPECT_EQ(ad.keyStream, u"QUATTA");
    // Columnar: ten letters under a four-letter key, two padding cells marked.
    const CipherTrace c = traceCipher(Cipher::Columnar, false, u"abcdefghij", u"DBCA", false, 100);
    ASSERT_TRUE(c.grid.has_value());
    EXPECT_EQ(c.grid->height, 3u);
    EXPECT_EQ(c.grid->textCells, 10u);
    EXPECT_EQ(c.grid->cells, u"ABCDEFGHIJ??");
    EXPECT_EQ(c.grid->order, (std::vector<std::size_t>{3, 1, 2, 0}));
    EXPECT_EQ(c.output.substr(0, 3), u"DH?");
    // A refusal has no working; a long text shows its first steps and says how many.
    EXPECT_TRUE(traceCipher(Cipher::Substitution, false, u"abc", u"ABC", false, 10).refusal);
    const CipherTrace longText =
        traceCipher(Cipher::Caesar, false, std::u16string(5000, u'x'), u"3", false, 300);
    EXPECT_EQ(longText.steps.size(), 300u);
    EXPECT_EQ(longText.totalSteps, 5000u);
    EXPECT_TRUE(longText.truncated());
}
