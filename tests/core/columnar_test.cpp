// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/columnar.h"

#include <gtest/gtest.h>

using namespace ciphendo::ciphers;

namespace {

TEST(PaddingGenerator, FollowsTheClassicCLibrarySequence) {
    // rand() of the classic C library from state 1 gives 41, 18467, 6334, 26500, 19169,
    // 15724, 11478, 29358, 26962, 24464; each modulo 26 picks a letter.
    PaddingGenerator generator;
    EXPECT_EQ(generator.letters(10), u"PHQGHUMEAY");
    EXPECT_EQ(generator.letters(0), u"");
}

TEST(Columnar, ColumnOrderKeepsEqualLettersLeftToRight) {
    EXPECT_EQ(columnOrder(u"ZEBRAS"), (std::vector<std::size_t>{4, 2, 1, 3, 5, 0}));
    EXPECT_EQ(columnOrder(u"BABA"), (std::vector<std::size_t>{1, 3, 0, 2}));
    EXPECT_EQ(columnOrder(u""), std::vector<std::size_t>{});
}

TEST(Columnar, Encryption) {
    struct Row {
        const char* what;
        std::u16string plain, key;
        bool preserve;
        std::u16string cipher;
    };
    // Every row starts a fresh generator: its padding letters are "PHQGH...".
    for (const Row& row : {
             Row{"classic example, three padding letters", u"WE ARE DISCOVERED", u"ZEBRAS", false,
                 u"EVHACDESEROPDEQWIR"},
             Row{"equal key letters read left to right", u"ABCDEF", u"BAB", false, u"BEADCF"},
             Row{"ten letters, four key letters: twelve out", u"abcdefghij", u"CODE", false,
                 u"AEICGPDHHBFJ"},
             Row{"one key letter, letters-only", u"Hello, World", u"k", false, u"HELLOWORLD"},
             Row{"one key letter, preserve", u"Hello, World", u"k", true, u"Hello, World"},
             Row{"preserve moves everything, pads in upper case", u"ab, c\nd", u"BA", true,
                 u"b \nPa,cd"},
             Row{"key cleaned like every key", u"ABCDEF", u"b-a 3b", false, u"BEADCF"},
             Row{"empty text: no grid, no padding", u"", u"KEY", true, u""},
             Row{"no letters, letters-only", u"12 ,.", u"KEY", false, u""},
         }) {
        PaddingGenerator padding;
        const auto result = encryptColumnar(row.plain, row.key, row.preserve, padding);
        ASSERT_FALSE(result.refused()) << row.what;
        EXPECT_EQ(result.text(), row.cipher) << row.what;
    }
}

TEST(Columnar, Decryption) {
    struct Row {
        const char* what;
        std::u16string cipher, key;
        bool preserve;
        std::u16string plain;
    };
    for (const Row& row : {
             Row{"gives the padding letters back", u"AEICGPDHHBFJ", u"CODE", false,
                 u"ABCDEFGHIJPH"},
             Row{"a multiple of the key length comes back exactly", u"AEBFCGDH", u"ABCD", false,
                 u"ABCDEFGH"},
             Row{"short text: blanks at the bottom of the last columns", u"abcdefghij", u"ABCD",
                 false, u"adgjbeh cfi "},
             Row{"blanks may fill the last column and reach the one before", u"abcde", u"ABCD",
                 true, u"ace bd  "},
             Row{"letters-only strips but keeps lower case", u"ab c-d", u"BA", false, u"cadb"},
             Row{"preserve uses every code unit", u"b \nPa,cd", u"BA", true, u"ab, c\ndP"},
             Row{"empty text", u"", u"KEY", false, u""},
         }) {
        const auto result = decryptColumnar(row.cipher, row.key, row.preserve);
        ASSERT_FALSE(result.refused()) << row.what;
        EXPECT_EQ(result.text(), row.plain) << row.what;
    }
}

// The unpadded form: the last row is short and the columns under its letters are read
// one longer.
TEST(Columnar, UnpaddedDecryption) {
    struct Row {
        const char* what;
        std::u16string cipher, key;
        bool preserve;
        std::u16string plain;
    };
    for (const Row& row : {
             Row{"the textbook example", u"EVLNACDTESEAROFODEECWIREE", u"ZEBRAS", false,
                 u"WEAREDISCOVEREDFLEEATONCE"},
             Row{"grouped letters-only text", u"EVLN ACDT ESEA ROFO DEEC WIRE E", u"zebras", false,
                 u"WEAREDISCOVEREDFLEEATONCE"},
             Row{"a multiple of the key length is the padded form", u"AEBFCGDH", u"ABCD", false,
                 u"ABCDEFGH"},
             // 10 units, 4 columns: positions 0 and 1 are long; ranks read D, C, B, A.
             Row{"long columns are the first positions, read in key order", u"dhcgbfjaei", u"DCBA",
                 true, u"abcdefghij"},
             Row{"repeated key letters read left to right", u"adfbecX", u"AAA", true, u"abcdeXf"},
             Row{"empty text", u"", u"KEY", false, u""},
         }) {
        const auto result = decryptColumnarUnpadded(row.cipher, row.key, row.preserve);
        ASSERT_FALSE(result.refused()) << row.what;
        EXPECT_EQ(result.text(), row.plain) << row.what;
    }
}

TEST(Columnar, UnpaddedEncryption) {
    EXPECT_EQ(encryptColumnarUnpadded(u"We are discovered, flee at once!", u"ZEBRAS", false).text(),
              u"EVLNACDTESEAROFODEECWIREE");
    EXPECT_EQ(encryptColumnarUnpadded(u"abcdefghij", u"DCBA", true).text(), u"dhcgbfjaei");
    EXPECT_EQ(encryptColumnarUnpadded(u"ab, c\nd", u"BA", true).text(), u"b \na,cd");
    EXPECT_EQ(encryptColumnarUnpadded(u"", u"KEY", false).text(), u"");
}

// The unpadded encryption is the inverse of the unpadded decryption for every width and
// every length around it (shorter than the key, one row, many rows with any short last
// row), in both modes, with keys of distinct and of repeated letters.
TEST(Columnar, UnpaddedEncryptionInvertsItsDecryption) {
    std::u16string text;
    for (int i = 0; i < 130; ++i)
        text.push_back(static_cast<char16_t>(i % 5 == 4   ? u','
                                             : i % 3 == 2 ? u'a' + (i * 7) % 26
                                                          : u'A' + (i * 11) % 26));
    for (std::size_t w = 1; w <= 40; ++w) {
        std::u16string key;
        for (std::size_t p = 0; p < w; ++p)
            key.push_back(static_cast<char16_t>(u'A' + (p * 5 + w) % (w % 2 == 0 ? 26 : 7)));
        for (std::size_t n = 0; n <= text.size(); n += (n < 3 * w ? 1 : 7)) {
            const std::u16string plain = text.substr(0, n);
            // Letters-only mode strips the text and upper-cases it.
            std::u16string letters;
            for (char16_t c : plain)
                if (c != u',')
                    letters.push_back(c >= u'a' ? static_cast<char16_t>(c - u'a' + u'A') : c);
            for (bool preserve : {false, true}) {
                const std::u16string& expected = preserve ? plain : letters;
                const std::u16string cipher = encryptColumnarUnpadded(plain, key, preserve).text();
                ASSERT_EQ(cipher.size(), expected.size()) << w << " " << n;
                ASSERT_EQ(decryptColumnarUnpadded(cipher, key, preserve).text(), expected)
                    << "width " << w << ", length " << n << ", preserve " << preserve;
            }
        }
    }
}

TEST(Columnar, NoKeyLetterIsRefusedInBothDirections) {
    const std::u16string message =
        u"Error, expected a key with at least one letter for a columnar transposition cipher.";
    for (bool preserve : {false, true})
        for (std::u16string_view text : {u"abc", u""}) {
            PaddingGenerator padding;
            for (const auto& result : {encryptColumnar(text, u" 1-2 ", preserve),
                                       encryptColumnar(text, u"", preserve, padding),
                                       decryptColumnar(text, u"", preserve),
                                       encryptColumnarUnpadded(text, u"", preserve),
                                       decryptColumnarUnpadded(text, u"", preserve)}) {
                ASSERT_TRUE(result.refused());
                EXPECT_EQ(result.message(), message);
            }
        }
}

} // namespace
