// SPDX-License-Identifier: GPL-3.0-or-later
// Encrypting then decrypting random texts, and the equalities between ciphers.
#include "core/ciphers/autokey.h"
#include "core/ciphers/caesar.h"
#include "core/ciphers/columnar.h"
#include "core/ciphers/substitution.h"
#include "core/ciphers/vigenere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace ciphendo::ciphers;

namespace {

// Source of repeatable test input. Each call draws from the one generator, so the texts depend on
// the seed and on the order of calls: adding or moving a call changes all later input of that
// test.
class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : m_rng(seed) {}

    // Mixed case, digits, punctuation, both line breaks, accented and Greek letters and a
    // character beyond U+FFFF (two code units, kept together).
    std::u16string text(std::size_t units) {
        static const std::u16string pieces[] = {u"a", u"z", u"Q", u"M", u"e",  u"T", u"x",    u"B",
                                                u" ", u",", u".", u"!", u"7",  u"0", u"\r\n", u"\n",
                                                u"é", u"ß", u"Ω", u"λ", u"\t", u"😀"};
        std::u16string out;
        // Pieces are added whole, so the result can be one unit longer than asked when the last
        // piece is a line break pair or the two-unit character. A size of 0 gives an empty text.
        while (out.size() < units)
            out += pieces[m_rng() % std::size(pieces)];
        return out;
    }
    // Letters, mixed case, with blanks and digits the key cleaning must ignore.
    std::u16string key(std::size_t letters) {
        std::u16string out;
        for (std::size_t i = 0; i < letters; ++i) {
            const char16_t base = m_rng() % 2 ? u'a' : u'A';
            out.push_back(static_cast<char16_t>(base + m_rng() % 26));
            // About one letter in four is followed by this filler, so the string may be longer
            // than the count asked for, but its number of letters is exact.
            if (m_rng() % 4 == 0)
                out += u" 3-";
        }
        return out;
    }
    std::u16string alphabetKey() {
        std::u16string key = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // Shuffling keeps every letter exactly once, which makes the substitution reversible.
        std::shuffle(key.begin(), key.end(), m_rng);
        return key;
    }
    // Gives 0 to n - 1, so n must not be 0. Callers add 1 where an empty key would not do.
    std::size_t below(std::size_t n) { return m_rng() % n; }

private:
    std::mt19937 m_rng;
};

// The grouped upper-case letters of a text, the form every letters-only result takes;
// Caesar with shift 0 builds it independently of the ciphers under test.
std::u16string groupedLetters(std::u16string_view text) {
    return encryptCaesar(text, u"0", false).text();
}

std::u16string upperLettersOnly(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            out.push_back(c >= u'a' ? static_cast<char16_t>(c - 32) : c);
    return out;
}

constexpr int kTrials = 150;

TEST(CipherRoundTrip, Substitution) {
    RandomTexts random(1);
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::u16string plain = random.text(random.below(60));
        const std::u16string key = random.alphabetKey();
        for (bool preserve : {false, true}) {
            const auto cipher = encryptSubstitution(plain, key, preserve);
            // Substitution decrypts to bare capitals without grouping in either mode. Passing the
            // opposite of the encryption mode shows that the check box has no effect on the way
            // back.
            EXPECT_EQ(decryptSubstitution(cipher.text(), key, !preserve).text(),
                      upperLettersOnly(plain));
        }
    }
}

TEST(CipherRoundTrip, Vigenere) {
    RandomTexts random(2);
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::u16string plain = random.text(random.below(60));
        const std::u16string key = random.key(1 + random.below(8));
        const auto kept = encryptVigenere(plain, key, true);
        EXPECT_EQ(decryptVigenere(kept.text(), key, true).text(), plain);
        // Only letters advance the key, so a letters-only cipher text decrypts in either mode.
        const auto letters = encryptVigenere(plain, key, false);
        // Grouping the letters of the preserved cipher text must give the letters-only cipher
        // text, which holds only if both modes use the same key letter for each text letter.
        EXPECT_EQ(letters.text(), groupedLetters(kept.text()));
        EXPECT_EQ(decryptVigenere(letters.text(), key, false).text(), groupedLetters(plain));
        EXPECT_EQ(decryptVigenere(letters.text(), key, true).text(), groupedLetters(plain));
    }
}

TEST(CipherRoundTrip, ColumnarGivesTheTextBackFollowedByItsPadding) {
    RandomTexts random(3);
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::u16string plain = random.text(random.below(60));
        const std::u16string key = random.key(1 + random.below(8));
        for (bool preserve : {false, true}) {
            PaddingGenerator padding(static_cast<std::uint32_t>(trial));
            // The copy must be taken before encrypting, because encryption draws letters from the
            // original. The copy then yields the same padding for the expected text.
            PaddingGenerator samePadding = padding;
            const auto cipher = encryptColumnar(plain, key, preserve, padding);
            const std::u16string text = preserve ? plain : upperLettersOnly(plain);
            // The grid has one column per key letter, so the digits and dashes mixed into the key
            // must not be counted. The key has at least one letter, which keeps the division below
            // valid.
            const std::size_t width = upperLettersOnly(key).size();
            // Cells needed to fill the last row. With width 5, 13 units need 2 and 15 need none;
            // the outer remainder turns 5 - 0 into 0. Preserved text is counted in code units,
            // line breaks included.
            const std::size_t padded = (width - text.size() % width) % width;
            EXPECT_EQ(decryptColumnar(cipher.text(), key, preserve).text(),
                      text + samePadding.letters(padded));
        }
    }
}

TEST(CipherRoundTrip, Autokey) {
    RandomTexts random(4);
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::u16string plain = random.text(random.below(60));
        const std::u16string key = random.key(1 + random.below(8));
        const auto cipher = encryptAutokey(plain, key, false);
        // The key stream continues with plain letters, so decryption must recover them in order to
        // go on; one wrong letter would spoil later ones too.
        EXPECT_EQ(decryptAutokey(cipher.text(), key, false).text(), groupedLetters(plain));
    }
}

TEST(CipherEquality, VigenereWithOneLetterKeyIsCaesar) {
    RandomTexts random(5);
    for (int index = 0; index < 26; ++index) {
        const std::u16string plain = random.text(50);
        const std::u16string letter(1, static_cast<char16_t>((index % 2 ? u'a' : u'A') + index));
        // The tens digit is repeated once or zero times, so 7 gives "7" and 17 gives "17". The
        // letter's case alternates, which checks that the case of the key does not matter.
        const std::u16string number = std::u16string(index >= 10 ? 1 : 0, u'0' + index / 10) +
                                      std::u16string(1, u'0' + index % 10);
        for (bool preserve : {false, true})
            EXPECT_EQ(encryptVigenere(plain, letter, preserve).text(),
                      encryptCaesar(plain, number, preserve).text());
    }
}

TEST(CipherEquality, AutokeyWithLongKeyIsLettersOnlyVigenere) {
    RandomTexts random(6);
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::u16string plain = random.text(random.below(40));
        // With at least as many key letters as text letters, Autokey never gets to the plain
        // letters that would extend its key. If the text has no letters the key may be empty, and
        // both ciphers must still agree.
        const std::u16string key = random.key(upperLettersOnly(plain).size() + random.below(3));
        EXPECT_EQ(encryptAutokey(plain, key, false).text(),
                  encryptVigenere(plain, key, false).text());
    }
}

} // namespace
